#pragma once

#include <QString>
#include <QStringList>

// The files last opened or saved, newest first, kept in the user's settings under the maker's
// and the program's names (UserSettings). A missing or unreadable settings file is an empty
// list; one that is no ordinary file (a pipe, a device, a folder) is neither read nor written.
namespace RecentFiles {

constexpr int limit = 10;

// The remembered files that still exist, at most `limit`.
QStringList list();
// Puts the file first (once), forgetting the oldest beyond the limit.
void add(const QString &path);
void remove(const QString &path);
void clear();

} // namespace RecentFiles
