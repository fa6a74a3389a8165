/*
 * Builds the menu entries that act on the order, keeps them enabled to match it, and carries them
 * out on the model the order window holds. Entries that need the configurator emit a request
 * signal, and the answer comes back through add, addAll, addImported or updateShownLine. New Order
 * and Open pass mayDiscardChanges first; openFile itself does not ask, so its other callers have
 * to. Saving, the PDF and the CSV export write through writeFileAtomically, and PDF, paper and
 * preview share the progress callback made by progressOf.
 */
#include "app/ordermenu.h"

#include "app/pagesetup.h"
#include "app/prompts.h"
#include "app/windowplace.h"
#include "configuration/configuration.h"
#include "files/orderfile.h"
#include "files/savefile.h"
#include "files/textfile.h"
#include "files/wizardexport.h"
#include "order/orderdocument.h"
#include "order/orderlines.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProgressDialog>

namespace {

// The file name an order proposes: its project, or "Order" without one.
QString orderFileName(const OrderModel &order, const QString &suffix)
{
    // The project passes through fileNameSafe and the suffix is added after it as given: without a
    // project, " BOM.csv" makes "Order BOM.csv".
    const QString name
        = order.project().isEmpty() ? QStringLiteral("Order") : fileNameSafe(order.project());
    return name + suffix;
}

} // namespace

OrderMenu::OrderMenu(QMenuBar *bar, QWidget *window, Prompts &prompts, const Catalogs &catalogs)
    : QObject(window)
    , window(window)
    , prompts(prompts)
    , catalogs(catalogs)
{
    // The order opens over the window, then where the user leaves it.
    new WindowPlace(&orderWindow, window, QStringLiteral("order"));
    // The bar is the menu's parent and deletes it, as insertMenu does not take ownership. The bar
    // must already hold an entry, because constLast needs a list that is not empty.
    QMenu *menu = new QMenu(tr("&Order"), bar);
    // Just before Help, which stays last.
    bar->insertMenu(bar->actions().constLast(), menu);
    // The entries belong to the window, where they are found by name.
    auto action = [this, menu](const char *name, const QString &text, auto method) {
        // Written as this->window because the plain name is the constructor's parameter, which the
        // lambda does not capture.
        auto *item = new QAction(text, this->window);
        item->setObjectName(QLatin1String(name));
        // `method` may be a member function or a lambda without arguments; connect then drops the
        // checked flag that triggered carries.
        connect(item, &QAction::triggered, this, method);
        menu->addAction(item);
        this->window->addAction(item);
        return item;
    };
    QAction *newAction = action("actionNewOrder", tr("&New Order"), &OrderMenu::newOrder);
    QAction *openAction = action("actionOpenOrder", tr("&Open Order…"), &OrderMenu::open);
    saveAction = action("actionSaveOrder", tr("&Save Order"), [this] { save(false); });
    saveAsAction = action("actionSaveOrderAs", tr("Save Order &As…"), [this] { save(true); });
    menu->addSeparator();
    QAction *addAction
        = action("actionAddToOrder", tr("&Add to Order"), [this] { emit addRequested(); });
    addAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    updateLineAction
        = action("actionUpdateOrderLine", tr("&Update Line"), [this] { emit updateRequested(); });
    QAction *importAction
        = action("actionImportOrderLines", tr("&Import Lines..."), &OrderMenu::importLines);
    importAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
    QAction *pasteAction
        = action("actionPasteOrderLines", tr("Paste &Lines"), &OrderMenu::pasteLines);
    pasteAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // The lambdas below capture the model behind this reference, so they count on orderWindow
    // handing out the same model for its whole life.
    OrderModel &order = orderWindow.order();
    removeLineAction = action("actionRemoveOrderLine", tr("&Remove Line"),
        [this, &order] { order.remove(orderWindow.selectedRows()); });
    // The key of the list alone: elsewhere Delete is the field's own.
    removeLineAction->setShortcut(QKeySequence::Delete);
    removeLineAction->setShortcutContext(Qt::WidgetShortcut);
    // The second argument is a step and not a target row: -1 goes up, 1 goes down.
    moveUpAction = action("actionMoveOrderLineUp", tr("Move &Up"),
        [this, &order] { order.move(orderWindow.currentRow(), -1); });
    moveDownAction = action("actionMoveOrderLineDown", tr("Move &Down"),
        [this, &order] { order.move(orderWindow.currentRow(), 1); });
    menu->addSeparator();
    printAction = action("actionPrintOrder", tr("&Print Order (PDF)..."), &OrderMenu::print);
    paperAction = action("actionPrintOrderPaper", tr("Print O&rder..."), &OrderMenu::printOnPaper);
    previewAction = action("actionPreviewOrder", tr("Print Pre&view..."), &OrderMenu::previewPrint);
    copyBomAction = action("actionCopyOrderBom", tr("&Copy Order BOM"), &OrderMenu::copyBom);
    exportBomAction
        = action("actionExportOrderBom", tr("&Export Order BOM (CSV)..."), &OrderMenu::exportBom);
    menu->addSeparator();
    QAction *showAction = action("actionShowOrder", tr("S&how Order"), &OrderMenu::showWindow);
    showAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));

    // The window gets the same action objects as the menu, so one setEnabled in updateActions
    // counts for both.
    orderWindow.addButtons({ newAction, openAction, saveAction, saveAsAction },
        { addAction, importAction, pasteAction, updateLineAction, removeLineAction, moveUpAction,
            moveDownAction },
        { copyBomAction, exportBomAction, printAction });
    orderWindow.showPictures(configurationTables(catalogs));
    connect(&orderWindow, &FormOrder::orderChanged, this, &OrderMenu::updateActions);
    // The model learns the row before lineChosen goes out, so a listener that asks for shownRow
    // already gets the new line.
    connect(&orderWindow, &FormOrder::lineChosen, this, [this, &order](int row) {
        order.setShownRow(row);
        emit lineChosen(row);
    });
    connect(&orderWindow, &FormOrder::fileDropped, this, &OrderMenu::fileDropped);
    connect(&orderWindow, &FormOrder::activeChanged, this, &OrderMenu::activeChanged);
    // Sets the entries for the order as it starts. It comes after the actions are made, because
    // updateActions uses their pointers without a null check.
    updateActions();
}

