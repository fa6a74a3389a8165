/*
 * Holds the order as an editable table with undo, and beside it a table of its consolidated parts.
 * The public edits check their input and push a step; the stack runs the step at once, and it is
 * the step that calls the private functions which change the data and notify the views. Lines and
 * their ids sit in two parallel lists that have to change together, and the line on show is
 * remembered by id, so it is found again wherever it moves. A change of lines ends in
 * `linesChanged`, which totals the parts anew; a change of project text needs only `tellChanged`.
 */
#include "order/ordermodel.h"

#include <QCoreApplication>
#include <QFont>
#include <QScopedValueRollback>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The translation context of the whole file: the undo steps and the parts table look their texts
// up under `OrderModel` too.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OrderModel)
};

// How many undo steps the order keeps, as the configuration does.
constexpr int undoSteps = 200;

// Edits of the project text in a row are one step.
constexpr int projectStepId = 1;

} // namespace

// A step of the order: what it does and what undoes it. The stack runs `redo` when it is
// pushed, so the change is made there.
class OrderStep : public QUndoCommand
{
public:
    // Both functions run again long after the call that made them has returned, so they have to
    // hold copies of what they need, never references to locals.
    OrderStep(const QString &name, std::function<void()> redo, std::function<void()> undo)
        : QUndoCommand(name)
        , doStep(std::move(redo))
        , undoStep(std::move(undo))
    {
    }

    void redo() override { doStep(); }
    void undo() override { undoStep(); }

private:
    std::function<void()> doStep, undoStep;
};

namespace {

// A class of its own because it merges, which `OrderStep` does not.
class ProjectStep : public QUndoCommand
{
public:
    ProjectStep(std::function<void(const QString &)> show, QString before, QString after)
        : QUndoCommand(Text::tr("Edit Project"))
        , show(std::move(show))
        , before(std::move(before))
        , after(std::move(after))
    {
    }

    // The stack merges a new step into the last one only when both have the same id and it is not
    // -1. `OrderStep` keeps the default of -1, so a line edit between two project edits keeps them
    // apart.
    int id() const override { return projectStepId; }
    bool mergeWith(const QUndoCommand *other) override
    {
        // The cast relies on no other step using this id. The new step has already run when it is
        // merged, so only the end text is taken over: typing "A" and then "AB" into an empty
        // project leaves one step from empty to "AB".
        after = static_cast<const ProjectStep *>(other)->after;
        // Typed and taken back again: no step at all.
        setObsolete(after == before);
        return true;
    }
    void redo() override { show(after); }
    void undo() override { show(before); }

private:
    std::function<void(const QString &)> show;
    QString before, after;
};

} // namespace

OrderModel::OrderModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // QUndoStack takes a limit only while it is empty, so it is set before any step can be pushed.
    stack.setUndoLimit(undoSteps);
}

// Wraps both functions so that `changing` is true while the step runs, now and at each later undo
// or redo, and gets its former value back afterwards. Project edits are pushed without this
// wrapper.
void OrderModel::push(const QString &name, std::function<void()> redo, std::function<void()> undo)
{
    auto changingWhile = [this](std::function<void()> change) {
        return [this, change = std::move(change)] {
            const QScopedValueRollback guard(changing, true);
            change();
        };
    };
    stack.push(new OrderStep(name, changingWhile(std::move(redo)), changingWhile(std::move(undo))));
}

void OrderModel::setProject(const QString &project)
{
    if (project == projectText)
        return;
    stack.push(
        new ProjectStep([this](const QString &text) { showProject(text); }, projectText, project));
}

void OrderModel::showProject(const QString &project)
{
    projectText = project;
    tellChanged();
}

void OrderModel::append(const QList<Order::Line> &lines, const QString &proposedProject)
{
    if (lines.isEmpty())
        return;
    const int row = int(orderLines.size());
    QList<quint64> ids;
    // The ids are given out once, outside the step. A redo after an undo then brings the lines
    // back under the same ids, and the line on show is found again.
    for (qsizetype n = 0; n < lines.size(); ++n)
        ids.append(nextId++);
    const QString projectBefore = projectText;
    // The proposal fills in only a project that is still empty; undo takes it out again together
    // with the lines.
    const QString projectAfter = projectText.isEmpty() ? proposedProject : projectText;
    const QString name = lines.size() == 1 ? Text::tr("Add Line %1").arg(row + 1)
                                           : Text::tr("Add %1 Lines").arg(lines.size());
    push(
        name,
        [=, this] {
            // Set before the lines go in, because `insertLines` already tells listeners of the
            // change.
            projectText = projectAfter;
            insertLines(row, lines, ids);
        },
        [=, this] {
            projectText = projectBefore;
            // From the last line up, so the rows still to be removed keep their numbers: two lines
            // added at row 3 are removed as 4, then 3.
            for (int r = int(row + lines.size()) - 1; r >= row; --r)
                removeLine(r);
            linesChanged();
        });
}

