#include "enclosure/picturefile.h"

#include <QFile>
#include <QIODevice>

#include <zlib.h>

namespace PictureFile {

namespace {

void appendBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    out.append(bytes, 4);
}

// Appends a chunk whose data the caller already placed at the end of `out`, after the length and
// the type; fills in the length and appends the CRC of type and data.
void closeChunk(QByteArray &out, qsizetype chunkStart)
{
    const qsizetype dataSize = out.size() - chunkStart - 8;
    const quint32 length = quint32(dataSize);
    for (int i = 0; i < 4; ++i)
        out[chunkStart + i] = char(length >> (24 - 8 * i));
    const auto *typeAndData = reinterpret_cast<const Bytef *>(out.constData() + chunkStart + 4);
    appendBigEndian(out, quint32(crc32_z(crc32(0, nullptr, 0), typeAndData, size_t(dataSize + 4))));
}

qsizetype openChunk(QByteArray &out, const char type[4])
{
    const qsizetype start = out.size();
    out.append(4, '\0');
    out.append(type, 4);
    return start;
}

} // namespace

QByteArray encodePng(const QImage &picture)
{
    if (picture.isNull())
        return QByteArray();
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels
        = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = pixels.width();
    const int height = pixels.height();
    const qsizetype rowBytes = qsizetype(width) * (alpha ? 4 : 3);
    const qsizetype rawSize = (rowBytes + 1) * height; // each row starts with filter type 0
    constexpr qsizetype maxBlock = 65535;
    const qsizetype blocks = (rawSize + maxBlock - 1) / maxBlock;

    QByteArray out;
    out.reserve(8 + 25 + 12 + 2 + blocks * 5 + rawSize + 4 + 12);
    out.append("\x89PNG\r\n\x1a\n", 8);

    qsizetype chunk = openChunk(out, "IHDR");
    appendBigEndian(out, quint32(width));
    appendBigEndian(out, quint32(height));
    const char depthAndKind[5] = { 8, char(alpha ? 6 : 2), 0, 0, 0 };
    out.append(depthAndKind, 5);
    closeChunk(out, chunk);

    chunk = openChunk(out, "IDAT");
    out.append("\x78\x01", 2); // zlib header: deflate, 32 KB window, no dictionary
    uLong adler = adler32(0, nullptr, 0);
    qsizetype blockLeft = 0;
    qsizetype rawLeft = rawSize;
    // Copies raw bytes into stored blocks, opening a block header wherever one is full.
    auto put = [&](const char *data, qsizetype size) {
        adler = adler32_z(adler, reinterpret_cast<const Bytef *>(data), size_t(size));
        while (size > 0) {
            if (blockLeft == 0) {
                blockLeft = qMin(maxBlock, rawLeft);
                const quint16 length = quint16(blockLeft);
                const char header[5] = { char(rawLeft == blockLeft ? 1 : 0), char(length),
                    char(length >> 8), char(~length), char(quint16(~length) >> 8) };
                out.append(header, 5);
            }
            const qsizetype part = qMin(size, blockLeft);
            out.append(data, part);
            data += part;
            size -= part;
            blockLeft -= part;
            rawLeft -= part;
        }
    };
    const char filterNone = 0;
    for (int y = 0; y < height; ++y) {
        put(&filterNone, 1);
        put(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
    }
    appendBigEndian(out, quint32(adler));
    closeChunk(out, chunk);

    chunk = openChunk(out, "IEND");
    closeChunk(out, chunk);
    return out;
}

bool write(const QImage &picture, QIODevice *device)
{
    const QByteArray png = encodePng(picture);
    return !png.isEmpty() && device->write(png) == png.size();
}

bool write(const QImage &picture, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = write(picture, &file) && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

Writer::~Writer()
{
    finish();
}

void Writer::start(const QImage &picture, const QString &fileName)
{
    finish();
    started = picture;
    // Reads only its own copies: the picture's pixels are shared, never written, while it runs.
    pending = std::async(std::launch::async,
        [picture, fileName, previous = fileName == inFileName ? inFile : QImage()] {
            return (!previous.isNull() && picture == previous) || write(picture, fileName);
        });
    inFileName = fileName;
}

bool Writer::finish()
{
    if (!pending.valid())
        return !inFile.isNull() || started.isNull();
    const bool written = pending.get();
    inFile = written ? started : QImage();
    return written;
}

} // namespace PictureFile
