#include "enclosure/documentprinter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace DocumentPrinter {

namespace {

// Every page is laid out this many document units wide, as the view lays out the document
// beside the controls; the page's height follows from its paper.
constexpr qreal pageWidth = 612;
constexpr qreal footerHeight = 20;

bool firstRowShaded(QTextTable *table)
{
    if (table->rows() < 2)
        return false;
    for (int column = 0; column < table->columns(); ++column) {
        if (table->cellAt(0, column).format().background().style() == Qt::NoBrush)
            return false;
    }
    return true;
}

// The tables whose first row is shaded, in document order.
QList<QTextTable *> headedTables(QTextFrame *frame)
{
    QList<QTextTable *> tables;
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child); table && firstRowShaded(table))
            tables.append(table);
        tables += headedTables(child);
    }
    return tables;
}

int pageOf(const QTextDocument &document, const QTextTableCell &cell, qreal pageHeight)
{
    const QTextBlock block = cell.firstCursorPosition().block();
    return int(document.documentLayout()->blockBoundingRect(block).top() / pageHeight);
}

qsizetype rowStart(const QString &html, qsizetype table, int row)
{
    qsizetype at = table;
    for (int i = 0; i <= row && at >= 0; ++i)
        at = html.indexOf(QLatin1String("<tr"), at + 1, Qt::CaseInsensitive);
    return at;
}

// Where the HTML's table element that is the document's headed table `index` starts: the
// tables whose cells of the first row all have a background.
qsizetype headedTableStart(const QString &html, int index)
{
    for (qsizetype at = html.indexOf(QLatin1String("<table"), 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(QLatin1String("<table"), at + 1, Qt::CaseInsensitive)) {
        const qsizetype header = rowStart(html, at, 0);
        const qsizetype headerEnd
            = html.indexOf(QLatin1String("</tr>"), header, Qt::CaseInsensitive);
        if (header < 0 || headerEnd < 0)
            return -1;
        const QString row = html.mid(header, headerEnd - header);
        const qsizetype cells = row.count(QLatin1String("<td"), Qt::CaseInsensitive);
        if (cells > 0 && row.count(QLatin1String("bgcolor"), Qt::CaseInsensitive) == cells
            && index-- == 0)
            return at;
    }
    return -1;
}

// Ends the table before its row `row` and goes on with a copy of the table, headed by its first
// row, at the top of the next page.
QString continuedOnNextPage(const QString &html, int tableIndex, int row)
{
    const qsizetype table = headedTableStart(html, tableIndex);
    if (table < 0)
        return QString();
    const qsizetype tagEnd = html.indexOf(QLatin1Char('>'), table);
    const qsizetype header = rowStart(html, table, 0);
    const qsizetype headerEnd = html.indexOf(QLatin1String("</tr>"), header, Qt::CaseInsensitive);
    const qsizetype split = rowStart(html, table, row);
    if (tagEnd < 0 || header < 0 || headerEnd < 0 || split < 0)
        return QString();
    const QString continued = QStringLiteral("</table><p style='page-break-before: always; "
                                             "margin: 0; font-size: 1px'></p><table")
        + html.mid(table + 6, tagEnd - table - 6) + QLatin1Char('>')
        + html.mid(header, headerEnd + 5 - header);
    return html.left(split) + continued + html.mid(split);
}

// The paged layout moves a row that would cross a page's end whole onto the next page. A
// bill of materials that goes on to another page is continued there under its header row.
void layOutPages(QTextDocument &document, const QString &html, qreal pageHeight)
{
    // The letterhead leaves some rows unclosed, which nests the bill of materials in the
    // letterhead's table cells; closed, the bill of materials is a table of its own that the
    // paged layout breaks between rows.
    QString pages = html;
    pages.replace(QRegularExpression(QStringLiteral("<tr>(\\s*<tr>)+")), QStringLiteral("<tr>"));
    pages.replace(
        QRegularExpression(QStringLiteral("</tr>(\\s*)<td")), QStringLiteral("</tr>\\1<tr><td"));
    // Each pass continues one table on the next page; a row taller than a page would be carried
    // on for ever, so the passes are bounded.
    for (int pass = 0; pass < 64; ++pass) {
        document.setHtml(pages);
        const QList<QTextTable *> tables = headedTables(document.rootFrame());
        QString next;
        for (int t = 0; t < tables.size() && next.isEmpty(); ++t) {
            QTextTable *table = tables.at(t);
            const int first = pageOf(document, table->cellAt(0, 0), pageHeight);
            for (int row = 1; row < table->rows() && next.isEmpty(); ++row) {
                if (pageOf(document, table->cellAt(row, 0), pageHeight) > first)
                    next = continuedOnNextPage(pages, t, row);
            }
        }
        if (next.isEmpty())
            return;
        pages = next;
    }
    document.setHtml(pages);
}

} // namespace

