#include "order/orderlines.h"

#include "enclosure/documentprinter.h"
#include "order/orderdocument.h"
#include "station/modularinsert.h"

#include <QBuffer>
#include <QCoreApplication>

namespace Order {

Line configurationLine(const ConfigurationTables &tables, const Configuration &configuration)
{
    Line line;
    line.configuration = configuration;
    line.catalog = toAssemblyFile(tables, configuration).catalogLine;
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
    // Line 1 is the enclosure or the faceplate.
    line.description = line.parts.value(0).description;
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
        std::optional<Line> line;
        if (stored.assemblyText.isEmpty()) {
            line = insertLine(insertTables, stored.catalog);
        } else {
            // The reader has read every assembly file once already.
            QStringList notFitting, unknown;
            const Configuration configuration = restoredFromFile({}, configurationTables,
                *AssemblyFile::fromText(stored.assemblyText), &notFitting, &unknown);
            // A line restored without some of its parts would be another line.
            if (const QString leftOut = leftOutMessage(unknown, notFitting); !leftOut.isEmpty()) {
                error = QCoreApplication::translate(
                    "MainWindow", "Line %1 of the order file \"%2\" cannot be restored whole. %3")
                            .arg(QString::number(n + 1), fileName,
                                QString(leftOut).replace(u'\n', u' '));
                return std::nullopt;
            }
            line = configurationLine(configurationTables, configuration);
        }
        if (!line) {
            error = QCoreApplication::translate("MainWindow",
                "Line %1 of the order file \"%2\" names an insert that is not in the catalog.")
                        .arg(QString::number(n + 1), fileName);
            return std::nullopt;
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
    printer.add(OrderDocument::summaryHtml(project, lines, consolidate(lines)), {}, {});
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
