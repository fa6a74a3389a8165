#include "app/mainwindow.h"

#include "app/enclosurepage.h"
#include "app/mainwindow_form.h"
#include "app/ordermenu.h"
#include "app/stationpage.h"
#include "app/wizardpage.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QUndoGroup>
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

    StateStep(const QString &name, Show show)
        : QUndoCommand(name)
        , show(std::move(show))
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

// The name the Edit menu gives a change made in a widget of the form, by its object name;
// empty for a widget whose changes have no name of their own.
QString stepName(const QString &objectName)
{
    static const struct
    {
        QRegularExpression name;
        const char *step;
    } steps[] = {
        { QRegularExpression(QStringLiteral("^comboBoxEnclosure$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Enclosure") },
        { QRegularExpression(QStringLiteral("^comboBoxPSU_(\\d)$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Supply %1") },
        { QRegularExpression(QStringLiteral("^comboBoxRail(\\d)_(\\d)$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Rail %1 Position %2") },
        { QRegularExpression(QStringLiteral("^comboBoxDoorTop_(\\d)$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Door Top %1") },
        { QRegularExpression(QStringLiteral("^comboBoxDoorBottom_(\\d)$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Door Bottom %1") },
        { QRegularExpression(QStringLiteral("^comboBoxStationFaceplate$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Faceplate") },
        { QRegularExpression(QStringLiteral("^comboBoxStationColor$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Color") },
        { QRegularExpression(QStringLiteral("^comboBoxStationInsert_(\\d)$")),
            QT_TRANSLATE_NOOP("MainWindow", "Choose Insert %1") },
        { QRegularExpression(QStringLiteral("^lineEditFunction_(\\d)$")),
            QT_TRANSLATE_NOOP("MainWindow", "Edit Function %1") },
        { QRegularExpression(QStringLiteral("^lineEditLocation$")),
            QT_TRANSLATE_NOOP("MainWindow", "Edit Project") },
        { QRegularExpression(QStringLiteral("^(lineEditCatalog|buttonAssemblyFromCatalog)$")),
            QT_TRANSLATE_NOOP("MainWindow", "From Catalog") },
        { QRegularExpression(QStringLiteral("^radioButtonEnclosure$")),
            QT_TRANSLATE_NOOP("MainWindow", "Enclosure Mode") },
        { QRegularExpression(QStringLiteral("^radioButtonStation$")),
            QT_TRANSLATE_NOOP("MainWindow", "Wall Station Mode") },
        { QRegularExpression(QStringLiteral("^radioButtonWallplate$")),
            QT_TRANSLATE_NOOP("MainWindow", "Data Receptacles Mode") },
        { QRegularExpression(QStringLiteral("^radioButtonInsert$")),
            QT_TRANSLATE_NOOP("MainWindow", "Insert Mode") },
        { QRegularExpression(QStringLiteral("^buttonClearAll$")),
            QT_TRANSLATE_NOOP("MainWindow", "Clear All") },
        { QRegularExpression(QStringLiteral("^listWidget_wizard_assemblies$")),
            QT_TRANSLATE_NOOP("MainWindow", "Show Wizard Assembly") },
        { QRegularExpression(QStringLiteral("_wizard_")),
            QT_TRANSLATE_NOOP("MainWindow", "Change Wizard Input") },
    };
    for (const auto &[name, step] : steps) {
        const QRegularExpressionMatch match = name.match(objectName);
        if (!match.hasMatch())
            continue;
        QString text = QCoreApplication::translate("MainWindow", step);
        for (int k = 1; k <= match.lastCapturedIndex(); ++k) {
            if (text.contains(QLatin1Char('%')))
                text = text.arg(match.captured(k));
        }
        return text;
    }
    return QString();
}

} // namespace

void MainWindow::createUndo(QMenu *edit)
{
    undoStack = new QUndoStack(this);
    // The oldest steps go, so that memory stays flat over a long day of work.
    undoStack->setUndoLimit(undoSteps);
    recordedState = windowState();
    // One Undo and Redo for both documents: they act on the window that is active.
    undoGroup = new QUndoGroup(this);
    undoGroup->addStack(undoStack);
    QUndoStack *orderSteps = &orderMenu->undoStack();
    undoGroup->addStack(orderSteps);
    undoGroup->setActiveStack(undoStack);
    connect(orderMenu.get(), &OrderMenu::activeChanged, this, [this, orderSteps](bool active) {
        undoGroup->setActiveStack(active ? orderSteps : undoStack);
    });

    QAction *undo = undoGroup->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = undoGroup->createRedoAction(this, tr("&Redo"));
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
    // The keys work in the order window too.
    orderMenu->addWindowActions({ undo, redo });

    // Every change a user makes arrives through one of these signals; each is connected after
    // the window's own slots, so the step is recorded once the slot has done its work. A
    // signal that changed nothing records nothing.
    auto record = [this](QWidget *widget) {
        return [this, name = stepName(widget->objectName())] { recordStep(name); };
    };
    for (QComboBox *combo : ui->centralWidget->findChildren<QComboBox *>())
        connect(combo, &QComboBox::activated, this, record(combo));
    for (QAbstractButton *button : ui->centralWidget->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::clicked, this, record(button));
    for (QLineEdit *field : ui->centralWidget->findChildren<QLineEdit *>()) {
        connect(field, &QLineEdit::editingFinished, this, record(field));
        connect(field, &QLineEdit::returnPressed, this, record(field));
    }
    for (QSpinBox *spin : ui->centralWidget->findChildren<QSpinBox *>())
        connect(spin, &QSpinBox::valueChanged, this, record(spin));
    connect(ui->listWidget_wizard_assemblies, &QListWidget::itemClicked, this,
        record(ui->listWidget_wizard_assemblies));
}

MainWindow::WindowState MainWindow::windowState() const
{
    return { configuration(), wizardPage->requirements() };
}

void MainWindow::recordStep(const QString &name)
{
    // The program's own settings of the wizard inputs and undo's restoring are no steps.
    if (wizardPage->settingInputs() || restoring)
        return;
    WindowState now = windowState();
    if (now == recordedState)
        return;
    undoStack->push(new StateStep(name, [this, before = recordedState, after = now](bool undone) {
        showState(undone ? before : after);
    }));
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
