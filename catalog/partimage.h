#pragma once

#include <QImage>
#include <QString>

// The part images are compiled in and never change, so each is decoded once and shared from
// then on (a QImage copy shares its pixels). An empty path or a missing image gives an empty
// image. Decoded, the program's part images take some 40 MB: the cache keeps the images used
// last, up to `partImageCacheBytes`, more than the parts of any one picture take, so that a
// rebuild decodes nothing and the images of a mode left behind are released.
//
// Images come in the formats painting wants: premultiplied, or three bytes a pixel without alpha
// channel when no pixel is transparent, so that a picture composed on an opaque image stays
// opaque and is written and shown without one. Their pixels are those of the files.
QImage partImage(const QString &resourcePath);
inline constexpr qsizetype partImageCacheBytes = 10 * 1024 * 1024;

// A copy of `image` to paint the parts on: premultiplied, or opaque (four bytes a pixel) when the
// image has no alpha channel, so that the picture stays opaque. (Indexed images cannot be
// painted on.)
QImage paintableCopy(const QImage &image);
// The same copy, for a picture's canvas. When the picture last handed to recycleCanvas() has the
// canvas's size and format and nothing else holds it, the copy is made in its pixels: a large
// canvas taken anew each time costs fresh pages of memory, and from the heap it leaves a hole
// that small allocations split.
QImage canvasFrom(const QImage &image);
// Hands over a picture no longer shown for the next canvas; the next canvas taken lets it go.
void recycleCanvas(QImage picture);
