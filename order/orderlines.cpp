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

namespace Order {

Line configurationLine(const ConfigurationTables &tables, const Configuration &configuration,
    const QStringList &leftOut)
{
    Line line;
    line.configuration = configuration;
    line.catalog = catalogLine(tables, configuration);
    // The bill of materials as the document lists it, without composing the picture.
    if (configuration.mode == Configuration::Mode::Enclosure) {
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
    line.attention = attention(tables, configuration, leftOut);
    return line;
}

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
        file.lines.append({ line.quantity, line.catalog, assemblyText(tables, line) });
    return file;
}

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

std::optional<QList<Line>> linesOf(const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const OrderFile &file,
    const QString &fileName, QString &error)
{
    QList<Line> lines;
    for (qsizetype n = 0; n < file.lines.size(); ++n) {
        const OrderFile::Line &stored = file.lines.at(n);
        // The reader has read every assembly file once already.
        QStringList leftOut;
        std::optional<Line> line;
        if (!stored.assemblyText.isEmpty()) {
            line = configurationLine(configurationTables,
                restoredFromFile({}, configurationTables,
                    *AssemblyFile::fromText(stored.assemblyText), &leftOut),
                leftOut);
        } else if (stored.catalog.startsWith(QLatin1String("ARINS "))) {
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
            configuration.location = file.project;
            line = configurationLine(configurationTables, configuration);
        }
        line->quantity = stored.quantity;
        lines.append(*line);
    }
    return lines;
}

QByteArray orderPdf(const ConfigurationTables &configurationTables,
    const ModularInsert::FactoryTables &insertTables, const QString &project,
    const QList<Line> &lines, const QLocale &locale, const QDate &printed)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    DocumentPrinter::Writer printer(&buffer, locale, printed);
    // The first page's pictures travel inside its HTML, so it needs no names of its own.
    LineThumbnails thumbnails(configurationTables);
    QHash<qint64, QString> sources; // lines of one picture share it
    QStringList pictures;
    for (const Line &line : lines) {
        const QImage picture = thumbnails.of(line);
        auto source = sources.find(picture.cacheKey());
        if (source == sources.end()) {
            QByteArray png;
            QBuffer pngBuffer(&png);
            const bool encoded = !picture.isNull() && pngBuffer.open(QIODevice::WriteOnly)
                && picture.save(&pngBuffer, "PNG");
            source = sources.insert(picture.cacheKey(),
                encoded
                    ? QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())
                    : QString());
        }
        pictures.append(*source);
    }
    printer.add(OrderDocument::summaryHtml(project, lines, pictures, consolidate(lines)), {}, {});
    // Every line's picture comes from memory, under one name.
    const QString pictureName = QStringLiteral("order-line.png");
    for (const Line &line : lines) {
        const Printout printout
            = Order::printout(configurationTables, insertTables, line, pictureName);
        printer.add(printout.html, pictureName, printout.picture);
    }
    return printer.finish() ? pdf : QByteArray();
}

} // namespace Order
