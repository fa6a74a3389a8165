#pragma once

#include "catalog/catalogtables.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QStringList>

// The station picture: the faceplate with one insert per gang, centred on the background; a
// wallplate's connector inserts are built from an insert plate and connector pictures. Images
// are painted at their own size; an image that could not be loaded is empty and paints nothing.
namespace StationPicture {

// Top-left corner of the faceplate on the background: centred across, at the top.
QPoint faceplatePlace(const QSize &background, const QSize &faceplate);
// Top-left corner of the insert of gang position p (1 to 6) on the faceplate.
QPoint insertPlace(int position);
// Top-left corners of the connectors on an insert plate carrying `count` of them (1 or 2).
QList<QPoint> connectorPlaces(int count);

// Resource names of the pictures an insert of the wallplate list is made of. The last two rows
// of the list are the pass-through inserts, which have pictures of their own.
struct InsertImages
{
    QString plate;
    QStringList connectors;
};
InsertImages insertImages(const WallplateComponentTable &table, int row);

QImage composeInsert(const QImage &plate, const QList<QImage> &connectors);
// `inserts` holds the pictures of positions 1, 2, ... in order.
QImage composeStation(
    const QImage &background, const QImage &faceplate, const QList<QImage> &inserts);

} // namespace StationPicture
