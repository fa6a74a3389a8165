#pragma once

#include "order/orderlines.h"

#include <QObject>

#include <optional>

class DocumentPane;
class OrderMenu;
class Prompts;
class WizardPage;
class QWidget;
struct Configuration;

namespace Ui {
class MainWindow;
}

// What the configurator puts into the order, answering the Order menu's requests: the
// configuration on show as a new line or as the line on show, the wizard's list in one step
// (the Add All to Order button below the list, made here), and a list of numbers read by Import
// Lines or Paste Lines.
class OrderLink : public QObject
{
    Q_OBJECT

public:
    OrderLink(const Ui::MainWindow &ui, OrderMenu &menu, const WizardPage &wizard,
        const Configuration &configuration, const DocumentPane &pane, Prompts &prompts,
        QWidget *window);

private:
    // The line the configuration on show makes; none while nothing is configured.
    std::optional<Order::Line> currentLine() const;
    void add();
    void addWizardAssemblies();
    // A list of quantities and numbers, added in one step as lines of the project on show, or
    // nothing and one message (`title`) naming the refused rows; `empty` tells a list without
    // any number.
    void importLines(const QString &title, const QString &text, const QString &empty);
    void updateLine();

    const Ui::MainWindow &ui;
    OrderMenu &menu;
    const WizardPage &wizard;
    const Configuration &configuration;
    const DocumentPane &pane;
    Prompts &prompts;
    QWidget *window;
};
