/*
 * Turns a configuration into its picture, catalog number, bill of materials and documents,
 * choosing the enclosure model, the station model or the insert tables by mode. render() yields
 * them together and can reuse a cached picture, keyed by the strings of pictureInputs().
 * toAssemblyFile() and restoredFromFile() form the way out to a saved file and back: the file
 * names parts by catalog number, and restoring looks the rows up again in the tables given. Part
 * lookups answer 0 when nothing matches.
 */
#include "configuration/configuration.h"

#include "catalog/partimage.h"
#include "catalog/tabdatafile.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Entry index of the last entry whose catalog number is `catalog`; 0 when there is none.
int stationEntryIndex(const QStringList &entries, const QString &catalog)
{
    // Stops before entry 0, because index 0 is the answer for no match.
    for (qsizetype i = entries.size() - 1; i > 0; --i) {
        if (StationModel::entryCatalog(entries.at(i)) == catalog)
            return int(i);
    }
    return 0;
}

// Whether some entry of `entries` is the one of `catalog`.
bool hasEntry(const QStringList &entries, const QString &catalog)
{
    // Looks at entry 0 as well, unlike stationEntryIndex(). A number found only there is thus
    // known, although its index is 0.
    return std::any_of(entries.begin(), entries.end(),
        [&catalog](const QString &entry) { return StationModel::entryCatalog(entry) == catalog; });
}

} // namespace

// Gives a null image in insert mode and for an enclosure page with no enclosure chosen.
// pictureInputs() returns an empty list in the same cases, and the two must stay in step, since
// renderedPicture() skips drawing when the list is empty.
QImage picture(const ConfigurationTables &tables, const Configuration &configuration)
{
    switch (configuration.mode) {
    case Configuration::Mode::Enclosure:
        if (configuration.enclosure.enclosure() > 0)
            return configuration.enclosure.picture(tables.enclosure);
        break;
    case Configuration::Mode::Station:
    case Configuration::Mode::Wallplate:
        return configuration.station.picture(tables.station);
    case Configuration::Mode::Insert:
        break;
    }
    return {};
}

namespace {

QImage renderedPicture(
    const ConfigurationTables &tables, const Configuration &configuration, PictureCache *cache)
{
    // Without a cache the picture is drawn anew on each call.
    if (!cache)
        return picture(tables, configuration);
    QStringList inputs = pictureInputs(tables, configuration);
    // The cache is left untouched here, so going back to the configuration drawn last still finds
    // its picture.
    if (inputs.isEmpty())
        return {};
    // A null picture does not count as a hit, so drawing is tried again even when the inputs are
    // unchanged.
    if (inputs == cache->inputs && !cache->picture.isNull())
        return cache->picture;
    cache->inputs = std::move(inputs);
    // canvasFrom() can reuse pixels only when nothing else holds them. The callback therefore runs
    // before the old picture is handed over, giving other holders the chance to let go.
    if (cache->release)
        cache->release();
    // The exchange empties the cache's own share too; a copy left there would keep the pixels from
    // being reused.
    recycleCanvas(std::exchange(cache->picture, QImage()));
    cache->picture = picture(tables, configuration);
    return cache->picture;
}

} // namespace

// Leaves the factory tables out, so render() gives no document in insert mode with these tables.
ConfigurationTables configurationTables(const Catalogs &c)
{
    return { { c.dinEnclosures, c.dinPowerSupplies, c.dinComponents, c.doorComponents },
        { c.stationComponents, c.wallplateComponents }, std::nullopt };
}

ConfigurationTables configurationTablesWithFactory(const Catalogs &catalogs)
{
    const ConfigurationTables tables = configurationTables(catalogs);
    return { tables.enclosure, tables.station, ModularInsert::factoryTables(catalogs) };
}

// The key of the picture cache: a choice that alters the picture but is absent here would leave
// the old picture on show. Empty places are listed as well, so each place keeps its position; an
// enclosure always gives 2 + 8 + 8 + 18 = 36 strings.
QStringList pictureInputs(const ConfigurationTables &tables, const Configuration &configuration)
{
    switch (configuration.mode) {
    case Configuration::Mode::Enclosure: {
        const EnclosureModel &m = configuration.enclosure;
        if (m.enclosure() == 0)
            break;
        QStringList inputs { QStringLiteral("enclosure"), QString::number(m.enclosure()) };
        // The first pass lists the top door places, the second the bottom ones.
        for (int half = 0; half < 2; ++half) {
            for (int p = 1; p <= 4; ++p)
                inputs.append(QString::number(m.door(half == 0, p).row));
        }
        for (int k = 1; k <= 8; ++k)
            inputs.append(QString::number(m.supply(k).row));
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= 6; ++p)
                inputs.append(QString::number(m.rail(r, p).row));
        }
        return inputs;
    }
    case Configuration::Mode::Station:
    case Configuration::Mode::Wallplate: {
        const StationModel &m = configuration.station;
        const bool wallplate = m.kind() == StationModel::Kind::Wallplate;
        // The entries by text and by row: the same row of another list is another part.
        QStringList inputs { wallplate ? QStringLiteral("wallplate") : QStringLiteral("station") };
        inputs << StationModel::faceplateEntries(tables.station).value(m.faceplate())
               << QString::number(m.faceplate());
        inputs << m.colorEntries().value(m.color()) << QString::number(m.color());
        // Only the gangs in use are listed, so a change to an insert beyond them does not cause a
        // redraw, while a changed function text does.
        for (int p = 1; p <= m.gangs(); ++p)
            inputs << m.insertEntries(tables.station, p).value(m.insert(p))
                   << QString::number(m.insert(p)) << m.function(p);
        return inputs;
    }
    case Configuration::Mode::Insert:
        break;
    }
    return {};
}

