/*
 * Builds order lines from configurations and factory inserts, converts them to and from an order
 * file, and prints them. Catalog number, parts, description and attention are derived, so
 * `linesOf` computes them anew from the stored assembly text or number and then puts back
 * quantity, reference and note. Printing takes two rounds: each different document is laid out
 * once to count its pages, then the lines print in their order with the page total known.
 * `documentKey` decides which lines share a document, and `KeptDocuments` holds laid out documents
 * between the lines that show them.
 */
#include "order/orderlines.h"

#include "decode/catalogcheck.h"
#include "enclosure/documentprinter.h"
#include "order/linecheck.h"
#include "order/linedescription.h"
#include "order/linethumbnails.h"
#include "order/orderdocument.h"
#include "station/modularinsert.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QPdfWriter>

#include <algorithm>
#include <unordered_map>

namespace Order {

// Any mode but Enclosure is read from the station part of the configuration, so a factory insert
// has to go through `insertLine` instead.
Line configurationLine(const ConfigurationTables &tables, const Configuration &configuration)
{
    Line line;
    line.configuration = configuration;
    line.catalog = catalogLine(tables, configuration);
    // The bill of materials as the document lists it, without composing the picture.
    if (configuration.mode == Configuration::Mode::Enclosure) {
        // Each entry of the list counts as one piece; a part listed twice becomes two entries of
        // one, which are not added up here.
        for (const auto &[partNumber, description] :
            configuration.enclosure.bomLines(tables.enclosure))
            line.parts.append({ partNumber, description, 1 });
    } else {
        bool blackOnly = false;
        for (const StationBom::Line &part :
            configuration.station.bomLines(tables.station, blackOnly))
            line.parts.append({ part.catalog, part.description, 1 });
    }
    line.description = lineDescription(tables, configuration);
    line.attention = attention(tables, configuration);
    return line;
}

// Only the mode is set in the configuration; the catalog number alone identifies an insert. That
// is why `assemblyText`, `printout` and `documentKey` each treat this mode apart.
std::optional<Line> insertLine(const ModularInsert::FactoryTables &tables, const QString &catalog)
{
    const std::optional<ModularInsert::FactoryBom> bom = ModularInsert::factoryBom(tables, catalog);
    if (!bom)
        return std::nullopt;
    Line line;
    line.configuration.mode = Configuration::Mode::Insert;
    line.catalog = bom->catalog;
    line.description = bom->description;
    for (const ModularInsert::BomLine &part : bom->lines)
        line.parts.append({ part.itemId, part.name, part.quantity });
    return line;
}

QString assemblyText(const ConfigurationTables &tables, const Line &line)
{
    // The empty text is what later sends `linesOf` to the catalog number of the line.
    if (line.configuration.mode == Configuration::Mode::Insert)
        return QString();
    return toAssemblyFile(tables, line.configuration).toText();
}

OrderFile orderFile(
    const ConfigurationTables &tables, const QString &project, const QList<Line> &lines)
{
    OrderFile file;
    file.project = project;
    for (const Line &line : lines)
        file.lines.append(
            { line.quantity, line.catalog, assemblyText(tables, line), line.reference, line.note });
    return file;
}

// Nothing is taken from the line but its configuration or, for an insert, its number: the document
// is composed anew at each call. An insert number without a factory bill of materials gives an
// empty document, and inserts have no picture.
Printout printout(const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const Line &line, const QString &pictureName)
{
    if (line.configuration.mode == Configuration::Mode::Insert) {
        const std::optional<ModularInsert::FactoryBom> bom
            = ModularInsert::factoryBom(insertTables, line.catalog);
        return { bom ? ModularInsert::document(*bom) : QString(), QImage() };
    }
    const Rendering rendering = render(configurationTables, line.configuration, pictureName);
    return { rendering.document, rendering.picture };
}

// Every non-empty assembly text in `file` must have been parsed successfully before, since its
// result is dereferenced here directly. The first line that cannot be restored ends the call, and
// the lines restored before it are dropped.
std::optional<QList<Line>> linesOf(const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const OrderFile &file,
    const QString &fileName, QString &error)
{
    QList<Line> lines;
    for (qsizetype n = 0; n < file.lines.size(); ++n) {
        const OrderFile::Line &stored = file.lines.at(n);
        // The reader has read every assembly file once already.
        std::optional<Line> line;
        if (!stored.assemblyText.isEmpty()) {
            QStringList notFitting, unknown;
            const Configuration configuration = restoredFromFile({}, configurationTables,
                *AssemblyFile::fromText(stored.assemblyText), &notFitting, &unknown);
            // A line restored without some of its parts would be another line.
            if (const QString leftOut = leftOutMessage(unknown, notFitting); !leftOut.isEmpty()) {
                // The message has to fit into one sentence after the line number, so its line
                // breaks become spaces. The text is looked up under the `MainWindow` context,
                // where its translations have to stay.
                error = QCoreApplication::translate(
                    "MainWindow", "Line %1 of the order file \"%2\" cannot be restored whole. %3")
                            .arg(QString::number(n + 1), fileName,
                                QString(leftOut).replace(u'\n', u' '));
                return std::nullopt;
            }
            line = configurationLine(configurationTables, configuration);
        } else if (stored.catalog.startsWith(QLatin1String("ARINS "))) {
            // An insert number has no assembly text by design, so this prefix has to be tested
            // before the general decoding below.
            line = insertLine(insertTables, stored.catalog);
            if (!line) {
                error = QCoreApplication::translate("MainWindow",
                    "Line %1 of the order file \"%2\" names an insert that is not in the catalog.")
                            .arg(QString::number(n + 1), fileName);
                return std::nullopt;
            }
        } else {
            // A number alone, as a script writes it: restored as the catalog field decodes it.
            const CatalogCheck check = checkCatalogText(stored.catalog, configurationTables);
            if (!check.valid) {
                error = QCoreApplication::translate("MainWindow",
                    "Line %1 of the order file \"%2\" has the catalog number \"%3\" and no "
                    "assembly file, and the number cannot be decoded: %4")
                            .arg(QString::number(n + 1), fileName, stored.catalog, check.message);
                return std::nullopt;
            }
            Configuration configuration = check.configuration;
            // A catalog number alone carries no location, so the project of the file stands in. It
            // is set before the line is built, because the line is derived from the whole
            // configuration.
            configuration.location = file.project;
            line = configurationLine(configurationTables, configuration);
        }
        // Set last, because each branch above builds a fresh line that knows nothing of these
        // three.
        line->quantity = stored.quantity;
        line->reference = stored.reference;
        line->note = stored.note;
        lines.append(*line);
    }
    return lines;
}

namespace {

// The first page's pictures of the lines, as images inside its HTML, so that the page needs no
// names of its own; lines of one picture share it.
QStringList pictureSources(const ConfigurationTables &tables, const QList<Line> &lines)
{
    // The cache key of an image tells whether two images share their data, so a picture that
    // several lines show is encoded to PNG and base64 once.
    LineThumbnails thumbnails(tables);
    QHash<qint64, QString> sources;
    QStringList pictures;
    for (const Line &line : lines) {
        const QImage picture = thumbnails.of(line);
        auto source = sources.find(picture.cacheKey());
        if (source == sources.end()) {
            QByteArray png;
            QBuffer pngBuffer(&png);
            // A missing picture, or one that fails to encode, gives an empty source, which the
            // first page takes as a line without picture.
            const bool encoded = !picture.isNull() && pngBuffer.open(QIODevice::WriteOnly)
                && picture.save(&pngBuffer, "PNG");
            source = sources.insert(picture.cacheKey(),
                encoded
                    ? QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())
                    : QString());
        }
        pictures.append(*source);
    }
    return pictures;
}

// What tells a line's document and picture apart from another's: its assembly file, or the
// factory insert's number; and a line with a reference or a note, whose page names it, is a
// document of its own.
QString documentKey(const ConfigurationTables &tables, const QList<Line> &lines, qsizetype n)
{
    const Line &line = lines.at(n);
    const QString own = line.reference.isEmpty() && line.note.isEmpty()
        ? QString()
        : QStringLiteral("\nline %1").arg(n + 1);
    return (line.configuration.mode == Configuration::Mode::Insert
                   ? QStringLiteral("insert ") + line.catalog
                   : assemblyText(tables, line))
        + own;
}

} // namespace

