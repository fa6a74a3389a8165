#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The user's settings: the recent files, the last folders of the file dialogs and the places of
// the windows, in the one file the desktop's rules name. Only an ordinary file, or none yet, is
// used: reading a pipe would hold the window before it shows, until something writes into it,
// and writing would put a file in the place of a device or a pipe.
namespace UserSettings {

// Ardenic/Brindamar.conf in $XDG_CONFIG_HOME, or in ~/.config without it.
QString path();

// The settings; nothing while the file is something other than an ordinary file, whose
// settings then read as none and are not kept.
std::unique_ptr<QSettings> open();

} // namespace UserSettings
