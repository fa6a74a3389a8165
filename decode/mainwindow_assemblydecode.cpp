#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/assemblydecoder.h"

// The decoded page is shown and rebuilt once.
void MainWindow::assembly_from_catalog(const QString &catalog)
{
    const AssemblyPlan plan
        = decodeAssemblyNumber(catalog, dinEnclosures, dinPowerSupplies, dinComponents);
    if (!plan.valid) {
        dialogs->warning(this, tr("Assembly Error"), tr("No valid assembly catalog detected."));
        return;
    }

    enclosureModel = enclosureFromPlan(enclosureModel, enclosureTables(), plan);
    showEnclosurePage();
    enclosureChosen();
    warnNoFactoryAssembly();
    if (plan.notEnoughSpace)
        dialogs->warning(
            this, tr("Assembly Error"), tr("Not enough rail space for all components."));

    // Checked before the rebuild, so that it builds the enclosure's bill of materials even
    // when another mode was on.
    ui->radioButtonEnclosure->setChecked(true);
    on_radioButtonEnclosure_clicked();
}
