#pragma once

#include <QString>
#include <QStringList>

// Name of the n-th assembly file a wizard export writes: the project and " - " (when there is
// a project), the two-digit number, " - ", the catalog number and ".asa". Made safe by
// fileNameSafe, so the name never leads out of the folder it is written to, and shortened to
// the 255 bytes a file system takes for a name: the project first, then the catalog number.
QString wizardExportFileName(const QString &project, int number, const QString &catalog);

// The name proposed for the wizard file: the project made safe, or "ARSA Wizard" when there is
// none or nothing of it is left.
QString wizardFileName(const QString &project);

// A text made safe to stand in a file name: path separators and ".." become "_", and control
// and format characters are dropped (the system would cut a name short at a NUL, and invisible
// characters make a name that cannot be told from another).
QString fileNameSafe(const QString &text);

// The paths at which something stands already: a file, a folder or a symbolic link, one that
// leads nowhere included.
QStringList occupiedPaths(const QStringList &paths);

// Clears the way for a file written at `path` itself: a symbolic link standing there is
// removed, so that the file replaces the link and never lands where the link points. False
// when a link stays.
bool removeSymbolicLink(const QString &path);