// Fills only what the mode provides: a wallplate gets no catalog number, and an insert at most a
// document. The catalog number, and for stations the lines, are worked out before the documents
// because they are passed into them.
Rendering render(const ConfigurationTables &tables, const Configuration &configuration,
    const QString &pictureFileName, PictureCache *cache)
{
    Rendering out;
    out.picture = renderedPicture(tables, configuration, cache);
    switch (configuration.mode) {
    case Configuration::Mode::Enclosure: {
        const EnclosureModel &page = configuration.enclosure;
        out.catalog = page.assemblyNumber(tables.enclosure);
        out.bom = page.bomLines(tables.enclosure);
        std::tie(out.document, out.documentLarge) = enclosureDocuments(
            tables.enclosure, page, out.catalog, configuration.location, pictureFileName);
        break;
    }
    case Configuration::Mode::Station:
    case Configuration::Mode::Wallplate: {
        const StationModel &page = configuration.station;
        // The lines are kept in their own form for stationDocuments(); the bill of materials takes
        // just catalog number and description from each.
        const QList<StationBom::Line> lines = page.bomLines(tables.station, out.blackOnly);
        for (const StationBom::Line &line : lines)
            out.bom.append({ line.catalog, line.description });
        if (configuration.mode == Configuration::Mode::Station)
            out.catalog = page.kitNumber(tables.station);
        std::tie(out.document, out.documentLarge)
            = stationDocuments(page, lines, out.catalog, configuration.location, pictureFileName);
        break;
    }
    case Configuration::Mode::Insert:
        // The rendering stays empty without a chosen insert or without factory tables, and the
        // optional must be tested before it is dereferenced below.
        if (configuration.factoryInsert.isEmpty() || !tables.factory)
            break;
        if (const auto bom
            = ModularInsert::factoryBom(*tables.factory, configuration.factoryInsert))
            out.document = ModularInsert::document(*bom);
        break;
    }
    return out;
}

QStringList bomCatalogs(const QList<std::pair<QString, QString>> &bom)
{
    // Order and duplicates are kept, one entry for each line.
    QStringList catalogs;
    for (const auto &line : bom)
        catalogs.append(line.first);
    return catalogs;
}

