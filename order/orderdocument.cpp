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
// in both tables, is set to the right.
QString row(const QStringList &texts, bool header)
{
    QString html = QStringLiteral("<tr>");
    for (qsizetype c = 0; c < texts.size(); ++c) {
        const QLatin1String look(header ? " bgcolor='#C0C0C0'" : c == 1 ? " align='right'" : "");
        html += QStringLiteral("<td%1>%2</td>").arg(look, texts.at(c).toHtmlEscaped());
    }
    return html + QStringLiteral("</tr>");
}

const char *tableStart = "<table border='1' width='100%' cellspacing='0' cellpadding='2'>";

} // namespace

QString summaryHtml(
    const QString &project, const QList<Order::Line> &lines, const QList<Order::TotalPart> &bom)
{
    QString html = QStringLiteral("<html><body style='font-family: Verdana; font-size: 8pt'>"
                                  "<p align='center' style='font-size: 11pt'><b>%1</b></p>"
                                  "<p>%2 %3</p>")
                       .arg(Text::tr("Order"), Text::tr("Project:"), project.toHtmlEscaped());
    html += QLatin1String(tableStart)
        + row({ Text::tr("Line"), Text::tr("Quantity"), Text::tr("Catalog Number"),
                  Text::tr("Description") },
            true);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Order::Line &line = lines.at(n);
        html += row({ QString::number(n + 1), QString::number(line.quantity), line.catalog,
                        line.description },
            false);
    }
    html += QStringLiteral("</table><p><b>%1</b></p>")
                .arg(Text::tr("Bill of Materials of the Order"));
    html += QLatin1String(tableStart)
        + row({ Text::tr("Part Number"), Text::tr("Quantity"), Text::tr("Description"),
                  Text::tr("Lines") },
            true);
    for (const Order::TotalPart &part : bom)
        html += row({ part.partNumber, QString::number(part.quantity), part.description,
                        Order::lineNumbers(part.lines) },
            false);
    return html + QStringLiteral("</table></body></html>");
}

} // namespace OrderDocument
