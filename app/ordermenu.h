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

// The Order menu and the order window it drives: the entries that change the order's lines,
// its file, its printout and its bill of materials. What a line holds comes from the window,
// which answers the requests below.
class OrderMenu : public QObject
{
    Q_OBJECT

public:
    // The entries go into `bar` just before Help and into `window`, so that their keys work
    // also when the bar is the platform's; the order window opens over `window`.
    OrderMenu(QMenuBar *bar, QWidget *window, Prompts &prompts, const Catalogs &catalogs);

    // Lines of the project on show go into the order, which is shown.
    void append(const QString &project, const QList<Order::Line> &lines);
    void replaceLine(int row, const Order::Line &line);
    int currentRow() const { return orderWindow.currentRow(); }
    const OrderModel &order() const { return orderWindow.order(); }
    void closeWindow() { orderWindow.close(); }

signals:
    void addRequested();
    void updateRequested();
    void lineChosen(int row);
    // Import Lines or Paste Lines read `text`: the window decodes its rows, tells refusals under
    // `title`, and `empty` when the text holds no number.
    void importRequested(const QString &title, const QString &text, const QString &empty);

private:
    ConfigurationTables tables() const;
    void updateActions();
    void showWindow();
    void save();
    void open();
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
            *moveDownAction = nullptr, *saveAction = nullptr, *printAction = nullptr,
            *paperAction = nullptr, *previewAction = nullptr, *copyBomAction = nullptr,
            *exportBomAction = nullptr;
};
