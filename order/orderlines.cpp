#include "order/orderlines.h"

#include "station/modularinsert.h"

namespace Order {

namespace {

std::optional<ModularInsert::FactoryBom> factoryBom(
    const InsertTables &tables, const QString &catalog)
{
    return ModularInsert::factoryBom(
        tables.masters, tables.plates, tables.connectors, tables.assembly, catalog);
}

} // namespace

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

std::optional<Line> insertLine(const InsertTables &tables, const QString &catalog)
{
    const std::optional<ModularInsert::FactoryBom> bom = factoryBom(tables, catalog);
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

Printout printout(const ConfigurationTables &configurationTables, const InsertTables &insertTables,
    const Line &line, const QString &pictureName)
{
    if (line.configuration.mode == Configuration::Mode::Insert) {
        const std::optional<ModularInsert::FactoryBom> bom = factoryBom(insertTables, line.catalog);
        return { bom ? ModularInsert::document(*bom) : QString(), QImage() };
    }
    const Rendering rendering = render(configurationTables, line.configuration, pictureName);
    return { rendering.document, rendering.picture };
}

} // namespace Order