void OrderModel::replace(int row, const Order::Line &line)
{
    if (row < 0 || row >= orderLines.size())
        return;
    Order::Line changed = line;
    const Order::Line &before = orderLines.at(row);
    // Quantity, reference and note belong to the place in the order and not to the configuration,
    // so they survive the update.
    changed.quantity = before.quantity;
    changed.reference = before.reference;
    changed.note = before.note;
    setLineField(row, changed, Text::tr("Update Line %1").arg(row + 1));
}

void OrderModel::remove(const QList<int> &rows)
{
    QList<int> sorted;
    for (int row : rows) {
        // A selection may name a row once for each of its cells; a row counted twice would remove
        // its neighbour as well.
        if (row >= 0 && row < orderLines.size() && !sorted.contains(row))
            sorted.append(row);
    }
    if (sorted.isEmpty())
        return;
    std::sort(sorted.begin(), sorted.end());
    QList<Order::Line> lines;
    QList<quint64> ids;
    for (int row : sorted) {
        lines.append(orderLines.at(row));
        ids.append(lineIds.at(row));
    }
    push(
        sorted.size() == 1 ? Text::tr("Remove Line %1").arg(sorted.first() + 1)
                           : Text::tr("Remove %1 Lines").arg(sorted.size()),
        [=, this] {
            // Starts at the highest row, so the lower numbers stay valid: rows 1 and 3 go as 3,
            // then 1. The totals are made once, after the last.
            for (qsizetype k = sorted.size() - 1; k >= 0; --k)
                removeLine(sorted.at(k));
            linesChanged();
        },
        [=, this] {
            // In ascending order each line lands where it was.
            for (qsizetype k = 0; k < sorted.size(); ++k)
                insertLines(sorted.at(k), { lines.at(k) }, { ids.at(k) });
        });
}

// A move beyond either end is refused without leaving an undo step. Undo is the same move with its
// ends exchanged.
bool OrderModel::move(int row, int step)
{
    const int to = row + step;
    if (row < 0 || row >= orderLines.size() || to < 0 || to >= orderLines.size() || step == 0)
        return false;
    const QString name = step < 0 ? Text::tr("Move Line %1 Up").arg(row + 1)
                                  : Text::tr("Move Line %1 Down").arg(row + 1);
    push(
        name, [=, this] { moveLine(row, to); }, [=, this] { moveLine(to, row); });
    return true;
}

bool OrderModel::setQuantity(int row, int quantity)
{
    if (row < 0 || row >= orderLines.size() || !Order::isQuantity(quantity))
        return false;
    Order::Line changed = orderLines.at(row);
    changed.quantity = quantity;
    return setLineField(row, changed, Text::tr("Change Quantity of Line %1").arg(row + 1));
}

bool OrderModel::setReference(int row, const QString &reference)
{
    if (row < 0 || row >= orderLines.size() || !Order::isReference(reference))
        return false;
    Order::Line changed = orderLines.at(row);
    changed.reference = reference;
    return setLineField(row, changed, Text::tr("Edit Reference of Line %1").arg(row + 1));
}

bool OrderModel::setNote(int row, const QString &note)
{
    if (row < 0 || row >= orderLines.size() || !Order::isNote(note))
        return false;
    Order::Line changed = orderLines.at(row);
    changed.note = note;
    return setLineField(row, changed, Text::tr("Edit Note of Line %1").arg(row + 1));
}

// Takes a valid row, which the callers check. It answers true for an unchanged line too, since the
// value asked for is in place, but leaves no step. The step holds the whole line before and after;
// its row number stays right because the stack undoes later steps first.
bool OrderModel::setLineField(int row, const Order::Line &changed, const QString &stepName)
{
    const Order::Line before = orderLines.at(row);
    if (changed == before)
        return true;
    push(
        stepName, [=, this] { setLine(row, changed); }, [=, this] { setLine(row, before); });
    return true;
}

