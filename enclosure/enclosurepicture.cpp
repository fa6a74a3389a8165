#include "enclosure/enclosurepicture.h"

#include "catalog/partimage.h"

#include <QPainter>
#include <QTransform>

namespace {

// Door points fit the large enclosure's image, the only enclosure with door parts.
constexpr QPoint touchscreenPoint[2] = { { 1162, 362 }, { 1162, 574 } };
constexpr QPoint faceplatePoint[2] = { { 1187, 375 }, { 1187, 588 } };
constexpr int insertX[3] = { 1212, 1279, 1345 };
constexpr int insertY[2] = { 408, 621 };

QImage turned(const QImage &image)
{
    return image.transformed(QTransform().rotate(-90), Qt::FastTransformation);
}

// Lays a row of images along a rail, centred on its pixel length. A row longer than the rail
// starts before the anchor by half the excess.
void placeRow(QList<PlacedImage> &placed, const QImage *images, int count, QPoint anchor,
    int railPixels, bool vertical)
{
    QList<QImage> row;
    int length = 0;
    for (int i = 0; i < count; ++i) {
        row.append(vertical ? turned(images[i]) : images[i]);
        length += vertical ? row.last().height() : row.last().width();
    }
    const int start = (railPixels - length) / 2;
    QPoint point = vertical ? QPoint(anchor.x() - row.first().width() / 2, anchor.y() + start)
                            : QPoint(anchor.x() + start, anchor.y() - row.first().height() / 2);
    for (const QImage &image : std::as_const(row)) {
        if (!image.isNull())
            placed.append({ image, point });
        if (vertical)
            point.ry() += image.height();
        else
            point.rx() += image.width();
    }
}

} // namespace

EnclosureGeometry EnclosureGeometry::fromTable(const DinEnclosureTable &table, int row)
{
    EnclosureGeometry geometry;
    geometry.psuRailSize = table.psuRailSize.at(row);
    geometry.psuRailPixels = table.psuRailPixels.at(row);
    geometry.psuRailVertical = table.psuRailVertical.at(row);
    geometry.psuAnchor = { table.psuX.at(row), table.psuY.at(row) };
    geometry.railPixels = table.railPixels.at(row);
    geometry.railVertical = table.railVertical.at(row);
    geometry.railAnchor[0] = { table.rail1X.at(row), table.rail1Y.at(row) };
    geometry.railAnchor[1] = { table.rail2X.at(row), table.rail2Y.at(row) };
    geometry.railAnchor[2] = { table.rail3X.at(row), table.rail3Y.at(row) };
    return geometry;
}

QList<PlacedImage> placeEnclosureImages(
    const EnclosureGeometry &geometry, const EnclosureImages &images)
{
    QList<PlacedImage> placed;
    auto place = [&placed](const QImage &image, QPoint point) {
        if (!image.isNull())
            placed.append({ image, point });
    };

    for (int half = 0; half < 2; ++half) {
        place(images.door[half][0],
            images.doorTouchscreen[half] ? touchscreenPoint[half] : faceplatePoint[half]);
        for (int p = 1; p < 4; ++p)
            place(images.door[half][p], { insertX[p - 1], insertY[half] });
    }

    if (geometry.psuRailVertical) {
        // Only the first supply is drawn on a vertical supply rail, centred as if all were.
        int length = 0;
        for (const QImage &image : images.psu)
            length += image.width(); // its height once turned
        const QImage first = turned(images.psu[0]);
        place(first,
            { geometry.psuAnchor.x() - first.width() / 2,
                geometry.psuAnchor.y() + (geometry.psuRailPixels - length) / 2 });
    } else if (geometry.psuRailSize != 0) {
        placeRow(placed, images.psu, 8, geometry.psuAnchor, geometry.psuRailPixels, false);
    } else {
        // Desktop supplies stand beside the shelf, the first at its left edge, the second at
        // its right edge.
        const QSize canvas = images.enclosure.size();
        const int y = (canvas.height() - images.psu[0].height()) / 2;
        place(images.psu[0], { 0, y });
        place(images.psu[1], { canvas.width() - images.psu[1].width(), y });
    }

    for (int r = 0; r < 3; ++r)
        placeRow(placed, images.rail[r], 6, geometry.railAnchor[r], geometry.railPixels,
            geometry.railVertical);
    return placed;
}

QImage composeEnclosurePicture(const EnclosureGeometry &geometry, const EnclosureImages &images)
{
    if (images.enclosure.isNull())
        return {};
    QImage canvas = canvasFrom(images.enclosure);
    QPainter painter(&canvas);
    for (const PlacedImage &item : placeEnclosureImages(geometry, images))
        painter.drawImage(item.point, item.image);
    painter.end();
    return canvas;
}
