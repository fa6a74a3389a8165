#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "builder/wizardinputs.h"

#include <QHash>

void MainWindow::on_buttonBuildAssemblies_clicked()
{
    if (wizardInputsLocked)
        return;
    const QStringList numbers = systemBuilder.buildSystem(wizardRequirements());
    if (numbers.isEmpty()) {
        // The last requirement went back to nothing: the whole tool starts afresh.
        if (ui->listWidget_wizard_assemblies->count() > 0)
            clearAll();
        return;
    }
    ui->lineEdit_wizard_total->setText(QString::number(numbers.size()));
    ui->listWidget_wizard_assemblies->clear();
    ui->listWidget_wizard_assemblies->addItems(numbers);
    ui->listWidget_wizard_assemblies->setCurrentRow(0);
    ui->lineEditCatalog->setText(numbers.first());
    on_buttonAssemblyFromCatalog_clicked();
}

void MainWindow::on_listWidget_wizard_assemblies_itemClicked(QListWidgetItem *item)
{
    if (ui->listWidget_wizard_assemblies->count() < 1 || !item)
        return;
    ui->lineEditCatalog->setText(item->text());
    on_buttonAssemblyFromCatalog_clicked();
}

// The couplings follow only what the user types into the spin box itself (it has the keyboard
// focus), never values the program sets while it loads or resets the inputs.
void MainWindow::on_spinBox_wizard_kestrane_contacts_valueChanged(int arg1)
{
    if (!wizardInputsLocked && arg1 >= 1 && ui->spinBox_wizard_kestrane_contacts->hasFocus()
        && !ui->checkBox_wizard_kestrane485->isChecked())
        ui->checkBox_wizard_kestrane485->setChecked(true);
}

void MainWindow::on_spinBox_wizard_hxb_contacts_valueChanged(int arg1)
{
    if (!wizardInputsLocked && arg1 >= 1 && ui->spinBox_wizard_hxb_contacts->hasFocus()
        && !ui->checkBox_wizard_hxb485->isChecked())
        ui->checkBox_wizard_hxb485->setChecked(true);
}

void MainWindow::on_spinBox_wizard_dmx_universes_valueChanged(int arg1)
{
    if (wizardInputsLocked || !ui->spinBox_wizard_dmx_universes->hasFocus())
        return;
    QSpinBox *ports = ui->spinBox_wizard_dmx_ports;
    if (arg1 > 0 && ports->value() == 0)
        ports->setValue(1);
    else if (arg1 == 0 && ports->value() >= 1)
        ports->setValue(0);
}

void MainWindow::on_spinBox_wizard_dmx_ports_valueChanged(int arg1)
{
    if (wizardInputsLocked || !ui->spinBox_wizard_dmx_ports->hasFocus())
        return;
    QSpinBox *universes = ui->spinBox_wizard_dmx_universes;
    if (arg1 > 0 && universes->value() == 0)
        universes->setValue(1);
    else if (arg1 == 0 && universes->value() >= 1)
        universes->setValue(0);
}

SbRequirements MainWindow::wizardRequirements() const
{
    SbRequirements r;
    for (qsizetype i = 0; i < wizardInputs().size(); ++i) {
        const WizardInput &input = wizardInputs().at(i);
        QWidget *widget = wizardWidgets.at(i);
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

void MainWindow::setWizardInputs(const SbRequirements &r)
{
    for (qsizetype i = 0; i < wizardInputs().size(); ++i) {
        const WizardInput &input = wizardInputs().at(i);
        QWidget *widget = wizardWidgets.at(i);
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

// Every change of a wizard input rebuilds the wizard's assembly list. Check boxes, radio
// buttons and combo boxes report user actions only; spin boxes report every change, which is
// why the program sets wizardInputsLocked while it sets them itself.
void MainWindow::connectWizardInputs()
{
    auto rebuild = [this] { on_buttonBuildAssemblies_clicked(); };
    // The Wizard tab's widgets by name, found in one pass rather than one search per input.
    QHash<QString, QWidget *> byName;
    for (QWidget *widget : ui->tab_wizard->findChildren<QWidget *>())
        byName.insert(widget->objectName(), widget);
    for (const WizardInput &input : wizardInputs()) {
        QWidget *widget = byName.value(QString::fromLatin1(input.objectName));
        Q_ASSERT(widget);
        wizardWidgets.append(widget);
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
}
