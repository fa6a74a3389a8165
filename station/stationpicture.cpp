#include "station/stationpicture.h"

#include "catalog/partimage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace StationPicture {

namespace {

const QString insertFolder = QStringLiteral(":/Insert Components/");

// Paints each image at its place on the plate `painter` is set to.
void paintAt(QPainter &painter, const QList<QImage> &images, const QList<QPoint> &places)
{
    for (qsizetype i = 0; i < images.size() && i < places.size(); ++i) {
        if (!images.at(i).isNull())
            painter.drawImage(places.at(i), images.at(i));
    }
}

// Engraves each label in its box on the faceplate `painter` is set to, elided to the box's
// width: dark paint on white and steel, light paint on black, with the lower lip of the groove
// catching the light.
void engraveLabels(QPainter &painter, const QStringList &labels, Finish finish)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const bool dark = finish == Finish::Black;
    const QColor paint = dark ? QColor(0xDA, 0xDA, 0xDA) : QColor(0x3A, 0x38, 0x34);
    const QColor lip = dark ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 190);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    for (int p = 1; p <= labels.size(); ++p) {
        const QRect box = labelBox(p);
        const QString text
            = metrics.elidedText(labels.at(p - 1).simplified(), Qt::ElideRight, box.width() - 6);
        if (text.isEmpty())
            continue;
        painter.setPen(lip);
        painter.drawText(box.translated(0, 1), Qt::AlignCenter, text);
        painter.setPen(paint);
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

} // namespace

Finish finishOf(const StationBom::ColorSuffix &color)
{
    if (color.catalog == u" BL")
        return Finish::Black;
    if (color.catalog == u" SS")
        return Finish::StainlessSteel;
    return Finish::White;
}

QString finishedName(const QString &pictureName, Finish finish)
{
    const QString suffix = QStringLiteral(".png");
    if (finish == Finish::White || !pictureName.endsWith(suffix))
        return pictureName;
    return pictureName.chopped(suffix.size())
        + (finish == Finish::Black ? QStringLiteral(" BL") : QStringLiteral(" SS")) + suffix;
}

QRect labelBox(int position)
{
    return { insertPlace(position).x(), 385, 141, 34 };
}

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

InsertImages insertImages(const WallplateComponentTable &table, int row, Finish finish)
{
    InsertImages images { finishedName(insertFolder + QStringLiteral("BLANK.png"), finish), {} };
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
    if (plate.isNull())
        return plate;
    // An insert is small: it is painted on a copy of its own, leaving the last picture's
    // pixels to the station picture.
    QImage insert = paintableCopy(plate);
    QPainter painter(&insert);
    paintAt(painter, connectors, connectorPlaces(int(connectors.size())));
    return insert;
}

QImage composeStation(const QImage &background, const QImage &faceplate,
    const QList<QImage> &inserts, const QStringList &labels, Finish finish)
{
    if (background.isNull())
        return background;
    // Everything is painted straight on the picture's canvas, which may be the last picture's
    // pixels: the faceplate, then its inserts and labels within it, as on a plate of its own.
    QImage canvas = canvasFrom(background);
    if (faceplate.isNull())
        return canvas;
    const QRect plate(faceplatePlace(background.size(), faceplate.size()), faceplate.size());
    QPainter painter(&canvas);
    painter.drawImage(plate.topLeft(), faceplate);
    painter.setClipRect(plate);
    painter.translate(plate.topLeft());
    QList<QPoint> places;
    for (int p = 1; p <= inserts.size(); ++p)
        places.append(insertPlace(p));
    paintAt(painter, inserts, places);
    engraveLabels(painter, labels.mid(0, inserts.size()), finish);
    return canvas;
}

} // namespace StationPicture
