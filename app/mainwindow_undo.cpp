#include "app/mainwindow.h"

#include "app/enclosurepage.h"
#include "app/mainwindow_form.h"
#include "app/stationpage.h"
#include "app/wizardpage.h"

#include <QListWidget>
#include <QMenu>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <functional>

namespace {

// One step of the user's: the state before it and after it. Undo and redo show one of them;
// the step itself was done by the user, so the first redo, when it is pushed, does nothing.
class StateStep : public QUndoCommand
{
public:
    // Shows the state before the step (true) or after it.
    using Show = std::function<void(bool before)>;

    explicit StateStep(Show show)
        : show(std::move(show))
    {
    }

    void undo() override { show(true); }
    void redo() override
    {
        if (pushed)
            show(false);
        pushed = true;
    }

private:
    Show show;
    bool pushed = false;
};

} // namespace

void MainWindow::createUndo(QMenu *edit)
{
    undoStack = new QUndoStack(this);
    // The oldest steps go, so that memory stays flat over a long day of work.
    undoStack->setUndoLimit(undoSteps);
    recordedState = windowState();

    QAction *undo = undoStack->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = undoStack->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    // Both habits of Redo work on every platform: its own keys first, then whichever of Ctrl+Y
    // and Ctrl+Shift+Z it lacks.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key :
        { QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) }) {
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    }
    redo->setShortcuts(redoKeys);
    QAction *first = edit->actions().value(0);
    edit->insertAction(first, undo);
    edit->insertAction(first, redo);
    edit->insertSeparator(first);
    addAction(undo);
    addAction(redo);

    // Every change a user makes arrives through one of these signals; each is connected after
    // the window's own slots, so the step is recorded once the slot has done its work. A
    // signal that changed nothing records nothing.
    auto record = [this] { recordStep(); };
    for (QComboBox *combo : ui->centralWidget->findChildren<QComboBox *>())
        connect(combo, &QComboBox::activated, this, record);
    for (QAbstractButton *button : ui->centralWidget->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::clicked, this, record);
    for (QLineEdit *field : ui->centralWidget->findChildren<QLineEdit *>()) {
        connect(field, &QLineEdit::editingFinished, this, record);
        connect(field, &QLineEdit::returnPressed, this, record);
    }
    for (QSpinBox *spin : ui->centralWidget->findChildren<QSpinBox *>())
        connect(spin, &QSpinBox::valueChanged, this, record);
    connect(ui->listWidget_wizard_assemblies, &QListWidget::itemClicked, this, record);
}

MainWindow::WindowState MainWindow::windowState() const
{
    return { configuration(), wizardPage->requirements() };
}

void MainWindow::recordStep()
{
    // The program's own settings of the wizard inputs and undo's restoring are no steps.
    if (wizardPage->settingInputs() || restoring)
        return;
    WindowState now = windowState();
    if (now == recordedState)
        return;
    undoStack->push(new StateStep([this, before = recordedState, after = now](
                                      bool undone) { showState(undone ? before : after); }));
    recordedState = std::move(now);
    updateWindowTitle();
}

void MainWindow::showState(const WindowState &state)
{
    const QScopedValueRollback<bool> guard(restoring, true);
    // The wizard's list first: rebuilding it shows its first assembly, which the configuration
    // shown next replaces.
    if (state.wizard != wizardPage->requirements())
        wizardPage->showRequirements(state.wizard);
    showConfiguration(state.configuration);
    recordedState = windowState();
    updateWindowTitle();
}

void MainWindow::showConfiguration(const Configuration &shown)
{
    // The station page's lists belong to its mode: they are filled for the mode being shown
    // before its model is.
    if (shown.station.kind() != current.station.kind())
        stationPage->enterMode(shown.station.kind() == StationModel::Kind::Wallplate
                ? StationModel::Kind::Wallplate
                : StationModel::Kind::Station);
    checkMode(shown.mode);
    current.location = shown.location;
    ui->lineEditLocation->setText(current.location);
    current.enclosure = shown.enclosure;
    enclosurePage->show();
    current.station = shown.station;
    stationPage->show();
    current.factoryInsert = shown.factoryInsert;
    stationPage->showFunctions();

    showModePage();
    if (shown.mode == Configuration::Mode::Enclosure)
        showEnclosureButtons();
    else if (shown.mode == Configuration::Mode::Insert && !shown.factoryInsert.isEmpty())
        showFactoryInsert(shown.factoryInsert);
}