// The documents printed already that lines further down show again, with their pictures, up
// to `keptBytes` of pictures: when they do not all fit, the one shown again last is let go (and
// laid out and its picture printed anew when it comes).
class KeptDocuments
{
public:
    // Hands the document over and forgets it, so its picture no longer counts towards the limit.
    // Null means it was never kept or was let go, and the caller has to lay it out again.
    std::unique_ptr<DocumentPrinter::Document> take(const QString &key)
    {
        auto found = kept.find(key);
        if (found == kept.end())
            return nullptr;
        std::unique_ptr<DocumentPrinter::Document> document = std::move(found->second.document);
        kept.erase(found);
        return document;
    }

    void keep(
        const QString &key, std::unique_ptr<DocumentPrinter::Document> document, qsizetype nextUse)
    {
        // The new document goes in before the limit is checked and can be the one let go. With
        // next uses 5 and 9 kept and 20 added, going over the limit drops 20. A single picture
        // above the limit is dropped as well, and the loop ends at the latest when nothing is
        // kept.
        kept[key] = { std::move(document), nextUse };
        while (bytes() > keptBytes) {
            auto latest = kept.begin();
            for (auto it = kept.begin(); it != kept.end(); ++it) {
                if (it->second.nextUse > latest->second.nextUse)
                    latest = it;
            }
            kept.erase(latest);
        }
    }

private:
    // Counts only what `pictureBytes` reports; the rest of a laid out document is not measured.
    static constexpr qsizetype keptBytes = 32 * 1000 * 1000;
    struct Kept
    {
        std::unique_ptr<DocumentPrinter::Document> document;
        qsizetype nextUse;
    };
    qsizetype bytes() const
    {
        qsizetype sum = 0;
        for (const auto &[key, k] : kept)
            sum += k.document->pictureBytes();
        return sum;
    }
    // A standard map, because QHash needs values it can copy and a `unique_ptr` can only be moved.
    std::unordered_map<QString, Kept> kept;
};

