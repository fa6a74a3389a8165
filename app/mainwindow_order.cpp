#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "enclosure/documentprinter.h"
#include "files/assemblyfile.h"
#include "files/savefile.h"
#include "files/wizardexport.h"
#include "order/orderdocument.h"

#include <QBuffer>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The file name an order proposes: its project, or "Order" without one.
QString orderFileName(const OrderModel &order, const QString &suffix)
{
    const QString name
        = order.project().isEmpty() ? QStringLiteral("Order") : fileNameSafe(order.project());
    return documentsFolder() + QLatin1Char('/') + name + suffix;
}

const QString orderFilter = QStringLiteral("Ardenic System Order files (*.asao)");

} // namespace

void MainWindow::buildOrderMenu()
{
    QMenu *menu = new QMenu(tr("&Order"), helpMenuBar);
    // Just before Help, which stays last.
    helpMenuBar->insertMenu(helpMenuBar->actions().constLast(), menu);
    auto action = [this, menu](const char *name, const QString &text, auto method) {
        auto *item = new QAction(text, this);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, method);
        menu->addAction(item);
        addAction(item);
        return item;
    };
    QAction *newOrderAction = action("actionNewOrder", tr("&New Order"), &MainWindow::newOrder);
    QAction *openOrderAction
        = action("actionOpenOrder", tr("&Open Order…"), &MainWindow::openOrder);
    saveOrderAction = action("actionSaveOrder", tr("&Save Order"), [this] { saveOrder(false); });
    saveOrderAsAction
        = action("actionSaveOrderAs", tr("Save Order &As…"), [this] { saveOrder(true); });
    menu->addSeparator();
    addToOrderAction = action("actionAddToOrder", tr("&Add to Order"), &MainWindow::addToOrder);
    addToOrderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    updateLineAction
        = action("actionUpdateOrderLine", tr("&Update Line"), &MainWindow::updateOrderLine);
    removeLineAction = action("actionRemoveOrderLine", tr("&Remove Line"),
        [this] { orderWindow.order().remove(orderWindow.selectedRows()); });
    // The key of the list alone: elsewhere Delete is the field's own.
    removeLineAction->setShortcut(QKeySequence::Delete);
    removeLineAction->setShortcutContext(Qt::WidgetShortcut);
    moveUpAction = action("actionMoveOrderLineUp", tr("Move &Up"),
        [this] { orderWindow.order().move(orderWindow.currentRow(), -1); });
    moveDownAction = action("actionMoveOrderLineDown", tr("Move &Down"),
        [this] { orderWindow.order().move(orderWindow.currentRow(), 1); });
    menu->addSeparator();
    printOrderAction
        = action("actionPrintOrder", tr("&Print Order (PDF)..."), &MainWindow::printOrder);
    copyOrderBomAction
        = action("actionCopyOrderBom", tr("&Copy Order BOM"), &MainWindow::copyOrderBom);
    exportOrderBomAction = action(
        "actionExportOrderBom", tr("&Export Order BOM (CSV)..."), &MainWindow::exportOrderBom);
    menu->addSeparator();
    QAction *showOrderAction
        = action("actionShowOrder", tr("S&how Order"), &MainWindow::showOrderWindow);
    showOrderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));

    orderWindow.addButtons(
        { addToOrderAction, updateLineAction, removeLineAction, moveUpAction, moveDownAction },
        { copyOrderBomAction, exportOrderBomAction, printOrderAction, newOrderAction,
            openOrderAction, saveOrderAction, saveOrderAsAction });
    connect(&orderWindow, &FormOrder::orderChanged, this, &MainWindow::updateOrderActions);
    connect(&orderWindow, &FormOrder::lineChosen, this, &MainWindow::showOrderLine);
    connect(&orderWindow, &FormOrder::fileDropped, this, &MainWindow::openFromDesktop);

    // The wizard's list goes into the order in one step, below the list it adds.
    wizardAddToOrder = new QPushButton(tr("Add All to Order"), ui->tab_wizard);
    wizardAddToOrder->setObjectName(QStringLiteral("buttonWizardAddToOrder"));
    ui->horizontalLayout_10->addWidget(wizardAddToOrder);
    connect(wizardAddToOrder, &QPushButton::clicked, this, &MainWindow::addWizardAssembliesToOrder);
    // The button's own connection: the list's model also reports while the window is torn
    // down, after the order window is gone.
    QAbstractItemModel *listed = ui->listWidget_wizard_assemblies->model();
    auto enable
        = [button = wizardAddToOrder, listed] { button->setEnabled(listed->rowCount() > 0); };
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(listed, signal, wizardAddToOrder, enable);
    connect(listed, &QAbstractItemModel::modelReset, wizardAddToOrder, enable);
    enable();
    updateOrderActions();
}

