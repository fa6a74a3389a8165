/*
 * Decodes part images into formats suited to painting, shares them through a cache bounded in
 * bytes, and supplies canvases to paint on. A picture given to recycleCanvas() waits in a single
 * static slot until canvasFrom() empties it and either paints into its pixels or makes a fresh
 * copy. No lock guards the cache or the slot, so calls must not overlap across threads.
 */
#include "catalog/partimage.h"

#include <QCache>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>

#include <utility>

namespace {

bool hasTransparentPixels(const QImage &image)
{
    // An alpha channel alone does not settle it: the scan ends at the first pixel whose alpha is
    // below 255.
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

// Converted in place, so that a large image is never held twice while it is decoded.
QImage decoded(const QString &resourcePath)
{
    QImage image(resourcePath);
    if (image.isNull())
        return image;
    const bool transparent = hasTransparentPixels(image);
    return std::move(image).convertToFormat(
        transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888);
}

QImage::Format paintableFormat(const QImage &image)
{
    return image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

QImage &spareCanvas()
{
    static QImage spare;
    return spare;
}

} // namespace

QImage partImage(const QString &resourcePath)
{
    if (resourcePath.isEmpty())
        return {};
    static QCache<QString, QImage> images(partImageCacheBytes);
    // The cache owns the object and may delete it on a later insert; the returned copy keeps the
    // shared pixels alive.
    if (const QImage *cached = images.object(resourcePath))
        return *cached;
    // Room is made first, so that an image is never decoded while the ones it pushes out are
    // still held.
    const QSize size = QImageReader(resourcePath).size();
    // Lowering the limit evicts the images unused longest at once. Four bytes a pixel covers the
    // larger decoded format: a 1000 by 500 image lowers the limit from 10485760 to 8485760.
    images.setMaxCost(
        qMax(qsizetype(0), partImageCacheBytes - 4 * qsizetype(size.width()) * size.height()));
    images.setMaxCost(partImageCacheBytes);
    const QImage image = decoded(resourcePath);
    images.insert(resourcePath, new QImage(image), image.sizeInBytes());
    return image;
}

void recycleCanvas(QImage picture)
{
    spareCanvas() = std::move(picture);
}

QImage paintableCopy(const QImage &image)
{
    return image.convertToFormat(paintableFormat(image));
}

QImage canvasFrom(const QImage &image)
{
    const QImage::Format format = paintableFormat(image);
    QImage canvas = std::exchange(spareCanvas(), QImage());
    // Pixels shared with another holder would be copied on the first stroke, and text entries are
    // not carried over below, so either case takes the plain copy.
    const bool fits = canvas.format() == format && canvas.size() == image.size()
        && canvas.isDetached() && canvas.textKeys().isEmpty() && image.textKeys().isEmpty();
    if (!fits) {
        canvas = QImage(); // let go before the new canvas is taken
        return paintableCopy(image);
    }
    QPainter painter(&canvas);
    // Source mode overwrites alpha too; blending would let the old picture show through
    // transparent places.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    painter.end();
    // Drawing transfers pixels only, so the image's other properties are set by hand.
    canvas.setDotsPerMeterX(image.dotsPerMeterX());
    canvas.setDotsPerMeterY(image.dotsPerMeterY());
    canvas.setOffset(image.offset());
    canvas.setDevicePixelRatio(image.devicePixelRatio());
    canvas.setColorSpace(image.colorSpace());
    return canvas;
}
