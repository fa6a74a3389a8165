#pragma once

#include <QDateTime>
#include <QString>

// Names of the program's temporary files (the picture and the document), each XXXXXX replaced
// by letters and digits when the file is made.
inline const QString pictureFileTemplate = QStringLiteral("assembly_XXXXXX.png");
inline const QString documentFileTemplate = QStringLiteral("assembly_XXXXXX.htm");

// Removes the temporary files an abnormal end of the program left in `folder`: regular files
// named after one of the templates, owned by the user and last changed more than a day before
// `now`. Anything else there, links included, is left alone.
void removeStaleTemporaryFiles(const QString &folder, const QDateTime &now);