void MainWindow::updateOrderActions()
{
    const OrderModel &order = orderWindow.order();
    const int lines = order.rowCount();
    const int row = orderWindow.currentRow();
    updateLineAction->setEnabled(order.shownRow() >= 0);
    removeLineAction->setEnabled(!orderWindow.selectedRows().isEmpty());
    moveUpAction->setEnabled(row > 0);
    moveDownAction->setEnabled(row >= 0 && row < lines - 1);
    for (QAction *action : { saveOrderAction, saveOrderAsAction, printOrderAction,
             copyOrderBomAction, exportOrderBomAction })
        action->setEnabled(lines > 0);
}

std::optional<Order::Line> MainWindow::currentOrderLine() const
{
    if (ui->radioButtonInsert->isChecked())
        return current.factoryInsert.isEmpty()
            ? std::nullopt
            : Order::insertLine(insertTables(), current.factoryInsert);
    if (rendering.bom.isEmpty())
        return std::nullopt;
    return Order::configurationLine(configurationTables(), configuration());
}

ModularInsert::FactoryTables MainWindow::insertTables() const
{
    return ModularInsert::factoryTables(catalogs);
}

void MainWindow::showOrderWindow()
{
    if (orderWindow.isVisible()) {
        orderWindow.raise();
    } else {
        // Over the document view, below its title bar's height, so the configurator's controls
        // stay free.
        const QRect view(ui->textBrowser->mapToGlobal(QPoint(0, 0)), ui->textBrowser->size());
        orderWindow.setGeometry(view.adjusted(0, 40, 0, 0));
    }
    orderWindow.show();
    orderWindow.activateWindow();
}

void MainWindow::addToOrder()
{
    const std::optional<Order::Line> line = currentOrderLine();
    if (!line) {
        dialogs->warning(
            this, tr("Add to Order"), tr("There is no configuration to add to the order."));
        return;
    }
    OrderModel &order = orderWindow.order();
    order.append({ *line }, current.location);
    // The configurator shows the line just added.
    order.setShownRow(order.rowCount() - 1);
    showOrderWindow();
}

void MainWindow::addWizardAssembliesToOrder()
{
    const ConfigurationTables tables = configurationTables();
    QListWidget *list = ui->listWidget_wizard_assemblies;
    QList<Order::Line> lines;
    for (int i = 0; i < list->count(); ++i) {
        // The wizard's numbers always decode; each is an enclosure of the project on show.
        const std::variant<Decoded, Message> decoded
            = decodeConfiguration({}, tables, CatalogField::normalize(list->item(i)->text()));
        if (const Decoded *assembly = std::get_if<Decoded>(&decoded)) {
            Configuration configuration = assembly->configuration;
            configuration.mode = Configuration::Mode::Enclosure;
            configuration.location = current.location;
            lines.append(Order::configurationLine(tables, configuration));
        }
    }
    orderWindow.order().append(Order::merged(lines), current.location);
    showOrderWindow();
}

void MainWindow::updateOrderLine()
{
    const int row = orderWindow.order().shownRow();
    if (row < 0)
        return;
    const std::optional<Order::Line> line = currentOrderLine();
    if (!line) {
        dialogs->warning(
            this, tr("Update Line"), tr("There is no configuration to put into the line."));
        return;
    }
    orderWindow.order().replace(row, *line);
}

void MainWindow::showOrderLine(int row)
{
    OrderModel &order = orderWindow.order();
    const Order::Line &line = order.lines().at(row);
    if (line.configuration.mode == Configuration::Mode::Insert) {
        // As the catalog field shows the insert: its factory bill of materials in factory
        // mode, a one-gang wallplate otherwise.
        ui->lineEditCatalog->setText(line.catalog);
        on_buttonAssemblyFromCatalog_clicked();
    } else {
        // The line's configuration as it was added, without the messages its other pages
        // would give when chosen (a wallplate's enclosure page may hold the large enclosure).
        showConfiguration(line.configuration);
        if (line.configuration.mode == Configuration::Mode::Enclosure)
            ui->tabWidget->setCurrentIndex(1);
    }
    order.setShownRow(row);
    // Shown from the order window, whose signals the undo steps do not follow.
    recordStep(tr("Show Line %1").arg(row + 1));
}

