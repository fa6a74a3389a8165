// Draws the part images of the enclosure system into a resources folder: the enclosures, the
// power supplies, the DIN-rail components and the door components named by the catalogs found
// there, and the maker's logo and the application icon.
//
//     renderenclosureparts <resources folder>
//
// The enclosure picture is composed from these images: rows of parts are centred on the rails
// whose anchors and pixel lengths the enclosure catalog gives, and parts on vertical rails are
// turned a quarter counter-clockwise. So every rail is drawn exactly where the catalog puts it,
// and every rail part is drawn upright as it is seen on a horizontal rail, as long as its
// length on the rail.

#include "catalog/catalogtables.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace {

// One buffered stream on standard output, made at the first call and shared by save, readCatalog
// and main. Its callers end their lines with Qt::endl, which also flushes, so progress shows while
// the run goes on.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// ---- one style for every part ----

namespace Style {
// The drawings derive their shades from these colours with lighter() and darker(), whose argument
// is a percentage: darker(118) divides the brightness by 1.18 and lighter(106) multiplies it by
// 1.06. Changing a colour here therefore moves its highlights and shadows with it.
const QColor ink(38, 42, 50);
const QColor faintInk(112, 118, 128);
const QColor hiddenLine(150, 156, 166);
const QColor housing(222, 224, 221); // module body and shoulders
const QColor nose(247, 247, 244); // module front panel
const QColor terminal(48, 132, 80); // pluggable screw terminals
const QColor terminalDark(28, 86, 52);
const QColor screw(200, 204, 208);
const QColor jackShield(186, 192, 198);
const QColor jackHole(30, 32, 36);
const QColor dmxCollar(232, 168, 40);
const QColor metal(184, 190, 198); // DIN rail and supply housings
const QColor metalLight(222, 226, 231);
const QColor metalDark(120, 127, 136);
const QColor paint(212, 215, 212); // enclosure powder coat
const QColor backPanel(241, 239, 231); // galvanised mounting plate
const QColor duct(168, 173, 178);
const QColor ductCover(198, 202, 206);
const QColor ledGreen(52, 196, 78);
const QColor ledAmber(242, 168, 36);
const QColor ledRed(226, 62, 52);
const QColor ledBlue(64, 128, 226);
const QColor brand(24, 66, 128);
const QColor plastic(246, 246, 243); // faceplates and inserts
const QColor darkPlastic(46, 50, 56);
const QString fontFamily = QStringLiteral("DejaVu Sans");
} // namespace Style

// Sizes are in pixels, not points, so the text keeps its size whatever resolution the platform
// reports. QFont refuses a pixel size below 1, hence the lower limit.
QFont labelFont(int pixelSize, bool bold = false)
{
    QFont font(Style::fontFamily);
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(bold);
    return font;
}

// Measures with the same font that drawText paints with, so slots and cells sized from this width
// really hold their text. Font metrics need the QGuiApplication that main creates first.
qreal textWidth(const QString &text, int pixelSize, bool bold)
{
    return QFontMetricsF(labelFont(pixelSize, bold)).horizontalAdvance(text);
}

// Text in a box, its font shrunk until the text fits the box's width (never below 6 pixels).
void drawText(QPainter &p, const QRectF &box, const QString &text, int pixelSize, bool bold,
    const QColor &colour, int flags = Qt::AlignCenter)
{
    // Only the width is fitted; the height of the box merely aligns the text. A size that starts
    // at 6 or less is taken as it is, without measuring.
    int size = pixelSize;
    while (size > 6 && textWidth(text, size, bold) > box.width())
        --size;
    // Font and pen stay set on the painter after the call. A caller that goes on to draw shapes
    // has to choose its pen again, or they get an outline in the text colour.
    p.setFont(labelFont(size, bold));
    p.setPen(colour);
    // Text still too wide at 6 pixels runs over the edges of its box instead of being cut off.
    p.drawText(box, flags | Qt::TextDontClip, text);
}

// Parts get a transparent ground, because they are laid over an enclosure picture; the enclosure
// and shelf sheets are white. The fill is needed in both cases, as a new QImage holds whatever was
// in its memory.
QImage canvas(QSize size, bool transparent)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    return image;
}