// Opening, saving and the printouts all ask here, so the order is read, written and printed
// against the same set of tables.
ConfigurationTables OrderMenu::tables() const
{
    return configurationTablesWithFactory(catalogs);
}

// The order's questions and dialogs stand over the order window while it is shown.
QWidget *OrderMenu::dialogParent()
{
    return orderWindow.isVisible() ? static_cast<QWidget *>(&orderWindow) : window;
}

void OrderMenu::add(const QString &project, const Order::Line &line)
{
    OrderModel &order = orderWindow.order();
    // The append comes first, since the row below is counted from the longer list: with three
    // lines before, the new one is row 3.
    order.append({ line }, project);
    // The configurator shows the line just added.
    order.setShownRow(order.rowCount() - 1);
    showWindow();
}

// Leaves the shown row alone, as addAll does; of the three adding methods, only add makes its line
// the one on show.
void OrderMenu::addImported(const QString &project, const QList<Order::Line> &lines)
{
    orderWindow.order().append(lines, project);
    showWindow();
}

void OrderMenu::addAll(const QString &project, const QList<Order::Line> &lines)
{
    // The merging looks at the list passed in, before the append, so a number the order already
    // holds is not joined with it here.
    orderWindow.order().append(Order::merged(lines), project);
    showWindow();
}

void OrderMenu::updateShownLine(const Order::Line &line)
{
    // The shown row is handed on as it stands, also when it is -1; updateActions keeps Update Line
    // disabled in that case.
    orderWindow.order().replace(orderWindow.order().shownRow(), line);
}

void OrderMenu::updateActions()
{
    const OrderModel &order = orderWindow.order();
    const int lines = order.rowCount();
    const int row = orderWindow.currentRow();
    updateLineAction->setEnabled(order.shownRow() >= 0);
    removeLineAction->setEnabled(!orderWindow.selectedRows().isEmpty());
    moveUpAction->setEnabled(row > 0);
    // With three lines, row 0 can move down, row 2 up and row 1 both ways. The check for row >= 0
    // matters with one line and no current row, where -1 < 0 would enable the entry.
    moveDownAction->setEnabled(row >= 0 && row < lines - 1);
    // These entries need at least one line, which agrees with save refusing an empty order.
    for (QAction *action : { saveAction, saveAsAction, printAction, paperAction, previewAction,
             copyBomAction, exportBomAction })
        action->setEnabled(lines > 0);
}

void OrderMenu::showWindow()
{
    // show alone does not bring forward a window that is already open behind others; raise lifts
    // it and activateWindow asks for the keyboard.
    orderWindow.show();
    orderWindow.raise();
    orderWindow.activateWindow();
}

