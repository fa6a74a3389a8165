/*
 * Keeps the parts chosen for one enclosure and decides which parts its positions still offer.
 * Choices are stored as row numbers into the tables, row 0 being the empty choice.
 * chooseEnclosure() sets the frames, rail sizes and first positions that later choices build on;
 * chooseSupply(), chooseRail() and chooseDoor() then work from the first position onwards, each
 * storing a row, emptying the positions after it and preparing the next. The bill of materials,
 * assembly number, picture and power load are worked out from the stored rows when asked for, and
 * restore() replays saved rows through the same calls.
 */
#include "enclosure/enclosuremodel.h"

#include "catalog/partimage.h"
#include "catalog/readabledecimal.h"
#include "enclosure/assemblydocument.h"
#include "enclosure/assemblynumber.h"
#include "enclosure/railspace.h"

#include <QCoreApplication>

#include <numeric>

namespace {

// The types a door half may start with; chooseDoor() offers the insert types only in the positions
// after a faceplate.
const QStringList doorFirstTypes { QStringLiteral("Touchscreen"), QStringLiteral("Faceplate") };

// An empty file name gives a null image without a lookup. The folder must end with a slash, since
// the two are simply joined.
QImage imageIn(const QString &folder, const QString &fileName)
{
    return fileName.isEmpty() ? QImage() : partImage(folder + fileName);
}

// Gives tr() the translation context "EnclosureModel", for the free function below as well as for
// the members.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EnclosureModel)
};

QString inches(double value)
{
    return Text::tr("%1 in").arg(readableDecimal(value));
}

} // namespace

// A position's entries are offered one by one; an entry not offered cannot be picked by the
// user but can still be set by a decoder or a file. Most calls find the row as it is: they cost
// a look, made inline, not a write.
inline void EnclosureModel::offer(Position &position, int row, bool offered)
{
    if (position.isOffered(row) != offered)
        setOffered(position, row, offered);
}

// The list is created by the first row that differs from the default: refusing row 1 makes it 64
// long, and refusing row 64 later makes it 128. For a row of 64 or more the new size is twice the
// row, so the write that follows stays inside the list.
void EnclosureModel::setOffered(Position &position, int row, bool offered)
{
    // Grown many rows at a time, the new rows offered as the rows past the end are: the rows of
    // a table are offered one after the other.
    if (row >= position.offered.size())
        position.offered.resize(qMax(2 * row, 64), true);
    position.offered[row] = offered;
}

// Rows start at 1: the empty choice in row 0 keeps whatever offer it has.
void EnclosureModel::offerDoorTypes(
    Position &position, const DoorComponentTable &doors, const QStringList &types)
{
    for (int row = 1; row <= doors.count; ++row)
        offer(position, row, types.contains(doors.type.at(row)));
}

