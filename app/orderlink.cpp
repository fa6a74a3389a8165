/*
 * Turns the order menu's requests to add, update or import, and a button under the wizard's list,
 * into order lines that are handed back to the menu. Adding and updating share currentLine(),
 * which yields nothing when there is nothing to order; the user is then warned and the order is
 * left alone.
 */
#include "app/orderlink.h"

#include "app/documentpane.h"
#include "app/mainwindow_form.h"
#include "app/ordermenu.h"
#include "app/prompts.h"
#include "app/wizardpage.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "order/orderimport.h"

#include <QPushButton>

// The window is the QObject parent, which deletes this object, and also the parent given to the
// warnings.
OrderLink::OrderLink(const Ui::MainWindow &ui, OrderMenu &menu, const WizardPage &wizard,
    const Configuration &configuration, const DocumentPane &pane, Prompts &prompts, QWidget *window)
    : QObject(window)
    , ui(ui)
    , menu(menu)
    , wizard(wizard)
    , configuration(configuration)
    , pane(pane)
    , prompts(prompts)
    , window(window)
{
    connect(&menu, &OrderMenu::addRequested, this, &OrderLink::add);
    connect(&menu, &OrderMenu::updateRequested, this, &OrderLink::updateLine);
    connect(&menu, &OrderMenu::importRequested, this, &OrderLink::importLines);

    // Below the wizard's list, the button that adds the list in one step.
    auto *wizardAddToOrder = new QPushButton(tr("Add All to Order"), ui.tab_wizard);
    wizardAddToOrder->setObjectName(QStringLiteral("buttonWizardAddToOrder"));
    ui.horizontalLayout_10->addWidget(wizardAddToOrder);
    connect(wizardAddToOrder, &QPushButton::clicked, this, &OrderLink::addWizardAssemblies);
    // The button's own connection: the list's model also reports while the window is torn
    // down, after the order window is gone.
    QAbstractItemModel *listed = ui.listWidget_wizard_assemblies->model();
    auto enable
        = [button = wizardAddToOrder, listed] { button->setEnabled(listed->rowCount() > 0); };
    // These two signals share a signature, so one loop can hold them; modelReset has another and
    // is connected by itself.
    for (auto signal : { &QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved })
        connect(listed, signal, wizardAddToOrder, enable);
    connect(listed, &QAbstractItemModel::modelReset, wizardAddToOrder, enable);
    // No signal comes for the rows already there, so the first state is set by hand: with no rows
    // the button starts disabled.
    enable();
}

std::optional<Order::Line> OrderLink::currentLine() const
{
    // In insert mode the line comes from the factory insert alone; the pane's bill of materials is
    // not consulted.
    if (ui.radioButtonInsert->isChecked())
        return configuration.factoryInsert.isEmpty()
            ? std::nullopt
            : Order::insertLine(*menu.tables().factory, configuration.factoryInsert);
    // In the other modes an empty bill of materials means there is nothing to order.
    if (pane.rendering().bom.isEmpty())
        return std::nullopt;
    return Order::configurationLine(menu.tables(), configuration);
}

void OrderLink::add()
{
    const std::optional<Order::Line> line = currentLine();
    if (!line) {
        prompts.warning(
            window, tr("Add to Order"), tr("There is no configuration to add to the order."));
        return;
    }
    menu.add(configuration.location, *line);
}

void OrderLink::addWizardAssemblies()
{
    const ConfigurationTables tables = menu.tables();
    QList<Order::Line> lines;
    for (const QString &number : wizard.assemblies()) {
        // The wizard's numbers always decode; each is an enclosure of the project on show.
        const std::variant<Decoded, Message> decoded
            = decodeConfiguration({}, tables, CatalogField::normalize(number));
        // A number that does not decode is passed over without a message: three numbers with one
        // failure give two lines.
        if (const Decoded *assembly = std::get_if<Decoded>(&decoded)) {
            Configuration configuration = assembly->configuration;
            configuration.mode = Configuration::Mode::Enclosure;
            configuration.location = configuration.location;
            lines.append(Order::configurationLine(tables, configuration));
        }
    }
    menu.addAll(configuration.location, lines);
}

void OrderLink::importLines(const QString &title, const QString &text, const QString &empty)
{
    QList<OrderImport::Refusal> refused;
    const std::optional<QList<Order::Line>> lines
        = OrderImport::lines(menu.tables(), text, configuration.location, refused);
    // Without a list nothing reaches the menu. The caller's text in empty is shown when no row was
    // refused either; otherwise the refused rows are named.
    if (!lines) {
        prompts.warning(window, title,
            refused.isEmpty() ? empty
                              : tr("No line was added. These rows were refused:") + u'\n'
                    + OrderImport::refusalMessage(refused));
        return;
    }
    menu.addImported(configuration.location, *lines);
}

void OrderLink::updateLine()
{
    // Rows count from 0, so a negative row means no line is shown, and the request ends without a
    // warning.
    if (menu.shownRow() < 0)
        return;
    const std::optional<Order::Line> line = currentLine();
    if (!line) {
        prompts.warning(
            window, tr("Update Line"), tr("There is no configuration to put into the line."));
        return;
    }
    menu.updateShownLine(*line);
}