bool OrderMenu::mayDiscardChanges()
{
    const OrderModel &order = orderWindow.order();
    // An order without lines cannot be saved; its file, if any, holds what it held.
    if (!order.isModified() || order.lines().isEmpty())
        return true;
    const QString text = order.fileName().isEmpty()
        ? tr("Do you want to save the changes to this order?")
        : tr("Do you want to save the changes to the order \"%1\"?")
              .arg(QFileInfo(order.fileName()).fileName());
    switch (prompts.unsavedChanges(dialogParent(), tr("Unsaved Changes"), text)) {
    case Prompts::SaveChoice::Save:
        // The save can fail, or its file dialog can be cancelled. Both give false here, so the
        // caller stops and the unsaved changes stay in the order.
        return save(false);
    case Prompts::SaveChoice::Discard:
        return true;
    case Prompts::SaveChoice::Cancel:
        break;
    }
    return false;
}

void OrderMenu::newOrder()
{
    // The order starts with no project, no lines and no file name, so its first save asks for a
    // name.
    if (mayDiscardChanges())
        orderWindow.order().reset(QString(), {}, QString(), tr("New Order"));
}

void OrderMenu::open()
{
    // Asked before the file dialog. If the user saves here and then cancels that dialog, the order
    // stays open, now saved.
    if (!mayDiscardChanges())
        return;
    const QString fileName = prompts.openFileName(dialogParent(), tr("Open Order"),
        Prompts::FileKind::Order, tr("Ardenic System Order files (*.asao)"));
    if (!fileName.isEmpty())
        openFile(fileName);
}

bool OrderMenu::openFile(const QString &path)
{
    QString error;
    const std::optional<OrderFile> file = OrderFile::read(path, error);
    // Stays unset when the file cannot be read and also when its content cannot be turned into
    // lines; `error` then holds the reason from whichever step failed.
    std::optional<QList<Order::Line>> lines;
    if (file)
        lines
            = Order::linesOf(tables(), ModularInsert::factoryTables(catalogs), *file, path, error);
    if (!lines) {
        prompts.warning(dialogParent(), tr("File Error"), error);
        return false;
    }
    // The model is first touched here, after both steps have succeeded, so a refused file leaves
    // the order on show as it was.
    orderWindow.order().reset(file->project, *lines, path, tr("Open Order"));
    emit fileUsed(path);
    showWindow();
    return true;
}

bool OrderMenu::save(bool askForName)
{
    OrderModel &order = orderWindow.order();
    if (order.lines().isEmpty())
        return false;
    QString fileName = order.fileName();
    // A plain Save also asks when the order has no file yet. The dialog proposes the present file
    // name, or one made from the project.
    if (askForName || fileName.isEmpty()) {
        fileName = prompts.saveFileName(dialogParent(),
            askForName ? tr("Save Order As") : tr("Save Order"), Prompts::FileKind::Order,
            fileName.isEmpty() ? orderFileName(order, QStringLiteral(".asao")) : fileName,
            tr("Ardenic System Order files (*.asao)"), QStringLiteral("asao"));
        if (fileName.isEmpty())
            return false;
    }
    const OrderFile file = Order::orderFile(tables(), order.project(), order.lines());
    if (!writeFileAtomically(fileName, file.toJson())) {
        prompts.warning(dialogParent(), tr("File Error"),
            notWrittenMessage(tr("The order file \"%1\" could not be written."), fileName));
        return false;
    }
    // Reached once the file is written, so a failed Save As leaves the order with its earlier file
    // name and still modified.
    order.setSaved(fileName);
    emit fileUsed(fileName);
    return true;
}

