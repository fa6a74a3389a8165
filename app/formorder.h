#pragma once

#include "order/linethumbnails.h"
#include "order/ordermodel.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QTableView;

// The order's own window: the project text, the lines (quantity edited in place) with the
// buttons that change them, and the consolidated bill of materials with the buttons that put
// the order out. Its buttons show the actions of the main window's Order menu.
class FormOrder : public QWidget
{
    Q_OBJECT

public:
    explicit FormOrder(QWidget *parent = nullptr);

    // The window's widgets are built when it is first shown or its lines first change: most
    // sessions never open it.
    void setVisible(bool visible) override;

    const OrderModel &order() const { return model; }
    // The selected line, -1 when none is (also while the window has never been needed).
    int currentRow() const;

    // Buttons beside the lines and under the bill of materials, given before the window is
    // first needed.
    void addButtons(const QList<QAction *> &forLines, const QList<QAction *> &forOrder);

    // Each change selects the line it concerns; none of them counts as the user's choice.
    void appendLines(const QList<Order::Line> &lines);
    void replaceLine(int row, const Order::Line &line);
    void removeLine(int row);
    void moveLine(int row, int step);
    void resetOrder(const QString &project, const QList<Order::Line> &lines);
    // An order without project text takes the one given.
    void proposeProject(const QString &project);
    // The lines' pictures are made from these catalogs.
    void showPictures(const ConfigurationTables &tables);

signals:
    // The user selected or activated a line.
    void lineChosen(int row);
    // The lines, the selection or a quantity changed.
    void orderChanged();

private:
    void buildForm();
    void select(int row);
    // The picture column, the warning of a line that needs a look and the count of them.
    void buildPicturesAndWarnings(QVBoxLayout *layout);
    void showAttentionCount();

    OrderModel model;
    OrderBomModel bomModel { &model };
    QList<QAction *> lineActions, orderActions;
    QLineEdit *project = nullptr;
    QTableView *linesView = nullptr; // null until buildForm()
    QTableView *bomView = nullptr;
    QLabel *attention = nullptr;
    std::optional<Order::LineThumbnails> thumbnails;
    bool selecting = false;
};
