// Draws the part images of the wall stations and the modular connector inserts into a
// resources folder: the wall, the faceplates, the station inserts, the blank insert plate, the
// connector fronts and the pass-through inserts.
//
//     renderstationparts <resources folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// The sizes and places at which the station picture composes the parts.
constexpr int faceplateWidths[] = { 293, 491, 689, 886, 1084, 1282 };
constexpr int faceplateHeight = 479;
constexpr QSize backgroundSize(1282, 479);
constexpr QSize insertSize(141, 278);
constexpr QSize connectorSize(107, 121);
constexpr QPoint upperConnector(17, 10);
constexpr QPoint lowerConnector(17, 138);

QRectF insertArea(int position)
{
    return QRectF(QPointF(76 + 198 * (position - 1), 101), insertSize);
}

// One light and one set of materials for every part: light falls from above, so faces turned
// up are brighter and edges turned down fall into shade.
namespace Style {
const QColor wall(0xC9, 0xC3, 0xB9);
const QColor plate(0xF1, 0xEF, 0xEA);
const QColor opening(0x57, 0x53, 0x4D);
const QColor legend(0x5E, 0x5A, 0x54);
const QColor ledOff(0x9A, 0x9E, 0xA4);
const QColor ledLit(0x46, 0xA8, 0xFF);
const QColor blackPlate(0x2B, 0x2C, 0x2F);
const QColor flange(0x2E, 0x30, 0x34);
const QColor nickel(0xC2, 0xC6, 0xCC);
const QColor insulator(0x1B, 0x1C, 0x1E);
const QColor gold(0xD8, 0xB0, 0x4C);
const char fontFamily[] = "DejaVu Sans";
} // namespace Style

// The finishes plates and inserts are made in: the plate, the dark of an opening, the paint of
// the legends with the lip of their grooves, and whether the metal shows brush lines. White
// parts are named plainly; the others carry their colour code.
struct Finish
{
    QString suffix;
    QColor plate, opening, legend, lip;
    bool brushed = false;
};
const Finish white { QString(), Style::plate, Style::opening, Style::legend,
    QColor(255, 255, 255, 170) };
const Finish black { QStringLiteral(" BL"), Style::blackPlate, QColor(0x10, 0x11, 0x12),
    QColor(0xD6, 0xD6, 0xD6), QColor(0, 0, 0, 160) };
const Finish stainless { QStringLiteral(" SS"), QColor(0xB9, 0xBD, 0xC1), QColor(0x3A, 0x3B, 0x3E),
    QColor(0x34, 0x36, 0x3A), QColor(255, 255, 255, 150), true };

QImage canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient vertical(const QRectF &box, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QPainterPath roundedRect(const QRectF &box, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Three box blurs in a row come close to a gaussian one; a shadow lives in the alpha alone.
void blurAlpha(QImage &image, int radius)
{
    const int width = image.width();
    const int height = image.height();
    QList<int> alpha(width * height);
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[y * width + x] = qAlpha(line[x]);
    }
    // Blurs `count` runs of `length` samples that lie `step` apart, the runs `stride` apart.
    QList<int> run;
    auto pass = [&](int count, int length, int step, int stride) {
        run.resize(length);
        for (int r = 0; r < count; ++r) {
            int *samples = alpha.data() + r * stride;
            int sum = 0;
            for (int i = 0; i <= radius && i < length; ++i)
                sum += samples[i * step];
            for (int i = 0; i < length; ++i) {
                run[i] = sum / (2 * radius + 1);
                if (i + radius + 1 < length)
                    sum += samples[(i + radius + 1) * step];
                if (i - radius >= 0)
                    sum -= samples[(i - radius) * step];
            }
            for (int i = 0; i < length; ++i)
                samples[i * step] = run[i];
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(height, width, 1, width);
        pass(width, height, width, 1);
    }
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(0, 0, 0, alpha[y * width + x]);
    }
}

// The soft shadow that `shape` casts, drawn under whatever is painted next.
void shadow(QPainter &painter, const QPainterPath &shape, QPointF offset, int blur, qreal opacity)
{
    QImage cast = canvas(QSize(painter.device()->width(), painter.device()->height()));
    QPainter caster(&cast);
    caster.setRenderHint(QPainter::Antialiasing);
    caster.setTransform(painter.transform() * QTransform::fromTranslate(offset.x(), offset.y()));
    caster.fillPath(shape, QColor(0, 0, 0, qRound(255 * opacity)));
    caster.end();
    blurAlpha(cast, blur);
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, cast);
    painter.restore();
}

