#pragma once

#include "order/linethumbnails.h"
#include "order/ordermodel.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class QVBoxLayout;

// The order's own window: the project text, the lines (quantity, reference and note edited in
// place, the line on show drawn bold and named above them) with the buttons that change them,
// and the consolidated bill of materials with the buttons that put the order out. Its buttons
// show the actions of the main window's Order menu. The title names the order's file and
// marks unsaved changes.
class FormOrder : public QWidget
{
    Q_OBJECT

public:
    explicit FormOrder(QWidget *parent = nullptr);

    // The window's widgets are built when it is first shown: most sessions never open it.
    void setVisible(bool visible) override;

    OrderModel &order() { return model; }
    const OrderModel &order() const { return model; }
    // The line the selection's current cell is in, -1 when none is (also while the window has
    // never been needed); and every selected line, in order.
    int currentRow() const;
    QList<int> selectedRows() const;

    // Buttons of the order's file above the project, beside the lines and under the bill of
    // materials, given before the window is first needed. The lines' actions also take their
    // keys from the list (the Delete key).
    void addButtons(const QList<QAction *> &forFile, const QList<QAction *> &forLines,
        const QList<QAction *> &forOrder);
    // The lines' pictures are made from these catalogs.
    void showPictures(const ConfigurationTables &tables);

signals:
    // The user selected or activated a line.
    void lineChosen(int row);
    // The lines, the selection, the line on show or the saved state changed.
    void orderChanged();
    // The window became the active one, or stopped being it.
    void activeChanged(bool active);
    // A file was dropped on the window, and the drop is over.
    void fileDropped(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    // Shows what the order says: the title, the line on show, the project text, and the
    // selection on the line on show after the program changed the lines.
    void showOrder();
    void select(int row);
    // The picture column, the warning of a line that needs a look and the count of them.
    void buildPicturesAndWarnings(QVBoxLayout *layout);
    void showAttentionCount();

    OrderModel model;
    OrderBomModel bomModel { &model };
    QList<QAction *> fileActions, lineActions, orderActions;
    QLineEdit *project = nullptr;
    QLabel *showing = nullptr;
    QTableView *linesView = nullptr; // null until buildForm()
    QTableView *bomView = nullptr;
    QLabel *attention = nullptr;
    std::optional<Order::LineThumbnails> thumbnails;
    bool selecting = false;
};
