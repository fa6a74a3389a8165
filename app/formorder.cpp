/*
 * Presents an OrderModel and the bill of materials made from it in a window whose widgets are
 * built at the first showing. The model exists from the start, and its changed signal leads to
 * showOrder(), which writes the title, the project text and the selection; until the widgets exist
 * it handles just the title. In the other direction, edits go to the model through the table's
 * delegates and the project field, and a line the user picks goes out as lineChosen(). buildForm()
 * does its work once, so addButtons() has to come before the first showing.
 */
#include "app/formorder.h"

#include "app/filedrops.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A spin box takes no digit that would leave its range and puts back a figure below it; the
// quantity's editor says why, at the editor, instead of doing so without a word.
class QuantityEditor : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

    // The base class alone decides what is accepted; this adds a tip for whole numbers outside the
    // range. If the range were 1 to 99, typing 0 or 100 would bring up the tip, while an empty
    // field or letters would not.
    QValidator::State validate(QString &text, int &pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        bool number = false;
        // Read as a 64-bit number, so that a figure too large for an int still counts as a number
        // and gets the tip.
        const qlonglong typed = locale().toLongLong(text.trimmed(), &number);
        if (state != QValidator::Acceptable && number && (typed < minimum() || typed > maximum()))
            QToolTip::showText(mapToGlobal(rect().bottomLeft()),
                FormOrder::tr("Quantity is %1 to %2").arg(minimum()).arg(maximum()),
                const_cast<QuantityEditor *>(this));
        return state;
    }
};

// The quantity is edited in a spin box that offers only what an order line may hold.
class QuantityDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the editor is made here. The inherited delegate moves the figure between model and
    // editor through the editor's user property, which is the value for a spin box and the text
    // for a line edit.
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *spin = new QuantityEditor(parent);
        spin->setObjectName(QStringLiteral("spinBoxOrderQuantity"));
        spin->setRange(Order::minQuantity, Order::maxQuantity);
        spin->setFrame(false);
        return spin;
    }
};

// A reference is typed into a field that takes no more than a reference holds.
class ReferenceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *field = new QLineEdit(parent);
        field->setObjectName(QStringLiteral("lineEditOrderReference"));
        // The limit also holds for pasted text, which is cut to fit.
        field->setMaxLength(Order::maxReferenceLength);
        field->setFrame(false);
        return field;
    }
};

// The common settings of both tables. buildForm() then overrides the selection mode for the lines
// and the stretched last column for the bill of materials.
QTableView *tableView(QWidget *parent, const char *name, QAbstractItemModel *model)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return view;
}