void OrderMenu::print()
{
    const QString fileName = prompts.saveFileName(window, tr("Save Order PDF printout"),
        Prompts::FileKind::Pdf, orderFileName(orderWindow.order(), QStringLiteral(".pdf")),
        tr("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;
    const OrderModel &order = orderWindow.order();
    // Tells a cancel from a failure, as writeFileAtomically returns false for both and only a
    // failure deserves a warning. The callback from progressOf writes to it by reference.
    bool cancelled = false;
    const auto write = [&](QIODevice &device) {
        return Order::writeOrderPdf(&device, tables(), ModularInsert::factoryTables(catalogs),
            order.project(), order.lines(), QLocale(), QDate::currentDate(),
            PageSetup::stored(QLocale()), progressOf(cancelled));
    };
    // A cancelled print leaves no file, and an earlier one as it was.
    if (!writeFileAtomically(fileName, write) && !cancelled)
        prompts.warning(window, tr("File Error"),
            notWrittenMessage(tr("The PDF file \"%1\" could not be written."), fileName));
}

void OrderMenu::printOnPaper()
{
    const OrderModel &order = orderWindow.order();
    QPrinter printer(QPrinter::HighResolution);
    // Set up before the dialog, so prompts.print gets the stored paper and orientation; what is
    // changed there holds for the print, as nothing sets the printer up again.
    PageSetup::setUp(printer, Order::orderTitle(order.project()));
    if (!prompts.print(window, printer))
        return;
    bool cancelled = false;
    if (!printOnto(&printer, progressOf(cancelled))) {
        // Pages drawn before the cancel already belong to the print job; abort asks for that job
        // to be dropped, so that no half order is printed.
        if (cancelled)
            printer.abort();
        else
            prompts.warning(window, tr("Print Error"), tr("The order could not be printed."));
    }
}

void OrderMenu::previewPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    PageSetup::setUp(printer, Order::orderTitle(orderWindow.order().project()));
    // The pages are drawn in this callback, onto the printer it is given. The flag is local to it,
    // so each drawing starts uncancelled.
    prompts.preview(window, printer, [this](QPrinter *shown) {
        bool cancelled = false;
        if (!printOnto(shown, progressOf(cancelled)) && !cancelled)
            prompts.warning(window, tr("Print Error"), tr("The order could not be printed."));
    });
}

// Shared by paper and preview. Callers read a false result together with their own flag to tell a
// cancel from a failure. No page layout is passed, unlike for the PDF, because the device already
// carries one from PageSetup::setUp.
bool OrderMenu::printOnto(QPagedPaintDevice *device, const Order::Progress &progress)
{
    const OrderModel &order = orderWindow.order();
    return Order::printOrder(device, tables(), ModularInsert::factoryTables(catalogs),
        order.project(), order.lines(), QLocale(), QDate::currentDate(), progress);
}

Order::Progress OrderMenu::progressOf(bool &cancelled)
{
    // The dialog shows once printing has taken half a second; while it shows, the windows are
    // painted between the steps.
    std::shared_ptr<QProgressDialog> dialog = prompts.progress(window, tr("Printing the order..."));
    // The callback shares ownership of the dialog, which lives as long as a copy of the callback
    // does. `cancelled` is held by reference, so the caller's variable has to outlive the
    // callback.
    return [dialog, &cancelled](int done, int total) {
        // Set at every step because the total is first known when the printing code reports it.
        dialog->setMaximum(total);
        // For a modal dialog, setValue also processes waiting events, so a click on Cancel can
        // arrive before wasCanceled is read below.
        dialog->setValue(done);
        cancelled = dialog->wasCanceled();
        // False tells the printing code to stop.
        return !cancelled;
    };
}

void OrderMenu::copyBom()
{
    // The rows come from the model's bom(), as in exportBom; the two differ in the text made from
    // them.
    QGuiApplication::clipboard()->setText(Order::bomTabText(orderWindow.order().bom()));
    prompts.information(
        window, tr("Clipboard Set"), tr("Order Bill of Materials copied to clipboard."));
}

void OrderMenu::exportBom()
{
    const QString fileName = prompts.saveFileName(window, tr("Export Order BOM"),
        Prompts::FileKind::Csv, orderFileName(orderWindow.order(), QStringLiteral(" BOM.csv")),
        tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (fileName.isEmpty())
        return;
    if (!writeFileAtomically(fileName, Order::bomCsv(orderWindow.order().bom()).toUtf8()))
        prompts.warning(window, tr("File Error"),
            notWrittenMessage(tr("The CSV file \"%1\" could not be written."), fileName));
}

void OrderMenu::importLines()
{
    // A list is a spreadsheet's export, so it is looked for where the CSV files go.
    const QString fileName
        = prompts.openFileName(window, tr("Import Lines"), Prompts::FileKind::Csv,
            tr("Lists of quantities and catalog numbers (*.csv *.txt *.tsv);;All files (*)"));
    if (fileName.isEmpty())
        return;
    const QString text = readChosenFile(fileName);
    // An empty text can mean an empty file or one that was not read, and the size tells them
    // apart. A file of 0 bytes goes on to the request, whose last argument is the message for a
    // list without numbers.
    if (text.isEmpty() && QFileInfo(fileName).size() != 0) {
        prompts.warning(window, tr("File Error"),
            tr("The file \"%1\" could not be read: Brindamar reads ordinary files of up to 4 MB.")
                .arg(fileName));
        return;
    }
    // The text goes out undecoded. Import and paste share this signal and differ in the title and
    // in the message for an empty list.
    emit importRequested(
        tr("Import Lines"), text, tr("The file \"%1\" holds no catalog number.").arg(fileName));
}

void OrderMenu::pasteLines()
{
    // A clipboard without text, such as one holding a picture, gives an empty string and so ends
    // in the message about no catalog number.
    emit importRequested(tr("Paste Lines"), QGuiApplication::clipboard()->text(),
        tr("The clipboard holds no catalog number."));
}
