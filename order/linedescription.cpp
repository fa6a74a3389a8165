/*
 * Builds the text that names an order line. lineDescription() picks the path by mode: enclosures
 * are told by size, rails and what is fitted, and the station path splits into wallplates and wall
 * station kits. Much of the wording is cut out of catalog descriptions and part numbers by their
 * separators and prefixes, so a change in how those tables are written changes the result.
 */
#include "order/linedescription.h"

#include "station/stationbom.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace Order {

namespace {

// Gives the free functions here a tr() in the context "Order". The QT_TRANSLATE_NOOP marks below
// name the same context, which they must, since counted() looks those strings up through this
// type.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Order)
};

// A count with its noun, one or many: "1 component", "3 components".
QString counted(int n, const char *one, const char *many)
{
    return n == 1 ? Text::tr(one) : Text::tr(many).arg(n);
}

// "DIN System Enclosure, Medium 10" x 23" x 4.5", Horizontal Rails" gives "Medium" and
// "horizontal rails"; a size that starts with a figure keeps its next word ("2-RU Shelf").
std::pair<QString, QString> sizeAndRails(const QString &description)
{
    // A description without ", " has no second field; value() then gives empty text, and the size
    // and rails both come out empty.
    const QStringList fields = description.split(QStringLiteral(", "));
    const QStringList words = fields.value(1).split(u' ', Qt::SkipEmptyParts);
    QString size = words.value(0);
    if (!size.isEmpty() && size.at(0).isDigit() && words.size() > 1)
        size += u' ' + words.at(1);
    // The rails are taken from the last field, not the third, so further fields in between do no
    // harm.
    return { size, fields.size() > 2 ? fields.constLast().toLower() : QString() };
}

// "Power Supply, DIN-mount, ..., 100 Watts, 24 Volts DC" gives "100 W 24 V DC"; a supply
// described otherwise goes by its part number.
QString supplyText(const DinPowerSupplyTable &supplies, int row)
{
    // Matches only where the volts follow the watts directly, with ", " between them.
    static const QRegularExpression rating(
        QStringLiteral("(\\d+(?:\\.\\d+)?) Watts, (\\d+(?:\\.\\d+)?) Volts (AC|DC)"));
    const QRegularExpressionMatch match = rating.match(supplies.description.value(row));
    if (!match.hasMatch())
        return supplies.partNumber.value(row);
    return QStringLiteral("%1 W %2 V %3")
        .arg(match.captured(1), match.captured(2), match.captured(3));
}

QString enclosureDescription(const EnclosureTables &tables, const EnclosureModel &enclosure)
{
    const auto [size, rails]
        = sizeAndRails(tables.enclosures.description.value(enclosure.enclosure()));
    QStringList supplies;
    // Slots count from 1, and a row of 0 marks an empty one. Equal supplies are not combined: two
    // of them read "100 W 24 V DC + 100 W 24 V DC".
    for (int k = 1; k <= 8; ++k) {
        if (const int row = enclosure.supply(k).row; row > 0)
            supplies.append(supplyText(tables.supplies, row));
    }
    int components = 0;
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            components += enclosure.rail(r, p).row > 0 ? 1 : 0;
    }
    int doors = 0;
    for (const bool top : { true, false }) {
        for (int p = 1; p <= 4; ++p)
            doors += enclosure.door(top, p).row > 0 ? 1 : 0;
    }
    QStringList parts;
    if (!supplies.isEmpty())
        parts.append(supplies.join(QStringLiteral(" + ")));
    if (components > 0)
        parts.append(counted(components, QT_TRANSLATE_NOOP("Order", "1 component"),
            QT_TRANSLATE_NOOP("Order", "%1 components")));
    if (doors > 0)
        parts.append(counted(doors, QT_TRANSLATE_NOOP("Order", "1 door component"),
            QT_TRANSLATE_NOOP("Order", "%1 door components")));
    const bool factory = !enclosure.noFactoryAssembly(tables);
    if (parts.isEmpty())
        return factory ? Text::tr("Enclosure assembly, %1, %2").arg(size, rails)
                       : Text::tr("Enclosure, %1, %2 (sizing only)").arg(size, rails);
    const QString list = parts.join(QStringLiteral(", "));
    // The texts go in through one arg() call, which fills all markers in a single pass, so a "%1"
    // inside a catalog text stays as it is.
    return factory ? Text::tr("Enclosure assembly, %1, %2: %3").arg(size, rails, list)
                   : Text::tr("Enclosure, %1, %2 (sizing only): %3").arg(size, rails, list);
}

// ", White" gives "White".
QString colorText(const StationBom::ColorSuffix &color)
{
    return color.description.mid(2);
}

QString stationDescription(const StationTables &tables, const StationModel &station)
{
    const int gangs = station.gangs();
    if (station.kind() == StationModel::Kind::Wallplate) {
        QStringList inserts;
        for (int p = 1; p <= gangs; ++p) {
            // The insert held for a position is one less than its table row: 0 reads row 1.
            QString code = tables.wallplates.partNumber.value(station.insert(p) + 1);
            // The prefix goes before the comparison below, so "ARINS BLANK NONE" is also shown as
            // blank.
            code.remove(QRegularExpression(QStringLiteral("^ARINS ")));
            inserts.append(code == QLatin1String("BLANK NONE") ? Text::tr("blank") : code);
        }
        return Text::tr("Wallplate, %1-gang, %2: %3")
            .arg(QString::number(gangs), colorText(StationBom::wallplateColor(station.color())),
                counted(gangs, QT_TRANSLATE_NOOP("Order", "1 insert"),
                    QT_TRANSLATE_NOOP("Order", "%1 inserts"))
                    + QStringLiteral(" (%1)").arg(inserts.join(QStringLiteral(", "))));
    }
    QList<int> indexes;
    // All six positions are handed over whatever the number of gangs.
    for (int p = 1; p <= 6; ++p)
        indexes.append(station.insert(p));
    // The second of these rows supplies the master's network in the text below.
    const QList<int> rows = StationBom::kitRows(tables.components, station.faceplate(), indexes);
    QString text
        = Text::tr("Wall station kit, %1-gang, %2: %3 master")
              .arg(QString::number(gangs), colorText(StationBom::stationColor(station.color())),
                  tables.components.network.value(rows.value(1)));
    // One gang is the master's, so the rest are counted as locals: 3 gangs give "2 locals", and a
    // single gang adds nothing.
    if (gangs > 1)
        text += QStringLiteral(", ")
            + counted(gangs - 1, QT_TRANSLATE_NOOP("Order", "1 local"),
                QT_TRANSLATE_NOOP("Order", "%1 locals"));
    return text;
}

} // namespace

QString lineDescription(const ConfigurationTables &tables, const Configuration &configuration)
{
    if (configuration.mode == Configuration::Mode::Enclosure)
        return enclosureDescription(tables.enclosure, configuration.enclosure);
    // Every mode but Enclosure is read from the station model, so a factory insert must not be
    // passed in.
    return stationDescription(tables.station, configuration.station);
}

} // namespace Order