// The first page has to carry the page total, so nothing is printed until each document has been
// laid out once. A stop in that first round therefore comes before any page is printed.
bool printOrder(QPagedPaintDevice *device, const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const QString &project,
    const QList<Line> &lines, const QLocale &locale, const QDate &printed, const Progress &progress)
{
    DocumentPrinter::Writer printer(device, locale, printed);
    const std::unique_ptr<DocumentPrinter::Document> summary
        = printer.layOut(OrderDocument::summaryHtml(
            project, lines, pictureSources(configurationTables, lines), consolidate(lines)));
    // Every line's picture comes from memory, under one name.
    const QString pictureName = QStringLiteral("order-line.png");

    // Lines of the same configuration share their document and picture. Each document is laid
    // out once first, to number the pages out of their total; the modes one after another, so
    // that the part images of one mode are decoded once.
    QStringList keys;
    // The first line of each key: keys A, B, A, C give 0, 1 and 3.
    QList<qsizetype> firstLines;
    QHash<QString, std::pair<QString, int>> documents; // html and page count
    for (qsizetype n = 0; n < lines.size(); ++n) {
        keys.append(documentKey(configurationTables, lines, n));
        if (!documents.contains(keys.last())) {
            documents.insert(keys.last(), {});
            firstLines.append(n);
        }
    }
    // Sorts only the order of the counting round; `keys` and the printing below keep the order of
    // the lines. Being stable, it leaves lines of one mode in sequence.
    std::stable_sort(firstLines.begin(), firstLines.end(), [&lines](qsizetype a, qsizetype b) {
        return lines.at(a).configuration.mode < lines.at(b).configuration.mode;
    });
    // One step for each document counted and one for each line printed: 5 lines sharing 3
    // documents make 8 steps.
    const int steps = int(firstLines.size() + lines.size());
    int done = 0;
    const auto goOn = [&] { return !progress || progress(++done, steps); };
    for (qsizetype n : firstLines) {
        const Printout printout
            = Order::printout(configurationTables, insertTables, lines.at(n), pictureName);
        const QString html = OrderDocument::lineDocument(printout.html, int(n + 1), lines.at(n));
        // The laid out document is dropped as soon as its pages are counted. Only its HTML and
        // page count stay, so this round does not gather the pictures of the whole order in
        // memory.
        documents[keys.at(n)]
            = { html, printer.layOut(html, pictureName, printout.picture)->pageCount() };
        if (!goOn())
            return false;
    }
    int pageTotal = summary->pageCount();
    // Added up by line, not by document, because a shared document prints once for each of its
    // lines: a first page section of 2 pages and a document of 3 pages on two lines make 8.
    for (const QString &key : keys)
        pageTotal += documents.value(key).second;

    // Where each line's document shows next, for the pictures kept.
    QList<qsizetype> nextUse(lines.size(), -1);
    QHash<QString, qsizetype> later;
    // Walks from the end, so `later` holds the nearest line below with the same key. Keys A, B, A
    // give 2, -1, -1, where -1 means the document does not show again.
    for (qsizetype n = lines.size() - 1; n >= 0; --n) {
        nextUse[n] = later.value(keys.at(n), -1);
        later.insert(keys.at(n), n);
    }
    KeptDocuments kept;
    printer.print(*summary, pageTotal);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &key = keys.at(n);
        std::unique_ptr<DocumentPrinter::Document> document = kept.take(key);
        if (!document) {
            // Only the picture is made again; the HTML kept from the first round already has the
            // line's heading in it, and its page count is the one in the total.
            const QImage picture
                = Order::printout(configurationTables, insertTables, lines.at(n), pictureName)
                      .picture;
            document = printer.layOut(documents.value(key).first, pictureName, picture);
        }
        printer.print(*document, pageTotal);
        // A document that does not show again is freed at the end of this turn instead of taking
        // room from others.
        if (nextUse.at(n) >= 0)
            kept.keep(key, std::move(document), nextUse.at(n));
        if (!goOn())
            return false;
    }
    return printer.finish();
}

QString orderTitle(const QString &project)
{
    return project.isEmpty() ? QStringLiteral("Order") : project;
}

bool writeOrderPdf(QIODevice *device, const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const QString &project,
    const QList<Line> &lines, const QLocale &locale, const QDate &printed, const QPageLayout &page,
    const Progress &progress)
{
    // Paper and orientation have to be set before `printOrder` lays anything out, since the pages
    // are measured on this device. The margins of `page` are not carried over.
    QPdfWriter writer(device);
    writer.setPageSize(page.pageSize());
    writer.setPageOrientation(page.orientation());
    DocumentPrinter::describe(writer, orderTitle(project));
    return printOrder(
        &writer, configurationTables, insertTables, project, lines, locale, printed, progress);
}

} // namespace Order
