/*
 * Derives from the catalog tables what a configuration yields: render() gives catalog number, bill
 * of materials, picture and document, bomLines() the bill alone, and toAssemblyFile() the content
 * of an assembly file. restoredFromFile() goes the other way: it turns stored part numbers back
 * into table rows and list entries and applies them to a copy of the current configuration. The
 * functions share no state; tables and configuration are passed to each call.
 */
#include "files/configuration.h"

#include "catalog/tabdatafile.h"

namespace {

// Entry index of the last entry whose catalog number is `catalog`; 0 when there is none.
int stationEntryIndex(const QStringList &entries, const QString &catalog)
{
    // Entry 0 is never compared, as it is also the answer for no match. An empty list starts at -1
    // and gives 0 without touching an entry.
    for (qsizetype i = entries.size() - 1; i > 0; --i) {
        if (StationModel::entryCatalog(entries.at(i)) == catalog)
            return int(i);
    }
    return 0;
}

} // namespace

ConfigurationTables configurationTables(const Catalogs &c)
{
    // The factory table is left unset here. Until a caller fills it in, render() returns an empty
    // result for the Insert mode.
    return { { c.dinEnclosures, c.dinPowerSupplies, c.dinComponents, c.doorComponents },
        { c.stationComponents, c.wallplateComponents }, std::nullopt };
}

Rendering render(const ConfigurationTables &tables, const Configuration &configuration,
    const QString &pictureFileName)
{
    Rendering out;
    switch (configuration.mode) {
    case Configuration::Mode::Enclosure: {
        const EnclosureModel &page = configuration.enclosure;
        out.catalog = page.assemblyNumber(tables.enclosure);
        out.bom = page.bomLines(tables.enclosure);
        // Row 0 stands for no enclosure, so the picture keeps its default then.
        if (page.enclosure() > 0)
            out.picture = page.picture(tables.enclosure);
        // The catalog number is an input of the documents, so it has to be set before this call.
        std::tie(out.document, out.documentLarge) = enclosureDocuments(
            tables.enclosure, page, out.catalog, configuration.location, pictureFileName);
        break;
    }
    case Configuration::Mode::Station:
    case Configuration::Mode::Wallplate: {
        const StationModel &page = configuration.station;
        // The lines are kept because they serve twice: reduced to pairs for the bill, and whole
        // for stationDocuments().
        const QList<StationBom::Line> lines = page.bomLines(tables.station, out.blackOnly);
        for (const StationBom::Line &line : lines)
            out.bom.append({ line.catalog, line.description });
        // A wallplate has no kit number: its catalog stays empty, and stationDocuments() below
        // receives it empty.
        if (configuration.mode == Configuration::Mode::Station)
            out.catalog = page.kitNumber(tables.station);
        out.picture = page.picture(tables.station);
        std::tie(out.document, out.documentLarge)
            = stationDocuments(page, lines, out.catalog, configuration.location, pictureFileName);
        break;
    }
    case Configuration::Mode::Insert:
        // The test for the table guards the dereference in factoryBom() below. This mode fills in
        // the document and nothing else, and an insert without a factory bill leaves that at its
        // default too.
        if (configuration.factoryInsert.isEmpty() || !tables.factory)
            break;
        if (const auto bom
            = ModularInsert::factoryBom(*tables.factory, configuration.factoryInsert))
            out.document = ModularInsert::document(*bom);
        break;
    }
    return out;
}

QList<std::pair<QString, QString>> bomLines(
    const ConfigurationTables &tables, const Configuration &configuration, bool &blackOnly)
{
    // blackOnly is handed on to the station model alone. For an enclosure or an insert it stays as
    // the caller set it, so the caller has to initialise it.
    switch (configuration.mode) {
    case Configuration::Mode::Enclosure:
        return configuration.enclosure.bomLines(tables.enclosure);
    case Configuration::Mode::Station:
    case Configuration::Mode::Wallplate: {
        QList<std::pair<QString, QString>> lines;
        for (const StationBom::Line &line :
            configuration.station.bomLines(tables.station, blackOnly))
            lines.append({ line.catalog, line.description });
        return lines;
    }
    case Configuration::Mode::Insert:
        break;
    }
    return {};
}

