#pragma once

#include "catalog/catalogtables.h"
#include "station/stationbom.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

// The station picture: the faceplate with one insert per gang, centred on the background; a
// wallplate's connector inserts are built from an insert plate and connector pictures. Images
// are painted at their own size; an image that could not be loaded is empty and paints nothing.
namespace StationPicture {

// The finish of the plates and inserts. White parts have plain picture names; black and
// stainless steel ones carry the colour code before ".png" ("Faceplate G3 BL.png").
enum class Finish { White, Black, StainlessSteel };
Finish finishOf(const StationBom::ColorSuffix &color);
QString finishedName(const QString &pictureName, Finish finish);

// Top-left corner of the faceplate on the background: centred across, at the top.
QPoint faceplatePlace(const QSize &background, const QSize &faceplate);
// Top-left corner of the insert of gang position p (1 to 6) on the faceplate.
QPoint insertPlace(int position);
// Top-left corners of the connectors on an insert plate carrying `count` of them (1 or 2).
QList<QPoint> connectorPlaces(int count);

// Where the function label of gang position p is engraved on the faceplate: under the insert,
// as wide as it, between the opening and the lower screw.
QRect labelBox(int position);

// Resource names of the pictures an insert of the wallplate list is made of, its plate in the
// finish. The last two rows of the list are the pass-through inserts, which have pictures of
// their own (made in black only).
struct InsertImages
{
    QString plate;
    QStringList connectors;
};
InsertImages insertImages(
    const WallplateComponentTable &table, int row, Finish finish = Finish::White);

QImage composeInsert(const QImage &plate, const QList<QImage> &connectors);
// `inserts` holds the pictures of positions 1, 2, ... in order, `labels` their function labels
// (an empty label engraves nothing), engraved in the ink that reads on the finish.
QImage composeStation(const QImage &background, const QImage &faceplate,
    const QList<QImage> &inserts, const QStringList &labels = {}, Finish finish = Finish::White);

} // namespace StationPicture
