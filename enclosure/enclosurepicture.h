#pragma once

#include "catalog/catalogtables.h"

#include <QImage>
#include <QList>
#include <QPoint>

// The enclosure picture: the enclosure's own image with the chosen parts' images painted at
// their places. Items on a rail sit side by side by their image sizes, the row centred on the
// rail; the physical lengths play no part here.

// Where the rails of one enclosure lie in its image, in pixels.
struct EnclosureGeometry
{
    double psuRailSize = 0; // 0: no supply rail, desktop supplies stand at the image edges
    int psuRailPixels = 0;
    bool psuRailVertical = false;
    QPoint psuAnchor; // horizontal rail: left end and centre line; vertical: centre and top
    int railPixels = 0;
    bool railVertical = false;
    QPoint railAnchor[3];

    static EnclosureGeometry fromTable(const DinEnclosureTable &table, int row);
};

// The images of one configuration as loaded, as drawn (upright); an empty position has an
// empty image, which paints nothing and takes no room in its row.
struct EnclosureImages
{
    QImage enclosure;
    QImage door[2][4]; // [0] top half, [1] bottom half; positions 1..4
    bool doorTouchscreen[2] = {}; // position 1 of the half holds a touchscreen
    QImage psu[8];
    QImage rail[3][6];
};

struct PlacedImage
{
    QImage image; // turned a quarter counter-clockwise where its rail is vertical
    QPoint point; // top left corner on the enclosure image
};

// Every image that is painted, in painting order: doors, supplies, rails 1 to 3.
QList<PlacedImage> placeEnclosureImages(
    const EnclosureGeometry &geometry, const EnclosureImages &images);

// The enclosure image with every placed image painted over it; empty without enclosure image.
QImage composeEnclosurePicture(const EnclosureGeometry &geometry, const EnclosureImages &images);