AssemblyFile assemblyFileData(const ConfigurationTables &tables, const Configuration &configuration)
{
    // Both the enclosure and the station are written, whatever the mode, and restoredFromFile()
    // reads both back. Positions count from 1 in the models and from 0 in the file's arrays, hence
    // the k - 1 and p - 1.
    const EnclosureTables &e = tables.enclosure;
    const EnclosureModel &enclosure = configuration.enclosure;
    AssemblyFile file;
    file.location = configuration.location;
    file.enclosure = e.enclosures.partNumber.value(enclosure.enclosure());
    for (int k = 1; k <= 6; ++k)
        file.supplies[k - 1] = e.supplies.partNumber.value(enclosure.supply(k).row);
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            file.rails[r - 1][p - 1] = e.components.partNumber.value(enclosure.rail(r, p).row);
    }
    for (int p = 1; p <= 4; ++p) {
        file.doorTop[p - 1] = e.doors.partNumber.value(enclosure.door(true, p).row);
        file.doorBottom[p - 1] = e.doors.partNumber.value(enclosure.door(false, p).row);
    }
    const StationModel &station = configuration.station;
    // value() gives an empty text for an index outside the list, so a choice that is not in the
    // list is stored as empty instead of failing.
    file.faceplate = StationModel::entryCatalog(
        StationModel::faceplateEntries(tables.station).value(station.faceplate()));
    file.color = station.colorEntries().value(station.color());
    for (int p = 1; p <= 6; ++p) {
        file.inserts[p - 1] = StationModel::entryCatalog(
            station.insertEntries(tables.station, p).value(station.insert(p)));
        file.functions[p - 1] = station.function(p);
    }
    return file;
}

AssemblyFile toAssemblyFile(const ConfigurationTables &tables, const Configuration &configuration)
{
    AssemblyFile file = assemblyFileData(tables, configuration);
    // The Insert mode matches no branch and leaves the catalog line as assemblyFileData() returned
    // it.
    if (configuration.mode == Configuration::Mode::Enclosure)
        file.catalogLine = configuration.enclosure.assemblyNumber(tables.enclosure);
    else if (configuration.mode == Configuration::Mode::Station)
        file.catalogLine = configuration.station.kitNumber(tables.station);
    else if (configuration.mode == Configuration::Mode::Wallplate)
        file.catalogLine = QStringLiteral("Wallplate");
    // bomLines() demands the flag, but the file has no use for it, so its value is dropped.
    bool blackOnly = false;
    for (const auto &line : bomLines(tables, configuration, blackOnly))
        file.bomCatalogs.append(line.first);
    return file;
}

// `current` is a copy, so the caller's configuration stays as it was until the result is assigned.
// leftOut may be null; otherwise the parts that did not fit are added after what it already holds.
Configuration restoredFromFile(Configuration current, const ConfigurationTables &tables,
    const AssemblyFile &file, QStringList *leftOut)
{
    const AssemblyFile::Kind kind = file.kind();
    StationModel &station = current.station;
    // The mode is entered before any station entry is looked up, because the lists searched below
    // are asked of the station. For an enclosure file the station's kind is not touched, and its
    // entries are looked up in the lists of the kind it already has.
    if (kind == AssemblyFile::Kind::WallStation) {
        current.mode = Configuration::Mode::Station;
        station.enterMode(tables.station, StationModel::Kind::Station);
    } else if (kind == AssemblyFile::Kind::Wallplate) {
        current.mode = Configuration::Mode::Wallplate;
        station.enterMode(tables.station, StationModel::Kind::Wallplate);
    } else {
        current.mode = Configuration::Mode::Enclosure;
    }
    current.location = file.location;

    const EnclosureTables &e = tables.enclosure;
    // Part numbers are turned into rows first and then passed to restore() in one call, so the
    // enclosure model sees the whole set at once. Index 0 of each row is position 1.
    std::array<int, 6> supplies;
    for (int k = 0; k < 6; ++k)
        supplies[k] = TabDataFile::lastIndexOf(e.supplies.partNumber, file.supplies[k]);
    std::array<std::array<int, 6>, 3> rails;
    for (int r = 0; r < 3; ++r) {
        for (int p = 0; p < 6; ++p)
            rails[r][p] = TabDataFile::lastIndexOf(e.components.partNumber, file.rails[r][p]);
    }
    // Row 0 is the top of the door and row 1 the bottom, while door() in assemblyFileData() tells
    // them apart by a bool.
    std::array<std::array<int, 4>, 2> doors;
    for (int p = 0; p < 4; ++p) {
        doors[0][p] = TabDataFile::lastIndexOf(e.doors.partNumber, file.doorTop[p]);
        doors[1][p] = TabDataFile::lastIndexOf(e.doors.partNumber, file.doorBottom[p]);
    }
    const QStringList notFitting = current.enclosure.restore(e,
        TabDataFile::lastIndexOf(e.enclosures.partNumber, file.enclosure), supplies, rails, doors);
    if (leftOut)
        leftOut->append(notFitting);

    station.chooseFaceplate(
        stationEntryIndex(StationModel::faceplateEntries(tables.station), file.faceplate));
    // An unknown colour, or one the mode does not offer, restores as the first (black).
    station.chooseColor(qMax(0, int(station.colorEntries().indexOf(file.color))));
    // Each list is fetched inside the loop, after the faceplate and the earlier positions are
    // chosen, so that an index is looked up in the list as it stands at that moment.
    for (int p = 1; p <= 6; ++p) {
        station.chooseInsert(
            p, stationEntryIndex(station.insertEntries(tables.station, p), file.inserts[p - 1]));
        station.setFunction(p, file.functions[p - 1]);
    }
    return current;
}
