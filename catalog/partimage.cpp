#include "catalog/partimage.h"

#include <QCache>

namespace {

bool hasTransparentPixels(const QImage &image)
{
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

QImage decoded(const QString &resourcePath)
{
    const QImage image(resourcePath);
    if (image.isNull())
        return image;
    return image.convertToFormat(
        hasTransparentPixels(image) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace

QImage partImage(const QString &resourcePath)
{
    if (resourcePath.isEmpty())
        return {};
    static QCache<QString, QImage> images(partImageCacheBytes);
    if (const QImage *cached = images.object(resourcePath))
        return *cached;
    const QImage image = decoded(resourcePath);
    images.insert(resourcePath, new QImage(image), image.sizeInBytes());
    return image;
}

QImage canvasFrom(const QImage &image)
{
    return image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}