// The image has to outlive the painter, so callers declare the image first and the painter is
// destroyed before it. With antialiasing on, a pen one pixel wide covers exactly one row of pixels
// when its line lies on a half coordinate. That is why so many rectangles below start at 0.5 and
// are one pixel smaller than their image.
void beginPainting(QPainter &p, QImage &image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// ---- small parts shared by several drawings ----

// A filled outline with a light upper edge and a shaded lower edge, so it reads as raised.
void drawRaised(QPainter &p, const QRectF &r, const QColor &fill, qreal radius)
{
    // The pen is centred on the rectangle's edge. Both edge lines are drawn 1.5 pixels inside,
    // next to the outline and not on it, and they start and stop one radius from the sides to stay
    // clear of the rounded corners.
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(fill.lighter(106), 1));
    p.drawLine(
        QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    p.setPen(QPen(fill.darker(118), 1));
    p.drawLine(QPointF(r.left() + radius, r.bottom() - 1.5),
        QPointF(r.right() - radius, r.bottom() - 1.5));
}

void drawScrewHead(QPainter &p, QPointF centre, qreal radius, bool cross = false)
{
    p.setPen(QPen(Style::ink, 0.8));
    p.setBrush(Style::screw);
    p.drawEllipse(centre, radius, radius);
    // The slot's line grows with the head, a quarter of its radius, but never gets thinner than
    // 0.8 pixels, so that the smallest screws still show one. A head of radius 5 gets a line of
    // 1.25.
    p.setPen(QPen(Style::ink.lighter(150), qMax(0.8, radius / 4)));
    // The slot is tilted, and the second arm of a cross head is the same line turned a quarter:
    // the directions (1, -0.5) and (0.5, 1) are perpendicular. At 0.65 of the radius both arms end
    // inside the head.
    const qreal arm = radius * 0.65;
    p.drawLine(centre + QPointF(-arm, arm * 0.5), centre + QPointF(arm, -arm * 0.5));
    if (cross)
        p.drawLine(centre + QPointF(-arm * 0.5, -arm), centre + QPointF(arm * 0.5, arm));
}

void drawLed(QPainter &p, QPointF centre, const QColor &colour, qreal radius = 2.6)
{
    // The bright spot sits up and to the left of the middle, as if lit from there. The gradient's
    // reach of 1.4 radii takes it across to the far edge, where the plain colour is reached.
    QRadialGradient glow(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(160), 0.8));
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// A pluggable screw terminal block seen from the front: one screw per pole, with the wire
// entries on the edge that faces away from the module.
void drawTerminalBlock(QPainter &p, const QRectF &r, int poles, bool entriesUp)
{
    drawRaised(p, r, Style::terminal, 1.5);
    // The poles share the width of the block, so the caller sets the pitch through the rectangle.
    // A block 18 wide and 21 high with two poles has a pitch of 9 and screws of radius min(3.06,
    // 4.62) = 3.06; on wide poles the height becomes the limit.
    const qreal pitch = r.width() / poles;
    const qreal entryHeight = r.height() * 0.3;
    const qreal entryTop = entriesUp ? r.top() + 2 : r.bottom() - 2 - entryHeight;
    // Holes and screws swap sides together: the wire entries take the outer edge and the screws
    // sit about a third of the height from the opposite one, so the two do not cover each other.
    const qreal screwY = entriesUp ? r.bottom() - r.height() * 0.34 : r.top() + r.height() * 0.34;
    const qreal radius = qMin(pitch * 0.34, r.height() * 0.22);
    for (int i = 0; i < poles; ++i) {
        const qreal left = r.left() + i * pitch;
        // Lines separate neighbouring poles; the first pole has the block's own outline on its
        // left.
        if (i > 0) {
            p.setPen(QPen(Style::terminalDark, 0.8));
            p.drawLine(QPointF(left, r.top() + 1), QPointF(left, r.bottom() - 1));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(16, 36, 24));
        p.drawRect(QRectF(left + pitch * 0.22, entryTop, pitch * 0.56, entryHeight));
        drawScrewHead(p, QPointF(left + pitch / 2, screwY), radius);
    }
}

// An RJ45 jack: metal shield, the dark opening with its latch notch, contacts, link LEDs.
void drawRj45(QPainter &p, const QRectF &r, bool dmx)
{
    p.setPen(QPen(Style::ink, 0.8));
    p.setBrush(Style::jackShield);
    p.drawRect(r);
    // The opening is inset a little more at the top than at the bottom, which leaves a strip of
    // shield for the two link lights.
    const QRectF hole = r.adjusted(1.8, 2.6, -1.8, -2.2);
    QPainterPath opening;
    opening.addRect(hole.adjusted(0, 0, 0, -hole.height() * 0.28));
    opening.addRect(QRectF(
        hole.center().x() - hole.width() * 0.22, hole.top(), hole.width() * 0.44, hole.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(Style::jackHole);
    p.drawPath(opening.simplified());
    p.setPen(QPen(QColor(196, 160, 70), 0.5));
    // Four contacts stand at 0.2, 0.4, 0.6 and 0.8 of the opening's width, hanging from its upper
    // edge.
    for (int i = 0; i < 4; ++i) {
        const qreal x = hole.left() + hole.width() * (0.2 + 0.2 * i);
        p.drawLine(QPointF(x, hole.top() + 0.6), QPointF(x, hole.top() + hole.height() * 0.3));
    }
    drawLed(p, QPointF(r.left() + 2.4, r.top() + 1.4), Style::ledGreen, 1.1);
    drawLed(p, QPointF(r.right() - 2.4, r.top() + 1.4), Style::ledAmber, 1.1);
    // This coloured strip along the lower edge is the one thing that tells a DMX jack from a
    // network jack; size and shape are the same.
    if (dmx) {
        p.setPen(Qt::NoPen);
        p.setBrush(Style::dmxCollar);
        p.drawRect(QRectF(r.left(), r.bottom() - 1.6, r.width(), 1.6));
    }
}

// An SFP cage: a wide metal slot with the cage's retaining tab.
void drawSfp(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Style::ink, 0.8));
    p.setBrush(Style::jackShield.lighter(105));
    p.drawRect(r);
    p.setBrush(Style::jackHole);
    p.drawRect(r.adjusted(2, 3, -2, -3));
    p.setPen(QPen(Style::jackShield, 0.8));
    p.drawLine(QPointF(r.left() + 4, r.center().y()), QPointF(r.right() - 4, r.center().y()));
}

// Rows of vent slots, drawn where a face has nothing else to show.
void drawVents(QPainter &p, const QRectF &area, qreal slotLength, qreal pitch)
{
    p.setPen(QPen(Style::ink.lighter(180), 1.6, Qt::SolidLine, Qt::RoundCap));
    // A column takes the slot's length plus a gap of 4, and an area narrower than that still gets
    // one column. An area 84 wide with slots of 7 holds int(84 / 11) = 7 columns.
    const int columns = qMax(1, int(area.width() / (slotLength + 4)));
    // There is no gap after the last column, hence the 4 taken off. The seven columns of that
    // example are 73 wide and start 5.5 pixels inside the area.
    const qreal startX = area.center().x() - (columns * (slotLength + 4) - 4) / 2;
    // The first row lies half a pitch down, which centres the rows when the height is a multiple
    // of the pitch: 8 pixels with a pitch of 4 give rows at 2 and 6.
    for (qreal y = area.top() + pitch / 2; y < area.bottom(); y += pitch) {
        for (int c = 0; c < columns; ++c) {
            const qreal x = startX + c * (slotLength + 4);
            p.drawLine(QPointF(x, y), QPointF(x + slotLength, y));
        }
    }
}

// ---- DIN-rail components ----

// Components are drawn at 35.2 pixels per inch of rail, the scale of the enclosure pictures.
constexpr double pixelsPerInch = 35.2;
constexpr int moduleHeight = 145;
constexpr int dcdcWidth = 45; // the DC-to-DC modules are one pixel wider than their length

// The kind chooses the drawing and the spacing. Terminals become one block with a screw per pole,
// the other kinds a row or grid of separate jacks.
enum class ItemKind { Terminals, Rj45, Dmx, Sfp };

// What sits on a shoulder of a module: a terminal block, or a group of ports.
struct FaceItem
{
    ItemKind kind;
    // Poles of a terminal block, or ports of a group.
    int count;
    QString label;
    // More than one row packs ports into a grid and moves the group to the middle of the shoulder;
    // terminals() keeps it at 1.
    int rows = 1;
    qreal pitch = 9; // per pole or per port column
};

struct StatusLed
{
    QString label;
    QColor colour;
};

// The front of a module as the catalog describes it.
struct ModuleFace
{
    QString title;
    // The text before the first comma of the description. It selects the branch in faceOf and is
    // then printed below the part number, unless the branch puts something better in its place.
    QString family;
    QColor accent;
    QList<FaceItem> top;
    QList<FaceItem> bottom;
    QList<StatusLed> leds;
    // Numbered channel lights that follow the status lights on the same row; 0 draws none.
    int channelLeds = 0;
    bool clockDisplay = false;
};

// The count written before `what` in a description ("16 Contact Closure Inputs"), or 0.
int countOf(const QString &description, const QString &what)
{
    // `what` goes into the pattern unescaped. Callers can use that, as in "Ports?" for singular
    // and plural, but must escape special characters themselves, as in "PoE\\+". The number has to
    // stand directly before the text with one space between, and the first such place in the
    // description counts: "16 Contact Closure Inputs" gives 16 for "Contact Closure Inputs" but 0
    // for "Inputs".
    const QRegularExpression pattern(QStringLiteral("(\\d+) ") + what);
    const QRegularExpressionMatch match = pattern.match(description);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

FaceItem terminals(int poles, const QString &label, qreal pitch = 9)
{
    return { ItemKind::Terminals, poles, label, 1, pitch };
}

FaceItem ports(ItemKind kind, int count, const QString &label, int rows = 1)
{
    // The pitch includes a gap of 2 pixels, which itemWidth and drawShoulder take off again, so at
    // full scale a jack is 14 wide and an SFP cage 17.
    return { kind, count, label, rows, kind == ItemKind::Sfp ? 19.0 : 16.0 };
}

const StatusLed power { QStringLiteral("PWR"), Style::ledGreen };

// Turns the catalog's wording into what drawModule paints. The branches are tried from the top and
// the first whose word occurs in the family wins, so a new family has to stand above any branch
// whose word its name also contains. The terminals go on the upper shoulder; the lower one takes
// the ports and the channel terminals. A family without a branch still gets a usable module at the
// end.
ModuleFace faceOf(const QString &partNumber, const QString &description)
{
    ModuleFace face;
    face.title = partNumber;
    face.family = description.section(QStringLiteral(", "), 0, 0);
    face.leds = { power };
    // This is a reference, not a copy: it changes when the Switch branch replaces face.family.
    // That works because nothing looks at the family after that assignment.
    const QString &family = face.family;
    // Counts both "DMX Ports" and "Network DMX Ports", in the singular too; the group is optional
    // and does not capture, so countOf still finds its number in the first capture.
    const int dmx = countOf(description, QStringLiteral("(?:Network )?DMX Ports?"));
    const auto dmxPorts = [&](int count) {
        return ports(ItemKind::Dmx, count,
            count == 1 ? QStringLiteral("DMX") : QStringLiteral("DMX 1-%1").arg(count));
    };

    if (family.contains(QStringLiteral("Bus Gateway"))) {
        face.accent = QColor(30, 96, 176);
        face.top = { terminals(2, QStringLiteral("24V")), terminals(4, QStringLiteral("RS-485")) };
        face.bottom = { ports(ItemKind::Rj45, 1, QStringLiteral("LAN")) };
        face.leds << StatusLed { QStringLiteral("LAN"), Style::ledAmber }
                  << StatusLed { QStringLiteral("BUS"), Style::ledGreen };
        // A gateway without DMX ports gets neither the jacks nor the light for them.
        if (dmx > 0) {
            face.bottom << dmxPorts(dmx);
            face.leds << StatusLed { QStringLiteral("DMX"), Style::ledBlue };
        }
        const int inputs = countOf(description, QStringLiteral("Contact Closure Inputs"));
        if (inputs > 0) {
            // The block has two poles more than there are inputs, for the COM at the end of the
            // label. Sixteen inputs give 18 poles, which at the narrower pitch of 8 take 144
            // pixels.
            face.bottom << terminals(inputs + 2, QStringLiteral("INPUTS 1-%1  COM").arg(inputs), 8);
            face.channelLeds = inputs;
        }
    } else if (family.contains(QStringLiteral("Clock"))) {
        face.accent = QColor(30, 96, 176);
        face.top = { terminals(2, QStringLiteral("24V")) };
        face.bottom = { ports(ItemKind::Rj45, 1, QStringLiteral("PoE")) };
        face.leds << StatusLed { QStringLiteral("NET"), Style::ledAmber };
        face.clockDisplay = true;
    } else if (family.contains(QStringLiteral("Controller"))) {
        face.accent = QColor(112, 68, 168);
        face.top = { terminals(2, QStringLiteral("24V")) };
        // A controller is drawn with at least one DMX port, even when its description gives no
        // count.
        face.bottom = { ports(ItemKind::Rj45, 1, QStringLiteral("LAN")), dmxPorts(qMax(1, dmx)) };
        face.leds << StatusLed { QStringLiteral("LAN"), Style::ledAmber }
                  << StatusLed { QStringLiteral("DMX"), Style::ledBlue }
                  << StatusLed { QStringLiteral("RUN"), Style::ledGreen };
    } else if (family.contains(QStringLiteral("Switch"))) {
        face.accent = QColor(0, 128, 136);
        face.top = { terminals(2, QStringLiteral("48V A")), terminals(2, QStringLiteral("48V B")),
            terminals(2, QStringLiteral("ALARM")) };
        const int poe = countOf(description, QStringLiteral("PoE\\+ Ports"));
        // The PoE ports stand in two rows: eight of them make four columns, 4 * 16 - 2 = 62 pixels
        // wide. They carry no label, as the grid fills nearly the whole height of the shoulder.
        face.bottom = { ports(ItemKind::Rj45, poe, QString(), 2) };
        // This test holds for SFP+ as well, since the longer word contains the shorter one. Both
        // get the same cages, one above the other; the line of text below tells them apart.
        if (description.contains(QStringLiteral("SFP")))
            face.bottom << ports(ItemKind::Sfp, 2, QString(), 2);
        else
            face.bottom << ports(ItemKind::Rj45, 2, QString(), 2);
        // Replaces the common PWR light set above, because the two supply inputs have a light
        // each.
        face.leds = { StatusLed { QStringLiteral("PWR A"), Style::ledGreen },
            StatusLed { QStringLiteral("PWR B"), Style::ledGreen },
            StatusLed { QStringLiteral("SYS"), Style::ledAmber } };
        // The family line becomes a summary of the ports. SFP+ must be tested before SFP, or a 10G
        // switch would be labelled 1G. The port count is filled in by the first arg() call and the
        // uplink text by the second, so each lands on its own marker.
        face.family
            = QStringLiteral("%1 PoE+ · %2")
                  .arg(poe)
                  .arg(description.contains(QStringLiteral("SFP+")) ? QStringLiteral("2 SFP+ 10G")
                          : description.contains(QStringLiteral("SFP"))
                          ? QStringLiteral("2 SFP 1G")
                          : QStringLiteral("2 Uplink"));
    } else if (family.contains(QStringLiteral("Node"))
        || family.contains(QStringLiteral("Network Interface"))) {
        face.accent = QColor(214, 128, 24);
        face.top = { terminals(2, QStringLiteral("24V AUX")) };
        face.bottom = { ports(ItemKind::Rj45, 1, QStringLiteral("PoE")), dmxPorts(dmx) };
        face.leds << StatusLed { QStringLiteral("NET"), Style::ledAmber };
        // One channel light for each DMX port.
        face.channelLeds = dmx;
    } else if (family.contains(QStringLiteral("Fade Processor"))) {
        face.accent = QColor(214, 128, 24);
        face.top = { terminals(2, QStringLiteral("24V AUX")) };
        face.bottom = { ports(ItemKind::Rj45, 1, QStringLiteral("PoE")) };
        face.leds << StatusLed { QStringLiteral("NET"), Style::ledAmber }
                  << StatusLed { QStringLiteral("UDP 1"), Style::ledBlue }
                  << StatusLed { QStringLiteral("UDP 2"), Style::ledBlue };
    } else if (family.contains(QStringLiteral("Hub"))
        || family.contains(QStringLiteral("Repeater"))) {
        face.accent = QColor(200, 84, 36);
        face.top = { terminals(2, QStringLiteral("24V")) };
        int inputs = countOf(description, QStringLiteral("Inputs"));
        // The singular is accepted here, so a merger with one output is counted as well as a
        // splitter with several.
        int outputs = countOf(description, QStringLiteral("Outputs?"));
        // With inputs at 0 the outputs are read again from the word "Ports", replacing the count
        // just taken.
        if (inputs == 0) { // a repeater: one input feeding its ports
            inputs = 1;
            outputs = countOf(description, QStringLiteral("Ports"));
        }
        face.bottom = { ports(ItemKind::Dmx, inputs, QStringLiteral("IN")),
            ports(ItemKind::Dmx, outputs,
                outputs == 1 ? QStringLiteral("OUT") : QStringLiteral("OUT 1-%1").arg(outputs)) };
        // The comma is part of the text looked for, so RDM counts when it is listed as a feature
        // after another, not when it is part of the family name at the start.
        if (description.contains(QStringLiteral(", RDM")))
            face.leds << StatusLed { QStringLiteral("RDM"), Style::ledBlue };
        if (family.contains(QStringLiteral("Merge")))
            face.leds << StatusLed { QStringLiteral("MRG"), Style::ledAmber };
        // A single output needs no numbered light of its own.
        face.channelLeds = outputs > 1 ? outputs : 0;
    } else if (family.contains(QStringLiteral("PWM"))) {
        face.accent = QColor(176, 44, 44);
        const int outputs = countOf(description, QStringLiteral("Outputs"));
        face.top = { terminals(2, QStringLiteral("24-48V IN"), 13),
            terminals(4, QStringLiteral("RS-485")) };
        // Each output takes a plus and a minus pole: four outputs give 8 poles, 88 pixels wide at
        // a pitch of 11.
        face.bottom = { terminals(outputs * 2, QStringLiteral("OUT 1-%1  + -").arg(outputs), 11) };
        face.leds << StatusLed { QStringLiteral("BUS"), Style::ledAmber };
        face.channelLeds = outputs;
    } else if (family.contains(QStringLiteral("Input"))
        || family.contains(QStringLiteral("Output"))) {
        face.accent = QColor(56, 140, 72);
        const bool inputs = family.contains(QStringLiteral("Input"));
        // The family decides which way the channels go, and with it the word that is counted and
        // the IN or OUT of the label.
        const int channels
            = countOf(description, inputs ? QStringLiteral("Inputs") : QStringLiteral("Outputs"));
        const bool pairs = family.contains(QStringLiteral("Contact Closure"));
        face.top = { terminals(2, QStringLiteral("24V")), terminals(4, QStringLiteral("RS-485")) };
        // Contact closure channels get two poles each, the others one pole per channel and two for
        // the block. Eight channels therefore mean 16 poles in the first case and 10 in the
        // second.
        face.bottom = { terminals(pairs ? channels * 2 : channels + 2,
            QStringLiteral("%1 1-%2")
                .arg(inputs ? QStringLiteral("IN") : QStringLiteral("OUT"))
                .arg(channels),
            8) };
        face.leds << StatusLed { QStringLiteral("BUS"), Style::ledAmber };
        face.channelLeds = channels;
    } else { // a part this drawing does not know yet: a plain networked module
        // The grey accent marks such a module as one without a branch of its own.
        face.accent = Style::faintInk;
        face.top = { terminals(2, QStringLiteral("24V")) };
        face.bottom = { ports(ItemKind::Rj45, 1, QStringLiteral("LAN")) };
    }
    return face;
}

qreal itemWidth(const FaceItem &item)
{
    // Rounds up, so that an odd port opens another column: five ports in two rows need (5 + 1) / 2
    // = 3 columns.
    const int columns = (item.count + item.rows - 1) / item.rows;
    // Terminals touch each other and fill their pitch. Ports leave 2 pixels between them, and the
    // gap after the last one does not count.
    return columns * item.pitch - (item.kind == ItemKind::Terminals ? 0 : 2);
}

// Lays the items of one shoulder side by side, centred, each in a slot wide enough for its
// label; ports pack into two rows where asked. Crowded shoulders shrink their pitch.
void drawShoulder(QPainter &p, const QRectF &area, const QList<FaceItem> &items, bool top)
{
    // A shoulder without connections is filled with vents instead of staying blank.
    if (items.isEmpty()) {
        drawVents(p, area.adjusted(6, 8, -6, -8), 10, 6);
        return;
    }
    const qreal gap = 5;
    const auto slotWidth = [&](const FaceItem &item, qreal scale) {
        // The connector shrinks with the scale but its label does not, since text is measured at a
        // fixed 8 pixels. Below a short connector with a long label it is therefore the label that
        // sets the slot's width.
        return qMax(itemWidth(item) * scale, textWidth(item.label, 8, false) + 2);
    };
    qreal scale = 1;
    // Reads the scale by reference, so each call gives the width for its current value. The sum
    // starts at minus one gap because a gap is added with each item and none belongs after the
    // last.
    const auto natural = [&] {
        qreal total = -gap;
        for (const FaceItem &item : items)
            total += slotWidth(item, scale) + gap;
        return total;
    };
    // Shrinks in steps of 2% until the row fits with 3 pixels to spare on each side, and gives up
    // at about 0.6 so that screws and jacks stay recognisable. A row still too wide then is drawn
    // anyway, running over equally on both sides.
    while (scale > 0.6 && natural() > area.width() - 6)
        scale -= 0.02;
    qreal x = area.center().x() - natural() / 2;
    const qreal labelHeight = 9;
    for (const FaceItem &item : items) {
        const qreal slot = slotWidth(item, scale);
        const qreal width = itemWidth(item) * scale;
        const qreal pitch = item.pitch * scale;
        const bool twoRows = item.rows > 1;
        // A jack is 15 high and rows are 17 apart, so two rows need 17 + 15 = 32. The 17 in the
        // loop below and this 32 have to change together.
        const qreal height = item.kind == ItemKind::Terminals ? 21 : (twoRows ? 32 : 15);
        // A group in two rows stands in the middle of the shoulder. Other items keep to the outer
        // edge, 4 pixels below it at the top and flush with the area at the bottom, which leaves
        // room for the label towards the front.
        const qreal itemTop = twoRows ? area.center().y() - height / 2
            : top                     ? area.top() + 4
                                      : area.bottom() - height;
        const QRectF box(x + (slot - width) / 2, itemTop, width, height);
        if (item.kind == ItemKind::Terminals) {
            drawTerminalBlock(p, box, item.count, top);
        } else {
            // Must agree with the column count in itemWidth, which the box was sized from.
            const int columns = (item.count + item.rows - 1) / item.rows;
            for (int i = 0; i < item.count; ++i) {
                // Fills the upper row from left to right, then the lower one: with four columns,
                // the port of index 5 lands in column 1 of the second row. The gap between jacks
                // shrinks with the scale, like the pitch.
                const QRectF jack(box.left() + (i % columns) * pitch, itemTop + (i / columns) * 17,
                    pitch - 2 * scale, 15);
                if (item.kind == ItemKind::Sfp)
                    drawSfp(p, jack);
                else
                    drawRj45(p, jack, item.kind == ItemKind::Dmx);
            }
        }
        if (!item.label.isEmpty()) {
            // Labels lie between connector and front panel, so below the item on the upper
            // shoulder and above it on the lower.
            const qreal labelTop = top ? box.bottom() + 1 : box.top() - 1 - labelHeight;
            drawText(p, QRectF(x, labelTop, slot, labelHeight), item.label, 8, false, Style::ink);
        }
        // Moves on by the slot, not by the connector, so a wide label cannot run into its
        // neighbour.
        x += slot + gap;
    }
}

// The housing every module shares: shoulders for the terminals above and below a raised front,
// and the rail latch at the bottom edge. The module hangs on the rail at its vertical centre.
void drawModuleHousing(QPainter &p, int width, const QRectF &front, const QColor &accent)
{
    // Paints from back to front: body, grooves, the front's shadow, the front itself, its coloured
    // strip and the latch. The shoulders and texts come later, on top of this.
    drawRaised(p, QRectF(0.5, 0.5, width - 1, moduleHeight - 1), Style::housing, 3);
    // the rail channel shows as a faint groove along the middle of the body, at both sides
    p.setPen(QPen(Style::housing.darker(112), 1));
    // The grooves lie 24 pixels either side of 72.5, the middle of the module, and so close to the
    // edges of the rail behind it. They stop at the front panel.
    for (qreal y : { 48.5, 96.5 }) {
        p.drawLine(QPointF(1.5, y), QPointF(front.left() - 0.5, y));
        p.drawLine(QPointF(front.right() + 0.5, y), QPointF(width - 1.5, y));
    }
    // A translucent copy, moved down and to the right, makes the shadow; it needs no pen, or the
    // outline would show beside the front.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(front.translated(1.2, 1.6), 3, 3);
    drawRaised(p, front, Style::nose, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(QRectF(front.left() + 1, front.top() + 1, front.width() - 2, 3));
    // rail latch with its screwdriver slot
    const QRectF latch(width / 2.0 - 7, moduleHeight - 5.5, 14, 5);
    // The latch ends half a pixel above the image's lower edge. Callers keep their lower shoulder
    // above it, ending at 139 of 145.
    p.setPen(QPen(Style::ink, 0.8));
    p.setBrush(Style::housing.darker(125));
    p.drawRoundedRect(latch, 1, 1);
    p.drawLine(QPointF(latch.center().x() - 3, latch.top() + 2.5),
        QPointF(latch.center().x() + 3, latch.top() + 2.5));
}

void drawStatusLeds(QPainter &p, const QRectF &row, const ModuleFace &face)
{
    qreal x = row.left();
    for (const StatusLed &led : face.leds) {
        // A cell is as wide as its label but at least 16, so short labels do not push their lights
        // together.
        const qreal cell = qMax(16.0, textWidth(led.label, 7, false) + 3);
        drawLed(p, QPointF(x + cell / 2, row.top() + 3), led.colour);
        drawText(p, QRectF(x, row.top() + 7, cell, 8), led.label, 7, false, Style::ink);
        x += cell + 2;
    }
    if (face.channelLeds == 0)
        return;
    // The channel lights share what the status lights leave of the row, at most 11 pixels each.
    const qreal left = x + 4;
    const qreal pitch = qMin(11.0, (row.right() - left) / face.channelLeds);
    for (int i = 0; i < face.channelLeds; ++i) {
        const QPointF centre(left + pitch * (i + 0.5), row.top() + 3);
        drawLed(p, centre, Style::ledGreen, 2.2);
        // Numbers are drawn where the lights stand far enough apart to read them. With 120 pixels
        // left, 16 channels get 7.5 each and are numbered; 24 channels get 5 each and show bare
        // lights.
        if (pitch >= 7)
            drawText(p, QRectF(centre.x() - pitch / 2 - 1, row.top() + 7, pitch + 2, 8),
                QString::number(i + 1), 6, false, Style::ink);
    }
}

void drawClockDisplay(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(QColor(62, 66, 72));
    p.drawRoundedRect(r, 2, 2);
    // The time takes the upper 60% of the glass and the smaller line the rest. The two boxes
    // overlap by a sliver, which the centred text does not reach.
    const QRectF glass = r.adjusted(3, 3, -3, -3);
    p.setBrush(QColor(176, 206, 160));
    p.setPen(Qt::NoPen);
    p.drawRect(glass);
    drawText(p, glass.adjusted(1, 0, -1, -glass.height() * 0.4), QStringLiteral("12:00"), 10, true,
        QColor(30, 44, 30));
    drawText(p, glass.adjusted(1, glass.height() * 0.58, -1, 0), QStringLiteral("SUNSET 19:42"), 6,
        false, QColor(30, 44, 30));
}

QImage drawModule(const ModuleFace &face, int width)
{
    QImage image = canvas(QSize(width, moduleHeight), true);
    QPainter p;
    beginPainting(p, image);
    // The front spans 40.5 to 104.5, so its middle is 72.5, half of moduleHeight. It must stay
    // centred there, because the module hangs on the rail by its middle and drawSideView draws the
    // front 32 pixels either side of the rail.
    const QRectF front(3.5, 40.5, width - 7, 64);
    drawModuleHousing(p, width, front, face.accent);
    // The shoulders end where the front begins. The lower area stops at 139, clear of the rail
    // latch.
    drawShoulder(p, QRectF(2, 0, width - 4, 40), face.top, true);
    drawShoulder(p, QRectF(2, 105, width - 4, 34), face.bottom, false);

    const QRectF inner = front.adjusted(6, 6, -6, -4);
    // Narrow modules go without the maker's name, as it takes 44 pixels from the line the part
    // number stands on. The limit of 150 pixels is a little over 4.2 inches of rail.
    const bool brandMark = width >= 150;
    if (brandMark)
        drawText(p, QRectF(inner.right() - 40, inner.top() - 1, 40, 7), QStringLiteral("ARDENIC"),
            6, true, Style::brand, Qt::AlignRight | Qt::AlignVCenter);
    drawText(p, QRectF(inner.left(), inner.top() + 2, inner.width() - (brandMark ? 44 : 0), 13),
        face.title, 11, true, Style::ink, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(inner.left(), inner.top() + 15, inner.width(), 10), face.family, 8, false,
        Style::faintInk, Qt::AlignLeft | Qt::AlignVCenter);
    // The clock's display stands at the right of the row of lights, and its width is taken off
    // that row so that the two do not meet. Other modules give the lights the whole row.
    const qreal displayWidth = face.clockDisplay ? 52 : 0;
    if (face.clockDisplay)
        drawClockDisplay(
            p, QRectF(inner.right() - displayWidth, inner.top() + 27, displayWidth, 26));
    drawStatusLeds(
        p, QRectF(inner.left(), inner.top() + 30, inner.width() - displayWidth, 24), face);
    return image;
}

// The narrow DC-to-DC module: input on top, output below, the output voltage on its front.
QImage drawDcDcModule(const QString &shortName, const QString &description)
{
    // The width is a constant here, not taken from the catalog's length as for the other modules.
    const int width = dcdcWidth;
    QImage image = canvas(QSize(width, moduleHeight), true);
    QPainter p;
    beginPainting(p, image);
    const QRectF front(3.5, 40.5, width - 7, 64);
    drawModuleHousing(p, width, front, QColor(200, 40, 40));
    drawShoulder(
        p, QRectF(2, 0, width - 4, 40), { terminals(2, QStringLiteral("IN 24V"), 12) }, true);
    // Looks for the number after "to", which is the output side of the conversion: "to 12 Volts"
    // gives 12V for both the lower terminals and the front. Without a match the voltage is left
    // blank and the module is still drawn.
    const QRegularExpressionMatch volts
        = QRegularExpression(QStringLiteral("to (\\d+) Volts")).match(description);
    const QString output = volts.hasMatch() ? volts.captured(1) + QStringLiteral("V") : QString();
    drawShoulder(p, QRectF(2, 105, width - 4, 34),
        { terminals(2, QStringLiteral("OUT ") + output, 12) }, false);
    drawText(
        p, QRectF(front.left() + 2, 48, front.width() - 4, 10), shortName, 9, true, Style::ink);
    drawText(p, QRectF(front.left() + 2, 60, front.width() - 4, 16), output, 14, true, Style::ink);
    drawLed(p, QPointF(width / 2.0, 84), Style::ledGreen);
    drawText(p, QRectF(front.left(), 88, front.width(), 8), QStringLiteral("DC OK"), 7, false,
        Style::ink);
    return image;
}

// The RJ45 patch block: its jacks stacked on the front, the short name between them.
QImage drawPatchBlock(int width, int jacks, const QString &shortName)
{
    // Works for a single jack and for several, with different layouts. main calls it for the
    // catalog's block and for two small ones that it gives widths of its own.
    QImage image = canvas(QSize(width, moduleHeight), true);
    QPainter p;
    beginPainting(p, image);
    const QRectF front(3.5, 40.5, width - 7, 64);
    drawModuleHousing(p, width, front, QColor(0, 128, 136));
    // jacks above the front fill the upper shoulder, the rest the lower one
    const int upper = jacks / 2;
    // Jacks are 18 wide unless the block is too narrow for 6 pixels on each side. At a width of 31
    // the full 18 fits and the jack starts at 6.5.
    const qreal jackWidth = qMin(18.0, width - 12.0);
    const qreal x = (width - jackWidth) / 2;
    for (int i = 0; i < jacks; ++i) {
        const bool above = i < upper;
        // Counts the jacks again from 0 in the lower group. Four jacks have upper = 2, so they
        // stand at 3 and 20 above the front and at 106 and 123 below it. An odd count puts the
        // extra jack below.
        const int slot = above ? i : i - upper;
        const qreal y = above ? 3 + slot * 17 : (upper == 0 ? 58 : 106 + slot * 17);
        drawRj45(p, QRectF(x, y, jackWidth, 15), false);
    }
    // The test is for no jack above the front, which integer division gives for one jack: 1 / 2 is
    // 0. That jack stands at 58, leaving the lines above it for the name.
    if (upper == 0) { // a single jack sits on the front, the name above it
        drawText(
            p, QRectF(front.left() + 1, 44, front.width() - 2, 10), shortName, 8, true, Style::ink);
    } else {
        drawText(
            p, QRectF(front.left() + 1, 52, front.width() - 2, 12), shortName, 9, true, Style::ink);
        drawText(p, QRectF(front.left() + 1, 68, front.width() - 2, 9), QStringLiteral("PATCH"), 7,
            false, Style::faintInk);
        drawText(p, QRectF(front.left() + 1, 80, front.width() - 2, 9),
            QStringLiteral("%1 x RJ45").arg(jacks), 7, false, Style::faintInk);
    }
    return image;
}

int moduleWidth(double inches)
{
    // Rounds to the nearest pixel, not down: 4.5 inches are 158.4 pixels and give 158, and a part
    // keeps the length it has on the rail to within half a pixel.
    return int(std::lround(inches * pixelsPerInch));
}

// Two groups of parts have drawings of their own and are told by the start of the part number.
// What remains goes through faceOf, which reads the description. The catalog's assemblyId serves
// as the short name where the module is too narrow for the part number.
QImage drawComponent(const DinComponentTable &table, int row)
{
    const QString &partNumber = table.partNumber[row];
    const QString &description = table.description[row];
    if (partNumber.startsWith(QStringLiteral("ARPWR DIN DCDC")))
        return drawDcDcModule(table.assemblyId[row], description);
    if (partNumber.startsWith(QStringLiteral("ARACC RJPATCH")))
        return drawPatchBlock(moduleWidth(table.length[row]),
            countOf(description, QStringLiteral("Ports")), table.assemblyId[row]);
    return drawModule(faceOf(partNumber, description), moduleWidth(table.length[row]));
}

// ---- power supplies ----

constexpr int dinSupplyHeight = 164;
// The DC lead, the brick and the mains cord share this height; drawDesktopSupply places its parts
// by fixed positions within it.
const QSize desktopSupplySize(181, 584);

// Image widths of the DIN-mount supplies, by part number (their housings are not exactly as
// wide as the rail length they are sold for).
int dinSupplyWidth(const QString &partNumber, double inches)
{
    // These widths win over the length in the catalog. Supplies not named here follow the rail
    // scale like the modules.
    if (partNumber == QLatin1String("ARPWR DIN TERM 50W 24VDC"))
        return 92;
    if (partNumber == QLatin1String("ARPWR DIN TERM 100W 24VDC"))
        return 81;
    if (partNumber == QLatin1String("ARPWR DIN TERM 100W 48VDC"))
        return 93;
    return moduleWidth(inches);
}

// "100 Watts" and "48 Volts DC" of a description, written as "100W" and "48VDC".
QPair<QString, QString> rating(const QString &description)
{
    // A figure missing from the description is printed as 0, as in 0W, so an unexpected wording
    // shows in the picture.
    const int watts = countOf(description, QStringLiteral("Watts"));
    const int volts = countOf(description, QStringLiteral("Volts DC"));
    return { QStringLiteral("%1W").arg(watts), QStringLiteral("%1VDC").arg(volts) };
}

// A DIN-mount supply, upright as on a horizontal rail: mains terminals above, DC outputs below.
QImage drawDinSupply(int width, const QString &description)
{
    QImage image = canvas(QSize(width, dinSupplyHeight), true);
    QPainter p;
    beginPainting(p, image);
    const QRectF body(0.5, 0.5, width - 1, dinSupplyHeight - 1);
    // The gradient runs across the width only, darker at both sides, which makes the flat housing
    // read as folded metal.
    QLinearGradient sheen(body.topLeft(), body.topRight());
    sheen.setColorAt(0, Style::metal.darker(106));
    sheen.setColorAt(0.45, Style::metalLight);
    sheen.setColorAt(1, Style::metal.darker(110));
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(sheen);
    p.drawRoundedRect(body, 3, 3);
    // The vents fill the strips left between the other parts: upper terminals 2 to 30, vents 30 to
    // 38, front 40.5 to 122.5, vents 126 to 134, lower terminals 134 to 162. Moving one of these
    // means moving its neighbours.
    drawVents(p, QRectF(4, 30, width - 8, 8), 7, 4);
    drawVents(p, QRectF(4, 126, width - 8, 8), 7, 4);

    // terminal strips in dark plastic, labels towards the front
    const auto strip = [&](qreal top, int poles, const QStringList &labels, bool entriesUp) {
        const QRectF band(3, top, width - 6, 28);
        p.setPen(QPen(Style::ink, 1));
        p.setBrush(Style::darkPlastic);
        p.drawRoundedRect(band, 2, 2);
        // The poles share the strip less 3 pixels at each end, so the three mains poles stand
        // wider apart than the four outputs.
        const qreal pitch = (band.width() - 6) / poles;
        for (int i = 0; i < poles; ++i) {
            const qreal cx = band.left() + 3 + pitch * (i + 0.5);
            // Screws sit towards the outer edge and labels towards the front, mirrored between the
            // two strips.
            const qreal screwY = entriesUp ? band.top() + 9 : band.bottom() - 9;
            drawScrewHead(p, QPointF(cx, screwY), qMin(4.2, pitch * 0.36), true);
            const qreal labelY = entriesUp ? band.bottom() - 10 : band.top() + 1;
            // value() gives an empty text past the end of the list, so a strip may have fewer
            // labels than poles.
            drawText(
                p, QRectF(cx - pitch / 2, labelY, pitch, 9), labels.value(i), 8, true, Qt::white);
        }
    };
    strip(2, 3, { QStringLiteral("L"), QStringLiteral("N"), QStringLiteral("PE") }, true);
    // Starting 30 above the foot leaves 2 pixels below the strip, the same margin as at the top.
    strip(dinSupplyHeight - 30, 4,
        { QStringLiteral("+V"), QStringLiteral("+V"), QStringLiteral("-V"), QStringLiteral("-V") },
        false);

    const QRectF front(5.5, 40.5, width - 11, 82);
    drawRaised(p, front, Style::nose, 3);
    const auto [watts, volts] = rating(description);
    drawText(p, QRectF(front.left() + 2, front.top() + 3, front.width() - 4, 8),
        QStringLiteral("ARDENIC"), 7, true, Style::brand);
    // The watts are the largest text on the front. drawText shrinks them on the narrow housings,
    // so a figure with more digits needs no change here.
    drawText(p, QRectF(front.left() + 2, front.top() + 12, front.width() - 4, 20), watts, 18, true,
        Style::ink);
    drawText(p, QRectF(front.left() + 2, front.top() + 32, front.width() - 4, 14), volts, 13, true,
        Style::ink);
    drawLed(p, QPointF(front.left() + 12, front.top() + 56), Style::ledGreen, 3);
    drawText(p, QRectF(front.left() + 3, front.top() + 61, 26, 9), QStringLiteral("DC OK"), 7,
        false, Style::ink);
    // output voltage trimmer
    const QPointF trimmer(front.right() - 14, front.top() + 58);
    // The trimmer is placed from the right edge and the light from the left, so that they move
    // apart on wider housings.
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(QColor(236, 196, 80));
    p.drawEllipse(trimmer, 4.5, 4.5);
    p.drawLine(trimmer + QPointF(-3, 2), trimmer + QPointF(3, -2));
    drawText(p, QRectF(trimmer.x() - 12, front.top() + 64, 24, 8), QStringLiteral("ADJ"), 7, false,
        Style::ink);
    drawText(p, QRectF(front.left() + 2, front.bottom() - 11, front.width() - 4, 8),
        QStringLiteral("POWER SUPPLY"), 6, false, Style::faintInk);
    return image;
}

// A cable from `from` to `to`, bowed sideways by `bow`.
void drawCable(QPainter &p, QPointF from, QPointF to, qreal bow, qreal thickness)
{
    QPainterPath path(from);
    const QPointF mid = (from + to) / 2 + QPointF(bow, 0);
    // Only the second control point is moved sideways, so the curve leaves `from` straight up or
    // down and bulges by less than `bow`. Between ends on one vertical line the bulge is 4/9 of
    // it, about 20 pixels for a bow of 46. A positive bow goes right, a negative one left.
    path.cubicTo(QPointF(from.x(), mid.y()), QPointF(mid.x(), mid.y()), to);
    // Without this the path would be filled with the last brush used, closing the curve into a
    // solid shape.
    p.setBrush(Qt::NoBrush);
    // Three strokes on one path, widest first: an outline one pixel wider on each side, the cable
    // itself, and a thin light line moved a little to the left. Another order would hide the
    // narrower strokes.
    p.setPen(QPen(Style::ink, thickness + 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(64, 68, 76), thickness, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(120, 126, 134), thickness / 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path.translated(-thickness / 4, 0));
}

// A desktop brick supply with its DC lead above (barrel plug or bare leads in a terminal plug)
// and its mains cord below.
QImage drawDesktopSupply(const QString &partNumber, const QString &description)
{
    QImage image = canvas(desktopSupplySize, true);
    QPainter p;
    beginPainting(p, image);
    const qreal cx = desktopSupplySize.width() / 2.0;
    // The cables, the plugs and the rating label are placed from this rectangle or from the middle
    // line cx, and the brick is as wide on one side of cx as on the other.
    const QRectF brick(cx - 54, 180.5, 108, 236);

    // Both cables start 4 pixels inside the brick and are drawn before it, so the brick covers
    // their ends and no round cap shows.
    drawCable(p, QPointF(cx, brick.top() + 4), QPointF(cx - 10, 44), 46, 5);
    drawCable(p, QPointF(cx, brick.bottom() - 4), QPointF(cx + 6, 526), -40, 7);

    // The plug follows the part number, not the description. A part without this mark gets the
    // terminal plug.
    if (partNumber.contains(QStringLiteral("BARL"))) { // barrel plug
        p.setPen(QPen(Style::ink, 1));
        p.setBrush(Style::darkPlastic);
        p.drawRoundedRect(QRectF(cx - 17, 22, 14, 26), 3, 3);
        p.setBrush(Style::metalLight);
        p.drawRect(QRectF(cx - 14, 8, 8, 15));
        p.setBrush(Style::jackHole);
        p.drawEllipse(QPointF(cx - 10, 9), 1.6, 1.6);
    } else { // two-pole pluggable terminal on the bare leads
        // The wire entries face down, towards the two short leads that join the plug to the cable.
        drawTerminalBlock(p, QRectF(cx - 24, 14, 28, 22), 2, false);
        p.setPen(QPen(Style::ink, 2.2));
        p.drawLine(QPointF(cx - 17, 36), QPointF(cx - 12, 44));
        p.setPen(QPen(Style::ledRed.darker(120), 2.2));
        p.drawLine(QPointF(cx - 3, 36), QPointF(cx - 8, 44));
    }
    // mains plug
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::darkPlastic);
    p.drawRoundedRect(QRectF(cx - 12, 524, 36, 34), 5, 5);
    // Drawn after the plug's body, the two blades start at its lower edge, 558, and point down.
    p.setBrush(Style::metalLight);
    p.drawRect(QRectF(cx - 3, 558, 4, 16));
    p.drawRect(QRectF(cx + 11, 558, 4, 16));

    // the brick, with its rating label
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(brick.translated(3, 4), 12, 12);
    // Lightest at 40% of the width, so the brick looks rounded and lit from the left.
    QLinearGradient shade(brick.topLeft(), brick.topRight());
    shade.setColorAt(0, QColor(52, 56, 62));
    shade.setColorAt(0.4, QColor(82, 88, 96));
    shade.setColorAt(1, QColor(40, 43, 48));
    p.setPen(QPen(Style::ink, 1.2));
    p.setBrush(shade);
    p.drawRoundedRect(brick, 12, 12);
    // The strain reliefs overlap the brick's edges and cover the places where the cables enter.
    p.setBrush(QColor(58, 62, 68));
    p.drawRoundedRect(QRectF(cx - 9, brick.top() - 10, 18, 14), 3, 3);
    p.drawRoundedRect(QRectF(cx - 11, brick.bottom() - 4, 22, 14), 3, 3);
    // The lower margin is larger because the light sits there, 30 pixels above the brick's lower
    // edge. That leaves a label 120 high.
    const QRectF label = brick.adjusted(12, 30, -12, -86);
    p.setPen(QPen(Style::ink, 0.8));
    p.setBrush(QColor(226, 228, 230));
    p.drawRoundedRect(label, 3, 3);
    const auto [watts, volts] = rating(description);
    // The current is the watts divided by the volts, done in floating point and printed with one
    // decimal: 100 W at 48 V gives 2.1A. A description without a voltage divides by 1 instead of
    // 0.
    const double amps = double(countOf(description, QStringLiteral("Watts")))
        / qMax(1, countOf(description, QStringLiteral("Volts DC")));
    const qreal w = label.width() - 8;
    // Each line moves y down for the next. The steps add up to 105 and the last line is 9 high, so
    // the text ends at 114 of the label's 120; another line would need a taller label.
    qreal y = label.top() + 8;
    drawText(
        p, QRectF(label.left() + 4, y, w, 12), QStringLiteral("ARDENIC"), 11, true, Style::brand);
    y += 18;
    drawText(p, QRectF(label.left() + 4, y, w, 26), watts, 24, true, Style::ink);
    y += 28;
    drawText(p, QRectF(label.left() + 4, y, w, 18), volts, 16, true, Style::ink);
    y += 26;
    drawText(p, QRectF(label.left() + 4, y, w, 9), QStringLiteral("DESKTOP POWER SUPPLY"), 7, false,
        Style::ink);
    y += 14;
    drawText(p, QRectF(label.left() + 4, y, w, 9), QStringLiteral("INPUT 100-240V~ 50/60Hz"), 7,
        false, Style::faintInk);
    y += 11;
    drawText(p, QRectF(label.left() + 4, y, w, 9),
        QStringLiteral("OUTPUT %1 %2A").arg(volts, QString::number(amps, 'f', 1)), 7, false,
        Style::faintInk);
    drawLed(p, QPointF(cx, brick.bottom() - 30), Style::ledGreen, 3.2);
    return image;
}

// ---- door components ----

// Where the large enclosure's door puts its parts (top half): a touchscreen fills the half; a
// faceplate holds three inserts, so its openings lie where the door puts the inserts.
const QPoint doorTopTouchscreen(1162, 362);
// These points are pixels on the large enclosure's sheet, not on the door alone. The touchscreen
// is 290 wide and starts at 1162, so its middle is 1307, the middle of the cover that starts at
// 994 and is 626 wide. The lower screen starts 7 pixels below the end of the upper one.
const QPoint doorBottomTouchscreen(1162, 574);
const QPoint doorTopFaceplate(1187, 375);
// Left to right. drawFaceplate subtracts doorTopFaceplate from them to find its openings, so the
// plate and the inserts stay in register when both are changed here.
const QList<QPoint> doorTopInserts { { 1212, 408 }, { 1279, 408 }, { 1345, 408 } };

// The three door images are placed at the points above without scaling of their own here, so a
// size has to suit its points: an insert 104 high starting 33 down a plate of 170 leaves the same
// 33 below it.
const QSize faceplateSize(243, 170);
const QSize insertSize(60, 104);
const QSize touchscreenSize(290, 205);

QImage drawFaceplate()
{
    QImage image = canvas(faceplateSize, true);
    QPainter p;
    beginPainting(p, image);
    const QRectF plate(0.5, 0.5, faceplateSize.width() - 1, faceplateSize.height() - 1);
    QLinearGradient shade(plate.topLeft(), plate.bottomRight());
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(226, 226, 222));
    p.setPen(QPen(Style::ink, 1.2));
    p.setBrush(shade);
    p.drawRoundedRect(plate, 9, 9);
    p.setPen(QPen(QColor(200, 200, 196), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(4, 4, -4, -4), 6, 6);
    for (const QPoint &insert : doorTopInserts) {
        // From the sheet to the plate: 1212 - 1187 and 408 - 375 put the first opening at 25, 33,
        // the others at 92 and 158 along the same line.
        const QPointF offset = insert - doorTopFaceplate;
        const qreal insertTop = offset.y();
        // Half a pixel larger than the insert on each side, so that a dark edge of the opening
        // stays visible around it.
        const QRectF opening(
            offset.x() - 0.5, insertTop - 0.5, insertSize.width() + 1, insertSize.height() + 1);
        p.setPen(QPen(Style::ink, 1));
        p.setBrush(QColor(60, 62, 66));
        p.drawRoundedRect(opening, 2, 2);
        // A darker line just inside the upper edge gives the opening its depth.
        p.setPen(QPen(QColor(30, 30, 32), 2));
        p.drawLine(opening.topLeft() + QPointF(2, 1.5), opening.topRight() + QPointF(-2, 1.5));
        const qreal cx = offset.x() + insertSize.width() / 2.0;
        // One screw in the middle of the margin above the opening and one in the margin below, at
        // 16.5 and 33 + 104 + 16.5 = 153.5. The second position counts on the two margins being
        // equal.
        drawScrewHead(p, QPointF(cx, insertTop / 2.0), 3.6);
        drawScrewHead(p, QPointF(cx, insertTop + insertSize.height() + insertTop / 2.0), 3.6);
    }
    return image;
}

void drawInsertFrame(QPainter &p)
{
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::plastic);
    p.drawRoundedRect(QRectF(0.5, 0.5, insertSize.width() - 1, insertSize.height() - 1), 3, 3);
}

// A keypad insert of stacked buttons, each with its engraved label and status LED.
QImage drawButtonInsert(int buttons)
{
    // One list for each number of buttons, found at index buttons - 1 and read from the top button
    // down. value() answers with an empty text outside the lists, so a larger number would give
    // buttons without engraving, not a failed lookup.
    static const QList<QStringList> engravings { { QStringLiteral("ON / OFF") },
        { QStringLiteral("ON"), QStringLiteral("OFF") },
        { QStringLiteral("SCENE 1"), QStringLiteral("SCENE 2"), QStringLiteral("OFF") },
        { QStringLiteral("SCENE 1"), QStringLiteral("SCENE 2"), QStringLiteral("SCENE 3"),
            QStringLiteral("OFF") } };
    QImage image = canvas(insertSize, true);
    QPainter p;
    beginPainting(p, image);
    drawInsertFrame(p);
    const qreal gap = 3;
    const QRectF area(5, 5, insertSize.width() - 10, insertSize.height() - 10);
    // The buttons share 94 pixels less the gaps between them: one takes 94, four take (94 - 9) / 4
    // = 21.25 each. The number of buttons divides here, so it has to be at least 1; the pattern in
    // drawDoorComponent sees to that.
    const qreal height = (area.height() - gap * (buttons - 1)) / buttons;
    for (int i = 0; i < buttons; ++i) {
        const QRectF button(area.left(), area.top() + i * (height + gap), area.width(), height);
        drawRaised(p, button, QColor(252, 252, 250), 2);
        // The top button is shown as the chosen one, its light at full colour and the others
        // paler.
        drawLed(p, QPointF(button.left() + 6, button.center().y()),
            i == 0 ? Style::ledBlue : Style::ledBlue.lighter(150), 1.6);
        drawText(p, button.adjusted(11, 0, -3, 0), engravings.value(buttons - 1).value(i), 7, false,
            Style::faintInk);
    }
    return image;
}

// A slider insert: the fader in its slot above an on/off button.
QImage drawSliderInsert()
{
    QImage image = canvas(insertSize, true);
    QPainter p;
    beginPainting(p, image);
    drawInsertFrame(p);
    const qreal cx = insertSize.width() / 2.0;
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(QColor(70, 72, 76));
    p.drawRoundedRect(QRectF(cx - 2.5, 9, 5, 58), 2, 2);
    p.setPen(QPen(Style::faintInk, 0.8));
    // Six marks, 10.4 apart, run from 12 to 64 beside a slot that goes from 9 to 67.
    for (int i = 0; i <= 5; ++i)
        p.drawLine(QPointF(cx + 8, 12 + i * 10.4), QPointF(cx + 13, 12 + i * 10.4));
    // The knob covers the slot, so it has to be drawn after it; the line across its middle lies at
    // 30 + 5.5.
    drawRaised(p, QRectF(cx - 12, 30, 24, 11), QColor(250, 250, 248), 2);
    p.setPen(QPen(Style::faintInk, 1));
    p.drawLine(QPointF(cx - 8, 35.5), QPointF(cx + 8, 35.5));
    const QRectF button(5, 74, insertSize.width() - 10, 25);
    drawRaised(p, button, QColor(252, 252, 250), 2);
    drawLed(p, QPointF(button.left() + 6, button.center().y()), Style::ledBlue, 1.6);
    drawText(
        p, button.adjusted(11, 0, -3, 0), QStringLiteral("ON / OFF"), 7, false, Style::faintInk);
    return image;
}

// The touchscreen: a glass front in a dark bezel, showing its scene page.
QImage drawTouchscreen()
{
    QImage image = canvas(touchscreenSize, true);
    QPainter p;
    beginPainting(p, image);
    const QRectF bezel(0.5, 0.5, touchscreenSize.width() - 1, touchscreenSize.height() - 1);
    p.setPen(QPen(Style::ink, 1.2));
    p.setBrush(QColor(30, 32, 36));
    p.drawRoundedRect(bezel, 10, 10);
    // The larger margin below the screen is the chin, where the mark is written at the end.
    const QRectF screen(14, 12, touchscreenSize.width() - 28, touchscreenSize.height() - 38);
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(QColor(18, 30, 52));
    p.drawRect(screen);

    drawText(p, QRectF(screen.left() + 8, screen.top() + 4, 120, 14), QStringLiteral("Lobby"), 11,
        true, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(screen.right() - 60, screen.top() + 4, 52, 14), QStringLiteral("12:00"), 10,
        false, QColor(190, 204, 224), Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(QColor(60, 80, 110), 1));
    p.drawLine(QPointF(screen.left() + 6, screen.top() + 21),
        QPointF(screen.right() - 6, screen.top() + 21));

    static const QStringList scenes { QStringLiteral("Welcome"), QStringLiteral("Meeting"),
        QStringLiteral("Present"), QStringLiteral("Clean"), QStringLiteral("Evening"),
        QStringLiteral("Off") };
    // The 46 taken off the width are 8 on the left and 38 on the right for the fader, which is 18
    // wide and starts 28 before the screen's edge. That leaves 10 between tiles and fader.
    const QRectF grid(
        screen.left() + 8, screen.top() + 27, screen.width() - 46, screen.height() - 35);
    // Three tiles across with gaps of 6 between them, two down: (216 - 12) / 3 = 68 by (132 - 6) /
    // 2 = 63.
    const qreal tileW = (grid.width() - 12) / 3;
    const qreal tileH = (grid.height() - 6) / 2;
    for (int i = 0; i < scenes.size(); ++i) {
        // Columns come from the remainder and rows from the quotient, so index 4 is the middle
        // tile of the second row. The grid is full with six scenes; a seventh would start a row
        // below it.
        const QRectF tile(
            grid.left() + (i % 3) * (tileW + 6), grid.top() + (i / 3) * (tileH + 6), tileW, tileH);
        const bool active = i == 1;
        // Needed on each pass, because the text of the tile before has left its colour as the pen.
        p.setPen(Qt::NoPen);
        p.setBrush(active ? QColor(236, 160, 44) : QColor(44, 70, 110));
        p.drawRoundedRect(tile, 5, 5);
        drawText(p, tile.adjusted(3, 0, -3, 0), scenes[i], 10, active,
            active ? QColor(30, 24, 10) : Qt::white);
    }
    // master fader
    const QRectF fader(screen.right() - 28, grid.top(), 18, grid.height());
    p.setBrush(QColor(44, 70, 110));
    p.drawRoundedRect(fader, 5, 5);
    p.setBrush(QColor(236, 160, 44));
    // The bright part covers the lower 65% of the fader, showing a level; it starts 35% down.
    p.drawRoundedRect(QRectF(fader.left(), fader.top() + fader.height() * 0.35, fader.width(),
                          fader.height() * 0.65),
        5, 5);

    // glass reflection and the maker's mark on the chin
    QLinearGradient glare(screen.topLeft(), screen.bottomRight());
    // The reflection fades slowly to 45% of the diagonal and then drops to nothing within 1%,
    // which draws the sharp slanting edge of light on glass. It is painted over the scene page and
    // has to come after it.
    glare.setColorAt(0, QColor(255, 255, 255, 34));
    glare.setColorAt(0.45, QColor(255, 255, 255, 8));
    glare.setColorAt(0.46, QColor(255, 255, 255, 0));
    p.setBrush(glare);
    p.drawRect(screen);
    drawText(p, QRectF(0, screen.bottom() + 5, touchscreenSize.width(), 12),
        QStringLiteral("MARQUEL"), 9, true, QColor(180, 186, 196));
    return image;
}

// The image for a door component's picture file, or nothing for a name this drawing lacks.
QImage drawDoorComponent(const QString &imageFile)
{
    // The names are compared exactly, capitals included, with those in the door catalog.
    if (imageFile == QLatin1String("3-Gang Faceplate.png"))
        return drawFaceplate();
    if (imageFile == QLatin1String("Marquel.png"))
        return drawTouchscreen();
    if (imageFile == QLatin1String("Slider.png"))
        return drawSliderInsert();
    // One digit from 1 to 4, with the whole name fixed by the anchors, so a name such as
    // "5-Button.png" is not taken.
    const QRegularExpressionMatch buttons
        = QRegularExpression(QStringLiteral("^([1-4])-Button\\.png$")).match(imageFile);
    if (buttons.hasMatch())
        return drawButtonInsert(buttons.captured(1).toInt());
    // A null image. main reports the name, and save refuses to write it, which makes the run end
    // with an error.
    return {};
}

// ---- enclosures ----

constexpr qreal railHalfWidth = 24.5; // a 35 mm top-hat rail, centred on its anchor line

// A rail where the catalog puts it: horizontal rails run from the anchor to the right, centred
// on the anchor's y; vertical rails run from the anchor down, centred on its x.
struct Rail
{
    int x;
    int y;
    int length;
    bool vertical;
    int partHeight; // height of the parts it carries, for the hidden lines of the side view
};

QList<Rail> railsOf(const DinEnclosureTable &table, int row)
{
    QList<Rail> rails;
    // A row whose supply rail has size 0 has none, and main takes the same test as the sign of the
    // shelf. Where there is one it comes first in the list, carrying the taller supplies.
    if (table.psuRailSize[row] > 0)
        rails << Rail { table.psuX[row], table.psuY[row], table.psuRailPixels[row],
            table.psuRailVertical[row], dinSupplyHeight };
    const QList<QPoint> anchors { { table.rail1X[row], table.rail1Y[row] },
        { table.rail2X[row], table.rail2Y[row] }, { table.rail3X[row], table.rail3Y[row] } };
    // The count is limited to 0 to 3 because there are three anchors to index. The component rails
    // of a row share one length and one direction; just their anchors differ.
    for (int r = 0; r < qBound(0, table.railsTotal[row], 3); ++r)
        rails << Rail { anchors[r].x(), anchors[r].y(), table.railPixels[row],
            table.railVertical[row], moduleHeight };
    return rails;
}

// The drawing of one enclosure beside its rails: the box (interior, cover off), its side view
// and its cover or door, at the positions that fit the rails of its catalog row.
struct EnclosureLayout
{
    // Positions are pixels on the finished sheet, the same system as the anchors of the rails.
    // Box, side view and cover start at the same height and are equally tall in each layout below,
    // which lets drawSideView use a rail's y unchanged. The fields are named in layoutOf in the
    // order declared here, as C++ demands of designated initialisers, so reordering them breaks
    // the build there.
    QSize size;
    QRect box;
    QRect side;
    QRect cover;
    QList<QRect> ducts;
    // An empty rectangle means no earth bar, as in the large box.
    QRect earthBar;
    QString width, height, depth; // outside dimensions, as printed on the drawing
    bool door = false; // a door carrying controls, rather than a plain cover
};

// Chosen by the exact part number. The ducts and the rails of the catalog come from two places, so
// moving an anchor in the catalog means checking the ducts here as well. Whether a duct runs
// across or down is not stated: drawDuct tells it from the rectangle's shape.
std::optional<EnclosureLayout> layoutOf(const QString &partNumber)
{
    // the small and medium boxes: PSU rail at the top left, ducts beside and between the rails
    if (partNumber == QLatin1String("ARENC SML HOR"))
        return EnclosureLayout { .size = { 1017, 567 },
            .box = { 3, 4, 355, 497 },
            .side = { 430, 4, 158, 497 },
            .cover = { 650, 4, 355, 497 },
            .ducts = { { 36, 452, 288, 34 }, { 240, 48, 98, 36 } },
            .earthBar = { 22, 40, 12, 62 },
            .width = "10 in",
            .height = "13 in",
            .depth = "4.5 in" };
    // With vertical rails two tall ducts flank the rail, in place of the horizontal ones of the
    // sister model. The sheet is a pixel taller too, so the sizes are not to be shared between the
    // two.
    if (partNumber == QLatin1String("ARENC SML VER"))
        return EnclosureLayout { .size = { 1017, 568 },
            .box = { 3, 4, 355, 497 },
            .side = { 430, 4, 158, 497 },
            .cover = { 650, 4, 355, 497 },
            .ducts = { { 18, 118, 40, 328 }, { 236, 118, 46, 328 }, { 240, 48, 98, 36 },
                { 36, 456, 288, 32 } },
            .earthBar = { 22, 40, 12, 62 },
            .width = "10 in",
            .height = "13 in",
            .depth = "4.5 in" };
    if (partNumber == QLatin1String("ARENC MED HOR"))
        return EnclosureLayout { .size = { 1021, 915 },
            .box = { 3, 4, 359, 829 },
            .side = { 430, 4, 158, 829 },
            .cover = { 650, 4, 359, 829 },
            .ducts = { { 240, 44, 98, 40 }, { 21, 120, 317, 30 }, { 21, 325, 317, 50 },
                { 21, 553, 317, 50 }, { 36, 775, 288, 42 } },
            .earthBar = { 22, 38, 12, 62 },
            .width = "10 in",
            .height = "23 in",
            .depth = "4.5 in" };
    if (partNumber == QLatin1String("ARENC MED VER"))
        return EnclosureLayout { .size = { 1021, 916 },
            .box = { 3, 4, 359, 829 },
            .side = { 430, 4, 158, 829 },
            .cover = { 650, 4, 359, 829 },
            .ducts = { { 240, 44, 98, 40 }, { 18, 118, 40, 682 }, { 236, 118, 46, 682 } },
            .earthBar = { 22, 38, 12, 62 },
            .width = "10 in",
            .height = "23 in",
            .depth = "4.5 in" };
    // the large box: supplies across the top, a duct beside each vertical rail, the door open
    // on the right at the points where its touchscreens and faceplates go
    if (partNumber == QLatin1String("ARENC LRG VER"))
        return EnclosureLayout { .size = { 1632, 1134 },
            .box = { 8, 6, 652, 1098 },
            .side = { 730, 6, 220, 1098 },
            .cover = { 994, 6, 626, 1098 },
            .ducts = { { 22, 204, 36, 884 }, { 214, 204, 38, 884 }, { 409, 204, 40, 884 },
                { 606, 204, 38, 884 } },
            .earthBar = {},
            .width = "18.5 in",
            .height = "31.5 in",
            .depth = "6.25 in",
            .door = true };
    // No guess is made for an unknown enclosure: main reports it and ends with an error, going on
    // with the rest.
    return std::nullopt;
}

// A 35 mm top-hat rail seen from the front: the brims the parts clip onto at both edges, the
// recessed crown between them with its mounting slots, screwed down near both ends.
void drawRail(QPainter &p, const Rail &rail)
{
    // The rail is drawn along the x axis from the origin and turned into place, so one drawing
    // serves both directions. Rotating by 90 sends x down the sheet. The added half pixel puts the
    // centre line in the middle of the anchor's pixel. The state is saved because the turned axes
    // would otherwise apply to what is drawn next.
    p.save();
    if (rail.vertical) {
        p.translate(rail.x + 0.5, rail.y);
        p.rotate(90);
    } else {
        p.translate(rail.x, rail.y + 0.5);
    }
    const qreal length = rail.length;
    const qreal h = railHalfWidth;
    // Half the height of the middle part. The brims fill the rest on both sides, from 17.5 to
    // 24.5.
    const qreal crown = 17.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawRect(QRectF(2, -h + 3, length, 2 * h));
    // The shading runs across the rail in its own axes, so it turns with the rail.
    QLinearGradient zinc(0, -crown, 0, crown);
    zinc.setColorAt(0, Style::metal.darker(112));
    zinc.setColorAt(0.5, Style::metal);
    zinc.setColorAt(1, Style::metal.darker(104));
    p.setBrush(zinc);
    p.drawRect(QRectF(0, -crown, length, 2 * crown));
    p.setBrush(Style::metalLight);
    p.drawRect(QRectF(0, -h, length, h - crown));
    p.drawRect(QRectF(0, crown, length, h - crown));
    p.setPen(QPen(Style::metalDark, 1));
    p.drawLine(QPointF(0, -crown), QPointF(length, -crown));
    p.drawLine(QPointF(0, crown), QPointF(length, crown));
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, -h + 0.5, length - 1, 2 * h - 1));

    const qreal slotLength = 21;
    const qreal pitch = 35;
    // One slot for each 35 pixels after setting 8 aside, and at least one. A rail of 300 gets
    // int(292 / 35) = 8 slots.
    const int slotCount = qMax(1, int((length - 8) / pitch));
    // Centres the row of slots: eight of them span 245 from first middle to last, so on that rail
    // of 300 the first lies at 27.5.
    const qreal first = (length - (slotCount - 1) * pitch) / 2;
    for (int i = 0; i < slotCount; ++i) {
        const qreal cx = first + i * pitch;
        p.setPen(QPen(Style::metalDark.darker(120), 0.8));
        p.setBrush(QColor(96, 100, 106));
        p.drawRoundedRect(QRectF(cx - slotLength / 2, -3.6, slotLength, 7.2), 3.6, 3.6);
        // Screws go into the first and last slot. With a single slot both tests mean the same one,
        // and it gets one screw.
        if (i == 0 || i == slotCount - 1)
            drawScrewHead(p, QPointF(cx, 0), 5, true);
    }
    p.restore();
}

