/*
 * Builds two tab-delimited catalog texts by pairing plates with the connectors their hole counts
 * admit. Both tables are read column by column from row 1 up to `count`. Small helpers turn
 * connector rows into catalog numbers, descriptions and combo box texts, and the two list
 * functions gather these as rows of fields. fileText() comes last: it takes the total from the
 * rows themselves, so the rows must be complete before it is called.
 */
#include "catalog/insertlists.h"

#include <QList>
#include <QStringList>

namespace InsertLists {

namespace {

// Between the two connectors of a two-connector insert's description.
const QString halvesGap(9, u' ');

// Each field is closed by its own TAB, so an empty one still holds its column: { "A", "" } gives
// "<", TAB, "A", TAB, TAB, ">", CR LF. Fields go in unescaped and so must hold no TAB or line end
// themselves.
QString line(const QStringList &fields)
{
    QString text = QStringLiteral("<\t");
    for (const QString &field : fields) {
        text += field;
        text += u'\t';
    }
    return text + QStringLiteral(">\r\n");
}

// Title and count lines are padded with empty fields to the width of the header.
QString fileText(const QString &title, const QStringList &header, const QList<QStringList> &rows)
{
    // Works on its own copy of the fields and can only lengthen it: under the seven-column master
    // header the two-field title line gains five empty fields.
    const auto padded = [&header](QStringList fields) {
        while (fields.size() < header.size())
            fields.append(QString());
        return fields;
    };
    // The total counts the data rows alone, without the title, count and header lines.
    QString text = line(padded({ title,
                       QStringLiteral("* * Do not save this document in Excel. "
                                      "Copy and paste into text document. * *") }))
        + line(padded({ QStringLiteral("Total:"), QString::number(rows.size()) })) + line(header);
    for (const QStringList &row : rows)
        text += line(row);
    return text;
}

// Carries no colour; the master list appends it. Front XLR5M and rear CSC5 give "ARINS XLR5M
// CSC5".
QString singleCatalog(const InsertConnectorTable &t, int c)
{
    return QStringLiteral("ARINS ") + t.frontCatalog.at(c) + u' ' + t.rearCatalog.at(c);
}

// Both fronts stand before both rears, and a "2" directly precedes each part of the second
// connector: fronts XLR5M and XLR5F with rear CSC5 twice give "ARINS XLR5M 2XLR5F CSC5 2CSC5".
QString pairCatalog(const InsertConnectorTable &t, int c1, int c2)
{
    return QStringLiteral("ARINS ") + t.frontCatalog.at(c1) + QStringLiteral(" 2")
        + t.frontCatalog.at(c2) + u' ' + t.rearCatalog.at(c1) + QStringLiteral(" 2")
        + t.rearCatalog.at(c2);
}

QString frontAndRear(const InsertConnectorTable &t, int c)
{
    return t.frontDescription.at(c) + QStringLiteral(", ") + t.rearDescription.at(c);
}

// The short text of the wallplate combo boxes: the long connector words are abbreviated.
QString comboText(QString description, bool twoConnectors)
{
    // remove() and replace() act on every occurrence, so one pass shortens both halves of a
    // two-connector text.
    description.remove(QStringLiteral("Insert, "));
    description.replace(
        QStringLiteral("5-Pin Compression Screw Connector"), QStringLiteral("Screws"));
    description.replace(
        QStringLiteral("5-Pin Insulation Displacement Contact Connector"), QStringLiteral("IDC"));
    // Has to follow the two replacements above, whose search texts contain "-Pin" themselves. "XLR
    // 5-Pin Male" becomes "XLR 5 Male".
    description.remove(QStringLiteral("-Pin"));
    description.remove(QStringLiteral(" (Rear)"));
    if (twoConnectors)
        description.remove(QStringLiteral(" (Bottom)"));
    return description;
}

} // namespace

// Rows run plate by plate, with the second connector changing fastest. Given 10 connectors, a
// one-hole plate yields 10 rows and a two-hole plate 100, because (1, 2) and (2, 1) are separate
// inserts and a connector may be paired with itself.
QString masterListText(const InsertMetalTable &plates, const InsertConnectorTable &connectors)
{
    const InsertConnectorTable &t = connectors;
    QList<QStringList> rows;
    for (int m = 1; m <= plates.count; ++m) {
        const QString colour = u' ' + plates.colorCatalog.at(m);
        const QString colourText = QStringLiteral(", ") + plates.colorDescription.at(m);
        const QString &plate = plates.partNumber.at(m);
        // A plate with a hole count other than 1 or 2 adds no rows.
        if (plates.holes.at(m) == 1) {
            for (int c = 1; c <= t.count; ++c) {
                // The second connector's field stays in the row, empty, so that the prices keep
                // their columns.
                rows.append({ singleCatalog(t, c) + colour,
                    QStringLiteral("Insert, ") + frontAndRear(t, c) + colourText, plate,
                    t.erpPartNumber.at(c), QString(),
                    formatPrice(plates.msrpUsd.at(m) + t.msrpUsd.at(c)),
                    formatPrice(plates.msrpCad.at(m) + t.msrpCad.at(c)) });
            }
        } else if (plates.holes.at(m) == 2) {
            for (int c1 = 1; c1 <= t.count; ++c1) {
                for (int c2 = 1; c2 <= t.count; ++c2) {
                    // Fronts first, then rears, in the order of the catalog number; the wallplate
                    // list instead keeps the front and rear of each connector together.
                    const QString description = QStringLiteral("Insert, ")
                        + t.frontDescription.at(c1) + QStringLiteral(", ")
                        + t.frontDescription.at(c2) + QStringLiteral(" (Bottom), ")
                        + t.rearDescription.at(c1) + QStringLiteral(", ") + t.rearDescription.at(c2)
                        + QStringLiteral(" (Bottom)");
                    // A connector used in both holes is charged twice: a plate at 20 with a
                    // connector at 15 in each hole lists at 50.
                    rows.append({ pairCatalog(t, c1, c2) + colour, description + colourText, plate,
                        t.erpPartNumber.at(c1), t.erpPartNumber.at(c2),
                        formatPrice(plates.msrpUsd.at(m) + t.msrpUsd.at(c1) + t.msrpUsd.at(c2)),
                        formatPrice(plates.msrpCad.at(m) + t.msrpCad.at(c1) + t.msrpCad.at(c2)) });
                }
            }
        }
    }
    return fileText(QStringLiteral("Modular Insert Master List"),
        { QStringLiteral("Catalog:"), QStringLiteral("Description:"),
            QStringLiteral("Metal ERP Part #:"), QStringLiteral("1st Connector ERP Part #:"),
            QStringLiteral("2nd Connector ERP Part:"), QStringLiteral("MSRP USD:"),
            QStringLiteral("MSRP CAD:") },
        rows);
}

// The row order is fixed: the blank insert, the patterns of plate row 1, those of row 4, then the
// two pass-through inserts. With one and two holes in those rows and 10 connectors that makes 1 +
// 10 + 100 + 2 = 113 rows.
QString wallplateListText(const InsertMetalTable &plates, const InsertConnectorTable &connectors)
{
    const InsertConnectorTable &t = connectors;
    QList<QStringList> rows { { QStringLiteral("ARINS BLANK NONE"), QStringLiteral("Insert, Blank"),
        QStringLiteral("Blank"), QStringLiteral("0"), QString(), QString() } };
    // Colour plays no part here, so the black one-hole and two-hole plates stand for all.
    for (const int m : { 1, 4 }) {
        // The bound is tested first because at() needs a valid index; the 0 put in its place
        // matches neither branch below.
        const int holes = m <= plates.count ? plates.holes.at(m) : 0;
        if (holes == 1) {
            for (int c = 1; c <= t.count; ++c) {
                const QString description = QStringLiteral("Insert, ") + frontAndRear(t, c);
                rows.append({ singleCatalog(t, c), description, comboText(description, false),
                    QStringLiteral("1"), t.frontCatalog.at(c), QString() });
            }
        } else if (holes == 2) {
            for (int c1 = 1; c1 <= t.count; ++c1) {
                for (int c2 = 1; c2 <= t.count; ++c2) {
                    // The gap between the halves is the mark readableDescription() searches for,
                    // so both must use the same constant.
                    const QString description = QStringLiteral("Insert, ") + frontAndRear(t, c1)
                        + halvesGap + frontAndRear(t, c2);
                    rows.append({ pairCatalog(t, c1, c2), description, comboText(description, true),
                        QStringLiteral("2"), t.frontCatalog.at(c1), t.frontCatalog.at(c2) });
                }
            }
        }
    }
    // The pass-through inserts stay last: the insert picture knows them by their position.
    rows.append({ QStringLiteral("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL"),
        QStringLiteral("Insert, XLR 5-Pin Male, XLR 5-Pin Female (Bottom), PassThru, "
                       "5-Pin Compression Screw Connector, "
                       "5-Pin Compression Screw Connector (Bottom), Black"),
        QStringLiteral("XLR 5 Male, Screws         "
                       "XLR 5 Female, Screws  (PassThru) Black"),
        QStringLiteral("0"), QString(), QString() });
    rows.append({ QStringLiteral("ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL"),
        QStringLiteral("Insert, XLR 5-Pin Male, XLR 5-Pin Female (Bottom), PassThru, "
                       "5-Pin Insulation Displacement Contact Connector, "
                       "5-Pin Insulation Displacement Contact Connector (Bottom), Black"),
        QStringLiteral("XLR 5 Male, IDC         XLR 5 Female, IDC  (PassThru) Black"),
        QStringLiteral("0"), QString(), QString() });
    return fileText(QStringLiteral("Wallplate Components"),
        { QStringLiteral("Part#:"), QStringLiteral("BOM Description:"),
            QStringLiteral("Combo Box Description:"), QStringLiteral("Connectors:"),
            QStringLiteral("Image 1:"), QStringLiteral("Image 2:") },
        rows);
}

QString readableDescription(const QString &listDescription)
{
    // replace() edits the string it is called on, hence the copy.
    return QString(listDescription).replace(halvesGap, QStringLiteral("; "));
}

QString formatPrice(double value)
{
    // QString::number() ignores the locale, so the decimal sign is a point everywhere. 1234.567
    // shows as 1234.57, and a value of a million or more changes to exponent form.
    return QString::number(value, 'g', 6);
}

} // namespace InsertLists
