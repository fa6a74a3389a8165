#include "app/formorder.h"

#include <QAction>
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

namespace {

// A spin box takes no digit that would leave its range and puts back a figure below it; the
// quantity's editor says why, at the editor, instead of doing so without a word.
class QuantityEditor : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

    QValidator::State validate(QString &text, int &pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        bool number = false;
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
    connect(&model, &OrderModel::bomChanged, this, &FormOrder::orderChanged);
}

void FormOrder::setVisible(bool visible)
{
    if (visible)
        buildForm();
    QWidget::setVisible(visible);
}

void FormOrder::buildForm()
{
    if (linesView)
        return;
    project = new QLineEdit(model.project(), this);
    project->setObjectName(QStringLiteral("lineEditOrderProject"));
    linesView = tableView(this, "tableViewOrderLines", &model);
    linesView->setItemDelegateForColumn(
        OrderModel::QuantityColumn, new QuantityDelegate(linesView));
    linesView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    linesView->setColumnWidth(OrderModel::QuantityColumn, 70);
    linesView->setColumnWidth(OrderModel::CatalogColumn, 300);
    bomView = tableView(this, "tableViewOrderBom", &bomModel);
    bomView->setColumnWidth(OrderBomModel::PartColumn, 210);
    bomView->setColumnWidth(OrderBomModel::QuantityColumn, 70);
    bomView->setColumnWidth(OrderBomModel::LinesColumn, 70);
    // The description takes what the window has to spare.
    bomView->horizontalHeader()->setStretchLastSection(false);
    bomView->horizontalHeader()->setSectionResizeMode(
        OrderBomModel::DescriptionColumn, QHeaderView::Stretch);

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
    projectRow->addWidget(new QLabel(tr("Project:"), this));
    projectRow->addWidget(project);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(projectRow);
    layout->addWidget(heading(this, tr("Lines")));
    layout->addWidget(linesView, 1);
    layout->addWidget(buttons("orderLineButtons", lineActions));
    layout->addWidget(heading(this, tr("Bill of Materials of the Order")));
    layout->addWidget(bomView, 1);
    layout->addWidget(buttons("orderButtons", orderActions));
    buildPicturesAndWarnings(layout);

    connect(project, &QLineEdit::textEdited, this,
        [this](const QString &text) { model.setProject(text); });
    connect(linesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) {
            emit orderChanged();
            if (!selecting && current.isValid())
                emit lineChosen(current.row());
        });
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

void FormOrder::addButtons(const QList<QAction *> &forLines, const QList<QAction *> &forOrder)
{
    lineActions = forLines;
    orderActions = forOrder;
    // The shortcuts also work while this window is the active one.
    addActions(forLines);
    addActions(forOrder);
}

void FormOrder::select(int row)
{
    buildForm();
    QScopedValueRollback guard(selecting, true);
    if (row < 0 || row >= model.rowCount()) {
        linesView->selectionModel()->clear();
        return;
    }
    linesView->selectionModel()->setCurrentIndex(model.index(row, OrderModel::QuantityColumn),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    linesView->scrollTo(model.index(row, 0));
}

void FormOrder::appendLines(const QList<Order::Line> &lines)
{
    QScopedValueRollback guard(selecting, true);
    model.append(lines);
    select(model.rowCount() - 1);
}

void FormOrder::replaceLine(int row, const Order::Line &line)
{
    QScopedValueRollback guard(selecting, true);
    model.replace(row, line);
    select(row);
}

void FormOrder::removeLine(int row)
{
    QScopedValueRollback guard(selecting, true);
    model.remove(row);
    select(qMin(row, model.rowCount() - 1));
}

void FormOrder::moveLine(int row, int step)
{
    QScopedValueRollback guard(selecting, true);
    if (model.move(row, step))
        select(row + step);
}

void FormOrder::resetOrder(const QString &projectText, const QList<Order::Line> &lines)
{
    QScopedValueRollback guard(selecting, true);
    model.reset(projectText, lines);
    buildForm();
    project->setText(projectText);
    select(lines.isEmpty() ? -1 : 0);
}

void FormOrder::showPictures(const ConfigurationTables &tables)
{
    thumbnails.emplace(tables);
    model.setThumbnails([this](const Order::Line &line) { return thumbnails->of(line); });
}

void FormOrder::buildPicturesAndWarnings(QVBoxLayout *layout)
{
    model.setAttentionIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    // The picture comes first, where the eye starts; the description keeps the spare width.
    QHeaderView *columns = linesView->horizontalHeader();
    columns->moveSection(OrderModel::PictureColumn, 0);
    linesView->setColumnWidth(OrderModel::PictureColumn, Order::LineThumbnails::maxWidth + 8);
    linesView->setColumnWidth(OrderModel::CatalogColumn, 230);
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(OrderModel::DescriptionColumn, QHeaderView::Stretch);
    linesView->setIconSize(QSize(Order::LineThumbnails::maxWidth, Order::LineThumbnails::height));
    linesView->verticalHeader()->setDefaultSectionSize(Order::LineThumbnails::height + 6);
    attention = new QLabel(this);
    attention->setObjectName(QStringLiteral("labelOrderAttention"));
    layout->addWidget(attention);
    connect(&model, &OrderModel::bomChanged, this, &FormOrder::showAttentionCount);
    showAttentionCount();
}

void FormOrder::showAttentionCount()
{
    const int count = model.attentionCount();
    attention->setText(
        count == 1 ? tr("1 line needs attention") : tr("%1 lines need attention").arg(count));
    attention->setVisible(count > 0);
}

void FormOrder::proposeProject(const QString &projectText)
{
    if (!model.project().isEmpty())
        return;
    model.setProject(projectText);
    buildForm();
    project->setText(projectText);
}
