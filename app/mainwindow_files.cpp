/*
 * Loads saved work into the main window, either an assembly file or a wizard configuration file.
 * For an assembly file, a separate copy is first worked out from the present configuration and the
 * file; its location, enclosure and station then replace those in current one at a time, with the
 * matching field or page refreshed after each. A wizard file sets the location and hands its
 * requirements to the wizard page.
 */
#include "app/mainwindow.h"

#include "app/enclosurepage.h"
#include "app/mainwindow_form.h"
#include "app/stationpage.h"
#include "app/wizardpage.h"

void MainWindow::restoreAssemblyFile(const AssemblyFile &file)
{
    const AssemblyFile::Kind kind = file.kind();
    QStringList leftOut, unknown;
    const Configuration restored
        = restoredFromFile(configuration(), configurationTables(), file, &leftOut, &unknown);

    // The mode comes first: the station page's lists depend on it.
    if (kind == AssemblyFile::Kind::WallStation) {
        checkMode(Configuration::Mode::Station);
        stationPage->enterMode(StationModel::Kind::Station);
    } else if (kind == AssemblyFile::Kind::Wallplate) {
        checkMode(Configuration::Mode::Wallplate);
        stationPage->enterMode(StationModel::Kind::Wallplate);
    } else {
        checkMode(Configuration::Mode::Enclosure);
    }
    current.location = restored.location;
    ui->lineEditLocation->setText(current.location);
    current.enclosure = restored.enclosure;
    enclosurePage->show();
    showEnclosureButtons();
    enclosurePage->warnNoFactoryAssembly();
    // Told as a decoded number that does not fit is told, before the rebuild.
    if (const QString message = leftOutMessage(unknown, leftOut); !message.isEmpty())
        dialogs->warning(this, tr("Assembly Error"), message);
    current.station = restored.station;
    stationPage->show();
    stationPage->showFunctions();

    // For an enclosure file, tab 1 is the Enclosure tab, since setupUi adds the Wizard tab first,
    // as 0.
    showModePage();
    if (kind == AssemblyFile::Kind::Enclosure)
        ui->tabWidget->setCurrentIndex(1);
}

bool MainWindow::openWizardConfigFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QStringList lines = ArdenicSystemBuilder::openConfiguration(path);
    // An empty list counts as failure and leaves the location untouched. Returning here also makes
    // lines.first() below valid.
    if (lines.isEmpty()) {
        dialogs->warning(nullptr, tr("Wizard Configuration File"),
            tr("Valid Wizard configuration file not found!"));
        return false;
    }
    current.location = ArdenicSystemBuilder::valueOfLine(lines.first());
    ui->lineEditLocation->setText(current.location);
    wizardPage->showRequirements(ArdenicSystemBuilder::requirementsFromLines(lines));
    return true;
}
