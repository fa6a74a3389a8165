#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/assemblydecoder.h"

// The configuration is rebuilt the way a user builds it: each combo box is set and its slot
// run, so every cascade, space field and enabling follows; only the last step rebuilds.
void MainWindow::assembly_from_catalog(const QString &catalog)
{
    const AssemblyPlan plan
        = decodeAssemblyNumber(catalog, dinEnclosures, dinPowerSupplies, dinComponents);
    if (!plan.valid) {
        dialogs->warning(this, tr("Assembly Error"), tr("No valid assembly catalog detected."));
        return;
    }

    suppressRebuild = true;
    ui->comboBoxEnclosure->setCurrentIndex(plan.enclosure);
    on_comboBoxEnclosure_activated(plan.enclosure);
    psuCombo(1)->setCurrentIndex(plan.supply);
    psuChosen(1, plan.supply);
    for (const AssemblyPlan::Place &place : plan.places) {
        railCombo(place.rail, place.position)->setCurrentIndex(place.component);
        railChosen(place.rail, place.position, place.component);
    }
    if (plan.notEnoughSpace)
        dialogs->warning(
            this, tr("Assembly Error"), tr("Not enough rail space for all components."));
    suppressRebuild = false;

    // Checked before the rebuild, so that it builds the enclosure's bill of materials even
    // when another mode was on.
    ui->radioButtonEnclosure->setChecked(true);
    on_radioButtonEnclosure_clicked();
}