// Slotted wiring duct with its cover clipped on, the fingers showing along both edges.
void drawDuct(QPainter &p, const QRect &rect)
{
    const bool vertical = rect.height() > rect.width();
    p.save();
    QRectF r(rect);
    if (vertical) {
        // Turning alone would send the duct to the left of its rectangle, as a quarter turn points
        // local y that way. The flip turns it back, so local (x, y) lands on (left + y, top + x)
        // and the swapped rectangle covers `rect` exactly.
        p.translate(rect.left(), rect.top());
        p.rotate(90);
        p.scale(1, -1);
        r = QRectF(0, 0, rect.height(), rect.width());
    }
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::duct);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The visible fingers are 7 long but at most 22% of the duct's width. A duct 30 wide gets 6.6
    // on each side, which leaves the larger part to the cover.
    const qreal finger = qMin(7.0, r.height() * 0.22);
    p.setPen(QPen(Style::duct.darker(150), 1.6));
    for (qreal x = r.left() + 5; x < r.right() - 3; x += 7) {
        p.drawLine(QPointF(x, r.top() + 1), QPointF(x, r.top() + finger));
        p.drawLine(QPointF(x, r.bottom() - finger), QPointF(x, r.bottom() - 1));
    }
    p.setPen(QPen(Style::ink, 0.8));
    p.setBrush(Style::ductCover);
    // The cover begins one pixel past the fingers' ends, so it does not hide them.
    p.drawRect(r.adjusted(1.5, finger + 1, -1.5, -finger - 1));
    p.restore();
}

