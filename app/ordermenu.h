#pragma once

#include "app/formorder.h"
#include "catalog/catalogs.h"
#include "configuration/configuration.h"
#include "order/orderlines.h"

#include <QObject>

class Prompts;
class QAction;
class QMenuBar;
class QPagedPaintDevice;
class QUndoStack;

// The Order menu and the order window it drives: the order as a document (its file, its
// questions before unsaved changes are lost, its undo steps), the entries that change its
// lines, its printout and its bill of materials. What a line holds comes from the configurator
// (OrderLink), which answers the requests below.
class OrderMenu : public QObject
{
    Q_OBJECT

public:
    // The entries go into `bar` just before Help and into `window`, so that their keys work
    // also when the bar is the platform's; the order window opens over `window`.
    OrderMenu(QMenuBar *bar, QWidget *window, Prompts &prompts, const Catalogs &catalogs);

    // The configuration on show goes into the order as its line on show; the order is shown.
    void add(const QString &project, const Order::Line &line);
    // The wizard's list goes into the order in one step, equal numbers as one line.
    void addAll(const QString &project, const QList<Order::Line> &lines);
    // Lines read from a list go into the order as they are, in one step.
    void addImported(const QString &project, const QList<Order::Line> &lines);
    // The line on show takes the configuration of `line`; -1 for no line on show.
    void updateShownLine(const Order::Line &line);
    // The tables the order's lines are made from.
    ConfigurationTables tables() const;
    int shownRow() const { return orderWindow.order().shownRow(); }
    const OrderModel &order() const { return orderWindow.order(); }
    void closeWindow() { orderWindow.close(); }

    // Asks Save / Discard / Cancel when the order has unsaved changes; true when the caller may
    // go on.
    bool mayDiscardChanges();
    // Reads the order file and shows it, or tells why it is refused. True when it was read.
    bool openFile(const QString &path);

    // The order's undo steps, and the keys that undo them in the order window.
    QUndoStack &undoStack() { return orderWindow.order().undoStack(); }
    void addWindowActions(const QList<QAction *> &actions) { orderWindow.addActions(actions); }

signals:
    void addRequested();
    void updateRequested();
    // The user chose a line, which is now the line on show.
    void lineChosen(int row);
    // The order file was opened or saved.
    void fileUsed(const QString &path);
    // A file was dropped on the order window.
    void fileDropped(const QString &path);
    // The order window became the active one, or stopped being it.
    void activeChanged(bool active);
    // Import Lines or Paste Lines read `text`: the window decodes its rows, tells refusals under
    // `title`, and `empty` when the text holds no number.
    void importRequested(const QString &title, const QString &text, const QString &empty);

private:
    QWidget *dialogParent();
    void updateActions();
    void showWindow();
    void newOrder();
    void open();
    // Writes the order to its file, asking for a name when it has none or askForName is set.
    // True when it was written.
    bool save(bool askForName);
    void print();
    void printOnPaper();
    void previewPrint();
    bool printOnto(QPagedPaintDevice *device, const Order::Progress &progress);
    // The progress of a print, told in a dialog whose Cancel sets `cancelled`.
    Order::Progress progressOf(bool &cancelled);
    void copyBom();
    void exportBom();
    void importLines();
    void pasteLines();

    FormOrder orderWindow;
    QWidget *window;
    Prompts &prompts;
    const Catalogs &catalogs;
    QAction *updateLineAction = nullptr, *removeLineAction = nullptr, *moveUpAction = nullptr,
            *moveDownAction = nullptr, *saveAction = nullptr, *saveAsAction = nullptr,
            *printAction = nullptr, *paperAction = nullptr, *previewAction = nullptr,
            *copyBomAction = nullptr, *exportBomAction = nullptr;
};
