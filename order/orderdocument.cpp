/*
 * Writes the order's HTML: summaryHtml() makes the page with the table of lines, the lines that
 * need attention and the consolidated bill, and lineDocument() puts a heading into the document of
 * a single line. Text from the order is escaped where it enters the markup, in row() for table
 * cells and at the point of use elsewhere. The pictures and the bill come ready from the caller,
 * and the pictures are matched to the lines by position.
 */
#include "order/orderdocument.h"

#include <QCoreApplication>
#include <QStringList>

namespace OrderDocument {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderDocument)
};

// A table row; a header row is shaded as the assembly document's are, and the quantity, second
// in both tables, is set to the right. `lead` is a first cell of markup (a line's picture).
QString row(const QStringList &texts, bool header, const QString &lead = QString())
{
    // The lead goes in unescaped because it is markup, so whoever builds it must escape the values
    // inside. It is not counted as a column, so index 1 below is still the quantity.
    QString html = QStringLiteral("<tr>") + lead;
    for (qsizetype c = 0; c < texts.size(); ++c) {
        const QLatin1String look(header ? " bgcolor='#C0C0C0'" : c == 1 ? " align='right'" : "");
        html += QStringLiteral("<td%1>%2</td>").arg(look, texts.at(c).toHtmlEscaped());
    }
    return html + QStringLiteral("</tr>");
}

const char *tableStart = "<table border='1' width='100%' cellspacing='0' cellpadding='2'>";

// A line's picture on the page, in the page's units: readable, yet many lines to a page.
constexpr int pictureHeight = 32;

// The lines that need a look, each with its reasons; nothing when none does.
QString attentionHtml(const QList<Order::Line> &lines)
{
    QString items;
    int count = 0;
    // Numbers count over all lines, including those skipped, so they agree with the first text
    // column of the table above.
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList &reasons = lines.at(n).attention;
        if (reasons.isEmpty())
            continue;
        ++count;
        items += QStringLiteral("<li>%1</li>")
                     .arg(Text::tr("Line %1: %2")
                              .arg(QString::number(n + 1), reasons.join(QStringLiteral("; ")))
                              .toHtmlEscaped());
    }
    if (count == 0)
        return QString();
    // Singular and plural are separate strings, so each can be translated as a whole.
    const QString heading = count == 1 ? Text::tr("1 line needs attention")
                                       : Text::tr("%1 lines need attention").arg(count);
    return QStringLiteral("<p><b>%1</b></p><ul>%2</ul>").arg(heading.toHtmlEscaped(), items);
}

} // namespace

QString summaryHtml(const QString &project, const QList<Order::Line> &lines,
    const QStringList &pictures, const QList<Order::TotalPart> &bom)
{
    QString html = QStringLiteral("<html><body style='font-family: Verdana; font-size: 8pt'>"
                                  "<p align='center' style='font-size: 11pt'><b>%1</b></p>"
                                  "<p>%2 %3</p>")
                       .arg(Text::tr("Order"), Text::tr("Project:"), project.toHtmlEscaped());
    // The empty shaded cell stands over the picture column; without it the headings would sit one
    // column too far left.
    html += QLatin1String(tableStart)
        + row({ Text::tr("Line"), Text::tr("Quantity"), Text::tr("Reference"),
                  Text::tr("Catalog Number"), Text::tr("Description"), Text::tr("Note") },
            true, QStringLiteral("<td bgcolor='#C0C0C0'></td>"));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Order::Line &line = lines.at(n);
        // A list shorter than the lines gives empty text here, and the row then gets an empty cell
        // so that its columns stay aligned.
        const QString picture = pictures.value(n);
        html += row({ QString::number(n + 1), QString::number(line.quantity), line.reference,
                        line.catalog, line.description, line.note },
            false,
            picture.isEmpty() ? QStringLiteral("<td></td>")
                              : QStringLiteral("<td align='center'><img src='%1' height='%2'></td>")
                                    .arg(picture.toHtmlEscaped(), QString::number(pictureHeight)));
    }
    html += QStringLiteral("</table>") + attentionHtml(lines);
    html += QStringLiteral("<p><b>%1</b></p>").arg(Text::tr("Bill of Materials of the Order"));
    html += QLatin1String(tableStart)
        + row({ Text::tr("Part Number"), Text::tr("Quantity"), Text::tr("Description"),
                  Text::tr("Lines") },
            true);
    // The parts are shown in the order given; nothing is sorted or added up here.
    for (const Order::TotalPart &part : bom)
        html += row({ part.partNumber, QString::number(part.quantity), part.description,
                        Order::lineNumbers(part) },
            false);
    return html + QStringLiteral("</table></body></html>");
}

QString lineDocument(const QString &documentHtml, int number, const Order::Line &line)
{
    // With neither a reference nor a note the document is returned unchanged, without even a line
    // number.
    if (line.reference.isEmpty() && line.note.isEmpty())
        return documentHtml;
    const QString title = line.reference.isEmpty()
        ? Text::tr("Line %1").arg(number)
        : Text::tr("Line %1: %2").arg(QString::number(number), line.reference);
    QString heading = QStringLiteral("<p style='font-family: Verdana; font-size: 8pt'><b>%1</b>")
                          .arg(title.toHtmlEscaped());
    if (!line.note.isEmpty())
        heading += QStringLiteral("<br>") + line.note.toHtmlEscaped();
    heading += QStringLiteral("</p>");
    // Every document of a line opens its body with a plain tag.
    const QLatin1String body("<body>");
    QString html = documentHtml;
    const qsizetype at = html.indexOf(body);
    // The heading goes right after the six characters of the opening body tag: found at index 6,
    // it is inserted at 12. The search is exact, so a body tag with attributes or in capitals is
    // not found, and the heading is then put before the whole document.
    return at < 0 ? heading + html : html.insert(at + body.size(), heading);
}

} // namespace OrderDocument