void drawKeyhole(QPainter &p, QPointF centre)
{
    // A round hole with a narrow slot that hangs 11 below its centre. drawEnclosureBox has to
    // allow for that length at the lower corners.
    QPainterPath hole;
    hole.addEllipse(centre, 5, 5);
    hole.addRoundedRect(QRectF(centre.x() - 2.2, centre.y(), 4.4, 11), 2.2, 2.2);
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(QColor(70, 72, 76));
    p.drawPath(hole.simplified());
}

// The open box: the lip of its opening, the side walls seen in depth, the galvanised mounting
// plate at the back with its four keyhole mounting holes.
void drawEnclosureBox(QPainter &p, const QRect &box)
{
    const QRectF outer = QRectF(box).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(outer.translated(4, 4), 7, 7);
    p.setPen(QPen(Style::ink, 2));
    p.setBrush(Style::paint);
    p.drawRoundedRect(outer, 7, 7);
    // The lip is 6 inside the box and the mounting plate 12, and the strip between them is filled
    // by the four walls.
    const QRectF lip = outer.adjusted(5, 5, -5, -5);
    const QRectF panel = QRectF(box).adjusted(12, 12, -12, -12);
    // A wall is a four-sided shape between a side of the lip and the same side of the plate; the
    // corners must be given in order around it, or its edges cross.
    const auto wall = [&](QPointF a, QPointF b, QPointF c, QPointF d, int darker) {
        p.setPen(QPen(Style::ink, 0.8));
        p.setBrush(Style::paint.darker(darker));
        p.drawPolygon(QPolygonF { a, b, c, d });
    };
    // The shades darken from the top wall through the left and right to the bottom one, 104 to
    // 124, which suggests light and gives the box its depth.
    wall(lip.topLeft(), lip.topRight(), panel.topRight(), panel.topLeft(), 104);
    wall(lip.topLeft(), panel.topLeft(), panel.bottomLeft(), lip.bottomLeft(), 110);
    wall(lip.topRight(), panel.topRight(), panel.bottomRight(), lip.bottomRight(), 118);
    wall(lip.bottomLeft(), panel.bottomLeft(), panel.bottomRight(), lip.bottomRight(), 124);
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::backPanel);
    p.drawRect(panel);
    // The lower holes are set in by 18, not 8, because a keyhole reaches 5 above its centre but 11
    // below.
    for (QPointF corner : { panel.topLeft() + QPointF(9, 8), panel.topRight() + QPointF(-9, 8),
             panel.bottomLeft() + QPointF(9, -18), panel.bottomRight() + QPointF(-9, -18) })
        drawKeyhole(p, corner);
}

