#include "order/ordermodel.h"

#include <algorithm>

void OrderModel::append(const QList<Order::Line> &lines)
{
    if (lines.isEmpty())
        return;
    beginInsertRows({}, int(orderLines.size()), int(orderLines.size() + lines.size() - 1));
    orderLines += lines;
    endInsertRows();
    rebuildBom();
}

void OrderModel::replace(int row, const Order::Line &line)
{
    if (row < 0 || row >= orderLines.size())
        return;
    const int quantity = orderLines.at(row).quantity;
    orderLines[row] = line;
    orderLines[row].quantity = quantity;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    rebuildBom();
}

void OrderModel::remove(int row)
{
    if (row < 0 || row >= orderLines.size())
        return;
    beginRemoveRows({}, row, row);
    orderLines.removeAt(row);
    endRemoveRows();
    rebuildBom();
}

bool OrderModel::move(int row, int step)
{
    const int to = row + step;
    if (row < 0 || row >= orderLines.size() || to < 0 || to >= orderLines.size() || step == 0)
        return false;
    // Qt names the row before which the moved row lands, counted before the move.
    beginMoveRows({}, row, row, {}, step > 0 ? to + 1 : to);
    orderLines.move(row, to);
    endMoveRows();
    rebuildBom();
    return true;
}

bool OrderModel::setQuantity(int row, int quantity)
{
    if (row < 0 || row >= orderLines.size() || !Order::isQuantity(quantity))
        return false;
    if (orderLines.at(row).quantity != quantity) {
        orderLines[row].quantity = quantity;
        emit dataChanged(index(row, QuantityColumn), index(row, QuantityColumn));
        rebuildBom();
    }
    return true;
}

void OrderModel::reset(const QString &project, const QList<Order::Line> &lines)
{
    beginResetModel();
    projectText = project;
    orderLines = lines;
    endResetModel();
    rebuildBom();
}

void OrderModel::rebuildBom()
{
    totals = Order::consolidate(orderLines);
    emit bomChanged();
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
    if (role == Qt::ToolTipRole && !line.attention.isEmpty())
        return line.attention.join(u'\n');
    if (role == Qt::DecorationRole && index.column() == PictureColumn && thumbnails)
        return thumbnails(line);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case QuantityColumn:
        return line.quantity;
    case CatalogColumn:
        return line.catalog;
    case DescriptionColumn:
        return line.description;
    }
    return {};
}

QVariant OrderModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && section >= 0 && section < orderLines.size()
        && !orderLines.at(section).attention.isEmpty()) {
        if (role == Qt::DecorationRole)
            return attentionIcon;
        if (role == Qt::ToolTipRole)
            return orderLines.at(section).attention.join(u'\n');
    }
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case QuantityColumn:
        return tr("Quantity");
    case CatalogColumn:
        return tr("Catalog Number");
    case DescriptionColumn:
        return tr("Description");
    case PictureColumn:
        return tr("Picture");
    }
    return {};
}

void OrderModel::setThumbnails(std::function<QImage(const Order::Line &)> made)
{
    thumbnails = std::move(made);
}

int OrderModel::attentionCount() const
{
    return int(std::count_if(orderLines.begin(), orderLines.end(),
        [](const Order::Line &line) { return !line.attention.isEmpty(); }));
}

Qt::ItemFlags OrderModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == QuantityColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool OrderModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != QuantityColumn)
        return false;
    bool isNumber = false;
    const double quantity = value.toDouble(&isNumber);
    return isNumber && Order::isQuantity(quantity) && setQuantity(index.row(), int(quantity));
}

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
        return Order::lineNumbers(part.lines);
    }
    return {};
}

QVariant OrderBomModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case PartColumn:
        return tr("Part Number");
    case QuantityColumn:
        return tr("Quantity");
    case DescriptionColumn:
        return tr("Description");
    case LinesColumn:
        return tr("Lines");
    }
    return {};
}