QLabel *heading(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

FormOrder::FormOrder(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FormOrder"));
    setWindowTitle(tr("Order"));
    resize(760, 820);
    // The window becomes its parent and deletes it, so no pointer is kept.
    new FileDrops(this, [this](const QString &path) { emit fileDropped(path); });
    // Connected before the form exists, so the title follows an order that changes while the
    // window has never been shown.
    connect(&model, &OrderModel::changed, this, &FormOrder::showOrder);
    showOrder();
}

// Both show() and hide() arrive here. The form is built before the base class makes the window
// visible, so it first appears complete.
void FormOrder::setVisible(bool visible)
{
    if (visible)
        buildForm();
    QWidget::setVisible(visible);
}

void FormOrder::buildForm()
{
    // linesView also serves as the mark that the form is built; the methods that can run earlier
    // test it.
    if (linesView)
        return;
    // project and showing are made before linesView, because showOrder() tests linesView alone and
    // then uses all three.
    project = new QLineEdit(model.project(), this);
    project->setObjectName(QStringLiteral("lineEditOrderProject"));
    showing = new QLabel(this);
    showing->setObjectName(QStringLiteral("labelOrderShowing"));
    linesView = tableView(this, "tableViewOrderLines", &model);
    // Several lines can be selected to be removed at once.
    linesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    linesView->setItemDelegateForColumn(
        OrderModel::QuantityColumn, new QuantityDelegate(linesView));
    linesView->setItemDelegateForColumn(
        OrderModel::ReferenceColumn, new ReferenceDelegate(linesView));
    linesView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    linesView->setColumnWidth(OrderModel::QuantityColumn, 70);
    linesView->setColumnWidth(OrderModel::ReferenceColumn, 90);
    linesView->setColumnWidth(OrderModel::CatalogColumn, 240);
    linesView->setColumnWidth(OrderModel::DescriptionColumn, 230);
    linesView->addActions(lineActions);
    bomView = tableView(this, "tableViewOrderBom", &bomModel);
    bomView->setColumnWidth(OrderBomModel::PartColumn, 210);
    bomView->setColumnWidth(OrderBomModel::QuantityColumn, 70);
    // Wide enough for a few lines named by their references.
    bomView->setColumnWidth(OrderBomModel::LinesColumn, 150);
    // The description takes what the window has to spare.
    bomView->horizontalHeader()->setStretchLastSection(false);
    bomView->horizontalHeader()->setSectionResizeMode(
        OrderBomModel::DescriptionColumn, QHeaderView::Stretch);

    // With a default action, a button takes its text and enabled state from the action and
    // triggers it when clicked, so nothing here has to keep the two in step.
    auto buttons = [this](const char *name, const QList<QAction *> &actions) {
        auto *row = new QWidget(this);
        row->setObjectName(QLatin1String(name));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QAction *action : actions) {
            auto *button = new QToolButton(row);
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            layout->addWidget(button);
        }
        layout->addStretch();
        return row;
    };

    auto *projectRow = new QHBoxLayout;
    auto *projectLabel = new QLabel(tr("Pro&ject:"), this);
    projectLabel->setBuddy(project);
    projectRow->addWidget(projectLabel);
    project->setAccessibleName(tr("Order project"));
    linesView->setAccessibleName(tr("Order lines"));
    bomView->setAccessibleName(tr("Bill of materials of the order"));
    projectRow->addWidget(project);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttons("orderFileButtons", fileActions));
    layout->addLayout(projectRow);
    auto *linesRow = new QHBoxLayout;
    linesRow->addWidget(heading(this, tr("Lines")));
    linesRow->addStretch();
    linesRow->addWidget(showing);
    layout->addLayout(linesRow);
    // Both tables have stretch factor 1, so they share the spare height equally.
    layout->addWidget(linesView, 1);
    layout->addWidget(buttons("orderLineButtons", lineActions));
    layout->addWidget(heading(this, tr("Bill of Materials of the Order")));
    layout->addWidget(bomView, 1);
    layout->addWidget(buttons("orderButtons", orderActions));
    buildPicturesAndWarnings(layout);

    // textEdited comes from the user's typing and not from setText(), so the text that showOrder()
    // writes is not sent back to the model.
    connect(project, &QLineEdit::textEdited, this,
        [this](const QString &text) { model.setProject(text); });
    // A view gets its selection model in setModel(); giving the view another model later would
    // leave these connections on the old one.
    connect(linesView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &FormOrder::orderChanged);
    connect(linesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            emit orderChanged();
            // A row that became current because select() moved the highlight or because the model
            // is changing its lines is no choice of the user's, and neither is the loss of the
            // current cell. orderChanged() goes out in each case.
            if (!selecting && !model.isChanging() && current.isValid())
                emit lineChosen(current.row());
        });
    showOrder();
    // Activating the line that is already current changes no row, so currentRowChanged stays
    // silent; this connection lets the user choose that line again.
    connect(linesView, &QAbstractItemView::activated, this,
        [this](const QModelIndex &index) { emit lineChosen(index.row()); });
}