// The protective earth bar: a brass bar with its clamping screws and the earth mark.
void drawEarthBar(QPainter &p, const QRect &bar)
{
    // Layouts without an earth bar pass an empty rectangle.
    if (bar.isEmpty())
        return;
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(QColor(206, 168, 84));
    p.drawRoundedRect(QRectF(bar).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    const int screws = 4;
    // Each screw stands in the middle of its quarter: on a bar 62 high at 7.75, 23.25, 38.75 and
    // 54.25 from the top.
    for (int i = 0; i < screws; ++i)
        drawScrewHead(p,
            QPointF(bar.center().x() + 0.5, bar.top() + bar.height() * (i + 0.5) / screws), 3.6,
            true);
    p.setPen(QPen(QColor(40, 150, 60), 2));
    p.drawLine(
        QPointF(bar.left() - 1, bar.bottom() + 4), QPointF(bar.right() + 1, bar.bottom() + 4));
    // Yellow dashes over the solid green line just drawn give the striped earth mark; the green
    // shows in the gaps.
    p.setPen(QPen(QColor(230, 200, 40), 2, Qt::DashLine));
    p.drawLine(
        QPointF(bar.left() - 1, bar.bottom() + 4), QPointF(bar.right() + 1, bar.bottom() + 4));
}

void drawKnockout(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::paint.darker(104));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    // The inner ring and the short bridge at its right show the smaller hole that can be broken
    // out of the larger.
    p.setPen(QPen(Style::ink.lighter(160), 0.8));
    p.drawEllipse(centre, radius * 0.68, radius * 0.68);
    p.drawLine(centre + QPointF(radius * 0.68, 0), centre + QPointF(radius, 0));
}