void OrderModel::reset(const QString &project, const QList<Order::Line> &lines,
    const QString &fileName, const QString &stepName)
{
    // The order it already is, saved as it is: no step.
    if (project == projectText && lines == orderLines && fileName == file && !isModified())
        return;
    // The new order is its own saved state, so it counts as unmodified at first. Its lines get
    // fresh ids, so a line of the old order that was on show is no longer found, until undo brings
    // the old ids back.
    State state { project, lines, {}, fileName, project, lines };
    for (qsizetype n = 0; n < lines.size(); ++n)
        state.ids.append(nextId++);
    // Doing and undoing both trade the order for the one the step holds, so that undo and redo
    // each bring back the file and saved state the order had when it was left.
    auto swap = [this, held = std::make_shared<State>(std::move(state))] { swapState(*held); };
    // Both copies of `swap` point to one shared state. If each had its own, undo would not find
    // the order that redo had put away.
    push(stepName, swap, swap);
}

void OrderModel::swapState(State &state)
{
    // The number of rows may change, so the exchange stands between the two reset calls; the
    // totals follow once the views can read the new rows.
    beginResetModel();
    std::swap(projectText, state.project);
    std::swap(orderLines, state.lines);
    std::swap(lineIds, state.ids);
    std::swap(file, state.file);
    std::swap(savedProject, state.savedProject);
    std::swap(savedLines, state.savedLines);
    endResetModel();
    linesChanged();
}

void OrderModel::insertLines(int row, const QList<Order::Line> &lines, const QList<quint64> &ids)
{
    // Qt takes the last new row inclusively: 3 lines at row 2 are announced as 2 to 4.
    beginInsertRows({}, row, int(row + lines.size() - 1));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        orderLines.insert(row + n, lines.at(n));
        lineIds.insert(row + n, ids.at(n));
    }
    endInsertRows();
    linesChanged();
}

// Leaves the totals and signals to its callers, which call `linesChanged` once after the last of
// several rows.
void OrderModel::removeLine(int row)
{
    beginRemoveRows({}, row, row);
    orderLines.removeAt(row);
    lineIds.removeAt(row);
    endRemoveRows();
}

void OrderModel::moveLine(int from, int to)
{
    // Qt names the row before which the moved row lands, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // The list takes the final place of the line, unlike the call above: moving row 1 to 2 passes
    // 3 to Qt and 2 here, while moving 2 to 1 passes 1 to both.
    orderLines.move(from, to);
    lineIds.move(from, to);
    endMoveRows();
    linesChanged();
}

// The id stays, so an updated line that was on show remains the one on show.
void OrderModel::setLine(int row, const Order::Line &line)
{
    orderLines[row] = line;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    linesChanged();
}

// An id of 0 stands for no line. A shown line that was removed gives -1 as well, but its id is
// kept, so undoing the removal shows it again.
int OrderModel::shownRow() const
{
    return shownId == 0 ? -1 : int(lineIds.indexOf(shownId));
}

void OrderModel::setShownRow(int row)
{
    shownId = row >= 0 && row < lineIds.size() ? lineIds.at(row) : 0;
    tellChanged();
}

// Compares the contents instead of counting steps, so an order edited back to what was saved is
// unmodified again.
bool OrderModel::isModified() const
{
    return projectText != savedProject || orderLines != savedLines;
}

// Saving is no undo step and leaves the stack alone: undoing past it is possible and makes the
// order modified.
void OrderModel::setSaved(const QString &fileName)
{
    file = fileName;
    savedProject = projectText;
    savedLines = orderLines;
    tellChanged();
}

void OrderModel::linesChanged()
{
    // The totals have to be new before the signal, because the parts table is read anew in answer
    // to it.
    totals = Order::consolidate(orderLines);
    emit bomChanged();
    tellChanged();
}

void OrderModel::tellChanged()
{
    // The line on show is drawn bold: its old and new rows are drawn again.
    const int shown = shownRow();
    // The row can change without a new line being chosen: a line inserted above moves the shown
    // one from row 2 to 3, and both rows are drawn again.
    if (shown != lastShownRow) {
        for (int row : { lastShownRow, shown }) {
            // The old row may be -1 or, after a removal, lie past the end.
            if (row >= 0 && row < orderLines.size()) {
                emit dataChanged(index(row, 0), index(row, ColumnCount - 1), { Qt::FontRole });
                emit headerDataChanged(Qt::Vertical, row, row);
            }
        }
        lastShownRow = shown;
    }
    emit changed();
}

int OrderModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(orderLines.size());
}

int OrderModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrderModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= orderLines.size())
        return {};
    const Order::Line &line = orderLines.at(index.row());
    if (role == Qt::TextAlignmentRole && index.column() == QuantityColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::FontRole && index.row() == shownRow()) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    // A long note reads whole in its tooltip.
    if (role == Qt::ToolTipRole && index.column() == NoteColumn && !line.note.isEmpty())
        return line.note;
    // Reached for the note column only when the note is empty, so a note goes before the reasons
    // for attention.
    if (role == Qt::ToolTipRole && !line.attention.isEmpty())
        return line.attention.join(u'\n');
    // The function is called at each request of the view, so any caching is up to it. Without one
    // the column stays empty, as it has no text below either.
    if (role == Qt::DecorationRole && index.column() == PictureColumn && thumbnails)
        return thumbnails(line);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case QuantityColumn:
        return line.quantity;
    case ReferenceColumn:
        return line.reference;
    case CatalogColumn:
        return line.catalog;
    case DescriptionColumn:
        return line.description;
    case NoteColumn:
        return line.note;
    }
    return {};
}

QVariant OrderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only lines that need attention get an icon and a tooltip here; their other roles go on to
    // the code below.
    if (orientation == Qt::Vertical && section >= 0 && section < orderLines.size()
        && !orderLines.at(section).attention.isEmpty()) {
        if (role == Qt::DecorationRole)
            return attentionIcon;
        if (role == Qt::ToolTipRole)
            return orderLines.at(section).attention.join(u'\n');
    }
    if (orientation == Qt::Vertical && role == Qt::FontRole && section == shownRow()) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case QuantityColumn:
        return Text::tr("Quantity");
    case ReferenceColumn:
        return Text::tr("Reference");
    case CatalogColumn:
        return Text::tr("Catalog Number");
    case DescriptionColumn:
        return Text::tr("Description");
    case NoteColumn:
        return Text::tr("Note");
    case PictureColumn:
        return Text::tr("Picture");
    }
    return {};
}

void OrderModel::setThumbnails(std::function<QImage(const Order::Line &)> made)
{
    thumbnails = std::move(made);
}

// Counts lines, not reasons: a line with three reasons adds one.
int OrderModel::attentionCount() const
{
    return int(std::count_if(orderLines.begin(), orderLines.end(),
        [](const Order::Line &line) { return !line.attention.isEmpty(); }));
}

Qt::ItemFlags OrderModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // These are the columns `setData` accepts, and the two have to stay in step. The others are
    // derived from the configuration, so typing there would have nothing to change.
    if (index.isValid()
        && (index.column() == QuantityColumn || index.column() == ReferenceColumn
            || index.column() == NoteColumn))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool OrderModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    switch (index.column()) {
    case QuantityColumn: {
        bool isNumber = false;
        // Read as a double so that a fraction or a number beyond the int range reaches the check
        // as it was entered; it is made an int only after it has passed.
        const double quantity = value.toDouble(&isNumber);
        return isNumber && Order::isQuantity(quantity) && setQuantity(index.row(), int(quantity));
    }
    case ReferenceColumn:
        // Blanks alone count as an empty text. The answer of the setter goes back to the view,
        // false meaning the text was refused.
        return setReference(index.row(), value.toString().trimmed());
    case NoteColumn:
        return setNote(index.row(), value.toString().trimmed());
    }
    return false;
}

// Keeps no parts of its own: each request reads the order's list, so `order` has to outlive this
// model. One edited line can add, drop or change several parts, so the whole table is reset
// instead of naming rows.
OrderBomModel::OrderBomModel(const OrderModel *order, QObject *parent)
    : QAbstractTableModel(parent)
    , order(order)
{
    connect(order, &OrderModel::bomChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int OrderBomModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(order->bom().size());
}

int OrderBomModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrderBomModel::data(const QModelIndex &index, int role) const
{
    // The bound is taken from the list as it is now, so an index from before a shorter list gives
    // nothing.
    if (!index.isValid() || index.row() >= order->bom().size())
        return {};
    const Order::TotalPart &part = order->bom().at(index.row());
    if (role == Qt::TextAlignmentRole && index.column() == QuantityColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case PartColumn:
        return part.partNumber;
    case QuantityColumn:
        return part.quantity;
    case DescriptionColumn:
        return part.description;
    case LinesColumn:
        return Order::lineNumbers(part);
    }
    return {};
}

QVariant OrderBomModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The rows carry no header text of their own; the order lines that a part comes from stand in
    // the last column.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case PartColumn:
        return Text::tr("Part Number");
    case QuantityColumn:
        return Text::tr("Quantity");
    case DescriptionColumn:
        return Text::tr("Description");
    case LinesColumn:
        return Text::tr("Lines");
    }
    return {};
}
