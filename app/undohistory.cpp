#include "app/undohistory.h"

#include "app/mainwindow_form.h"
#include "app/ordermenu.h"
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
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Enclosure") },
        { QRegularExpression(QStringLiteral("^comboBoxPSU_(\\d)$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Supply %1") },
        { QRegularExpression(QStringLiteral("^comboBoxRail(\\d)_(\\d)$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Rail %1 Position %2") },
        { QRegularExpression(QStringLiteral("^comboBoxDoorTop_(\\d)$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Door Top %1") },
        { QRegularExpression(QStringLiteral("^comboBoxDoorBottom_(\\d)$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Door Bottom %1") },
        { QRegularExpression(QStringLiteral("^comboBoxStationFaceplate$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Faceplate") },
        { QRegularExpression(QStringLiteral("^comboBoxStationColor$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Color") },
        { QRegularExpression(QStringLiteral("^comboBoxStationInsert_(\\d)$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Choose Insert %1") },
        { QRegularExpression(QStringLiteral("^lineEditFunction_(\\d)$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Edit Function %1") },
        { QRegularExpression(QStringLiteral("^lineEditLocation$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Edit Project") },
        { QRegularExpression(QStringLiteral("^(lineEditCatalog|buttonAssemblyFromCatalog)$")),
            QT_TRANSLATE_NOOP("UndoHistory", "From Catalog") },
        { QRegularExpression(QStringLiteral("^radioButtonEnclosure$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Enclosure Mode") },
        { QRegularExpression(QStringLiteral("^radioButtonStation$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Wall Station Mode") },
        { QRegularExpression(QStringLiteral("^radioButtonWallplate$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Data Receptacles Mode") },
        { QRegularExpression(QStringLiteral("^radioButtonInsert$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Insert Mode") },
        { QRegularExpression(QStringLiteral("^buttonClearAll$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Clear All") },
        { QRegularExpression(QStringLiteral("^listWidget_wizard_assemblies$")),
            QT_TRANSLATE_NOOP("UndoHistory", "Show Wizard Assembly") },
        { QRegularExpression(QStringLiteral("_wizard_")),
            QT_TRANSLATE_NOOP("UndoHistory", "Change Wizard Input") },
    };
    for (const auto &[name, step] : steps) {
        const QRegularExpressionMatch match = name.match(objectName);
        if (!match.hasMatch())
            continue;
        QString text = QCoreApplication::translate("UndoHistory", step);
        for (int k = 1; k <= match.lastCapturedIndex(); ++k) {
            if (text.contains(QLatin1Char('%')))
                text = text.arg(match.captured(k));
        }
        return text;
    }
    return QString();
}

} // namespace

UndoHistory::UndoHistory(const Ui::MainWindow &ui, QMenu *edit, WizardPage &wizard,
    OrderMenu &orderMenu, const Configuration &configuration, Show showConfiguration,
    QWidget *window)
    : QObject(window)
    , wizard(wizard)
    , orderMenu(orderMenu)
    , configuration(configuration)
    , showConfiguration(std::move(showConfiguration))
{
    stack = new QUndoStack(this);
    // The oldest steps go, so that memory stays flat over a long day of work.
    stack->setUndoLimit(steps);
    recorded = state();
    addActions(edit, window);
    follow(ui);
}

void UndoHistory::addActions(QMenu *edit, QWidget *window)
{
    group = new QUndoGroup(this);
    group->addStack(stack);
    QUndoStack *orderSteps = &orderMenu.undoStack();
    group->addStack(orderSteps);
    group->setActiveStack(stack);
    connect(&orderMenu, &OrderMenu::activeChanged, this,
        [this, orderSteps](bool active) { group->setActiveStack(active ? orderSteps : stack); });

    QAction *undo = group->createUndoAction(window, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = group->createRedoAction(window, tr("&Redo"));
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
    window->addAction(undo);
    window->addAction(redo);
    // The keys work in the order window too.
    orderMenu.addWindowActions({ undo, redo });
}

void UndoHistory::follow(const Ui::MainWindow &ui)
{
    // Every change a user makes arrives through one of these signals; each is connected after
    // the window's own slots, so the step is recorded once the slot has done its work. A
    // signal that changed nothing records nothing.
    auto recordIn = [this](QWidget *widget) {
        return [this, name = stepName(widget->objectName())] { record(name); };
    };
    for (QComboBox *combo : ui.centralWidget->findChildren<QComboBox *>())
        connect(combo, &QComboBox::activated, this, recordIn(combo));
    for (QAbstractButton *button : ui.centralWidget->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::clicked, this, recordIn(button));
    for (QLineEdit *field : ui.centralWidget->findChildren<QLineEdit *>()) {
        connect(field, &QLineEdit::editingFinished, this, recordIn(field));
        connect(field, &QLineEdit::returnPressed, this, recordIn(field));
    }
    for (QSpinBox *spin : ui.centralWidget->findChildren<QSpinBox *>())
        connect(spin, &QSpinBox::valueChanged, this, recordIn(spin));
    connect(ui.listWidget_wizard_assemblies, &QListWidget::itemClicked, this,
        recordIn(ui.listWidget_wizard_assemblies));
}

UndoHistory::State UndoHistory::state() const
{
    return { configuration, wizard.requirements() };
}

void UndoHistory::record(const QString &name)
{
    // The program's own settings of the wizard inputs and undo's restoring are no steps.
    if (wizard.settingInputs() || restoring)
        return;
    State now = state();
    if (now == recorded)
        return;
    stack->push(new StateStep(name, [this, before = recorded, after = now](bool undone) {
        showState(undone ? before : after);
    }));
    recorded = std::move(now);
    emit stepped();
}

void UndoHistory::showState(const State &state)
{
    const QScopedValueRollback<bool> guard(restoring, true);
    // The wizard's list first: rebuilding it shows its first assembly, which the configuration
    // shown next replaces.
    if (state.wizard != wizard.requirements())
        wizard.showRequirements(state.wizard);
    showConfiguration(state.configuration);
    recorded = this->state();
    emit stepped();
}