// The side view: wall with knockouts, mounting flange at the back (left), cover edge at the front
// (right), and in hidden lines the rails and the profile of the parts they carry.
void drawSideView(QPainter &p, const QRect &side, const QList<Rail> &rails)
{
    const QRectF wall = QRectF(side).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(wall.translated(4, 4), 4, 4);
    p.setPen(QPen(Style::ink, 2));
    p.setBrush(Style::paint.darker(106));
    p.drawRoundedRect(wall, 4, 4);
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::paint.darker(118));
    p.drawRect(QRectF(wall.left(), wall.top() + 10, 5, wall.height() - 20));
    p.setBrush(Style::paint);
    p.drawRect(QRectF(wall.right() - 9, wall.top(), 9, wall.height()));

    // The wall's width without the flange's 5 and the cover's 9. The knockouts are placed as
    // shares of it, so they keep clear of both in the deeper box too.
    const qreal depth = wall.width() - 14;
    for (qreal y : { wall.top() + 44, wall.bottom() - 44 }) {
        drawKnockout(p, QPointF(wall.left() + 5 + depth * 0.32, y), 13);
        drawKnockout(p, QPointF(wall.left() + 5 + depth * 0.7, y), 9.5);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Style::hiddenLine, 1, Qt::DashLine));
    // Depth is counted from here, just in front of the flange, with the cover side to the right.
    const qreal back = wall.left() + 6;
    const qreal railDepth = 10;
    for (const Rail &rail : rails) {
        // The height of its parts is how a supply rail is told from a module rail, so
        // dinSupplyHeight and moduleHeight must not become equal. Supplies reach 96 forward of the
        // rail, modules 84.
        const qreal partDepth = rail.partHeight == dinSupplyHeight ? 96 : 84;
        // The shoulders stand back at 72% of the depth, 60.48 for a module, and the front covers
        // the rest.
        const qreal bodyDepth = partDepth * 0.72;
        // A vertical rail is seen along its whole length, so it and its parts show as long
        // rectangles with a line for the fronts. A horizontal rail is seen end-on and shows its
        // section.
        if (rail.vertical) {
            const QRectF span(back, rail.y, railDepth, rail.length);
            p.drawRect(span);
            p.drawRect(QRectF(back + railDepth, rail.y, bodyDepth, rail.length));
            p.drawLine(QPointF(back + railDepth + partDepth, rail.y),
                QPointF(back + railDepth + partDepth, rail.y + rail.length));
        } else {
            // The same half pixel as in drawRail, so that the hidden lines are level with the rail
            // in the open box beside them.
            const qreal cy = rail.y + 0.5;
            QPainterPath hat; // the rail's top-hat section
            hat.moveTo(back, cy - 12.5);
            hat.lineTo(back + railDepth, cy - 12.5);
            hat.lineTo(back + railDepth, cy - railHalfWidth);
            // A second stroke starts here: the section is drawn as two halves, above and below the
            // middle, joined at neither end.
            hat.moveTo(back + railDepth, cy + railHalfWidth);
            hat.lineTo(back + railDepth, cy + 12.5);
            hat.lineTo(back, cy + 12.5);
            p.drawPath(hat);
            const qreal half = rail.partHeight / 2.0;
            QPainterPath part; // stepped profile: body with shoulders, then the front
            part.moveTo(back + railDepth, cy - half);
            part.lineTo(back + railDepth + bodyDepth, cy - half);
            // The front reaches 32 either side of the middle, half of the 64 that drawModule gives
            // it.
            part.lineTo(back + railDepth + bodyDepth, cy - 32);
            part.lineTo(back + railDepth + partDepth, cy - 32);
            part.lineTo(back + railDepth + partDepth, cy + 32);
            part.lineTo(back + railDepth + bodyDepth, cy + 32);
            part.lineTo(back + railDepth + bodyDepth, cy + half);
            part.lineTo(back + railDepth, cy + half);
            part.closeSubpath();
            p.drawPath(part);
        }
    }
}

