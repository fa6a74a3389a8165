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
    addToOrderAction = action("actionAddToOrder", tr("&Add to Order"), &MainWindow::addToOrder);
    addToOrderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    updateLineAction
        = action("actionUpdateOrderLine", tr("&Update Line"), &MainWindow::updateOrderLine);
    removeLineAction = action("actionRemoveOrderLine", tr("&Remove Line"),
        [this] { orderWindow.removeLine(orderWindow.currentRow()); });
    moveUpAction = action("actionMoveOrderLineUp", tr("Move &Up"),
        [this] { orderWindow.moveLine(orderWindow.currentRow(), -1); });
    moveDownAction = action("actionMoveOrderLineDown", tr("Move &Down"),
        [this] { orderWindow.moveLine(orderWindow.currentRow(), 1); });
    menu->addSeparator();
    saveOrderAction = action("actionSaveOrder", tr("&Save Order..."), &MainWindow::saveOrder);
    openOrderAction = action("actionOpenOrder", tr("&Open Order..."), &MainWindow::openOrder);
    printOrderAction
        = action("actionPrintOrder", tr("&Print Order (PDF)..."), &MainWindow::printOrder);
    copyOrderBomAction
        = action("actionCopyOrderBom", tr("&Copy Order BOM"), &MainWindow::copyOrderBom);
    exportOrderBomAction = action(
        "actionExportOrderBom", tr("&Export Order BOM (CSV)..."), &MainWindow::exportOrderBom);
    menu->addSeparator();
    showOrderAction = action("actionShowOrder", tr("S&how Order"), &MainWindow::showOrderWindow);
    showOrderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));

    orderWindow.addButtons(
        { addToOrderAction, updateLineAction, removeLineAction, moveUpAction, moveDownAction },
        { copyOrderBomAction, exportOrderBomAction, printOrderAction, saveOrderAction,
            openOrderAction });
    connect(&orderWindow, &FormOrder::orderChanged, this, &MainWindow::updateOrderActions);
    connect(&orderWindow, &FormOrder::lineChosen, this, &MainWindow::showOrderLine);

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
    const int lines = orderWindow.order().rowCount();
    const int row = orderWindow.currentRow();
    updateLineAction->setEnabled(row >= 0);
    removeLineAction->setEnabled(row >= 0);
    moveUpAction->setEnabled(row > 0);
    moveDownAction->setEnabled(row >= 0 && row < lines - 1);
    for (QAction *action :
        { saveOrderAction, printOrderAction, copyOrderBomAction, exportOrderBomAction })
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
    orderWindow.proposeProject(current.location);
    orderWindow.appendLines({ *line });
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
    orderWindow.proposeProject(current.location);
    orderWindow.appendLines(lines);
    showOrderWindow();
}

void MainWindow::updateOrderLine()
{
    const int row = orderWindow.currentRow();
    if (row < 0)
        return;
    const std::optional<Order::Line> line = currentOrderLine();
    if (!line) {
        dialogs->warning(
            this, tr("Update Line"), tr("There is no configuration to put into the line."));
        return;
    }
    orderWindow.replaceLine(row, *line);
}

void MainWindow::showOrderLine(int row)
{
    const Order::Line &line = orderWindow.order().lines().at(row);
    if (line.configuration.mode == Configuration::Mode::Insert) {
        // As the catalog field shows the insert: its factory bill of materials in factory
        // mode, a one-gang wallplate otherwise.
        ui->lineEditCatalog->setText(line.catalog);
        on_buttonAssemblyFromCatalog_clicked();
    } else {
        restoreAssemblyFile(toAssemblyFile(configurationTables(), line.configuration));
    }
    // Shown from the order window, whose signals the undo steps do not follow.
    recordStep();
}

void MainWindow::saveOrder()
{
    const QString fileName = dialogs->saveFileName(this, tr("Save Order"),
        orderFileName(orderWindow.order(), QStringLiteral(".asao")), orderFilter,
        QStringLiteral("asao"));
    if (fileName.isEmpty())
        return;
    const ConfigurationTables tables = configurationTables();
    OrderFile file;
    file.project = orderWindow.order().project();
    for (const Order::Line &line : orderWindow.order().lines())
        file.lines.append({ line.quantity, line.catalog, Order::assemblyText(tables, line) });
    if (!writeFileAtomically(fileName, file.toJson()))
        warnNotWritten(tr("The order file \"%1\" could not be written."), fileName);
}

void MainWindow::openOrder()
{
    const QString fileName
        = dialogs->openFileName(this, tr("Open Order"), documentsFolder(), orderFilter);
    if (fileName.isEmpty())
        return;
    QString error;
    const std::optional<OrderFile> file = OrderFile::read(fileName, error);
    if (!file) {
        dialogs->warning(this, tr("File Error"), error);
        return;
    }
    const std::optional<QList<Order::Line>> lines
        = Order::linesOf(configurationTables(), insertTables(), *file, fileName, error);
    if (!lines) {
        dialogs->warning(this, tr("File Error"), error);
        return;
    }
    orderWindow.resetOrder(file->project, *lines);
    showOrderWindow();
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
        warnNotWritten(tr("The PDF file \"%1\" could not be written."), fileName);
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
        warnNotWritten(tr("The CSV file \"%1\" could not be written."), fileName);
}
