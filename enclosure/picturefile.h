#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// The document's picture file. It is written after every rebuild and nothing in the program reads
// it (the view and the printout take the picture from memory), so it is written for speed, not
// size: no row filters and stored deflate blocks, a plain memory copy with two checksums.
namespace PictureFile {

QByteArray encodePng(const QImage &picture);
bool write(const QImage &picture, QIODevice *device);

} // namespace PictureFile
