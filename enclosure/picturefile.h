#pragma once

#include <QImage>
#include <QString>

#include <future>

class QIODevice;

// The document's picture file. It is written at every rebuild and nothing reads it at once (the
// view and the printout take the picture from memory), so it is written for speed, not size:
// no row filters and stored deflate blocks, a plain memory copy with two checksums.
namespace PictureFile {

QByteArray encodePng(const QImage &picture);
bool write(const QImage &picture, QIODevice *device);
bool write(const QImage &picture, const QString &fileName);

// Writes the picture on a worker thread while the caller lays out the document, and skips the
// write when the file already holds the same pixels. The file is complete once finish() returns.
class Writer
{
public:
    ~Writer();

    void start(const QImage &picture, const QString &fileName);
    // True when the last picture started is in its file (also when nothing was started).
    bool finish();
    // Finishes and lets go of the pictures it holds; the next start writes its picture.
    void release();

private:
    std::future<bool> pending;
    QImage started;
    QImage inFile; // what the file holds; null when unknown
    QString inFileName;
};

} // namespace PictureFile