void drawNameplate(
    QPainter &p, const QRectF &plate, const QString &partNumber, const QString &title)
{
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(QColor(250, 250, 248));
    p.drawRoundedRect(plate, 4, 4);
    drawScrewHead(p, plate.topLeft() + QPointF(8, plate.height() / 2), 3);
    drawScrewHead(p, plate.topRight() + QPointF(-8, plate.height() / 2), 3);
    // The text keeps 16 from the sides, clear of the screws, which sit 8 in with a radius of 3.
    const QRectF text = plate.adjusted(16, 6, -16, -6);
    drawText(p, QRectF(text.left(), text.top(), text.width(), text.height() * 0.42),
        QStringLiteral("ARDENIC"), 20, true, Style::brand);
    // The three lines take shares of the height, 0 to 42%, 44 to 74% and 76 to 100%, so the plate
    // can be used in other sizes; the shelf's is 74 high before its outline, the cover's 84.
    drawText(p,
        QRectF(text.left(), text.top() + text.height() * 0.44, text.width(), text.height() * 0.3),
        partNumber, 13, true, Style::ink);
    drawText(p,
        QRectF(text.left(), text.top() + text.height() * 0.76, text.width(), text.height() * 0.24),
        title, 8, false, Style::faintInk);
}

// The cover or door: hinged on the left, latched on the right, with its nameplate and louvres.
// A door carrying controls also has the mounting plate that the touchscreens or faceplates of
// its top and bottom halves sit on.
void drawCover(QPainter &p, const EnclosureLayout &layout, const QString &partNumber)
{
    const QRectF outer = QRectF(layout.cover).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(outer.translated(4, 4), 7, 7);
    p.setPen(QPen(Style::ink, 2));
    p.setBrush(Style::paint);
    p.drawRoundedRect(outer, 7, 7);
    // Later parts are measured from this inner face, or from the outer edge where they belong to
    // the rim, such as hinges and latches.
    const QRectF face = outer.adjusted(14, 14, -14, -14);
    QLinearGradient shade(face.topLeft(), face.bottomRight());
    shade.setColorAt(0, Style::paint.lighter(106));
    shade.setColorAt(1, Style::paint.darker(104));
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(shade);
    p.drawRoundedRect(face, 6, 6);

    const int hinges = layout.door ? 4 : 3;
    for (int i = 0; i < hinges; ++i) {
        // Each hinge is in the middle of its share of the height. The large door is 1096 high
        // inside its outline and has four, at 137 from the top and every 274 after that.
        const qreal y = outer.top() + outer.height() * (i + 0.5) / hinges;
        drawRaised(p, QRectF(outer.left() - 3, y - 22, 9, 44), Style::metal, 2);
    }
    if (layout.door) {
        const QRectF handle(outer.right() - 34, outer.center().y() - 70, 16, 140);
        drawRaised(p, handle, Style::darkPlastic, 6);
        drawScrewHead(p, QPointF(handle.center().x(), handle.top() + 22), 5.5);
    } else {
        for (qreal f : { 0.25, 0.75 }) {
            const QPointF lock(outer.right() - 26, outer.top() + outer.height() * f);
            p.setPen(QPen(Style::ink, 1));
            p.setBrush(Style::metalLight);
            p.drawEllipse(lock, 10, 10);
            p.setPen(QPen(Style::ink, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(lock + QPointF(0, -6), lock + QPointF(0, 6));
        }
    }

    // Below the top edge on a plain cover; on a door it moves down under the mounting plate for
    // the controls.
    qreal plateTop = face.top() + 50;
    if (layout.door) {
        const QRect top(doorTopTouchscreen, touchscreenSize);
        const QRect bottom(doorBottomTouchscreen, touchscreenSize);
        // The rectangle around both touchscreen places with 14 added all round, from 1148, 348 to
        // 1466, 793. It is built from the same constants the parts are placed by, so it follows
        // when they move.
        const QRectF mount = QRectF(top.united(bottom)).adjusted(-14, -14, 14, 14);
        p.setPen(QPen(Style::ink, 1));
        p.setBrush(Style::paint.darker(108));
        p.drawRoundedRect(mount, 4, 4);
        for (QPointF corner : { mount.topLeft() + QPointF(8, 8), mount.topRight() + QPointF(-8, 8),
                 mount.bottomLeft() + QPointF(8, -8), mount.bottomRight() + QPointF(-8, -8) })
            drawScrewHead(p, corner, 3.5, true);
        p.setPen(QPen(Style::ink.lighter(180), 1, Qt::DashLine));
        // QRect::bottom() is the last pixel inside, one less than the true edge. The half added
        // makes up for it: (566 + 574) / 2 + 0.5 = 570.5, the middle of the gap between 567 and
        // 574.
        const qreal split = (top.bottom() + bottom.top()) / 2.0 + 0.5;
        p.drawLine(QPointF(mount.left() + 4, split), QPointF(mount.right() - 4, split));
        plateTop = mount.bottom() + 140;
    }
    // Seven tenths of the face but at most 260: the small cover, with a face of 325, gets 227.5
    // and the large door the full 260.
    const qreal plateWidth = qMin(260.0, face.width() * 0.7);
    drawNameplate(p, QRectF(face.center().x() - plateWidth / 2, plateTop, plateWidth, 84),
        partNumber, QStringLiteral("DIN SYSTEM ENCLOSURE"));
    const QRectF louvres(
        face.left() + face.width() * 0.18, face.bottom() - 74, face.width() * 0.64, 48);
    drawVents(p, louvres, 26, 8);
}

// A dimension between two points along x (or y), with extension lines back to the object.
void drawDimension(QPainter &p, QPointF from, QPointF to, QPointF extension, const QString &text)
{
    // Exact comparison works because callers pass the same x for both ends of a vertical
    // dimension.
    const bool vertical = from.x() == to.x();
    p.setPen(QPen(Style::faintInk, 0.8));
    // `extension` leads from the object to the dimension line, so subtracting it goes back to the
    // object. Callers make it slightly shorter than the distance, which leaves the usual gap.
    p.drawLine(from, from - extension);
    p.drawLine(to, to - extension);
    p.drawLine(from, to);
    const QPointF along = vertical ? QPointF(0, 6) : QPointF(6, 0);
    const QPointF across = vertical ? QPointF(2.5, 0) : QPointF(0, 2.5);
    p.setBrush(Style::faintInk);
    // The arrowheads point outwards, which holds while `from` is the left or upper end and `to`
    // the other.
    p.drawPolygon(QPolygonF { from, from + along + across, from + along - across });
    p.drawPolygon(QPolygonF { to, to - along + across, to - along - across });
    p.save();
    // The text is drawn around the middle of the line, and on a vertical dimension turned to read
    // upwards.
    p.translate((from + to) / 2);
    if (vertical)
        p.rotate(-90);
    const qreal width = textWidth(text, 11, false) + 8;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white patch 8 wider than the text interrupts the line behind it. It relies on the sheet
    // being white there.
    p.drawRect(QRectF(-width / 2, -7, width, 14));
    drawText(p, QRectF(-width / 2, -7, width, 14), text, 11, false, Style::ink);
    p.restore();
}

void drawCaption(QPainter &p, const QRect &view, const QString &text, qreal gap = 7)
{
    drawText(p, QRectF(view.left(), view.bottom() + gap, view.width(), 12), text, 9, true,
        Style::faintInk);
}

QImage drawEnclosure(const EnclosureLayout &layout, const QList<Rail> &rails,
    const QString &partNumber, const QString &description)
{
    // The interior is painted from the back: box, earth bar, ducts, then rails. The views beside
    // it do not overlap it, so their order is free.
    QImage image = canvas(layout.size, false);
    QPainter p;
    beginPainting(p, image);
    drawEnclosureBox(p, layout.box);
    drawEarthBar(p, layout.earthBar);
    for (const QRect &duct : layout.ducts)
        drawDuct(p, duct);
    for (const Rail &rail : rails)
        drawRail(p, rail);
    drawSideView(p, layout.side, rails);
    drawCover(p, layout, partNumber);

    // Dimensions and title below the views; the large box fills its sheet nearly to the foot,
    // so there they close up.
    const QRect &box = layout.box;
    const QRect &side = layout.side;
    // More than 50 pixels below the box count as roomy. The small sheet has 567 - 500 = 67 left,
    // the large one 1134 - 1103 = 31.
    const bool roomy = layout.size.height() - box.bottom() > 50;
    const qreal captionGap = roomy ? 7 : 3;
    const qreal drop = roomy ? 36.5 : 23.5;
    drawCaption(p, box,
        layout.door ? QStringLiteral("INTERIOR, DOOR OPEN")
                    : QStringLiteral("INTERIOR, COVER OPEN"),
        captionGap);
    drawCaption(p, side, QStringLiteral("SIDE"), captionGap);
    drawCaption(p, layout.cover, layout.door ? QStringLiteral("DOOR") : QStringLiteral("COVER"),
        captionGap);
    const qreal y = box.bottom() + drop;
    // The dimension line lies `drop` below the box, and its extension lines stop 8.5 below it in
    // either spacing, as the drop is contained in their length.
    drawDimension(p, QPointF(box.left() + 0.5, y), QPointF(box.right() + 0.5, y),
        QPointF(0, drop - 8.5), layout.width);
    drawDimension(p, QPointF(side.left() + 0.5, y), QPointF(side.right() + 0.5, y),
        QPointF(0, drop - 8.5), layout.depth);
    // Halfway between box and side view. On the small sheet that is 394, and the extension lines
    // begin 2 pixels from the box.
    const qreal x = (box.right() + side.left()) / 2.0 + 0.5;
    drawDimension(p, QPointF(x, box.top() + 0.5), QPointF(x, box.bottom() + 0.5),
        QPointF(x - box.right() - 2, 0), layout.height);
    // The title is set under the cover at the right, where no dimension is drawn, so it can start
    // at the same height as those of the other views.
    const qreal titleTop = box.bottom() + (roomy ? 24 : 2);
    const QRectF title(layout.cover.left(), titleTop, layout.cover.width(), 30);
    drawText(p, QRectF(title.left(), title.top(), title.width(), 16), partNumber, 14, true,
        Style::ink, Qt::AlignRight | Qt::AlignVCenter);
    drawText(p, QRectF(title.left(), title.top() + 17, title.width(), 12), description, 9, false,
        Style::faintInk, Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

// ---- the rack shelf ----

// The shelf's two rails lie on its tray, seen from above; its front panel is drawn below.
// The sheet's left and right margins are where the desktop supplies that feed it are shown.
struct ShelfLayout
{
    QSize size { 1271, 731 };
    // The front panel below matches the tray with its ears: 333 - 32 = 301 on the left and 606 + 2
    // * 32 = 670 across. The 32 stands in both shelf drawings and has to agree with these numbers.
    QRect tray { 333, 8, 606, 370 };
    QRect front { 301, 430, 670, 123 };
    QRect duct { 352, 330, 568, 36 };
};

void drawShelfTray(QPainter &p, const QRect &trayRect)
{
    const QRectF tray = QRectF(trayRect).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRect(tray.translated(4, 4));
    p.setPen(QPen(Style::ink, 2));
    p.setBrush(Style::paint);
    p.drawRect(tray);
    const QRectF floor = tray.adjusted(7, 7, -7, -2);
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::backPanel);
    p.drawRect(floor);
    p.setPen(Qt::NoPen); // ventilation perforation of the tray floor
    p.setBrush(QColor(196, 194, 186));
    // Rows of holes are 10 apart and each second one is shifted by 5. y grows by 10 a row, so
    // int(y) / 10 grows by one and its remainder alternates: rows at 24 and 34 shift by 0 and 5.
    for (qreal y = floor.top() + 8; y < floor.bottom() - 4; y += 10)
        for (qreal x = floor.left() + 8 + (int(y) / 10 % 2) * 5; x < floor.right() - 4; x += 10)
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    // rack ears at the front corners, then the front panel seen edge-on
    const qreal frontY = tray.bottom();
    p.setPen(QPen(Style::ink, 1));
    p.setBrush(Style::paint.darker(110));
    p.drawRect(QRectF(tray.left() - 32, frontY - 18, 32, 18));
    p.drawRect(QRectF(tray.right(), frontY - 18, 32, 18));
    // The panel's edge is drawn 10 below the tray's rectangle; drawShelf allows for it when it
    // places the caption.
    p.setBrush(Style::paint);
    p.drawRect(QRectF(tray.left() - 32, frontY, tray.width() + 64, 10));
}

void drawShelfFront(QPainter &p, const QRect &frontRect, const QString &partNumber)
{
    const QRectF front = QRectF(frontRect).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRect(front.translated(4, 4));
    p.setPen(QPen(Style::ink, 2));
    p.setBrush(Style::paint);
    p.drawRect(front);
    for (qreal x : { front.left() + 16, front.right() - 16 }) // rack screw slots in the ears
        for (qreal y : { front.top() + 16, front.bottom() - 16 }) {
            p.setPen(QPen(Style::ink, 1));
            p.setBrush(QColor(70, 72, 76));
            p.drawRoundedRect(QRectF(x - 6, y - 3.5, 12, 7), 3.5, 3.5);
        }
    p.setPen(QPen(Style::ink, 1));
    for (qreal x : { front.left() + 32, front.right() - 32 })
        p.drawLine(QPointF(x, front.top() + 1), QPointF(x, front.bottom() - 1));
    for (qreal x : { front.left() + 52, front.right() - 62 }) { // handles
        p.setPen(QPen(Style::ink, 1));
        p.setBrush(Style::darkPlastic);
        p.drawRoundedRect(QRectF(x, front.top() + 18, 10, front.height() - 36), 4, 4);
    }
    // The vents start at 250, past the nameplate that ends at 240, and stop 90 before the right
    // edge, short of the handle 62 from it.
    drawVents(p,
        QRectF(front.left() + 250, front.top() + 18, front.width() - 340, front.height() - 36), 30,
        9);
    drawNameplate(p, QRectF(front.left() + 80, front.top() + 24, 160, front.height() - 48),
        partNumber, QStringLiteral("2 RU DIN SHELF"));
}

QImage drawShelf(const QList<Rail> &rails, const QString &partNumber, const QString &description)
{
    // The shelf's layout is fixed, unlike the boxes', as there is one shelf; just the rails come
    // from the catalog.
    const ShelfLayout layout;
    QImage image = canvas(layout.size, false);
    QPainter p;
    beginPainting(p, image);
    drawShelfTray(p, layout.tray);
    drawDuct(p, layout.duct);
    for (const Rail &rail : rails)
        drawRail(p, rail);
    drawShelfFront(p, layout.front, partNumber);
    // Lengthened by 10 so that the caption clears the panel edge drawn below the tray.
    drawCaption(p, layout.tray.adjusted(0, 0, 0, 10), QStringLiteral("TOP, COVER OFF"));
    drawCaption(p, layout.front, QStringLiteral("FRONT"));
    // The line lies at 596.5 and its extension lines are 36 long, so they begin 8.5 below the
    // front, as on the enclosure sheets.
    const qreal y = layout.front.bottom() + 44.5;
    drawDimension(p, QPointF(layout.front.left() + 0.5, y), QPointF(layout.front.right() + 0.5, y),
        QPointF(0, 36), QStringLiteral("19 in"));
    const qreal x = layout.front.right() + 28.5;
    drawDimension(p, QPointF(x, layout.front.top() + 0.5), QPointF(x, layout.front.bottom() + 0.5),
        QPointF(24, 0), QStringLiteral("2 RU"));
    const QRectF title(layout.front.left(), y + 26, layout.front.width(), 34);
    drawText(
        p, QRectF(title.left(), title.top(), title.width(), 16), partNumber, 14, true, Style::ink);
    drawText(p, QRectF(title.left(), title.top() + 18, title.width(), 12), description, 9, false,
        Style::faintInk);
    return image;
}

// ---- the maker's mark ----

// The emblem: a lamp shedding its rays over a rail, white and amber on the maker's blue.
void drawEmblem(QPainter &p, const QRectF &r)
{
    // Sizes are shares of the width, so the logo at 104 pixels and the icon at 240 show the same
    // emblem. The rectangle is meant to be square.
    const qreal s = r.width();
    QLinearGradient blue(r.topLeft(), r.bottomLeft());
    blue.setColorAt(0, Style::brand.lighter(135));
    blue.setColorAt(1, Style::brand);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(r, s * 0.2, s * 0.2);
    const QPointF centre(r.center().x(), r.top() + s * 0.68);
    p.setPen(QPen(Qt::white, s * 0.055, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Seven rays at steps of 22.5 degrees, from 22.5 to 157.5, leaving out the horizontal
        // ones. Both parts are negated: y grows downwards, so that sends them up, and they run
        // from left to right.
        const qreal angle = M_PI * (i + 1) / 8;
        const QPointF direction(-std::cos(angle), -std::sin(angle));
        p.drawLine(centre + direction * s * 0.27, centre + direction * s * 0.40);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 196, 70));
    // drawPie counts in sixteenths of a degree, counter-clockwise from the right, so this is the
    // upper half of the circle.
    p.drawPie(
        QRectF(centre.x() - s * 0.19, centre.y() - s * 0.19, s * 0.38, s * 0.38), 0, 180 * 16);
    p.setBrush(Qt::white);
    p.drawRoundedRect(
        QRectF(r.left() + s * 0.14, centre.y() + s * 0.04, s * 0.72, s * 0.08), s * 0.02, s * 0.02);
}

QImage drawLogo()
{
    QImage image = canvas(QSize(684, 120), true);
    QPainter p;
    beginPainting(p, image);
    drawEmblem(p, QRectF(6, 8, 104, 104));
    const QString word = QStringLiteral("ARDENIC");
    QFont font = labelFont(96, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(font);
    const QRectF area(128, 0, 684 - 128 - 6, 120);
    // Measured at 96 pixels with the letter spacing included. The limit of 1 lets a wide font
    // shrink the word but never lets a narrow one enlarge it; int() rounds the new size down.
    const qreal scale = qMin(1.0, area.width() / QFontMetricsF(font).horizontalAdvance(word));
    font.setPixelSize(int(96 * scale));
    p.setFont(font);
    p.setPen(Style::brand);
    p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, word);
    return image;
}

QImage drawIcon()
{
    QImage image = canvas(QSize(256, 256), true);
    QPainter p;
    beginPainting(p, image);
    drawEmblem(p, QRectF(8, 8, 240, 240));
    return image;
}

// ---- the program ----

bool save(const QImage &image, const QString &folder, const QString &name)
{
    // Writes one picture and reports it, or says which path failed. The null test comes first, so
    // a missing drawing creates no folder. `name` may hold a subfolder, which is made when it does
    // not exist. A failure is returned, not acted on: main collects it and carries on.
    const QString path = folder + u'/' + name;
    if (image.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath())
        || !image.save(path, "PNG")) {
        out() << "could not write " << path << Qt::endl;
        return false;
    }
    out() << name << "  " << image.width() << " x " << image.height() << Qt::endl;
    return true;
}

// Works for each table type through its own static parse(), which answers with nothing when the
// text does not make a table. The message names the file, so that main need not.
template <typename Table>
std::optional<Table> readCatalog(const QString &folder, const QString &file)
{
    std::optional<Table> table = Table::parse(TabDataFile::readText(folder + u'/' + file));
    if (!table)
        out() << "could not read " << folder << u'/' << file << Qt::endl;
    return table;
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to happen before the application object exists, since that is when Qt picks its
    // platform. Without a display the program still draws text this way; a platform set by the
    // user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The program's name is the first argument, so 2 means exactly one folder. Exit codes are 2
    // for wrong use, 1 when something could not be read or drawn, 0 otherwise.
    if (arguments.size() != 2) {
        out() << "usage: renderenclosureparts <resources folder>" << Qt::endl;
        return 2;
    }
    const QString folder = arguments[1];
    // All four catalogs are read before the test below, so one run names each one that is missing.
    const auto enclosures = readCatalog<DinEnclosureTable>(
        folder, QStringLiteral("DIN Enclosures/DIN enclosures.tab"));
    const auto supplies = readCatalog<DinPowerSupplyTable>(
        folder, QStringLiteral("DIN Power Supplies/DIN Power Supplies.tab"));
    const auto components = readCatalog<DinComponentTable>(
        folder, QStringLiteral("DIN Components/DIN components.tab"));
    const auto doors = readCatalog<DoorComponentTable>(
        folder, QStringLiteral("Door Components/Door Components.tab"));
    if (!enclosures || !supplies || !components || !doors)
        return 1;

    // Collected with &=, which does not cut evaluation short: the call on the right runs even when
    // ok is already false, so one failed picture does not keep the others from being written.
    bool ok = true;
    // Catalog rows are numbered from 1, so the lists are indexed up to and including count; the
    // same goes for the three loops that follow.
    for (int row = 1; row <= enclosures->count; ++row) {
        const QString &partNumber = enclosures->partNumber[row];
        const QString &description = enclosures->description[row];
        const QList<Rail> rails = railsOf(*enclosures, row);
        const QString name = QStringLiteral("DIN Enclosures/%1.png").arg(partNumber);
        // An enclosure without a supply rail is taken to be the rack shelf, before its part number
        // is looked at. A new box without that rail would be drawn as a shelf.
        if (enclosures->psuRailSize[row] == 0) {
            ok &= save(drawShelf(rails, partNumber, description), folder, name);
        } else if (const auto layout = layoutOf(partNumber)) {
            ok &= save(drawEnclosure(*layout, rails, partNumber, description), folder, name);
        } else {
            out() << "no drawing for enclosure " << partNumber << Qt::endl;
            ok = false;
        }
    }
    for (int row = 1; row <= supplies->count; ++row) {
        const QString &partNumber = supplies->partNumber[row];
        // The catalog says which of the two kinds a supply is. The length matters for the
        // DIN-mount kind only; desktop supplies have one size.
        const QImage image = supplies->dinMount[row]
            ? drawDinSupply(
                dinSupplyWidth(partNumber, supplies->length[row]), supplies->description[row])
            : drawDesktopSupply(partNumber, supplies->description[row]);
        ok &= save(image, folder, QStringLiteral("DIN Power Supplies/%1.png").arg(partNumber));
    }
    for (int row = 1; row <= components->count; ++row)
        ok &= save(drawComponent(*components, row), folder,
            QStringLiteral("DIN Components/%1.png").arg(components->partNumber[row]));
    // the patch block in quantities of one and two, which the catalog has no rows for
    ok &= save(drawPatchBlock(31, 1, QStringLiteral("RJQ1")), folder,
        QStringLiteral("DIN Components/ARACC RJPATCH Q1.png"));
    // The widths are given in pixels, as no catalog length exists for moduleWidth to convert.
    ok &= save(drawPatchBlock(37, 2, QStringLiteral("RJQ2")), folder,
        QStringLiteral("DIN Components/ARACC RJPATCH Q2.png"));

    QStringList doorImages;
    // Several rows may share a picture file, so the names are gathered first and each file is
    // drawn and written once, in the order of its first row.
    for (int row = 1; row <= doors->count; ++row) {
        if (!doorImages.contains(doors->imageFile[row]))
            doorImages << doors->imageFile[row];
    }
    // as_const keeps the loop from detaching, that is copying, the shared list.
    for (const QString &file : std::as_const(doorImages)) {
        const QImage image = drawDoorComponent(file);
        if (image.isNull())
            out() << "no drawing for door component image " << file << Qt::endl;
        // Called for a null image as well: save then reports the path and turns ok false, which
        // the message above does not do itself.
        ok &= save(image, folder, QStringLiteral("Door Components/") + file);
    }
    ok &= save(drawLogo(), folder, QStringLiteral("ArdenicLogo.png"));
    ok &= save(drawIcon(), folder, QStringLiteral("icons/brindamar.png"));
    return ok ? 0 : 1;
}
