#include "enclosure/documentprinter.h"

#include "configuration/settings.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DocumentPrinter {

namespace {

// Every page is laid out this many document units wide, as the view lays out the document
// beside the controls; the page's height follows from its paper.
constexpr qreal pageWidth = 612;
constexpr qreal footerHeight = 20;
constexpr qreal pictureDotsPerInch = 300;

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

// A stretch of the document that no page may end inside: a line of text or a picture, or a
// row of a bill of materials (its first row, the header, with the row after it).
struct Span
{
    qreal top, bottom;
};

// Where a table's rows begin, with the borders and padding above their text, and where it ends.
QList<qreal> rowTops(const QAbstractTextDocumentLayout &layout, QTextTable *table)
{
    const QTextTableFormat format = table->format();
    QList<qreal> tops;
    for (int row = 0; row < table->rows(); ++row) {
        qreal top = std::numeric_limits<qreal>::max();
        for (int column = 0; column < table->columns(); ++column) {
            const QTextBlock block = table->cellAt(row, column).firstCursorPosition().block();
            top = qMin(
                top, layout.blockBoundingRect(block).top() - block.blockFormat().topMargin());
        }
        tops.append(top - format.cellPadding() - format.border());
    }
    tops.append(layout.frameBoundingRect(table).bottom());
    return tops;
}

void collectTables(QTextFrame *frame, QList<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child); table && firstRowShaded(table))
            tables.append(table);
        else
            collectTables(child, tables);
    }
}

bool insideOneOf(const QTextBlock &block, const QList<QTextTable *> &tables)
{
    for (QTextFrame *frame = QTextCursor(block).currentFrame(); frame;
         frame = frame->parentFrame()) {
        if (auto *table = qobject_cast<QTextTable *>(frame); table && tables.contains(table))
            return true;
    }
    return false;
}

// Whether a picture stored without loss takes at most twice what the PDF writer's JPEG takes:
// so for the drawings of the enclosures and wall stations, whose text and lines JPEG blurs, not
// for pictures of photographed parts. Measured on the pixels as they are, with a faster deflate
// than the writer's, both of which err towards JPEG.
bool losslessFits(const QImage &picture)
{
    if (picture.isNull())
        return true;
    // In bands, so that no second copy of the picture is held.
    qsizetype deflated = 0;
    for (int y = 0; y < picture.height(); y += 64) {
        const int rows = qMin(64, picture.height() - y);
        deflated += qCompress(picture.constScanLine(y), picture.bytesPerLine() * rows, 1).size();
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(94);
    return !writer.write(picture) || deflated <= 2 * jpeg.size();
}

} // namespace

// The pages are cut from one layout of the whole document, between rows and lines: Qt's own
// paged layout keeps a table's row whole only when no cell's first line fits on the page, and
// splits a row whose description wraps. A page that a bill of materials runs on to starts with
// that table's header row.
struct Document::Page
{
    qreal top, bottom; // the stretch of the document on the page
    qreal headerTop = 0, headerBottom = 0; // the header row drawn above it, if any
};

void Document::cutPages(qreal bodyHeight)
{
    const QAbstractTextDocumentLayout &layout = *text->documentLayout();
    QList<QTextTable *> tables;
    collectTables(text->rootFrame(), tables);
    struct Table
    {
        qreal headerTop, headerBottom, bottom;
    };
    QList<Table> headed;
    QList<Span> spans;
    for (QTextTable *table : tables) {
        const QList<qreal> tops = rowTops(layout, table);
        headed.append({ tops.first(), tops.at(1), tops.last() });
        spans.append({ tops.first(), tops.at(qMin<qsizetype>(2, tops.size() - 1)) });
        for (qsizetype row = 2; row + 1 < tops.size(); ++row)
            spans.append({ tops.at(row), tops.at(row + 1) });
    }
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        if (insideOneOf(block, tables))
            continue;
        const qreal top = layout.blockBoundingRect(block).top();
        const QTextLayout *lines = block.layout();
        for (int n = 0; n < lines->lineCount(); ++n) {
            const QTextLine line = lines->lineAt(n);
            spans.append({ top + line.y(), top + line.y() + line.height() });
        }
    }
    // Joined where they overlap: a page may end between two of them only.
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.top < b.top; });
    QList<Span> joined;
    for (const Span &span : spans) {
        if (!joined.isEmpty() && span.top < joined.last().bottom)
            joined.last().bottom = qMax(joined.last().bottom, span.bottom);
        else
            joined.append(span);
    }

    const qreal end = layout.documentSize().height();
    pages.clear();
    Page page { 0, 0 };
    qsizetype next = 0; // the first joined span not wholly on earlier pages
    for (;;) {
        // Pages after the first start below the document's margin, as the first does.
        const qreal margin = page.top > 0 ? text->documentMargin() : 0;
        const qreal limit = page.top + bodyHeight - margin - (page.headerBottom - page.headerTop);
        if (limit >= end) {
            page.bottom = end;
            pages.append(page);
            return;
        }
        while (next < joined.size() && joined.at(next).bottom <= limit)
            ++next;
        // The page ends before the stretch that crosses its end, unless that stretch began the
        // page (taller than a page, it is cut where the page ends).
        page.bottom
            = next < joined.size() && joined.at(next).top < limit && joined.at(next).top > page.top
            ? joined.at(next).top
            : limit;
        pages.append(page);
        Page following { page.bottom, 0 };
        for (const Table &table : headed) {
            if (following.top >= table.headerBottom && following.top < table.bottom) {
                following.headerTop = table.headerTop;
                following.headerBottom = table.headerBottom;
            }
        }
        page = following;
    }
}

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

