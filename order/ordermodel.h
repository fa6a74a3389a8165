#pragma once

#include "order/order.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QImage>

#include <functional>

// The order's lines as a table (quantity, catalog number, description, picture; the row header
// is the line number, with a warning icon and the reasons as tooltip on a line that needs a
// look), the quantity editable in place. Every change rebuilds the consolidated bill of
// materials at once.
class OrderModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { QuantityColumn, CatalogColumn, DescriptionColumn, PictureColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    const QList<Order::Line> &lines() const { return orderLines; }
    const QList<Order::TotalPart> &bom() const { return totals; }
    const QString &project() const { return projectText; }
    void setProject(const QString &project) { projectText = project; }
    // What the picture column and the warning of a line show.
    void setThumbnails(std::function<QImage(const Order::Line &)> thumbnails);
    void setAttentionIcon(const QIcon &icon) { attentionIcon = icon; }
    // How many lines need a look.
    int attentionCount() const;

    void append(const QList<Order::Line> &lines);
    // The line's configuration is replaced; its quantity stays.
    void replace(int row, const Order::Line &line);
    void remove(int row);
    // Moves a line one place up (-1) or down (+1); false at either end.
    bool move(int row, int step);
    // False, and nothing changes, for a quantity out of range.
    bool setQuantity(int row, int quantity);
    void reset(const QString &project, const QList<Order::Line> &lines);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    void bomChanged();

private:
    void rebuildBom();

    QString projectText;
    std::function<QImage(const Order::Line &)> thumbnails;
    QIcon attentionIcon;
    QList<Order::Line> orderLines;
    QList<Order::TotalPart> totals;
};

// The consolidated bill of materials of an order, as a read-only table.
class OrderBomModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { PartColumn, QuantityColumn, DescriptionColumn, LinesColumn, ColumnCount };

    explicit OrderBomModel(const OrderModel *order, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const OrderModel *order;
};
