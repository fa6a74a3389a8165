#include "app/wizardpage.h"

#include "app/mainwindow_form.h"
#include "builder/wizardinputs.h"
#include "decode/catalogfield.h"

#include <QHash>
#include <QScopedValueRollback>
#include <QShortcut>

namespace {

// The couplings follow only what the user types into the spin box itself (it has the keyboard
// focus), never values the program sets while it loads or resets the inputs.
void coupleToCheckBox(QObject *page, QSpinBox *spin, QCheckBox *check, const bool &locked)
{
    QObject::connect(spin, &QSpinBox::valueChanged, page, [spin, check, &locked](int value) {
        if (!locked && value >= 1 && spin->hasFocus() && !check->isChecked())
            check->setChecked(true);
    });
}

// Universes and ports go from none to some, and back, together.
void coupleSpinBoxes(QObject *page, QSpinBox *spin, QSpinBox *other, const bool &locked)
{
    QObject::connect(spin, &QSpinBox::valueChanged, page, [spin, other, &locked](int value) {
        if (locked || !spin->hasFocus())
            return;
        if (value > 0 && other->value() == 0)
            other->setValue(1);
        else if (value == 0 && other->value() >= 1)
            other->setValue(0);
    });
}

} // namespace

WizardPage::WizardPage(const Ui::MainWindow &ui, QObject *parent)
    : QObject(parent)
    , list(ui.listWidget_wizard_assemblies)
    , total(ui.lineEdit_wizard_total)
{
    ui.buttonBuildAssemblies->hide();
    ui.comboBox_wizard_marquel_channels->addItems(
        { tr("none"), QStringLiteral("512"), QStringLiteral("1024") });
    ui.comboBox_wizard_interface_pwm_capacity->addItems(
        { tr("Capacity: 4 Amps"), tr("Capacity: 6 Amps") });

    // The couplings are connected before the rebuild below, so that a spin box's partner is set
    // before the list is built from both.
    coupleToCheckBox(
        this, ui.spinBox_wizard_kestrane_contacts, ui.checkBox_wizard_kestrane485, locked);
    coupleToCheckBox(this, ui.spinBox_wizard_hxb_contacts, ui.checkBox_wizard_hxb485, locked);
    coupleSpinBoxes(this, ui.spinBox_wizard_dmx_universes, ui.spinBox_wizard_dmx_ports, locked);
    coupleSpinBoxes(this, ui.spinBox_wizard_dmx_ports, ui.spinBox_wizard_dmx_universes, locked);

    // Every change of an input rebuilds the list. Check boxes, radio buttons and combo boxes
    // report user actions only; spin boxes report every change, which is why the program
    // locks the inputs while it sets them itself.
    auto rebuild = [this] { build(); };
    // The tab's widgets by name, found in one pass rather than one search per input.
    QHash<QString, QWidget *> byName;
    for (QWidget *widget : ui.tab_wizard->findChildren<QWidget *>())
        byName.insert(widget->objectName(), widget);
    for (const WizardInput &input : wizardInputs()) {
        QWidget *widget = byName.value(QString::fromLatin1(input.objectName));
        Q_ASSERT(widget);
        inputs.append(widget);
        switch (input.kind) {
        case WizardInput::Kind::Check:
        case WizardInput::Kind::Fiber:
            connect(
                static_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, this, rebuild);
            break;
        case WizardInput::Kind::Spin:
            connect(static_cast<QSpinBox *>(widget), &QSpinBox::valueChanged, this, rebuild);
            break;
        case WizardInput::Kind::Channels:
        case WizardInput::Kind::Capacity:
            connect(static_cast<QComboBox *>(widget), &QComboBox::activated, this, rebuild);
            break;
        }
    }
    connect(ui.buttonBuildAssemblies, &QPushButton::clicked, this, rebuild);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (list->count() > 0 && item)
            emit assemblyChosen(item->text());
    });
    // The keyboard's click: Return or Enter on the current entry.
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        auto *enter = new QShortcut(QKeySequence(key), list, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, [this] {
            if (QListWidgetItem *item = list->currentItem())
                emit assemblyChosen(item->text());
        });
    }
}

void WizardPage::build()
{
    if (locked)
        return;
    const QStringList numbers = builder.buildSystem(requirements());
    if (numbers.isEmpty()) {
        if (list->count() > 0)
            emit emptied();
        return;
    }
    total->setText(QString::number(numbers.size()));
    list->clear();
    list->addItems(numbers);
    list->setCurrentRow(0);
    emit assemblyChosen(numbers.first());
}

void WizardPage::showRequirements(const SbRequirements &requirements)
{
    {
        const QScopedValueRollback<bool> guard(locked, true);
        setInputs(requirements);
    }
    build();
}

void WizardPage::clear()
{
    const QScopedValueRollback<bool> guard(locked, true);
    list->clear();
    total->setText(QStringLiteral("0"));
    setInputs(startRequirements());
}

QStringList WizardPage::assemblies() const
{
    QStringList numbers;
    for (int i = 0; i < list->count(); ++i)
        numbers.append(list->item(i)->text());
    return numbers;
}

void WizardPage::keepSelectionOf(const QString &catalog)
{
    if (list->currentItem() && CatalogField::normalize(list->currentItem()->text()) != catalog) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    }
}

SbRequirements WizardPage::requirements() const
{
    SbRequirements r;
    for (qsizetype i = 0; i < wizardInputs().size(); ++i) {
        const WizardInput &input = wizardInputs().at(i);
        QWidget *widget = inputs.at(i);
        switch (input.kind) {
        case WizardInput::Kind::Check:
        case WizardInput::Kind::Fiber:
            if (input.flag)
                r.*input.flag = static_cast<QAbstractButton *>(widget)->isChecked();
            break;
        case WizardInput::Kind::Spin:
            r.*input.count = static_cast<QSpinBox *>(widget)->value();
            break;
        case WizardInput::Kind::Channels: {
            auto *channels = static_cast<QComboBox *>(widget);
            r.*input.count = channels->currentIndex() < 1 ? 0 : channels->currentText().toInt();
            break;
        }
        case WizardInput::Kind::Capacity:
            r.*input.count = static_cast<QComboBox *>(widget)->currentIndex() == 1 ? 6 : 4;
            break;
        }
    }
    return r;
}

void WizardPage::setInputs(const SbRequirements &r)
{
    for (qsizetype i = 0; i < wizardInputs().size(); ++i) {
        const WizardInput &input = wizardInputs().at(i);
        QWidget *widget = inputs.at(i);
        switch (input.kind) {
        case WizardInput::Kind::Check:
            static_cast<QAbstractButton *>(widget)->setChecked(r.*input.flag);
            break;
        case WizardInput::Kind::Fiber:
            // The three fiber buttons are exclusive: "none" is checked first, then the fiber
            // values in turn, so with both set 10 Gb wins.
            static_cast<QAbstractButton *>(widget)->setChecked(!input.flag || r.*input.flag);
            break;
        case WizardInput::Kind::Spin:
            static_cast<QSpinBox *>(widget)->setValue(r.*input.count);
            break;
        case WizardInput::Kind::Channels: {
            const int channels = r.*input.count;
            static_cast<QComboBox *>(widget)->setCurrentIndex(channels == 512 ? 1
                    : channels == 1024                                        ? 2
                                                                              : 0);
            break;
        }
        case WizardInput::Kind::Capacity:
            static_cast<QComboBox *>(widget)->setCurrentIndex(r.*input.count == 6 ? 1 : 0);
            break;
        }
    }
}
