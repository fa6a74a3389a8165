#include "enclosure/picturefile.h"

#include <QBuffer>
#include <QIODevice>

#include <zlib.h>

namespace PictureFile {

namespace {

void appendBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
    out.append(bytes, 4);
}

quint32 crcOf(quint32 crc, const QByteArray &bytes, qsizetype from = 0)
{
    return quint32(crc32_z(crc, reinterpret_cast<const Bytef *>(bytes.constData() + from),
        size_t(bytes.size() - from)));
}

// A whole chunk: length, type, data and the CRC of type and data.
QByteArray chunk(const char type[4], const QByteArray &data)
{
    QByteArray out;
    appendBigEndian(out, quint32(data.size()));
    out.append(type, 4);
    out.append(data);
    appendBigEndian(out, crcOf(crc32(0, nullptr, 0), out, 4));
    return out;
}

} // namespace

// The rows are converted and written a band at a time, so the file never needs a second copy
// of the whole picture in memory.
bool write(const QImage &picture, QIODevice *device)
{
    if (picture.isNull())
        return false;
    const bool alpha = picture.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const int width = picture.width();
    const int height = picture.height();
    const qsizetype rowBytes = qsizetype(width) * (alpha ? 4 : 3);
    const qsizetype rawSize = (rowBytes + 1) * height; // each row starts with filter type 0
    constexpr qsizetype maxBlock = 65535;
    const qsizetype blocks = (rawSize + maxBlock - 1) / maxBlock;
    const qsizetype dataSize = 2 + blocks * 5 + rawSize + 4;
    if (dataSize > 0x7fffffff)
        return false;

    QByteArray header("\x89PNG\r\n\x1a\n", 8);
    QByteArray imageHeader;
    appendBigEndian(imageHeader, quint32(width));
    appendBigEndian(imageHeader, quint32(height));
    const char depthAndKind[5] = { 8, char(alpha ? 6 : 2), 0, 0, 0 };
    imageHeader.append(depthAndKind, 5);
    header += chunk("IHDR", imageHeader);
    appendBigEndian(header, quint32(dataSize));
    const qsizetype dataStart = header.size();
    header.append("IDAT", 4);
    header.append("\x78\x01", 2); // zlib header: deflate, 32 KB window, no dictionary
    quint32 crc = crcOf(crc32(0, nullptr, 0), header, dataStart);
    if (device->write(header) != header.size())
        return false;

    uLong adler = adler32(0, nullptr, 0);
    qsizetype blockLeft = 0;
    qsizetype rawLeft = rawSize;
    QByteArray band;
    // Copies raw bytes into stored blocks, opening a block header wherever one is full.
    auto put = [&](const char *data, qsizetype size) {
        adler = adler32_z(adler, reinterpret_cast<const Bytef *>(data), size_t(size));
        while (size > 0) {
            if (blockLeft == 0) {
                blockLeft = qMin(maxBlock, rawLeft);
                const quint16 length = quint16(blockLeft);
                const char block[5] = { char(rawLeft == blockLeft ? 1 : 0), char(length),
                    char(length >> 8), char(~length), char(quint16(~length) >> 8) };
                band.append(block, 5);
            }
            const qsizetype part = qMin(size, blockLeft);
            band.append(data, part);
            data += part;
            size -= part;
            blockLeft -= part;
            rawLeft -= part;
        }
    };
    // Small bands in one buffer kept from band to band: the worker thread's memory stays small.
    constexpr int bandRows = 16;
    band.reserve(bandRows * (rowBytes + 1) + (bandRows * (rowBytes + 1) / maxBlock + 2) * 5 + 4);
    const char filterNone = 0;
    for (int top = 0; top < height; top += bandRows) {
        const int rows = qMin(bandRows, height - top);
        const QImage pixels = picture.copy(0, top, width, rows).convertToFormat(format);
        band.resize(0);
        for (int y = 0; y < rows; ++y) {
            put(&filterNone, 1);
            put(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes);
        }
        if (top + rows == height)
            appendBigEndian(band, quint32(adler));
        crc = crcOf(crc, band);
        if (device->write(band) != band.size())
            return false;
    }
    QByteArray end;
    appendBigEndian(end, crc);
    end += chunk("IEND", QByteArray());
    return device->write(end) == end.size();
}

QByteArray encodePng(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return write(picture, &buffer) ? png : QByteArray();
}

} // namespace PictureFile
