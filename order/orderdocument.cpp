#include "order/orderdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextDocument>
#include <QTextFrame>

namespace OrderDocument {

namespace {

const QSizeF pageSize(612, 792);
// Room kept free at the foot of every page for its number.
constexpr qreal footHeight = 24;

QString tr(const char *text)
{
    return QCoreApplication::translate("OrderDocument", text);
}

// A table row; the headers are shaded as the assembly document's are, and the quantity, second
// in both tables, is set to the right.
QString cells(const QStringList &texts, const char *tag)
{
    const bool header = qstrcmp(tag, "th") == 0;
    QString row = header ? QStringLiteral("<tr bgcolor='#C0C0C0'>") : QStringLiteral("<tr>");
    for (qsizetype c = 0; c < texts.size(); ++c) {
        const QLatin1String align(!header && c == 1 ? " align='right'" : "");
        row += QStringLiteral("<%1%2>%3</%1>")
                   .arg(QLatin1String(tag), align, texts.at(c).toHtmlEscaped());
    }
    return row + QStringLiteral("</tr>");
}

const char *tableStart = "<table border='1' width='100%' cellspacing='0' cellpadding='2'>";

} // namespace

QString summaryHtml(
    const QString &project, const QList<Order::Line> &lines, const QList<Order::TotalPart> &bom)
{
    QString html = QStringLiteral("<html><body style='font-family: Verdana; font-size: 8pt'>"
                                  "<p align='center' style='font-size: 11pt'><b>%1</b></p>"
                                  "<p>%2 %3</p>")
                       .arg(tr("Order"), tr("Project:"), project.toHtmlEscaped());
    html += QLatin1String(tableStart)
        + cells({ tr("Line"), tr("Quantity"), tr("Catalog Number"), tr("Description") }, "th");
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Order::Line &line = lines.at(n);
        html += cells({ QString::number(n + 1), QString::number(line.quantity), line.catalog,
                          line.description },
            "td");
    }
    html += QStringLiteral("</table><p><b>%1</b></p>").arg(tr("Bill of Materials of the Order"));
    html += QLatin1String(tableStart)
        + cells({ tr("Part Number"), tr("Quantity"), tr("Description"), tr("Lines") }, "th");
    for (const Order::TotalPart &part : bom)
        html += cells({ part.partNumber, QString::number(part.quantity), part.description,
                          Order::lineNumbers(part.lines) },
            "td");
    return html + QStringLiteral("</table></body></html>");
}

Printer::Printer(QIODevice *device)
    : writer(device)
{
    writer.setPageSize(QPageSize(QPageSize::A4));
    painter.begin(&writer);
}

void Printer::print(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    document.setPageSize(pageSize);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setBottomMargin(frame.bottomMargin() + footHeight);
    document.rootFrame()->setFrameFormat(frame);

    // The document's page fills the PDF's page, as the document's own printing scales it.
    const qreal scaleX = writer.width() / pageSize.width();
    const qreal scaleY = writer.height() / pageSize.height();
    QFont footFont(QStringLiteral("Verdana"));
    footFont.setPixelSize(8);
    for (int k = 0; k < document.pageCount(); ++k) {
        if (pages++ > 0)
            writer.newPage();
        painter.save();
        painter.scale(scaleX, scaleY);
        const QRectF view(QPointF(0, k * pageSize.height()), pageSize);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, pageSize.height() - footHeight, pageSize.width(), footHeight),
            Qt::AlignCenter, tr("Page %1").arg(pages));
        painter.restore();
    }
}

bool Printer::finish()
{
    return painter.end();
}

} // namespace OrderDocument
