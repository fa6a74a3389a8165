#pragma once

#include "order/order.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QImage>
#include <QUndoStack>

#include <functional>

// The order as a document: its project and lines as a table (quantity, reference, catalog
// number, description, note; the row header is the line number) with the quantity, reference
// and note editable in place; the undo stack on which every change of the order is a step; the
// line on show; and the file it was last saved to or opened from. Every change rebuilds the
// consolidated bill of materials at once.
class OrderModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        QuantityColumn,
        ReferenceColumn,
        CatalogColumn,
        DescriptionColumn,
        NoteColumn,
        PictureColumn,
        ColumnCount
    };

    explicit OrderModel(QObject *parent = nullptr);

    const QList<Order::Line> &lines() const { return orderLines; }
    const QList<Order::TotalPart> &bom() const { return totals; }
    const QString &project() const { return projectText; }
    QUndoStack &undoStack() { return stack; }
    // True while a step, its undo or its redo changes the order: a view's current line moves
    // then by the program's doing, not by the user's.
    bool isChanging() const { return changing; }
    // What the picture column and the warning of a line show.
    void setThumbnails(std::function<QImage(const Order::Line &)> thumbnails);
    void setAttentionIcon(const QIcon &icon) { attentionIcon = icon; }
    // How many lines need a look.
    int attentionCount() const;

    // Each change below is one step of the undo stack, named as the Edit menu shows it; one that
    // would change nothing, or is refused (false), is no step.
    void setProject(const QString &project);
    // An order without project text takes `proposedProject` in the same step.
    void append(const QList<Order::Line> &lines, const QString &proposedProject = {});
    // The line takes the configuration of `line`; its quantity, reference and note stay.
    void replace(int row, const Order::Line &line);
    void remove(const QList<int> &rows);
    // Moves a line one place up (-1) or down (+1); false at either end.
    bool move(int row, int step);
    bool setQuantity(int row, int quantity);
    bool setReference(int row, const QString &reference);
    bool setNote(int row, const QString &note);
    // New Order and Open Order: the order is replaced and counts as saved to `fileName` (none
    // for a new order). Undo brings back the order before, its file and saved state included.
    void reset(const QString &project, const QList<Order::Line> &lines, const QString &fileName,
        const QString &stepName);

    // The line the configurator shows, -1 for none. It follows its line when lines move, is
    // none once its line is removed or the order replaced, and comes back with its line when
    // that is undone. Showing a line is no step of the order.
    int shownRow() const;
    void setShownRow(int row);

    // The file the order was last saved to or opened from; empty for none.
    const QString &fileName() const { return file; }
    // Changed since it was last saved or opened, compared as values: undoing back to what was
    // saved is unmodified again.
    bool isModified() const;
    void setSaved(const QString &fileName);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

signals:
    // The lines changed (and with them the bill of materials), by a step, its undo or its redo.
    void bomChanged();
    // Anything changed: the lines, the project, the line on show, the file or the saved state.
    void changed();

private:
    // What New Order and Open Order replace, and their undo brings back.
    struct State
    {
        QString project;
        QList<Order::Line> lines;
        QList<quint64> ids;
        QString file;
        QString savedProject;
        QList<Order::Line> savedLines;
    };

    void push(const QString &name, std::function<void()> redo, std::function<void()> undo);
    void insertLines(int row, const QList<Order::Line> &lines, const QList<quint64> &ids);
    void removeLine(int row);
    void moveLine(int from, int to);
    void setLine(int row, const Order::Line &line);
    void showProject(const QString &project);
    void swapState(State &state);
    // Rebuilds the bill of materials after a change of the lines and tells the views.
    void linesChanged();
    void tellChanged();
    bool setLineField(int row, const Order::Line &changed, const QString &stepName);

    QString projectText;
    std::function<QImage(const Order::Line &)> thumbnails;
    QIcon attentionIcon;
    QList<Order::Line> orderLines;
    QList<quint64> lineIds; // each line's own number, which undo gives back with the line
    quint64 nextId = 1;
    quint64 shownId = 0;
    int lastShownRow = -1;
    QList<Order::TotalPart> totals;
    QString file;
    QString savedProject;
    QList<Order::Line> savedLines;
    QUndoStack stack;
    bool changing = false;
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
