#pragma once

#include "builder/ardenicsystembuilder.h"

#include <QList>
#include <QObject>

class QLineEdit;
class QListWidget;
class QWidget;

namespace Ui {
class MainWindow;
}

// The Wizard tab: the requirements' inputs and the list of assemblies built from them.
class WizardPage : public QObject
{
    Q_OBJECT

public:
    WizardPage(const Ui::MainWindow &ui, QObject *parent);

    SbRequirements requirements() const;
    // Sets the inputs as one change: the list is built once, after the last of them.
    void showRequirements(const SbRequirements &requirements);
    // The inputs as the window opens them, the list empty.
    void clear();
    // True while the program sets the inputs itself; their signals are then no user's change.
    bool settingInputs() const { return locked; }
    QStringList assemblies() const;
    // The list never claims an assembly that is not on show.
    void keepSelectionOf(const QString &catalog);

signals:
    // An assembly of the list is to be shown: the first one after each build, or the one
    // clicked.
    void assemblyChosen(const QString &catalog);
    // The last requirement went back to nothing: the whole tool starts afresh.
    void emptied();

private:
    void build();
    // Sets the 25 inputs; the caller holds `locked`.
    void setInputs(const SbRequirements &requirements);

    ArdenicSystemBuilder builder;
    QList<QWidget *> inputs; // in the order of wizardInputs()
    QListWidget *list;
    QLineEdit *total;
    bool locked = false;
};