// Every chosen row is emptied first, so no part carries over from the enclosure before. With index
// 0 only the frames and rows are reset; lengths, offers and shown positions stay until an
// enclosure is chosen.
void EnclosureModel::chooseEnclosure(const EnclosureTables &tables, int index)
{
    enclosureRow = index;
    const bool chosen = index > 0;
    if (!chosen) {
        supplyFrame = false;
        railFrames.fill(false);
        doorFrames.fill(false);
    }
    for (Position &position : supplies)
        position.row = 0;
    for (auto &rail : rails) {
        for (Position &position : rail)
            position.row = 0;
    }
    for (auto &half : doors) {
        for (Position &position : half)
            position.row = 0;
    }
    if (!chosen)
        return;

    supplyFrame = true;
    // A supply rail size of exactly 0 is what marks an enclosure without a supply rail.
    noSupplyRail = tables.enclosures.psuRailSize.at(index) == 0;
    supplySpace = !noSupplyRail;
    // Without a supply rail (the shelf) only desktop supplies are offered, at most two.
    for (int row = 1; row <= tables.supplies.count; ++row) {
        const bool dinMount = tables.supplies.dinMount.at(row);
        if (noSupplyRail) {
            for (int k = 0; k < 8; ++k)
                offer(supplies[k], row, !dinMount && k < 2);
        } else if (dinMount) {
            // Every DIN-mount supply is offered in the first position, whatever its length. Its
            // offers in later positions are not set here but by chooseSupply(), once the space
            // left is known.
            offer(supplies[0], row, true);
        } else {
            for (Position &position : supplies)
                offer(position, row, false);
        }
    }

    supplyRailSize = tables.enclosures.psuRailSize.at(index);
    // The lengths are zeroed before the space is worked out, so the space left starts as the full
    // rail size. The same holds for the three rails below, which share one size.
    supplyLengths.fill(0);
    showSupplySpace();
    railSize = tables.enclosures.railSize.at(index);
    for (auto &rail : railLengths)
        rail.fill(0);
    for (int r = 1; r <= 3; ++r)
        showRailSpace(r);

    const int railsTotal = tables.enclosures.railsTotal.at(index);
    if (railsTotal >= 1 && railsTotal <= 3) {
        // The second and third frames are assigned, not just switched on, so going from three
        // rails to one hides them again.
        railFrames[0] = true;
        railFrames[1] = railsTotal >= 2;
        railFrames[2] = railsTotal == 3;
    }

    offerDoorTypes(doors[0][0], tables.doors, doorFirstTypes);
    offerDoorTypes(doors[1][0], tables.doors, doorFirstTypes);
    const bool large = tables.enclosures.partNumber.at(index) == QLatin1String("ARENC LRG VER");
    doorFrames.fill(large);
    if (large) {
        for (auto &half : doors) {
            for (int p = 0; p < 4; ++p)
                half[p].shown = p == 0;
        }
    }

    // Only the first position of the supplies and of each rail shows; a choice in it brings up the
    // next. No rail offers are set here or in chooseRail() for a rail's first position, so length
    // never restricts it.
    for (int k = 0; k < 8; ++k)
        supplies[k].shown = k == 0;
    for (auto &rail : rails) {
        for (int p = 0; p < 6; ++p)
            rail[p].shown = p == 0;
    }
}

// A choice clears every later position; the next one shows when something was chosen and
// some supply still fits the space left (the first position is never restricted by length).
void EnclosureModel::chooseSupply(const EnclosureTables &tables, int position, int row)
{
    // Positions count from 1 and the arrays from 0, so supplies[position - 1] is the one chosen
    // and supplies[position] the next.
    supplies[position - 1].row = row;
    for (int k = position + 1; k <= 8; ++k) {
        supplies[k - 1].row = 0;
        supplies[k - 1].shown = false;
        supplyLengths[k - 1] = 0;
    }
    // The new length must be stored before the space is worked out, and the space before the
    // offers, which are tested against it.
    supplyLengths[position - 1] = tables.supplies.length.at(row);
    showSupplySpace();
    if (position < 8) {
        Position &next = supplies[position];
        // Without a supply rail the second position keeps the desktop supplies the enclosure
        // offered; after it nothing is offered, since those supplies take no rail length.
        bool offered = position == 1 && noSupplyRail;
        if (!offered) {
            for (int r = 1; r <= tables.supplies.count; ++r) {
                const double length = tables.supplies.length.at(r);
                // The offers set here are those of the next position, so the test for position 2
                // keeps supplies of length 0 out of the third.
                const bool enabled
                    = RailSpace::fits(length, supplySpaceLeft) && !(position == 2 && length == 0);
                offer(next, r, enabled);
                offered = offered || enabled;
            }
        }
        next.shown = row > 0 && offered;
    }
}

// Works as chooseSupply() does, for one rail and by length alone. On a rail of 20 inches with 5 in
// the first position, choosing a component of 8 in the second leaves 7, and the third offers the
// components that fit in 7.
void EnclosureModel::chooseRail(const EnclosureTables &tables, int rail, int position, int row)
{
    auto &positions = rails[rail - 1];
    positions[position - 1].row = row;
    for (int p = position + 1; p <= 6; ++p) {
        positions[p - 1].row = 0;
        positions[p - 1].shown = false;
        railLengths[rail - 1][p - 1] = 0;
    }
    railLengths[rail - 1][position - 1] = tables.components.length.at(row);
    showRailSpace(rail);
    if (position < 6) {
        Position &next = positions[position];
        bool offered = false;
        for (int r = 1; r <= tables.components.count; ++r) {
            const bool enabled
                = RailSpace::fits(tables.components.length.at(r), railSpaceLeft[rail - 1]);
            offer(next, r, enabled);
            offered = offered || enabled;
        }
        next.shown = row > 0 && offered;
    }
}

