#include "enclosure/documentprinter.h"

#include "app/settings.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCache>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace DocumentPrinter {

namespace {

// Every page is laid out this many document units wide, as the view lays out the document
// beside the controls; the page's height follows from its paper.
constexpr qreal pageWidth = 612;
constexpr qreal footerHeight = 20;
constexpr qreal pictureDotsPerInch = 300;
// The pictures kept for documents that show them again: a few pictures' worth.
constexpr qsizetype keptPictureBytes = 40 * 1024 * 1024;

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

// A table whose first row is shaded gets that row as its header row, which the paged layout
// repeats at the top of every page the table runs on.
void repeatHeaderRows(QTextFrame *frame)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child); table && firstRowShaded(table)) {
            QTextTableFormat format = table->format();
            format.setHeaderRowCount(1);
            table->setFormat(format);
        }
        repeatHeaderRows(child);
    }
}

// The letterhead leaves some rows unclosed, which nests the bill of materials in a cell of the
// title's table, and the paged layout repeats the header row of a top-level table only. Closed,
// the bill of materials is a table of its own.
QString closedRows(QString html)
{
    static const QRegularExpression repeatedRow(QStringLiteral("<tr>(\\s*<tr>)+"));
    static const QRegularExpression cellOutsideRow(QStringLiteral("</tr>(\\s*)<td"));
    html.replace(repeatedRow, QStringLiteral("<tr>"));
    html.replace(cellOutsideRow, QStringLiteral("</tr>\\1<tr><td"));
    return html;
}

// Every text in the one typeface, whatever family the HTML names.
void setTypeface(QTextDocument &document)
{
    QFont font = document.defaultFont();
    font.setFamilies({ QString::fromLatin1(typeface) });
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies(QStringList { QString::fromLatin1(typeface) });
    cursor.mergeCharFormat(format);
}

// The width the document gives its image `name`, in document units; 0 when it gives none.
qreal imageWidth(const QTextDocument &document, const QString &name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat() && format.toImageFormat().name() == name)
                return format.toImageFormat().width();
        }
    }
    return 0;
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

QString titleFor(const QString &catalog)
{
    return catalog.isEmpty() ? QStringLiteral("Wallplate") : catalog;
}

QString creator()
{
    return QStringLiteral("Ardenic Brindamar ") + QString::fromLatin1(Settings::version);
}

void describe(QPdfWriter &writer, const QString &title)
{
    writer.setTitle(title);
    writer.setCreator(creator());
}

// Images the documents name from the resources (the letterhead's logo) are loaded once and
// shared by every document of the printout, so the PDF holds each once.
class PrintedDocument : public QTextDocument
{
public:
    explicit PrintedDocument(QHash<QUrl, QPixmap> &shared)
        : shared(shared)
    {
    }

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, name);
        auto found = shared.find(name);
        if (found == shared.end()) {
            const QString path = name.scheme() == QLatin1String("qrc")
                ? QLatin1Char(':') + name.path()
                : name.toLocalFile();
            found = shared.insert(name, QPixmap(path));
        }
        // Ahead of any copy of its own the document keeps.
        addResource(type, name, *found);
        return *found;
    }

private:
    QHash<QUrl, QPixmap> &shared;
};

Document::Document() = default;
Document::~Document() = default;

int Document::pageCount() const
{
    return text->pageCount();
}

struct Writer::State
{
    State(QPagedPaintDevice *device, const QLocale &locale, const QDate &printed)
        : device(device)
        , date(QStringLiteral("Printed %1").arg(locale.toString(printed, QLocale::LongFormat)))
        , pictures(keptPictureBytes)
    {
        painter.begin(device);
        painter.setRenderHint(QPainter::LosslessImageRendering);
        scale = device->width() / pageWidth;
        bodyHeight = device->height() / scale - footerHeight;
    }

    QPagedPaintDevice *device;
    QPainter painter;
    QString date;
    qreal scale = 1;
    qreal bodyHeight = 0;
    int pages = 0;
    bool failed = false;
    QHash<QUrl, QPixmap> resources;
    QCache<QString, QPixmap> pictures;
};

Writer::Writer(QPagedPaintDevice *device, const QLocale &locale, const QDate &printed)
    : state(std::make_unique<State>(device, locale, printed))
{
}

Writer::~Writer() = default;

bool Writer::hasPicture(const QString &pictureKey) const
{
    return state->pictures.contains(pictureKey);
}

std::unique_ptr<Document> Writer::layOut(const QString &html, const QString &pictureName,
    const QImage &picture, const QString &pictureKey)
{
    std::unique_ptr<Document> document(new Document);
    document->text = std::make_unique<PrintedDocument>(state->resources);
    QTextDocument &text = *document->text;
    text.setUndoRedoEnabled(false);
    text.setHtml(closedRows(html));
    if (!pictureName.isEmpty()) {
        const QPixmap *kept = pictureKey.isEmpty() ? nullptr : state->pictures.object(pictureKey);
        QPixmap printed;
        if (kept) {
            printed = *kept;
        } else {
            // The printed width in inches, at the device's dots per document unit.
            const qreal inches
                = imageWidth(text, pictureName) * state->scale / state->device->logicalDpiX();
            const int dots = int(std::ceil(inches * pictureDotsPerInch));
            printed = QPixmap::fromImage(dots > 0 && picture.width() > dots
                    ? picture.scaledToWidth(dots, Qt::SmoothTransformation)
                    : picture);
            if (!pictureKey.isEmpty()) {
                const qsizetype bytes
                    = qsizetype(printed.width()) * printed.height() * qMax(1, printed.depth() / 8);
                state->pictures.insert(pictureKey, new QPixmap(printed), bytes);
            }
        }
        text.addResource(QTextDocument::ImageResource, QUrl(pictureName), printed);
    }
    setTypeface(text);
    repeatHeaderRows(text.rootFrame());
    text.setPageSize(QSizeF(pageWidth, state->bodyHeight));
    text.pageCount(); // lays it out
    return document;
}

void Writer::print(const Document &document, int pageTotal)
{
    QPainter &painter = state->painter;
    const QTextDocument &text = *document.text;
    const qreal bodyHeight = state->bodyHeight;
    QFont footerFont(QString::fromLatin1(typeface));
    footerFont.setPixelSize(8);
    painter.save();
    painter.scale(state->scale, state->scale);
    for (int page = 0; page < text.pageCount(); ++page) {
        if (state->pages++ > 0 && !state->device->newPage())
            state->failed = true;
        const QRectF body(0, page * bodyHeight, pageWidth, bodyHeight);
        painter.save();
        painter.translate(0, -body.top());
        painter.setClipRect(body);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = body;
        context.palette.setColor(QPalette::Text, Qt::black);
        text.documentLayout()->draw(&painter, context);
        painter.restore();

        const QRectF footer(8, bodyHeight, pageWidth - 16, footerHeight);
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, state->date);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("Page %1 of %2").arg(state->pages).arg(pageTotal));
    }
    painter.restore();
}

bool Writer::finish()
{
    return state->painter.end() && !state->failed;
}

bool print(QPagedPaintDevice *device, const Printout &printout)
{
    Writer writer(device, printout.locale, printout.printed);
    const std::unique_ptr<Document> document
        = writer.layOut(printout.html, printout.pictureName, printout.picture);
    writer.print(*document, document->pageCount());
    return writer.finish();
}

QByteArray pdf(const Printout &printout, const QPageLayout &page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(page.pageSize());
    writer.setPageOrientation(page.orientation());
    describe(writer, printout.title);
    return print(&writer, printout) ? bytes : QByteArray();
}

} // namespace DocumentPrinter
