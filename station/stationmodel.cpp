/*
 * Keeps the page's choices as plain indexes and works out entries, bill lines, kit number and
 * picture from the tables whenever they are asked for. enterMode comes first: it stores the list
 * lengths against which chooseColor and chooseInsert check an index, and until then both turn any
 * index into -1. The tables handed to later calls have to match the ones enterMode counted. The
 * lines from bomLines then go to stationDocuments, which adds the function labels.
 */
#include "station/stationmodel.h"

#include "catalog/partimage.h"
#include "catalog/tabdatafile.h"
#include "enclosure/assemblydocument.h"
#include "station/stationnumber.h"
#include "station/stationpicture.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString stationFolder = QStringLiteral(":/Station Components/");

// Lends stationDocuments, a free function, a tr() in the StationModel context; the class itself is
// no QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(StationModel)
};

} // namespace

void StationModel::enterMode(const StationTables &tables, Kind kind)
{
    mode = kind;
    // As many colours as colorEntries() names, counted without naming them.
    colorCount = kind == Kind::Station ? 2 : kind == Kind::Wallplate ? 3 : 0;
    // With a count of 0 even index 0 is out of range, so Kind::None leaves -1 here and in each
    // insert below.
    colorIndex = listed(0, colorCount);
    // Positions 2 to 6 offer the same list.
    const int firstCount = insertCount(tables, 1);
    const int otherCount = insertCount(tables, 2);
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        insertCounts[p - 1] = p == 1 ? firstCount : otherCount;
        inserts[p - 1] = listed(0, insertCounts[p - 1]);
    }
}

void StationModel::chooseFaceplate(int index)
{
    faceplateIndex = index;
    // Index 2 shows positions 2 and 3 and hides 4 to 6. Position 1 is left out because it stays
    // visible for any faceplate.
    for (int p = 2; p <= StationNumber::maxGangs; ++p)
        shown[p - 1] = p - 1 <= index;
}

void StationModel::clear()
{
    faceplateIndex = 0;
    // Goes through the range check, so clearing before a mode is entered leaves -1 rather than 0.
    chooseColor(0);
    for (int p = 1; p <= StationNumber::maxGangs; ++p)
        chooseInsert(p, 0);
    for (int p = 2; p <= StationNumber::maxGangs; ++p)
        shown[p - 1] = false;
    for (QString &label : functions)
        label.clear();
}

QStringList StationModel::faceplateEntries(const StationTables &tables)
{
    QStringList entries;
    for (int i = 1; i <= tables.components.count; ++i) {
        if (tables.components.type.at(i) == QLatin1String("Faceplate"))
            entries.append(tables.components.partNumber.at(i) + QStringLiteral("    ")
                + tables.components.description.at(i));
    }
    return entries;
}

// The order matters: stationColor and wallplateColor read an index by its place here, 0 being
// black. The number of names must match colorCount in enterMode.
QStringList StationModel::colorEntries() const
{
    // The names files keep; the page shows them in the user's language.
    const QString black = QString::fromLatin1(QT_TRANSLATE_NOOP("StationPage", "Black"));
    const QString white = QString::fromLatin1(QT_TRANSLATE_NOOP("StationPage", "White"));
    if (mode == Kind::Station)
        return { black, white };
    if (mode == Kind::Wallplate)
        return { black, white,
            QString::fromLatin1(QT_TRANSLATE_NOOP("StationPage", "Stainless Steel")) };
    return {};
}

QStringList StationModel::insertEntries(const StationTables &tables, int position) const
{
    if (mode == Kind::Wallplate)
        return TabDataFile::alignedEntries(
            tables.wallplates.partNumber, tables.wallplates.comboDescription, 4);
    QStringList entries;
    if (mode == Kind::None)
        return entries;
    for (int row : StationBom::insertRows(tables.components, position == 1))
        entries.append(StationBom::insertEntry(tables.components, row));
    return entries;
}

int StationModel::insertCount(const StationTables &tables, int position) const
{
    if (mode == Kind::Wallplate)
        return tables.wallplates.count;
    if (mode == Kind::None)
        return 0;
    const QLatin1String type = position == 1 ? QLatin1String("Master") : QLatin1String("Local");
    // Slot 0 is skipped because rows start at 1. The result has to equal the length of
    // insertEntries, since chooseInsert takes it as the limit.
    return int(std::count(tables.components.type.begin() + 1, tables.components.type.end(), type));
}

QString StationModel::entryCatalog(const QString &entry)
{
    // Single blanks inside a part number survive: "AB 12    Plate" is cut at 5 and gives "AB 12".
    const qsizetype cut = entry.indexOf(QStringLiteral("    "));
    return cut < 0 ? entry : entry.left(cut);
}