// The shadow that the upper rim of a hole casts into it.
void innerShadow(
    QPainter &painter, const QPainterPath &hole, QPointF offset, int blur, qreal opacity)
{
    QPainterPath around;
    around.addRect(hole.boundingRect().adjusted(-24, -24, 24, 24));
    painter.save();
    painter.setClipPath(hole, Qt::IntersectClip);
    shadow(painter, around.subtracted(hole), offset, blur, opacity);
    painter.restore();
}

// The rim of a shape: catching the light along its top, in shade along its bottom (or the
// other way round for a hole).
void rim(QPainter &painter, const QPainterPath &shape, bool raised, int strength = 200)
{
    const QColor light(255, 255, 255, strength);
    const QColor shade(0, 0, 0, strength / 2);
    QLinearGradient gradient
        = vertical(shape.boundingRect(), raised ? light : shade, raised ? shade : light);
    gradient.setColorAt(0.5, Qt::transparent);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.strokePath(shape, QPen(QBrush(gradient), 2.4));
    painter.restore();
}

// A surface standing out of its surroundings, `relief` giving how strongly it is shaded.
void raisedSurface(QPainter &painter, const QPainterPath &shape, const QColor &base, int relief)
{
    painter.fillPath(shape,
        vertical(shape.boundingRect(), base.lighter(100 + relief / 2), base.darker(100 + relief)));
    rim(painter, shape, true);
}

// Brushed steel: fine streaks across, some lighter and some darker than the metal.
void brushLines(QPainter &painter, const QPainterPath &shape, quint32 seed)
{
    QRandomGenerator random(seed);
    const QRectF box = shape.boundingRect();
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    for (qreal y = box.top(); y < box.bottom(); y += 0.7) {
        const int alpha = random.bounded(4, 22);
        const QColor streak
            = random.bounded(2) ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha);
        const qreal start = box.left() + random.bounded(box.width() * 0.3);
        const qreal length = box.width() * (0.4 + random.bounded(0.6));
        painter.fillRect(QRectF(start, y, length, 0.6), streak);
    }
    painter.restore();
}

void finishedSurface(
    QPainter &painter, const QPainterPath &shape, const Finish &finish, int relief, quint32 seed)
{
    raisedSurface(painter, shape, finish.plate, relief);
    if (finish.brushed)
        brushLines(painter, shape, seed);
}

// A legend engraved and filled with paint; the lower lip of the groove catches the light.
void engrave(QPainter &painter, const QRectF &box, const QString &text, int pixelSize,
    const QColor &paint, const QColor &lip)
{
    QFont font(QString::fromLatin1(Style::fontFamily));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize / 10.0);
    painter.save();
    painter.setFont(font);
    painter.setPen(lip);
    painter.drawText(box.translated(0, 0.8), Qt::AlignCenter, text);
    painter.setPen(paint);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

// A countersunk screw whose head is painted like the part it holds.
void screw(
    QPainter &painter, QPointF centre, qreal radius, const QColor &head, qreal angle, bool cross)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(centre, radius + 1.3, radius + 1.3);
    QRadialGradient dome(centre - QPointF(radius * 0.35, radius * 0.45), radius * 1.7);
    dome.setColorAt(0, head.lighter(118));
    dome.setColorAt(0.55, head);
    dome.setColorAt(1, head.darker(150));
    painter.setBrush(dome);
    painter.drawEllipse(centre, radius, radius);
    rim(painter, circle(centre, radius), true, 160);

    painter.translate(centre);
    painter.rotate(angle);
    const qreal reach = cross ? radius * 0.62 : radius * 0.8;
    const qreal half = radius * (cross ? 0.16 : 0.13);
    for (int arm = 0; arm < (cross ? 2 : 1); ++arm) {
        const QRectF slot(-reach, -half, 2 * reach, 2 * half);
        painter.setBrush(head.darker(260));
        painter.drawRoundedRect(slot, half, half);
        painter.setBrush(QColor(255, 255, 255, 90));
        painter.drawRect(QRectF(-reach + half, half - 0.5, 2 * (reach - half), 0.7));
        painter.rotate(90);
    }
    painter.restore();
}

