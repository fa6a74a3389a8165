/*
 * Finds a line's small picture under a key joined from its picture inputs, and paints, scales and
 * stores it on a miss.
 */
#include "order/linethumbnails.h"

namespace Order {

QImage LineThumbnails::of(const Line &line)
{
    const QStringList inputs = pictureInputs(tables, line.configuration);
    if (inputs.isEmpty())
        return {};
    const QString key = inputs.join(u'\n');
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    if (made.size() >= maxKept)
        made.clear();
    const QImage full = picture(tables, line.configuration);
    const QImage small = full.isNull()
        ? QImage()
        : full.scaled(maxWidth, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A null picture is stored too, so it is not tried again for the same inputs.
    made.insert(key, small);
    return small;
}

} // namespace Order