// A door half holds one touchscreen, or one faceplate with a master insert and up to two
// local inserts.
void EnclosureModel::chooseDoor(const EnclosureTables &tables, bool top, int position, int row)
{
    auto &half = doors[top ? 0 : 1];
    half[position - 1].row = row;
    for (int p = position + 1; p <= 4; ++p) {
        half[p - 1].row = 0;
        half[p - 1].shown = false;
    }
    if (position == 1)
        offerDoorTypes(half[0], tables.doors, doorFirstTypes);
    const bool touchscreen = tables.doors.type.at(row) == QLatin1String("Touchscreen");
    // Position 1 leads to a master insert, positions 2 and 3 to a local one. A touchscreen, or an
    // empty choice anywhere, leaves the next position hidden.
    if (position < 4 && row > 0 && !(position == 1 && touchscreen)) {
        Position &next = half[position];
        offerDoorTypes(next, tables.doors,
            { position == 1 ? QStringLiteral("Master") : QStringLiteral("Local") });
        next.shown = true;
    }
}

// Empties the rows that assemblyNumber() reads: the enclosure, the first supply and every rail
// position. Door rows and later supplies stay until chooseEnclosure() resets them.
void EnclosureModel::clear()
{
    supplyFrame = false;
    railFrames.fill(false);
    doorFrames.fill(false);
    enclosureRow = 0;
    supplies[0].row = 0;
    for (auto &rail : rails) {
        for (Position &position : rail)
            position.row = 0;
    }
}

void EnclosureModel::showSupplySpace()
{
    // The start value must be 0.0: with an integer 0 the sum would be cut to a whole number at
    // each step.
    const double used = std::accumulate(supplyLengths.begin(), supplyLengths.end(), 0.0);
    // Never below zero, unlike a rail's space: lengths of 12 on a rail of 10 leave 0 here, where
    // showRailSpace() would give -2.
    supplySpaceLeft = qMax(0.0, supplyRailSize - used);
    supplySpaceSet = true;
}

// A rail's space left may go below zero (a component longer than the rail in its first
// position); it is shown as it is.
void EnclosureModel::showRailSpace(int rail)
{
    const auto &lengths = railLengths[rail - 1];
    const double used = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    railSpaceLeft[rail - 1] = railSize - used;
    railSpaceSet[rail - 1] = true;
}

// Empty until the space has been worked out once, so that an unset space does not read as zero
// inches.
QString EnclosureModel::supplySpaceText() const
{
    return supplySpaceSet ? RailSpace::formatInches(supplySpaceLeft) : QString();
}

QString EnclosureModel::railSpaceText(int rail) const
{
    return railSpaceSet[rail - 1] ? RailSpace::formatInches(railSpaceLeft[rail - 1]) : QString();
}

// The order is the enclosure, the doors from the top half down, the supplies, then the rails.
// Equal parts are not merged: a component used twice gives two lines. Without an enclosure part
// number the list is empty, whatever else is chosen.
QList<std::pair<QString, QString>> EnclosureModel::bomLines(const EnclosureTables &tables) const
{
    const QString &enclosurePart = tables.enclosures.partNumber.at(enclosureRow);
    if (enclosurePart.isEmpty())
        return {};
    QList<std::pair<QString, QString>> lines { { enclosurePart,
        tables.enclosures.description.at(enclosureRow) } };
    auto add = [&lines](const QStringList &partNumbers, const QStringList &descriptions, int row) {
        if (!partNumbers.at(row).isEmpty())
            lines.append({ partNumbers.at(row), descriptions.at(row) });
    };
    for (const auto &half : doors) {
        for (const Position &position : half)
            add(tables.doors.partNumber, tables.doors.description, position.row);
    }
    for (const Position &position : supplies)
        add(tables.supplies.partNumber, tables.supplies.description, position.row);
    for (const auto &rail : rails) {
        for (const Position &position : rail)
            add(tables.components.partNumber, tables.components.description, position.row);
    }
    return lines;
}

// All 18 rail positions are passed on, the empty ones too; the encoder skips those and numbers the
// rest without gaps, so codes A, empty, B become "1A 2B". Of the supplies only the first enters
// the number.
QString EnclosureModel::assemblyNumber(const EnclosureTables &tables) const
{
    QStringList railCodes;
    for (const auto &rail : rails) {
        for (const Position &position : rail)
            railCodes.append(tables.components.assemblyId.at(position.row));
    }
    return encodeAssemblyNumber(tables.supplies.assemblyId.at(supplies[0].row),
        tables.enclosures.assemblyId.at(enclosureRow), railCodes);
}

