#pragma once

#include "catalog/catalogtables.h"
#include "enclosure/enclosurepicture.h"
#include "enclosure/powerload.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

// The four catalogs the enclosure page chooses from.
struct EnclosureTables
{
    const DinEnclosureTable &enclosures;
    const DinPowerSupplyTable &supplies;
    const DinComponentTable &components;
    const DoorComponentTable &doors;
};

// The enclosure page as data: the chosen enclosure and, for every supply, rail and door
// position, the chosen row, whether the position is shown and which rows it offers. The
// choose functions are the user's choices and carry the cascade rules; what they leave is
// stored, not derived again, so a page restored position by position (from a file, with gaps)
// keeps what the choices left on the way.
class EnclosureModel
{
public:
    struct Position
    {
        int row = 0;
        bool shown = true;
        QList<bool> offered; // by row; rows past its end are offered

        bool isOffered(int r) const { return r >= offered.size() || offered.at(r); }
        bool operator==(const Position &other) const;
    };

    void chooseEnclosure(const EnclosureTables &tables, int index);
    void chooseSupply(const EnclosureTables &tables, int position, int row);
    void chooseRail(const EnclosureTables &tables, int rail, int position, int row);
    void chooseDoor(const EnclosureTables &tables, bool top, int position, int row);
    // Clear All: no enclosure, the first supply and every rail position empty, the frames
    // hidden; the other supply and the door positions keep what they hold.
    void clear();

    int enclosure() const { return enclosureRow; }
    const Position &supply(int position) const { return supplies[position - 1]; }
    const Position &rail(int rail, int position) const { return rails[rail - 1][position - 1]; }
    const Position &door(bool top, int position) const { return doors[top ? 0 : 1][position - 1]; }
    bool supplyFrameShown() const { return supplyFrame; }
    bool railFrameShown(int rail) const { return railFrames[rail - 1]; }
    bool doorFrameShown(bool top) const { return doorFrames[top ? 0 : 1]; }
    bool supplySpaceShown() const { return supplySpace; }
    // The space-left fields ("12.5\""), empty until the enclosure first sets them; worked out
    // when asked, so that decoding without a window formats no text.
    QString supplySpaceText() const;
    QString railSpaceText(int rail) const;

    // The chosen parts (part number, description) in bill-of-materials order: the enclosure,
    // door top 1 to 4, door bottom 1 to 4, supplies 1 to 8, rails 1 to 3 with positions 1 to 6;
    // empty positions left out. Nothing without enclosure.
    QList<std::pair<QString, QString>> bomLines(const EnclosureTables &tables) const;
    // The assembly number as the catalog field shows it ("ARSA" and its blanks included).
    QString assemblyNumber(const EnclosureTables &tables) const;
    // The picture's part images and the enclosure's geometry.
    EnclosureImages pictureImages(const EnclosureTables &tables) const;
    QImage picture(const EnclosureTables &tables) const;
    // The tooltip of entry `row` (1 or more) of a supply or rail position: the part's length
    // ("6.25 in") and, when the position does not offer it, the rule that keeps it out
    // ("needs 6.25 in, 3.5 in left on rail 2").
    QString supplyTip(const EnclosureTables &tables, int position, int row) const;
    QString railTip(const EnclosureTables &tables, int rail, int position, int row) const;
    // What the chosen components draw against what the chosen supplies deliver.
    PowerLoad::Load powerLoad(const EnclosureTables &tables) const;
    // Why the chosen enclosure is not assembled at the factory; nothing when it is.
    std::optional<QString> noFactoryAssembly(const EnclosureTables &tables) const;

    bool operator==(const EnclosureModel &) const = default;

    // Restores the page as a user would choose it: the enclosure; the supplies, then each rail's
    // components, in order, each in the next position of its rail if that position is shown
    // and offers it (so a file cannot place what does not fit, and leaves no gaps); the doors
    // top then bottom, position by position. Returns the part numbers left out. Without an
    // enclosure nothing is on show and the rows are kept as given (Clear All leaves some).
    QStringList restore(const EnclosureTables &tables, int enclosure,
        const std::array<int, 6> &supplies, const std::array<std::array<int, 6>, 3> &rails,
        const std::array<std::array<int, 4>, 2> &doors);

private:
    void showSupplySpace();
    void showRailSpace(int rail);
    static void offer(Position &position, int row, bool offered);
    static void setOffered(Position &position, int row, bool offered);
    static void offerDoorTypes(
        Position &position, const DoorComponentTable &doors, const QStringList &types);

    int enclosureRow = 0;
    std::array<Position, 8> supplies;
    std::array<std::array<Position, 6>, 3> rails;
    std::array<std::array<Position, 4>, 2> doors; // [0] top, [1] bottom
    bool supplyFrame = false;
    std::array<bool, 3> railFrames {};
    std::array<bool, 2> doorFrames {};
    bool supplySpace = true;
    bool noSupplyRail = false;
    double supplyRailSize = 0;
    std::array<double, 8> supplyLengths {};
    double supplySpaceLeft = 0;
    double railSize = 0;
    std::array<std::array<double, 6>, 3> railLengths {};
    std::array<double, 3> railSpaceLeft {};
    bool supplySpaceSet = false;
    std::array<bool, 3> railSpaceSet {};
};

// Both variants of the enclosure page's document (standard, large); empty without enclosure. An
// enclosure without document heading gets the table alone.
std::pair<QString, QString> enclosureDocuments(const EnclosureTables &tables,
    const EnclosureModel &model, const QString &assemblyNumber, const QString &location,
    const QString &pictureFileName);