// A status LED behind a small lens, lit or dark.
void led(QPainter &painter, QPointF centre, bool lit)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    if (lit) {
        QRadialGradient glow(centre, 9);
        glow.setColorAt(
            0, QColor(Style::ledLit.red(), Style::ledLit.green(), Style::ledLit.blue(), 110));
        glow.setColorAt(1, Qt::transparent);
        painter.setBrush(glow);
        painter.drawEllipse(centre, 9, 9);
    }
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(centre, 3.4, 3.4);
    QRadialGradient lens(centre - QPointF(0.8, 1), 3.2);
    const QColor colour = lit ? Style::ledLit : Style::ledOff;
    lens.setColorAt(0, lit ? QColor(0xE8, 0xF6, 0xFF) : colour.lighter(130));
    lens.setColorAt(1, colour.darker(lit ? 110 : 140));
    painter.setBrush(lens);
    painter.drawEllipse(centre, 2.6, 2.6);
    painter.restore();
}

// Painted plaster, brightest towards the upper left, with a faint uneven grain.
QImage background()
{
    QImage image(backgroundSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient light(
        QPointF(image.width() * 0.3, -image.height() * 0.6), image.width() * 1.05);
    light.setColorAt(0, Style::wall.lighter(109));
    light.setColorAt(1, Style::wall.darker(107));
    painter.fillRect(image.rect(), light);
    painter.end();

    QRandomGenerator random(479);
    QImage blotches(image.width() / 10 + 1, image.height() / 10 + 1, QImage::Format_Grayscale8);
    for (int y = 0; y < blotches.height(); ++y)
        for (int x = 0; x < blotches.width(); ++x)
            blotches.scanLine(y)[x] = uchar(random.bounded(256));
    blotches = blotches.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = (blotches.constScanLine(y)[x] - 128) / 30 + random.bounded(-2, 3);
            line[x] = qRgb(qBound(0, qRed(line[x]) + grain, 255),
                qBound(0, qGreen(line[x]) + grain, 255), qBound(0, qBlue(line[x]) + grain, 255));
        }
    }
    return image;
}

// A decorator faceplate: a gently bevelled plate with one opening and two screws per gang.
QImage faceplate(int gangs, const Finish &finish)
{
    QImage image = canvas(QSize(faceplateWidths[gangs - 1], faceplateHeight));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF plateBox(3, 2, image.width() - 6, image.height() - 8);
    const QPainterPath plate = roundedRect(plateBox, 16);
    shadow(painter, plate, QPointF(0, 3), 3, 0.45);
    finishedSurface(painter, plate, finish, 14, 479 + gangs);
    // The bevel band around the flat face: its left side turned to the light, its right away.
    const QPainterPath face = roundedRect(plateBox.adjusted(10, 10, -10, -10), 9);
    QLinearGradient across(plateBox.topLeft(), plateBox.topRight());
    across.setColorAt(0, QColor(255, 255, 255, 50));
    across.setColorAt(0.5, Qt::transparent);
    across.setColorAt(1, QColor(0, 0, 0, 22));
    painter.fillPath(plate.subtracted(face), across);
    painter.fillPath(
        face, vertical(face.boundingRect(), finish.plate.lighter(102), finish.plate.darker(104)));
    if (finish.brushed)
        brushLines(painter, face, 293 + gangs);
    rim(painter, face, false, 40);

    const qreal screwAngles[] = { 8, 172, 95, 30, 141, 64, 117, 12, 155, 78, 43, 101 };
    for (int position = 1; position <= gangs; ++position) {
        const QRectF area = insertArea(position);
        // The opening's lip slopes down into it; the gap round the insert lies in shade.
        const QPainterPath lip = roundedRect(area.adjusted(-4, -4, 4, 4), 4);
        painter.fillPath(
            lip, vertical(lip.boundingRect(), finish.plate.darker(114), finish.plate.lighter(103)));
        const QPainterPath hole = roundedRect(area.adjusted(-1.5, -1.5, 1.5, 1.5), 2);
        painter.fillPath(hole, finish.opening);
        innerShadow(painter, hole, QPointF(0, 2), 2, 0.7);

        const qreal x = area.center().x();
        screw(painter, QPointF(x, area.top() - 49), 7, finish.plate,
            screwAngles[2 * (position - 1)], false);
        screw(painter, QPointF(x, area.bottom() + 49), 7, finish.plate,
            screwAngles[2 * position - 1], false);
    }
    return image;
}