// A part without image paints nothing.
EnclosureImages EnclosureModel::pictureImages(const EnclosureTables &tables) const
{
    EnclosureImages images;
    images.enclosure = imageIn(QStringLiteral(":/DIN Enclosures/"),
        tables.enclosures.partNumber.at(enclosureRow) + QStringLiteral(".png"));
    for (int half = 0; half < 2; ++half) {
        for (int p = 0; p < 4; ++p) {
            const QString &file = tables.doors.imageFile.at(doors[half][p].row);
            images.door[half][p] = imageIn(QStringLiteral(":/Door Components/"), file);
            // Only the first position of a half can hold a touchscreen, and it is recognised by
            // its image file, not by its type.
            if (p == 0)
                images.doorTouchscreen[half] = file == QLatin1String("Marquel.png");
        }
    }
    // Keeps an empty part number empty, so that imageIn() returns a null image instead of looking
    // for a file named ".png".
    auto pngName = [](const QString &partNumber) {
        return partNumber.isEmpty() ? QString() : partNumber + QStringLiteral(".png");
    };
    for (int k = 0; k < 8; ++k)
        images.psu[k] = imageIn(QStringLiteral(":/DIN Power Supplies/"),
            pngName(tables.supplies.partNumber.at(supplies[k].row)));
    for (int r = 0; r < 3; ++r) {
        for (int p = 0; p < 6; ++p)
            images.rail[r][p] = imageIn(QStringLiteral(":/DIN Components/"),
                pngName(tables.components.partNumber.at(rails[r][p].row)));
    }
    return images;
}

QImage EnclosureModel::picture(const EnclosureTables &tables) const
{
    return composeEnclosurePicture(
        EnclosureGeometry::fromTable(tables.enclosures, enclosureRow), pictureImages(tables));
}

// An entry a position does not offer was kept out by the rule the choices apply there: the
// space left by the positions before it, or the kind of supply the enclosure takes.
QString EnclosureModel::supplyTip(const EnclosureTables &tables, int position, int row) const
{
    const double length = tables.supplies.length.at(row);
    if (supplies[position - 1].isOffered(row))
        return inches(length);
    const bool dinMount = tables.supplies.dinMount.at(row);
    if (noSupplyRail)
        return (dinMount ? Text::tr("%1, DIN-mount supplies need a supply rail")
                         : Text::tr("%1, only two desktop supplies on the shelf"))
            .arg(inches(length));
    if (!dinMount)
        return Text::tr("%1, desktop supplies only on the shelf").arg(inches(length));
    if (length == 0)
        return Text::tr("%1, only one supply on this rail kind").arg(inches(length));
    // Sums only the positions before this one, since what this position holds now would be
    // replaced. For position 3 on a rail of 12 with 4 and 5 before it, the tip shows 3 left.
    const double used
        = std::accumulate(supplyLengths.begin(), supplyLengths.begin() + position - 1, 0.0);
    return Text::tr("needs %1, %2 left on the supply rail")
        .arg(inches(length), inches(qMax(0.0, supplyRailSize - used)));
}

QString EnclosureModel::railTip(
    const EnclosureTables &tables, int rail, int position, int row) const
{
    const double length = tables.components.length.at(row);
    if (rails[rail - 1][position - 1].isOffered(row))
        return inches(length);
    const auto &lengths = railLengths[rail - 1];
    const double used = std::accumulate(lengths.begin(), lengths.begin() + position - 1, 0.0);
    // The first call fills %1 and %2 together, and the rail number then takes %3.
    return Text::tr("needs %1, %2 left on rail %3")
        .arg(inches(length), inches(railSize - used))
        .arg(rail);
}

PowerLoad::Load EnclosureModel::powerLoad(const EnclosureTables &tables) const
{
    QList<int> supplyRows, componentRows;
    for (const Position &position : supplies)
        supplyRows.append(position.row);
    for (const auto &rail : rails) {
        for (const Position &position : rail)
            componentRows.append(position.row);
    }
    return PowerLoad::enclosureLoad(tables.supplies, supplyRows, tables.components, componentRows);
}

