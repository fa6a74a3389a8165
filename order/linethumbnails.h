#pragma once

#include "configuration/configuration.h"
#include "order/order.h"

#include <QHash>
#include <QImage>

namespace Order {

// The small pictures that tell an order's lines apart at a glance: each line's picture scaled
// to `height` pixels high (and at most `maxWidth` wide), made when a line first asks for it
// and kept for every line that shows the same picture, so an unchanged line never paints it
// again. A factory insert has none.
class LineThumbnails
{
public:
    static constexpr int height = 64;
    static constexpr int maxWidth = 128;

    explicit LineThumbnails(const ConfigurationTables &tables)
        : tables(tables)
    {
    }

    QImage of(const Line &line);

private:
    // More pictures than an order shows are dropped at once rather than kept for ever.
    static constexpr qsizetype maxKept = 2000;

    ConfigurationTables tables;
    QHash<QString, QImage> made; // by the picture's inputs
};

} // namespace Order