// The frame of a station insert and the well its controls sit in; returns the room inside
// the well that the controls fill.
QRectF insertFrame(QPainter &painter, const Finish &finish)
{
    const QPainterPath frame = roundedRect(QRectF(QPointF(0, 0), insertSize), 3);
    raisedSurface(painter, frame, finish.plate, 6);
    const QRectF wellBox(5, 5, insertSize.width() - 10, insertSize.height() - 10);
    const QPainterPath well = roundedRect(wellBox, 3);
    painter.fillPath(well, finish.plate.darker(150));
    innerShadow(painter, well, QPointF(0, 1.5), 2, 0.5);
    return wellBox.adjusted(2, 2, -2, -2);
}

// A rectangular paddle standing out of the well.
void paddle(QPainter &painter, const QRectF &box, const Finish &finish)
{
    const QPainterPath shape = roundedRect(box, 3);
    shadow(painter, shape, QPointF(0, 1.5), 2, 0.45);
    raisedSurface(painter, shape, finish.plate, 7);
}

void engraveLegend(
    QPainter &painter, const QRectF &box, const QString &legend, const Finish &finish)
{
    engrave(painter, box, legend, 10, finish.legend, finish.lip);
}

// A paddle with its status LED above its legend; the first paddle's LED is lit.
QImage buttonInsert(const QStringList &legends, const Finish &finish)
{
    QImage image = canvas(insertSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF well = insertFrame(painter, finish);
    const qreal gap = 3;
    const qreal height = (well.height() - gap * (legends.size() - 1)) / legends.size();
    for (int i = 0; i < legends.size(); ++i) {
        const QRectF box(well.left(), well.top() + i * (height + gap), well.width(), height);
        paddle(painter, box, finish);
        led(painter, QPointF(box.center().x(), box.center().y() - 10), i == 0);
        engraveLegend(painter, QRectF(box.left(), box.center().y() - 2, box.width(), 16),
            legends.at(i), finish);
    }
    return image;
}

// A fader between an on and an off button, with a scale on its left and a level bar of LEDs
// on its right lit up to the fader.
QImage sliderInsert(const Finish &finish)
{
    QImage image = canvas(insertSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF well = insertFrame(painter, finish);
    const qreal button = 44;
    const qreal gap = 3;
    const QRectF on(well.left(), well.top(), well.width(), button);
    const QRectF off(well.left(), well.bottom() - button, well.width(), button);
    const QRectF panel(
        well.left(), on.bottom() + gap, well.width(), off.top() - on.bottom() - 2 * gap);
    for (const auto &[box, legend] :
        { std::pair(on, QStringLiteral("ON")), std::pair(off, QStringLiteral("OFF")) }) {
        paddle(painter, box, finish);
        led(painter, QPointF(box.left() + 18, box.center().y()), legend == u"ON");
        engraveLegend(painter, box, legend, finish);
    }

    raisedSurface(painter, roundedRect(panel, 3), finish.plate, 4);
    const QRectF slot(panel.center().x() - 3.5, panel.top() + 14, 7, panel.height() - 28);
    const QPainterPath slotPath = roundedRect(slot, 3.5);
    painter.fillPath(slotPath, finish.opening.darker(120));
    innerShadow(painter, slotPath, QPointF(0, 1.5), 1, 0.8);
    rim(painter, slotPath, false, 160);

    const int steps = 9;
    const qreal level = 0.62;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < steps; ++i) {
        const qreal y = slot.bottom() - 4 - i * (slot.height() - 8) / (steps - 1);
        const qreal tick = (i == 0 || i == steps - 1) ? 14 : 9;
        const QRectF mark(slot.left() - 17 - tick, y - 0.7, tick, 1.4);
        painter.fillRect(mark.translated(0, 0.8), finish.lip);
        painter.fillRect(mark, finish.legend);
        led(painter, QPointF(slot.right() + 23, y), i < qRound(level * (steps - 1)) + 1);
    }

    const qreal knobY = slot.bottom() - 4 - level * (slot.height() - 8);
    const QRectF knob(slot.center().x() - 19, knobY - 11, 38, 22);
    const QPainterPath knobPath = roundedRect(knob, 4);
    shadow(painter, knobPath, QPointF(0, 3), 3, 0.5);
    raisedSurface(painter, knobPath, finish.plate, 10);
    for (int i = -1; i <= 1; ++i) {
        const QRectF groove(
            knob.left() + 7, knob.center().y() + 5 * i - 0.6, knob.width() - 14, 1.2);
        painter.fillRect(groove.translated(0, 0.9), QColor(255, 255, 255, 200));
        painter.fillRect(groove, finish.plate.darker(145));
    }
    return image;
}

// A modular insert plate with its two fixing screws beside where the connectors go.
QImage insertPlate(const QColor &colour, bool brushed = false)
{
    QImage image = canvas(insertSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath plate = roundedRect(QRectF(QPointF(0, 0), insertSize), 2.5);
    raisedSurface(painter, plate, colour, 8);
    if (brushed)
        brushLines(painter, plate, 141);
    const qreal y = insertSize.height() / 2.0;
    screw(painter, QPointF(8.5, y), 4.5, colour, 20, true);
    screw(painter, QPointF(insertSize.width() - 8.5, y), 4.5, colour, 65, true);
    return image;
}

// The positions of an XLR connector's contacts, in fractions of the insulator's radius, seen
// from the front with the latch on top.
QList<QPointF> xlrContacts(int pins)
{
    auto onCircle = [](qreal radius, std::initializer_list<qreal> degrees) {
        QList<QPointF> points;
        for (const qreal angle : degrees) {
            const qreal radians = angle * M_PI / 180;
            points.append(QPointF(radius * std::sin(radians), -radius * std::cos(radians)));
        }
        return points;
    };
    switch (pins) {
    case 3:
        return onCircle(0.52, { 300, 60, 180 });
    case 4:
        return onCircle(0.52, { 315, 45, 135, 225 });
    default:
        return onCircle(0.58, { 290, 70, 130, 230 }) << QPointF(0, 0);
    }
}

// A D-size flange with its two diagonal mounting screws and the metal shell it carries.
constexpr QPointF shellCentre(53.5, 63);
constexpr qreal shellRadius = 40;
constexpr qreal faceRadius = 34.5;

void flangeAndShell(QPainter &painter)
{
    const QPainterPath flange = roundedRect(QRectF(3, 2, 101, 115), 7);
    shadow(painter, flange, QPointF(0, 2), 2, 0.5);
    raisedSurface(painter, flange, Style::flange, 30);
    screw(painter, QPointF(13, 12), 4.5, Style::flange.lighter(170), 30, true);
    screw(painter, QPointF(94, 107), 4.5, Style::flange.lighter(170), 75, true);

    QRadialGradient metal(shellCentre - QPointF(14, 18), shellRadius * 1.9);
    metal.setColorAt(0, Style::nickel.lighter(115));
    metal.setColorAt(0.5, Style::nickel);
    metal.setColorAt(1, Style::nickel.darker(170));
    shadow(painter, circle(shellCentre, shellRadius), QPointF(0, 1.5), 2, 0.6);
    painter.fillPath(circle(shellCentre, shellRadius), metal);
    rim(painter, circle(shellCentre, shellRadius), true, 220);
}

// The face inside the shell: a rubber insulator for a socket, a deep cup for pins.
void insulatorFace(QPainter &painter, bool deep)
{
    const QPainterPath face = circle(shellCentre, faceRadius);
    QRadialGradient gradient(shellCentre + QPointF(0, 8), faceRadius * 1.2);
    gradient.setColorAt(0, Style::insulator.lighter(deep ? 150 : 190));
    gradient.setColorAt(1, Style::insulator);
    painter.fillPath(face, gradient);
    innerShadow(painter, face, QPointF(0, deep ? 5 : 2.5), deep ? 4 : 2, 0.85);
    rim(painter, face, false, 120);
}

void xlrFront(QPainter &painter, int pins, bool male)
{
    flangeAndShell(painter);
    insulatorFace(painter, male);
    const qreal contactRadius = pins == 3 ? 4.4 : pins == 4 ? 3.8 : 3.3;
    painter.setPen(Qt::NoPen);
    if (male) {
        // The key rib inside the shell and the window the mating latch snaps into.
        painter.setBrush(Style::nickel.darker(115));
        painter.drawRect(QRectF(shellCentre.x() - 4, shellCentre.y() - faceRadius - 1, 8, 6));
        painter.setBrush(Style::insulator);
        painter.drawRoundedRect(
            QRectF(shellCentre.x() - 6, shellCentre.y() - shellRadius + 0.8, 12, 3.2), 1, 1);
        for (const QPointF &at : xlrContacts(pins)) {
            const QPointF pin = shellCentre + at * faceRadius;
            painter.setBrush(QColor(0, 0, 0, 150));
            painter.drawEllipse(pin + QPointF(0.8, 2.2), contactRadius, contactRadius);
            QRadialGradient shine(pin - QPointF(1, 1.2), contactRadius * 1.4);
            shine.setColorAt(0, QColor(0xF4, 0xF5, 0xF6));
            shine.setColorAt(1, Style::nickel.darker(140));
            painter.setBrush(shine);
            painter.drawEllipse(pin, contactRadius, contactRadius);
        }
    } else {
        // The key groove at the top of the insulator.
        painter.setBrush(QColor(0x08, 0x08, 0x09));
        painter.drawRoundedRect(
            QRectF(shellCentre.x() - 3.5, shellCentre.y() - faceRadius - 1, 7, 7), 1.5, 1.5);
        for (const QPointF &at : xlrContacts(pins)) {
            const QPointF hole = shellCentre + at * faceRadius;
            painter.setBrush(QColor(255, 255, 255, 40));
            painter.drawEllipse(hole + QPointF(0, 0.9), contactRadius + 0.6, contactRadius + 0.6);
            painter.setBrush(Style::nickel.darker(190));
            painter.drawEllipse(hole, contactRadius + 0.6, contactRadius + 0.6);
            painter.setBrush(QColor(0x05, 0x05, 0x06));
            painter.drawEllipse(hole, contactRadius - 0.5, contactRadius - 0.5);
        }
        // The push latch above the shell, in its cut-out of the flange.
        const QRectF cutout(shellCentre.x() - 12, 5, 24, 17);
        painter.fillPath(roundedRect(cutout, 2.5), QColor(0x0E, 0x0E, 0x10));
        const QRectF tab = cutout.adjusted(2, 2, -2, -1);
        const QPainterPath tabPath = roundedRect(tab, 2);
        raisedSurface(painter, tabPath, Style::nickel, 20);
        for (int i = 0; i < 3; ++i) {
            const QRectF ridge(tab.left() + 4, tab.top() + 3.5 + 3.5 * i, tab.width() - 8, 1);
            painter.fillRect(ridge, Style::nickel.darker(160));
            painter.fillRect(ridge.translated(0, 1), QColor(255, 255, 255, 150));
        }
    }
}

// An RJ45 jack in the same D-size housing: the port with its latch notch, the contacts at
// the top.
void rj45Front(QPainter &painter)
{
    flangeAndShell(painter);
    insulatorFace(painter, false);
    const QRectF port(shellCentre.x() - 19, shellCentre.y() - 18, 38, 31);
    const QRectF notch(shellCentre.x() - 7, port.bottom() - 1, 14, 7);
    QPainterPath opening = roundedRect(port, 1.5).united(roundedRect(notch, 1));
    painter.strokePath(opening, QPen(Style::nickel.darker(110), 2.4));
    painter.fillPath(opening, vertical(port, QColor(0x02, 0x02, 0x03), QColor(0x1E, 0x1F, 0x22)));
    innerShadow(painter, opening, QPointF(0, 3), 2, 0.9);
    for (int i = 0; i < 8; ++i) {
        const QRectF contact(port.left() + 5.2 + i * 3.7, port.top() + 2, 1.6, 10);
        painter.fillRect(
            contact, vertical(contact, Style::gold.lighter(125), Style::gold.darker(140)));
    }
}

QImage connector(const QString &code)
{
    QImage image = canvas(connectorSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (code == u"RJ45")
        rj45Front(painter);
    else
        xlrFront(painter, code.mid(3, 1).toInt(), code.endsWith(u'M'));
    return image;
}

// The black pass-through insert: a 5-pin male over a 5-pin female with its legend beneath.
QImage passThrough()
{
    QImage image = insertPlate(Style::blackPlate);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(upperConnector, connector(QStringLiteral("XLR5M")));
    painter.drawImage(lowerConnector, connector(QStringLiteral("XLR5F")));
    const qreal below = lowerConnector.y() + connectorSize.height();
    engrave(painter, QRectF(0, below, insertSize.width(), insertSize.height() - below),
        QStringLiteral("PASS THRU"), 8, QColor(0xD6, 0xD6, 0xD6), QColor(0, 0, 0, 160));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fputs("usage: renderstationparts <resources folder>\n", stderr);
        return 2;
    }
    const QDir resources(app.arguments().at(1));
    const QString station = QStringLiteral("Station Components/");
    const QString inserts = QStringLiteral("Insert Components/");
    const QString scene = QStringLiteral("SCENE %1");
    const QString off = QStringLiteral("OFF");

    QList<std::pair<QString, QImage>> parts = {
        { station + QLatin1String("background.png"), background() },
        { inserts + QLatin1String("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL.png"), passThrough() },
        { inserts + QLatin1String("ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL.png"), passThrough() },
    };
    // Wall stations come in white and black, wallplates also in stainless steel.
    for (const Finish &finish : { white, black }) {
        const QString png = finish.suffix + QLatin1String(".png");
        parts.append({ station + QLatin1String("1-Button") + png,
            buttonInsert({ QStringLiteral("ON / OFF") }, finish) });
        parts.append({ station + QLatin1String("2-Button") + png,
            buttonInsert({ QStringLiteral("ON"), off }, finish) });
        parts.append({ station + QLatin1String("3-Button") + png,
            buttonInsert({ scene.arg(1), scene.arg(2), off }, finish) });
        parts.append({ station + QLatin1String("4-Button") + png,
            buttonInsert({ scene.arg(1), scene.arg(2), scene.arg(3), off }, finish) });
        parts.append({ station + QLatin1String("Slider") + png, sliderInsert(finish) });
    }
    for (const Finish &finish : { white, black, stainless }) {
        const QString png = finish.suffix + QLatin1String(".png");
        parts.append(
            { inserts + QLatin1String("BLANK") + png, insertPlate(finish.plate, finish.brushed) });
        for (int gangs = 1; gangs <= 6; ++gangs)
            parts.append({ station + QStringLiteral("Faceplate G%1").arg(gangs) + png,
                faceplate(gangs, finish) });
    }
    for (const char *code : { "RJ45", "XLR3M", "XLR3F", "XLR4M", "XLR4F", "XLR5M", "XLR5F" }) {
        parts.append({ inserts + QLatin1String(code) + QLatin1String(".png"),
            connector(QLatin1String(code)) });
    }

    if (!resources.mkpath(station) || !resources.mkpath(inserts)) {
        std::fprintf(
            stderr, "cannot create the part folders in %s\n", qPrintable(resources.path()));
        return 1;
    }
    for (const auto &[name, image] : parts) {
        if (!image.save(resources.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(resources.filePath(name)));
            return 1;
        }
    }
    return 0;
}
