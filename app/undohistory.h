#pragma once

#include "builder/ardenicsystembuilder.h"
#include "configuration/configuration.h"

#include <QObject>

#include <functional>

class OrderMenu;
class QMenu;
class QUndoGroup;
class QUndoStack;
class QWidget;
class WizardPage;

namespace Ui {
class MainWindow;
}

// The configuration's undo history: a step for each change the user makes in the window's form,
// named after the widget it was made in, and one Undo and Redo for both documents, acting on
// the window or the order window, whichever is active. A step holds the configuration and the
// wizard's inputs; the window shows a configuration again when asked to.
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    using Show = std::function<void(const Configuration &)>;

    // Undo and Redo go first into `edit`. The form's widgets are followed from now on, after
    // the handlers the window and its pages connected to them before.
    UndoHistory(const Ui::MainWindow &ui, QMenu *edit, WizardPage &wizard, OrderMenu &orderMenu,
        const Configuration &configuration, Show showConfiguration, QWidget *window);

    // Records the user's last change as one step named `name`, when it changed anything.
    void record(const QString &name = QString());

signals:
    // A step was recorded, undone or redone.
    void stepped();

private:
    struct State
    {
        Configuration configuration;
        SbRequirements wizard;
        bool operator==(const State &) const = default;
    };

    void addActions(QMenu *edit, QWidget *window);
    void follow(const Ui::MainWindow &ui);
    State state() const;
    void showState(const State &state);

    static constexpr int steps = 200;
    WizardPage &wizard;
    OrderMenu &orderMenu;
    const Configuration &configuration;
    Show showConfiguration;
    QUndoStack *stack = nullptr;
    QUndoGroup *group = nullptr; // the configuration's steps and the order's
    State recorded;
    bool restoring = false;
};
