/*
 * Saves and opens the wizard's inputs and exports the assemblies it lists. The export goes through
 * the form: each catalog number is entered and loaded there, then written by write_Config_File(),
 * so the configuration on the form is replaced along the way. Opening sets the inputs under a lock
 * and then builds the assemblies once.
 */
#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "files/wizardexport.h"

#include <QStandardPaths>

void MainWindow::saveWizardConfigFile()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QListWidget *list = ui->listWidget_wizard_assemblies;

    // Every listed assembly is exported into a folder the user chose; without a folder nothing
    // is exported, and the wizard file is still offered.
    QString folder;
    if (list->count() > 0)
        folder = dialogs->existingDirectory(this, tr("Choose Export Folder"), documents);
    // A folder is asked for only when the list has entries, so a folder here also guarantees the
    // item(0) used after the loop.
    if (!folder.isEmpty()) {
        QStringList failed;
        suppressDisplay = true;
        for (int i = 0; i < list->count(); ++i) {
            const QString catalog = list->item(i)->text();
            const QString path
                = folder + QLatin1Char('/') + wizardExportFileName(projectLocation, i + 1, catalog);
            ui->lineEditCatalog->setText(catalog);
            // Has to run before the write, because write_Config_File() saves whatever the form
            // holds at that moment.
            on_buttonAssemblyFromCatalog_clicked();
            if (!write_Config_File(path))
                failed.append(path);
        }
        // The first assembly is shown again, picture and document included.
        suppressDisplay = false;
        ui->lineEditCatalog->setText(list->item(0)->text());
        on_buttonAssemblyFromCatalog_clicked();
        // Failures are collected so that one bad path does not stop the rest and the user sees a
        // single message: three failures name the first and "2 more".
        if (failed.size() == 1)
            dialogs->warning(this, tr("File Error"),
                tr("The assembly file \"%1\" could not be written.").arg(failed.first()));
        else if (failed.size() > 1)
            dialogs->warning(this, tr("File Error"),
                tr("The assembly file \"%1\" and %2 more could not be written.")
                    .arg(failed.first())
                    .arg(failed.size() - 1));
    }

    const QString defaultName
        = projectLocation.isEmpty() ? QStringLiteral("ARSA Wizard") : fileNameSafe(projectLocation);
    const QString fileName = dialogs->saveFileName(this, tr("Save Wizard configuration"),
        (folder.isEmpty() ? documents : folder) + QLatin1Char('/') + defaultName,
        tr("Ardenic System Assembly Wizard files (*.asaw)"));
    if (fileName.isEmpty())
        return;
    if (!ArdenicSystemBuilder::saveConfiguration(fileName, projectLocation, wizardRequirements())) {
        dialogs->warning(this, tr("File Error"),
            tr("The wizard file \"%1\" could not be written.").arg(fileName));
        return;
    }
    // Not reached after a failed write, so the recent list gains no entry for it.
    rememberRecentFile(fileName);
}

bool MainWindow::openWizardConfigFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QStringList lines = ArdenicSystemBuilder::openConfiguration(path);
    if (lines.isEmpty()) {
        dialogs->warning(nullptr, tr("Wizard Configuration File"),
            tr("Valid Wizard configuration file not found!"));
        return false;
    }
    // The inputs are set as one change: the rebuild runs once, after the last of them.
    WizardInputsLocked = true;
    // first() needs a line to return; the empty result was turned away above.
    projectLocation = ArdenicSystemBuilder::valueOfLine(lines.first());
    ui->lineEditLocation->setText(projectLocation);
    setWizardInputs(ArdenicSystemBuilder::requirementsFromLines(lines));
    WizardInputsLocked = false;
    // Called after the lock is released, and by hand, since the changes made under the lock
    // started no build.
    on_buttonBuildAssemblies_clicked();
    return true;
}