// No value means that no notice applies; a value is the notice to show, in two lines.
std::optional<QString> EnclosureModel::noFactoryAssembly(const EnclosureTables &tables) const
{
    const QString &partNumber = tables.enclosures.partNumber.at(enclosureRow);
    const QString sizingOnly = Text::tr("Image for sizing purposes only.");
    if (partNumber == QLatin1String("ARENC LRG VER"))
        return Text::tr("Factory assembly not available for large enclosure.") + u'\n' + sizingOnly;
    if (partNumber == QLatin1String("ARENC SHELF HOR"))
        return Text::tr("Factory assembly not available for rack mount DIN shelf.") + u'\n'
            + sizingOnly;
    return std::nullopt;
}

bool EnclosureModel::Position::operator==(const Position &other) const
{
    if (row != other.row || shown != other.shown)
        return false;
    // Compares what is offered, not the stored lists: a list that was never grown equals one of 64
    // rows that are all offered.
    for (int r = 0; r < qMax(offered.size(), other.offered.size()); ++r) {
        if (isOffered(r) != other.isOffered(r))
            return false;
    }
    return true;
}

// Choices are replayed from the first position on, because each one empties those after it.
// Returns the part numbers of supplies and rail components that found no place.
QStringList EnclosureModel::restore(const EnclosureTables &tables, int enclosure,
    const std::array<int, 6> &supplyRows, const std::array<std::array<int, 6>, 3> &railRows,
    const std::array<std::array<int, 4>, 2> &doorRows)
{
    chooseEnclosure(tables, enclosure);
    QStringList leftOut;
    if (enclosure == 0) {
        // Without an enclosure the rows are set exactly where they were saved, gaps included and
        // offers unchecked.
        for (int k = 1; k <= 6; ++k)
            chooseSupply(tables, k, supplyRows[k - 1]);
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= 6; ++p)
                chooseRail(tables, r, p, railRows[r - 1][p - 1]);
        }
    } else {
        // The next free position moves on only when a row is accepted, so gaps close: rows 5, 0, 7
        // put 5 in the first position and 7 in the second. A refused row leaves its position free
        // for the one after it.
        int next = 1;
        for (const int row : supplyRows) {
            if (row == 0)
                continue;
            if (next <= 8 && supplyFrame && supplies[next - 1].shown
                && supplies[next - 1].isOffered(row))
                chooseSupply(tables, next++, row);
            else
                leftOut.append(tables.supplies.partNumber.at(row));
        }
        // The empty positions after them are chosen empty, as the file lists them.
        for (; next <= 6; ++next)
            chooseSupply(tables, next, 0);
        for (int r = 1; r <= 3; ++r) {
            next = 1;
            for (const int row : railRows[r - 1]) {
                if (row == 0)
                    continue;
                const Position *position = next <= 6 ? &rails[r - 1][next - 1] : nullptr;
                if (position && railFrames[r - 1] && position->shown && position->isOffered(row))
                    chooseRail(tables, r, next++, row);
                else
                    leftOut.append(tables.components.partNumber.at(row));
            }
            for (; next <= 6; ++next)
                chooseRail(tables, r, next, 0);
        }
    }
    // Door rows are set without asking whether they are offered, so no door part is ever reported
    // as left out.
    for (int half = 0; half < 2; ++half) {
        for (int p = 1; p <= 4; ++p)
            chooseDoor(tables, half == 0, p, doorRows[half][p - 1]);
    }
    return leftOut;
}

// Returns the standard variant first and the large one second, both empty when no enclosure is
// chosen.
std::pair<QString, QString> enclosureDocuments(const EnclosureTables &tables,
    const EnclosureModel &model, const QString &assemblyNumber, const QString &location,
    const QString &pictureFileName)
{
    QString standard, large;
    if (model.enclosure() == 0)
        return {};
    AssemblyDocument::EnclosureHeading heading;
    // The header replaces the whole text of both variants, so it has to come before the table. A
    // part number without a heading still gets its table and footer.
    if (AssemblyDocument::enclosureHeading(
            tables.enclosures.partNumber.at(model.enclosure()), assemblyNumber, heading))
        AssemblyDocument::header(standard, large, AssemblyDocument::Letterhead::fromSettings(),
            heading.title, heading.catalogLabel, heading.catalog, location, pictureFileName);
    AssemblyDocument::enclosureTableHeader(standard, large);
    for (const auto &[partNumber, description] : model.bomLines(tables))
        AssemblyDocument::enclosureTableRow(standard, large, partNumber, description);
    AssemblyDocument::footer(standard, large, model.powerLoad(tables).text());
    return { standard, large };
}
