#include "station/stationpicture.h"

#include "catalog/partimage.h"

#include <QPainter>

namespace StationPicture {

namespace {

const QString insertFolder = QStringLiteral(":/Insert Components/");

// Paints each image at its place on a copy of `base`.
QImage paintedOn(const QImage &base, const QList<QImage> &images, const QList<QPoint> &places)
{
    if (base.isNull())
        return base;
    QImage canvas = canvasFrom(base);
    QPainter painter(&canvas);
    for (qsizetype i = 0; i < images.size() && i < places.size(); ++i) {
        if (!images.at(i).isNull())
            painter.drawImage(places.at(i), images.at(i));
    }
    return canvas;
}

} // namespace

QPoint faceplatePlace(const QSize &background, const QSize &faceplate)
{
    return { (background.width() - faceplate.width()) / 2, 0 };
}

QPoint insertPlace(int position)
{
    return { 76 + 198 * (position - 1), 101 };
}

QList<QPoint> connectorPlaces(int count)
{
    if (count == 1)
        return { { 17, 72 } };
    if (count == 2)
        return { { 17, 10 }, { 17, 138 } };
    return {};
}

InsertImages insertImages(const WallplateComponentTable &table, int row)
{
    InsertImages images { insertFolder + QStringLiteral("BLANK.png"), {} };
    const int connectors = table.connectors.value(row);
    if (connectors == 1 || connectors == 2)
        images.connectors.append(insertFolder + table.image1.value(row) + QStringLiteral(".png"));
    if (connectors == 2)
        images.connectors.append(insertFolder + table.image2.value(row) + QStringLiteral(".png"));
    if (row >= 1 && row == table.count - 1)
        images.plate = insertFolder + QStringLiteral("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL.png");
    else if (row >= 1 && row == table.count)
        images.plate = insertFolder + QStringLiteral("ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL.png");
    return images;
}

QImage composeInsert(const QImage &plate, const QList<QImage> &connectors)
{
    return paintedOn(plate, connectors, connectorPlaces(int(connectors.size())));
}

QImage composeStation(
    const QImage &background, const QImage &faceplate, const QList<QImage> &inserts)
{
    QList<QPoint> places;
    for (int p = 1; p <= inserts.size(); ++p)
        places.append(insertPlace(p));
    const QImage dressed = paintedOn(faceplate, inserts, places);
    return paintedOn(
        background, { dressed }, { faceplatePlace(background.size(), dressed.size()) });
}

} // namespace StationPicture