// Gives the lines that render() puts into its bill of materials, without drawing a picture or
// writing documents. Outside the two station modes `blackOnly` is not touched, so the caller must
// set it beforehand.
QList<std::pair<QString, QString>> bomLines(
    const ConfigurationTables &tables, const Configuration &configuration, bool &blackOnly)
{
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

// Records both the enclosure and the station page whatever the mode. Places count from 1 in the
// models and from 0 in the file, so supply(1) goes to supplies[0]. value() gives an empty string
// for a row outside the table instead of failing.
AssemblyFile assemblyFileData(const ConfigurationTables &tables, const Configuration &configuration)
{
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
    // An entry is reduced to its catalog number here, the same form stationEntryIndex() compares
    // when the file is read back.
    file.faceplate = StationModel::entryCatalog(
        StationModel::faceplateEntries(tables.station).value(station.faceplate()));
    file.color = station.colorEntries().value(station.color());
    // Six places are written whatever number of gangs is in use.
    for (int p = 1; p <= 6; ++p) {
        file.inserts[p - 1] = StationModel::entryCatalog(
            station.insertEntries(tables.station, p).value(station.insert(p)));
        file.functions[p - 1] = station.function(p);
    }
    return file;
}

// Insert mode gives an empty line. A wallplate has no number of its own and is marked by a fixed
// word.
QString catalogLine(const ConfigurationTables &tables, const Configuration &configuration)
{
    if (configuration.mode == Configuration::Mode::Enclosure)
        return configuration.enclosure.assemblyNumber(tables.enclosure);
    if (configuration.mode == Configuration::Mode::Station)
        return configuration.station.kitNumber(tables.station);
    if (configuration.mode == Configuration::Mode::Wallplate)
        return QStringLiteral("Wallplate");
    return QString();
}

AssemblyFile toAssemblyFile(const ConfigurationTables &tables, const Configuration &configuration)
{
    AssemblyFile file = assemblyFileData(tables, configuration);
    file.catalogLine = catalogLine(tables, configuration);
    // Needed only as an output argument; its value is not stored in the file.
    bool blackOnly = false;
    file.bomCatalogs = bomCatalogs(bomLines(tables, configuration, blackOnly));
    return file;
}

// Works on a copy, so the caller's configuration stays as it was, and what the file does not set,
// such as the factory insert, is carried over. The mode is set first, because it decides which
// page's missing parts are reported. Both output lists may be null; they are appended to, not
// cleared.
Configuration restoredFromFile(Configuration current, const ConfigurationTables &tables,
    const AssemblyFile &file, QStringList *leftOut, QStringList *unknown)
{
    const AssemblyFile::Kind kind = file.kind();
    StationModel &station = current.station;
    // The station enters its mode before its colours are looked up, since the colours on offer
    // depend on it. Kinds other than these two restore as an enclosure and leave the station's
    // kind alone.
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
    // The parts of the page the file's mode shows that no catalog holds; the other page is
    // carried along as it was.
    const bool enclosureMode = current.mode == Configuration::Mode::Enclosure;
    QStringList notFound;
    auto rowOf = [&](const QStringList &partNumbers, const QString &partNumber) {
        // Row 0 for a number that is not empty means the catalog lacks it; an empty number is
        // merely an empty place and is not reported.
        const int row = TabDataFile::lastIndexOf(partNumbers, partNumber);
        if (enclosureMode && row == 0 && !partNumber.isEmpty())
            notFound.append(partNumber);
        return row;
    };
    const int enclosure = rowOf(e.enclosures.partNumber, file.enclosure);
    std::array<int, 6> supplies;
    for (int k = 0; k < 6; ++k)
        supplies[k] = rowOf(e.supplies.partNumber, file.supplies[k]);
    std::array<std::array<int, 6>, 3> rails;
    for (int r = 0; r < 3; ++r) {
        for (int p = 0; p < 6; ++p)
            rails[r][p] = rowOf(e.components.partNumber, file.rails[r][p]);
    }
    // Index 0 holds the top door row and index 1 the bottom one.
    std::array<std::array<int, 4>, 2> doors;
    for (int p = 0; p < 4; ++p) {
        doors[0][p] = rowOf(e.doors.partNumber, file.doorTop[p]);
        doors[1][p] = rowOf(e.doors.partNumber, file.doorBottom[p]);
    }
    // These parts are in the catalog but found no room, so they are returned apart from the
    // unknown ones.
    const QStringList notFitting = current.enclosure.restore(e, enclosure, supplies, rails, doors);
    if (leftOut)
        leftOut->append(notFitting);

    auto entryOf = [&](const QStringList &entries, const QString &catalog) {
        // Asks hasEntry() instead of testing for index 0, which can also mean that the match is
        // entry 0 itself.
        if (!enclosureMode && !catalog.isEmpty() && !hasEntry(entries, catalog))
            notFound.append(catalog);
        return stationEntryIndex(entries, catalog);
    };
    station.chooseFaceplate(
        entryOf(StationModel::faceplateEntries(tables.station), file.faceplate));
    // An unknown colour, or one the mode does not offer, restores as the first (black).
    station.chooseColor(qMax(0, int(station.colorEntries().indexOf(file.color))));
    // The entries are asked for anew at each place, from the station as restored so far.
    for (int p = 1; p <= 6; ++p) {
        station.chooseInsert(
            p, entryOf(station.insertEntries(tables.station, p), file.inserts[p - 1]));
        station.setFunction(p, file.functions[p - 1]);
    }
    if (unknown)
        unknown->append(notFound);
    return current;
}

// Two empty lists give an empty string. Unknown parts A and B with a part C that did not fit give
// three lines: "Unknown parts left out: A, B.", the rail space sentence and "Left out: C."
QString leftOutMessage(const QStringList &unknown, const QStringList &notFitting)
{
    QStringList lines;
    // Translations are looked up by the context "MainWindow" together with the source text, so
    // changing either one loses them.
    if (!unknown.isEmpty())
        lines.append(QCoreApplication::translate("MainWindow", "Unknown parts left out: %1.")
                         .arg(unknown.join(QStringLiteral(", "))));
    if (!notFitting.isEmpty())
        lines << QCoreApplication::translate(
            "MainWindow", "Not enough rail space for all components.")
              << QCoreApplication::translate("MainWindow", "Left out: %1.")
                     .arg(notFitting.join(QStringLiteral(", ")));
    return lines.join(u'\n');
}