QList<int> StationModel::insertIndexes() const
{
    return QList<int>(inserts.begin(), inserts.end());
}

QList<StationBom::Line> StationModel::bomLines(const StationTables &tables, bool &blackOnly) const
{
    QList<StationBom::Line> lines;
    if (mode == Kind::Wallplate) {
        const StationBom::ColorSuffix color = StationBom::wallplateColor(colorIndex);
        const int faceplate = StationBom::selectedRow(
            tables.components, QStringLiteral("Faceplate"), faceplateIndex);
        lines.append(StationBom::stationLine(tables.components, faceplate, color));
        // Wallplate list index 0 is table row 1, hence the + 1; an unchosen -1 becomes row 0.
        for (int p = 1; p <= gangs(); ++p)
            lines.append(StationBom::wallplateInsertLine(
                tables.wallplates, inserts[p - 1] + 1, color, blackOnly));
        return lines;
    }
    const StationBom::ColorSuffix color = StationBom::stationColor(colorIndex);
    for (int row : StationBom::kitRows(tables.components, faceplateIndex, insertIndexes()))
        lines.append(StationBom::stationLine(tables.components, row, color));
    return lines;
}

QString StationModel::kitNumber(const StationTables &tables) const
{
    // Any index but 0 counts as white, the same reading stationColor gives the bill lines.
    return StationBom::kitNumber(tables.components,
        StationBom::kitRows(tables.components, faceplateIndex, insertIndexes()), colorIndex != 0);
}

QImage StationModel::picture(const StationTables &tables) const
{
    const bool wallplate = mode == Kind::Wallplate;
    // finishOf compares the catalog suffix including its leading blank, so the codes in StationBom
    // also decide which picture files are loaded.
    const StationPicture::Finish finish = StationPicture::finishOf(
        wallplate ? StationBom::wallplateColor(colorIndex) : StationBom::stationColor(colorIndex));
    // A station part's picture is found by the part number its entry starts with.
    auto stationImage = [&tables, finish](const QString &entry) {
        // The index has become entry text by now; cutting that back to the part number leads to
        // the row, and its imageFile to the picture.
        const int row = TabDataFile::lastIndexOf(tables.components.partNumber, entryCatalog(entry));
        return partImage(StationPicture::finishedName(
            stationFolder + tables.components.imageFile.at(row), finish));
    };
    QList<QImage> pictures;
    QStringList labels;
    for (int p = 1; p <= gangs(); ++p) {
        // Labels and pictures grow in step, so both lists share the index p - 1. Labels of
        // positions beyond the gangs stay stored but are not drawn.
        labels.append(functions[p - 1]);
        if (wallplate) {
            const StationPicture::InsertImages names
                = StationPicture::insertImages(tables.wallplates, inserts[p - 1] + 1, finish);
            QList<QImage> connectors;
            for (const QString &name : names.connectors)
                connectors.append(partImage(name));
            pictures.append(StationPicture::composeInsert(partImage(names.plate), connectors));
        } else {
            pictures.append(stationImage(insertEntries(tables, p).value(inserts[p - 1])));
        }
    }
    return StationPicture::composeStation(
        partImage(stationFolder + QStringLiteral("background.png")),
        stationImage(faceplateEntries(tables).value(faceplateIndex)), pictures, labels, finish);
}

std::pair<QString, QString> stationDocuments(const StationModel &model,
    const QList<StationBom::Line> &lines, const QString &kitNumber, const QString &location,
    const QString &pictureFileName)
{
    QString standard, large;
    const AssemblyDocument::Letterhead letterhead = AssemblyDocument::Letterhead::fromSettings();
    if (model.kind() == StationModel::Kind::Wallplate)
        AssemblyDocument::header(standard, large, letterhead, QStringLiteral(" "),
            QStringLiteral(" "), QStringLiteral(" "), location, pictureFileName);
    else
        AssemblyDocument::header(standard, large, letterhead, Text::tr("Wall Station Kit"),
            Text::tr("Catalog:"), kitNumber, location, pictureFileName);
    AssemblyDocument::stationTableHeader(standard, large);
    // Line 1 is the faceplate, which has no function; line k + 1 is the insert of position k.
    for (qsizetype k = 0; k < lines.size(); ++k)
        AssemblyDocument::stationTableRow(standard, large, lines.at(k).catalog,
            lines.at(k).description, k == 0 ? QString() : model.function(int(k)));
    AssemblyDocument::footer(standard, large);
    return { standard, large };
}
