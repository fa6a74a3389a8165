#include "app/mainwindow.h"

#include "app/documentpane.h"
#include "app/mainwindow_form.h"
#include "app/ordermenu.h"
#include "app/undohistory.h"
#include "app/wizardpage.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "files/assemblyfile.h"
#include "order/orderimport.h"

#include <QPushButton>

// The Order menu, and below the wizard's list the button that adds the list in one step.
void MainWindow::buildOrderMenu()
{
    orderMenu = std::make_unique<OrderMenu>(helpMenuBar, this, *dialogs, catalogs);
    connect(orderMenu.get(), &OrderMenu::addRequested, this, &MainWindow::addToOrder);
    connect(orderMenu.get(), &OrderMenu::updateRequested, this, &MainWindow::updateOrderLine);
    connect(orderMenu.get(), &OrderMenu::lineChosen, this, &MainWindow::showOrderLine);
    connect(orderMenu.get(), &OrderMenu::fileDropped, this, &MainWindow::openFromDesktop);
    connect(orderMenu.get(), &OrderMenu::importRequested, this, &MainWindow::importOrderLines);

    auto *wizardAddToOrder = new QPushButton(tr("Add All to Order"), ui->tab_wizard);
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
}

std::optional<Order::Line> MainWindow::currentOrderLine() const
{
    if (ui->radioButtonInsert->isChecked())
        return current.factoryInsert.isEmpty()
            ? std::nullopt
            : Order::insertLine(ModularInsert::factoryTables(catalogs), current.factoryInsert);
    if (pane->rendering().bom.isEmpty())
        return std::nullopt;
    return Order::configurationLine(configurationTables(), configuration());
}

void MainWindow::addToOrder()
{
    const std::optional<Order::Line> line = currentOrderLine();
    if (!line) {
        dialogs->warning(
            this, tr("Add to Order"), tr("There is no configuration to add to the order."));
        return;
    }
    orderMenu->add(current.location, *line);
}

void MainWindow::addWizardAssembliesToOrder()
{
    const ConfigurationTables tables = configurationTables();
    QList<Order::Line> lines;
    for (const QString &number : wizardPage->assemblies()) {
        // The wizard's numbers always decode; each is an enclosure of the project on show.
        const std::variant<Decoded, Message> decoded
            = decodeConfiguration({}, tables, CatalogField::normalize(number));
        if (const Decoded *assembly = std::get_if<Decoded>(&decoded)) {
            Configuration configuration = assembly->configuration;
            configuration.mode = Configuration::Mode::Enclosure;
            configuration.location = current.location;
            lines.append(Order::configurationLine(tables, configuration));
        }
    }
    orderMenu->addAll(current.location, lines);
}

void MainWindow::importOrderLines(const QString &title, const QString &text, const QString &empty)
{
    QList<OrderImport::Refusal> refused;
    const std::optional<QList<Order::Line>> lines
        = OrderImport::lines(configurationTables(), text, current.location, refused);
    if (!lines) {
        dialogs->warning(this, title,
            refused.isEmpty() ? empty
                              : tr("No line was added. These rows were refused:") + u'\n'
                    + OrderImport::refusalMessage(refused));
        return;
    }
    orderMenu->addImported(current.location, *lines);
}

void MainWindow::updateOrderLine()
{
    if (orderMenu->shownRow() < 0)
        return;
    const std::optional<Order::Line> line = currentOrderLine();
    if (!line) {
        dialogs->warning(
            this, tr("Update Line"), tr("There is no configuration to put into the line."));
        return;
    }
    orderMenu->updateShownLine(*line);
}

void MainWindow::showOrderLine(int row)
{
    const Order::Line &line = orderMenu->order().lines().at(row);
    if (line.configuration.mode == Configuration::Mode::Insert) {
        // As the catalog field shows the insert: its factory bill of materials in factory
        // mode, a one-gang wallplate otherwise.
        ui->lineEditCatalog->setText(line.catalog);
        showCatalogField();
    } else {
        // The line's configuration as it was added, without the messages its other pages
        // would give when chosen (a wallplate's enclosure page may hold the large enclosure).
        showConfiguration(line.configuration);
        if (line.configuration.mode == Configuration::Mode::Enclosure)
            ui->tabWidget->setCurrentIndex(1);
    }
    // Shown from the order window, whose signals the undo steps do not follow.
    history->record(tr("Show Line %1").arg(row + 1));
}