// Draws a printed document's images: its picture, and those it names from the resources (the
// letterhead's logo), which are loaded once for the whole printout. The PDF writer embeds an
// image once however often it is drawn, as long as it is the same image, so every document
// showing one of these shares it.
class ImageHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    ImageHandler(
        QHash<QString, QImage> &resources, QString pictureName, QImage picture, bool lossless)
        : resources(resources)
        , pictureName(std::move(pictureName))
        , picture(std::move(picture))
        , pictureLossless(lossless)
    {
    }

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        // As Qt's own image handler sizes an image the HTML gives one side of, or neither.
        const QTextImageFormat image = format.toImageFormat();
        const QSizeF natural = imageNamed(image.name()).size();
        const bool width = image.hasProperty(QTextFormat::ImageWidth);
        const bool height = image.hasProperty(QTextFormat::ImageHeight);
        if (natural.isEmpty() || (width && height))
            return QSizeF(width ? image.width() : 0, height ? image.height() : 0);
        if (width)
            return QSizeF(
                image.width(), qRound(image.width() * natural.height() / natural.width()));
        if (height)
            return QSizeF(
                qRound(image.height() * natural.width() / natural.height()), image.height());
        return natural;
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
        const QTextFormat &format) override
    {
        const QString name = format.toImageFormat().name();
        const QImage image = imageNamed(name);
        if (image.isNull())
            return;
        painter->save();
        painter->setRenderHint(
            QPainter::LosslessImageRendering, name != pictureName || pictureLossless);
        painter->drawImage(rect, image);
        painter->restore();
    }

    QImage imageNamed(const QString &name)
    {
        if (name == pictureName)
            return picture;
        auto found = resources.find(name);
        if (found == resources.end())
            found = resources.insert(name, imageOf(name));
        return *found;
    }

    // A resource, or a picture carried inside the HTML as a base64 data URL (the pictures of
    // an order's lines on its first page).
    static QImage imageOf(const QString &name)
    {
        if (name.startsWith(QLatin1String(":/")))
            return QImage(name);
        const qsizetype comma = name.indexOf(u',');
        if (name.startsWith(QLatin1String("data:image/")) && comma > 0
            && name.left(comma).endsWith(QLatin1String(";base64")))
            return QImage::fromData(QByteArray::fromBase64(name.mid(comma + 1).toLatin1()));
        return QImage();
    }

private:
    QHash<QString, QImage> &resources;
    const QString pictureName;
    const QImage picture;
    const bool pictureLossless;
};

Document::Document() = default;
Document::~Document() = default;

qsizetype Document::pictureBytes() const
{
    return pictureSize;
}

int Document::pageCount() const
{
    return int(pages.size());
}

struct Writer::State
{
    State(QPagedPaintDevice *device, const QLocale &locale, const QDate &printed)
        : device(device)
        , date(QCoreApplication::translate("DocumentPrinter", "Printed %1")
                   .arg(locale.toString(printed, QLocale::LongFormat)))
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
    QHash<QString, QImage> resources;
};

Writer::Writer(QPagedPaintDevice *device, const QLocale &locale, const QDate &printed)
    : state(std::make_unique<State>(device, locale, printed))
{
}

Writer::~Writer() = default;

std::unique_ptr<Document> Writer::layOut(
    const QString &html, const QString &pictureName, const QImage &picture)
{
    std::unique_ptr<Document> document(new Document);
    document->text = std::make_unique<QTextDocument>();
    QTextDocument &text = *document->text;
    text.setUndoRedoEnabled(false);
    text.setHtml(html);
    // The printed width in inches, at the device's dots per document unit.
    const qreal inches
        = imageWidth(text, pictureName) * state->scale / state->device->logicalDpiX();
    const int dots = int(std::ceil(inches * pictureDotsPerInch));
    QImage printed = dots > 0 && picture.width() > dots
        ? picture.scaledToWidth(dots, Qt::SmoothTransformation)
        : picture;
    document->pictureSize = printed.sizeInBytes();
    document->images = std::make_unique<ImageHandler>(
        state->resources, pictureName, printed, losslessFits(printed));
    text.documentLayout()->registerHandler(QTextFormat::ImageObject, document->images.get());
    setTypeface(text);
    text.setTextWidth(pageWidth);
    document->cutPages(state->bodyHeight);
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
    for (const Document::Page &page : document.pages) {
        if (state->pages++ > 0 && !state->device->newPage())
            state->failed = true;
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        qreal y = page.top > 0 ? text.documentMargin() : 0;
        for (const auto &[top, bottom] :
            { std::pair(page.headerTop, page.headerBottom), std::pair(page.top, page.bottom) }) {
            if (bottom <= top)
                continue;
            painter.save();
            painter.translate(0, y - top);
            context.clip = QRectF(0, top, pageWidth, bottom - top);
            painter.setClipRect(context.clip);
            text.documentLayout()->draw(&painter, context);
            painter.restore();
            y += bottom - top;
        }

        const QRectF footer(8, bodyHeight, pageWidth - 16, footerHeight);
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, state->date);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("DocumentPrinter", "Page %1 of %2")
                .arg(state->pages)
                .arg(pageTotal));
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

#include "documentprinter.moc"