int FormOrder::currentRow() const
{
    if (!linesView)
        return -1;
    const QModelIndex current = linesView->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QList<int> FormOrder::selectedRows() const
{
    QList<int> rows;
    if (!linesView)
        return rows;
    for (const QModelIndex &index : linesView->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model gives the rows in the order they were selected in, not in table order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The actions are stored here for buildForm(), which makes the buttons from them.
void FormOrder::addButtons(const QList<QAction *> &forFile, const QList<QAction *> &forLines,
    const QList<QAction *> &forOrder)
{
    fileActions = forFile;
    lineActions = forLines;
    orderActions = forOrder;
    // The shortcuts also work while this window is the active one.
    addActions(forFile);
    addActions(forLines);
    addActions(forOrder);
}

void FormOrder::showOrder()
{
    const QString file = model.fileName();
    // Without a file the title is the window's own, as the main window's is.
    setWindowTitle(
        file.isEmpty() ? tr("Order") : tr("%1[*] - Order").arg(QFileInfo(file).fileName()));
    // Qt puts the mark where the title has [*], so the title is set first. Without a file the
    // title has no such place, and the window is not marked as modified.
    setWindowModified(!file.isEmpty() && model.isModified());
    if (!linesView) {
        emit orderChanged();
        return;
    }
    const int shown = model.shownRow();
    showing->setText(shown < 0 ? tr("No line on show") : tr("Showing line %1").arg(shown + 1));
    // setText() moves the cursor to the end, which would disturb typing whenever the model reports
    // the user's own edit back.
    if (project->text() != model.project())
        project->setText(model.project());
    // The highlight never points at a line the configurator does not show: after a change of
    // the lines the selection is the line on show, or nothing.
    if (currentRow() != shown)
        select(shown);
    emit orderChanged();
}

void FormOrder::select(int row)
{
    // Moving the current cell below emits currentRowChanged; the flag keeps that from being sent
    // as lineChosen(). The guard restores it on both ways out.
    QScopedValueRollback guard(selecting, true);
    if (row < 0 || row >= model.rowCount()) {
        // clear() drops the current cell as well as the selection, so currentRow() gives -1
        // afterwards and agrees with "no line on show".
        linesView->selectionModel()->clear();
        return;
    }
    linesView->selectionModel()->setCurrentIndex(model.index(row, OrderModel::CatalogColumn),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    linesView->scrollTo(model.index(row, 0));
}

void FormOrder::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation, so isActiveWindow()
    // has to tell which.
    if (event->type() == QEvent::ActivationChange)
        emit activeChanged(isActiveWindow());
}

void FormOrder::showPictures(const ConfigurationTables &tables)
{
    // A later call replaces the previous thumbnails. The function given to the model reaches them
    // through the member, so it uses the ones made last.
    thumbnails.emplace(tables);
    model.setThumbnails([this](const Order::Line &line) { return thumbnails->of(line); });
}

void FormOrder::buildPicturesAndWarnings(QVBoxLayout *layout)
{
    model.setAttentionIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    // The picture comes first, where the eye starts.
    QHeaderView *columns = linesView->horizontalHeader();
    // moveSection() takes visual positions. PictureColumn can stand for one because no column has
    // been moved yet. Only the display order changes; the model's column numbers stay valid.
    columns->moveSection(OrderModel::PictureColumn, 0);
    linesView->setColumnWidth(OrderModel::PictureColumn, Order::LineThumbnails::maxWidth + 8);
    linesView->setIconSize(QSize(Order::LineThumbnails::maxWidth, Order::LineThumbnails::height));
    // tableView() fixed the row heights, so this height applies to rows added later too.
    linesView->verticalHeader()->setDefaultSectionSize(Order::LineThumbnails::height + 6);
    attention = new QLabel(this);
    attention->setObjectName(QStringLiteral("labelOrderAttention"));
    layout->addWidget(attention);
    connect(&model, &OrderModel::bomChanged, this, &FormOrder::showAttentionCount);
    // Called once by hand, since the model may have counted lines before this label existed.
    showAttentionCount();
}

void FormOrder::showAttentionCount()
{
    const int count = model.attentionCount();
    attention->setText(
        count == 1 ? tr("1 line needs attention") : tr("%1 lines need attention").arg(count));
    // At a count of 0 the label is hidden, so its "0 lines" text is not seen.
    attention->setVisible(count > 0);
}