bool MainWindow::saveOrder(bool askForName)
{
    OrderModel &order = orderWindow.order();
    if (order.lines().isEmpty())
        return false;
    QString fileName = order.fileName();
    if (askForName || fileName.isEmpty()) {
        fileName = dialogs->saveFileName(orderDialogParent(),
            askForName ? tr("Save Order As") : tr("Save Order"),
            fileName.isEmpty() ? orderFileName(order, QStringLiteral(".asao")) : fileName,
            orderFilter, QStringLiteral("asao"));
        if (fileName.isEmpty())
            return false;
    }
    const ConfigurationTables tables = configurationTables();
    OrderFile file;
    file.project = order.project();
    for (const Order::Line &line : order.lines())
        file.lines.append({ line.quantity, line.catalog, Order::assemblyText(tables, line),
            line.reference, line.note });
    if (!writeFileAtomically(fileName, file.toJson())) {
        dialogs->warning(orderDialogParent(), tr("File Error"),
            tr("The order file \"%1\" could not be written.").arg(fileName));
        return false;
    }
    order.setSaved(fileName);
    rememberRecentFile(fileName);
    return true;
}

bool MainWindow::mayDiscardOrder()
{
    const OrderModel &order = orderWindow.order();
    // An order without lines cannot be saved; its file, if any, holds what it held.
    if (!order.isModified() || order.lines().isEmpty())
        return true;
    const QString text = order.fileName().isEmpty()
        ? tr("Do you want to save the changes to this order?")
        : tr("Do you want to save the changes to the order \"%1\"?")
              .arg(QFileInfo(order.fileName()).fileName());
    switch (dialogs->unsavedChanges(orderDialogParent(), tr("Unsaved Changes"), text)) {
    case Prompts::SaveChoice::Save:
        return saveOrder(false);
    case Prompts::SaveChoice::Discard:
        return true;
    case Prompts::SaveChoice::Cancel:
        break;
    }
    return false;
}

QWidget *MainWindow::orderDialogParent()
{
    return orderWindow.isVisible() ? static_cast<QWidget *>(&orderWindow) : this;
}

void MainWindow::newOrder()
{
    if (mayDiscardOrder())
        orderWindow.order().reset(QString(), {}, QString(), tr("New Order"));
}

void MainWindow::openOrder()
{
    if (!mayDiscardOrder())
        return;
    const QString fileName = dialogs->openFileName(
        orderDialogParent(), tr("Open Order"), documentsFolder(), orderFilter);
    if (!fileName.isEmpty())
        openOrderFile(fileName);
}

bool MainWindow::openOrderFile(const QString &fileName)
{
    QString error;
    const std::optional<OrderFile> file = OrderFile::read(fileName, error);
    std::optional<QList<Order::Line>> lines;
    if (file)
        lines = Order::linesOf(configurationTables(), insertTables(), *file, fileName, error);
    if (!lines) {
        dialogs->warning(orderDialogParent(), tr("File Error"), error);
        return false;
    }
    orderWindow.order().reset(file->project, *lines, fileName, tr("Open Order"));
    rememberRecentFile(fileName);
    showOrderWindow();
    return true;
}

void MainWindow::printOrder()
{
    const QString fileName = dialogs->saveFileName(this, tr("Save Order PDF printout"),
        orderFileName(orderWindow.order(), QStringLiteral(".pdf")), tr("PDF files (*.pdf)"),
        QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;
    const OrderModel &order = orderWindow.order();
    const QByteArray pdf = Order::orderPdf(configurationTables(), insertTables(), order.project(),
        order.lines(), QLocale(), QDate::currentDate());
    if (pdf.isEmpty() || !writeFileAtomically(fileName, pdf))
        dialogs->warning(
            this, tr("File Error"), tr("The PDF file \"%1\" could not be written.").arg(fileName));
}

void MainWindow::copyOrderBom()
{
    QGuiApplication::clipboard()->setText(Order::bomTabText(orderWindow.order().bom()));
    dialogs->information(
        this, tr("Clipboard Set"), tr("Order Bill of Materials copied to clipboard."));
}

void MainWindow::exportOrderBom()
{
    const QString fileName = dialogs->saveFileName(this, tr("Export Order BOM"),
        orderFileName(orderWindow.order(), QStringLiteral(" BOM.csv")), tr("CSV files (*.csv)"),
        QStringLiteral("csv"));
    if (fileName.isEmpty())
        return;
    if (!writeFileAtomically(fileName, Order::bomCsv(orderWindow.order().bom()).toUtf8()))
        dialogs->warning(
            this, tr("File Error"), tr("The CSV file \"%1\" could not be written.").arg(fileName));
}
