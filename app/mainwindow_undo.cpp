#include "app/mainwindow.h"

#include "app/mainwindow_form.h"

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
    using Show = std::function<void(const MainWindow::WindowState &)>;

    StateStep(Show show, MainWindow::WindowState before, MainWindow::WindowState after)
        : show(std::move(show))
        , before(std::move(before))
        , after(std::move(after))
    {
    }

    void undo() override { show(before); }
    void redo() override
    {
        if (pushed)
            show(after);
        pushed = true;
    }

private:
    Show show;
    MainWindow::WindowState before, after;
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
    redo->setShortcuts(QKeySequence::Redo);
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
    return { configuration(), wizardRequirements() };
}

void MainWindow::recordStep()
{
    // The program's own settings of the wizard inputs and undo's restoring are no steps.
    if (wizardInputsLocked || restoring)
        return;
    WindowState now = windowState();
    if (now == recordedState)
        return;
    undoStack->push(
        new StateStep([this](const WindowState &state) { showState(state); }, recordedState, now));
    recordedState = std::move(now);
    updateWindowTitle();
}

void MainWindow::showState(const WindowState &state)
{
    const QScopedValueRollback<bool> guard(restoring, true);
    // The wizard's list first: rebuilding it shows its first assembly, which the configuration
    // shown next replaces.
    if (state.wizard != wizardRequirements()) {
        {
            const QScopedValueRollback<bool> locked(wizardInputsLocked, true);
            setWizardInputs(state.wizard);
        }
        on_buttonBuildAssemblies_clicked();
    }
    showConfiguration(state.configuration);
    recordedState = windowState();
    updateWindowTitle();
}

void MainWindow::showConfiguration(const Configuration &shown)
{
    // The station page's lists belong to its mode: they are filled for the mode being shown
    // before its model is.
    if (shown.station.kind() != current.station.kind()) {
        if (shown.station.kind() == StationModel::Kind::Wallplate)
            setWallplateMode();
        else
            setStationMode();
    }
    checkMode(shown.mode);
    current.location = shown.location;
    ui->lineEditLocation->setText(current.location);
    current.enclosure = shown.enclosure;
    showEnclosurePage();
    current.station = shown.station;
    showStationPage();
    current.factoryInsert = shown.factoryInsert;
    for (int p = 1; p <= 6; ++p)
        functionEdit(p)->setText(current.station.function(p));

    showModePage();
    if (shown.mode == Configuration::Mode::Enclosure)
        enclosureChosen();
    else if (shown.mode == Configuration::Mode::Insert && !shown.factoryInsert.isEmpty())
        showFactoryInsert(shown.factoryInsert);
}