QPageSize pageSizeFor(const QLocale &locale)
{
    static const QLocale::Territory letterTerritories[] = { QLocale::UnitedStates, QLocale::Canada,
        QLocale::Mexico, QLocale::PuertoRico, QLocale::Philippines, QLocale::Chile,
        QLocale::Colombia, QLocale::Venezuela, QLocale::Guatemala, QLocale::CostaRica,
        QLocale::Panama, QLocale::DominicanRepublic, QLocale::ElSalvador, QLocale::Nicaragua };
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem
        || std::find(std::begin(letterTerritories), std::end(letterTerritories), locale.territory())
            != std::end(letterTerritories);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

struct Writer::State
{
    State(QIODevice *device, const QLocale &locale, const QDate &printed)
        : writer(device)
        , date(QCoreApplication::translate("DocumentPrinter", "Printed %1")
                   .arg(locale.toString(printed, QLocale::LongFormat)))
    {
        writer.setPageSize(pageSizeFor(locale));
        painter.begin(&writer);
    }

    QPdfWriter writer;
    QPainter painter;
    QString date;
    int pages = 0;
};

Writer::Writer(QIODevice *device, const QLocale &locale, const QDate &printed)
    : state(std::make_unique<State>(device, locale, printed))
{
}

Writer::~Writer() = default;

void Writer::add(const QString &html, const QString &pictureName, const QImage &picture)
{
    add(html, pictureName, picture, false);
}

void Writer::add(
    const QString &html, const QString &pictureName, const QImage &picture, bool pageTotal)
{
    QTextDocument document;
    if (!pictureName.isEmpty())
        document.addResource(QTextDocument::ImageResource, QUrl(pictureName), picture);
    QPdfWriter &writer = state->writer;
    QPainter &painter = state->painter;
    const qreal scale = writer.width() / pageWidth;
    const qreal bodyHeight = writer.height() / scale - footerHeight;
    document.setPageSize(QSizeF(pageWidth, bodyHeight));
    layOutPages(document, html, bodyHeight);
    const int pages = document.pageCount();

    QFont footerFont(QStringLiteral("Arial"));
    footerFont.setPixelSize(8);
    painter.save();
    painter.scale(scale, scale);
    for (int page = 0; page < pages; ++page) {
        if (state->pages++ > 0)
            writer.newPage();
        const QRectF body(0, page * bodyHeight, pageWidth, bodyHeight);
        painter.save();
        painter.translate(0, -body.top());
        painter.setClipRect(body);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = body;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        const QRectF footer(8, bodyHeight, pageWidth - 16, footerHeight);
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, state->date);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
            pageTotal
                ? QCoreApplication::translate("DocumentPrinter", "Page %1 of %2")
                      .arg(page + 1)
                      .arg(pages)
                : QCoreApplication::translate("DocumentPrinter", "Page %1").arg(state->pages));
    }
    painter.restore();
}

bool Writer::finish()
{
    return state->painter.end();
}

QByteArray pdf(const Printout &printout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Writer writer(&buffer, printout.locale, printout.printed);
    writer.add(printout.html, printout.pictureName, printout.picture, true);
    writer.finish();
    return bytes;
}

} // namespace DocumentPrinter
