/*
 * Writes the configuration on show to an assembly file and restores one from such a file. Saving
 * runs from save() through saveConfiguration(), which settles the name, to writeAssemblyFile(),
 * which builds the content from the current configuration and the pane's last rendering. Reading
 * parses the text first; restoreAssemblyFile() then puts mode, location, enclosure and station
 * into the window before a single showModePage() rebuilds the document.
 */
#include "app/mainwindow.h"

#include "app/documentpane.h"
#include "app/enclosurepage.h"
#include "app/mainwindow_form.h"
#include "app/recentmenu.h"
#include "app/stationpage.h"
#include "files/assemblyfile.h"
#include "files/savefile.h"
#include "files/textfile.h"

#include <QFileInfo>

void MainWindow::save(bool askForName)
{
    // On tab 0 in enclosure mode the wizard's own file is saved, and askForName has no effect.
    if (ui->tabWidget->currentIndex() == 0 && ui->radioButtonEnclosure->isChecked())
        saveWizardConfigFile();
    else
        saveConfiguration(askForName);
}

// Returns true only once the file is written. Nothing to save, a cancelled dialog and a failed
// write all give false and leave currentFile and the recent files as they were.
bool MainWindow::saveConfiguration(bool askForName)
{
    // Nothing to save: no name is asked for a file that would not be written.
    if (pane->rendering().bom.isEmpty())
        return false;
    QString fileName = currentFile;
    if (askForName || fileName.isEmpty()) {
        // The window's file is proposed where it is.
        QString proposed
            = currentFile.isEmpty() ? QString() : QFileInfo(currentFile).absoluteFilePath();
        // rebuild() does not touch assemblyCatalog for a wallplate, so it may hold the number of
        // an earlier enclosure or station; a fixed name is proposed instead. In the other modes a
        // number X gives X.asa.
        if (proposed.isEmpty() && ui->radioButtonWallplate->isChecked()) {
            proposed = QStringLiteral("Wallplate.asa");
        } else if (proposed.isEmpty()) {
            if (assemblyCatalog.isEmpty())
                return false;
            proposed = assemblyCatalog + QStringLiteral(".asa");
        }
        fileName
            = dialogs->saveFileName(this, tr("Save configuration"), Prompts::FileKind::Assembly,
                proposed, tr("Ardenic System Assembly files (*.asa)"), QStringLiteral("asa"));
        if (fileName.isEmpty())
            return false;
    }
    if (!writeAssemblyFile(fileName)) {
        dialogs->warning(this, tr("File Error"),
            notWrittenMessage(tr("The configuration file \"%1\" could not be written."), fileName));
        return false;
    }
    setCurrentFile(fileName);
    recentMenu->remember(fileName);
    return true;
}

bool MainWindow::writeAssemblyFile(const QString &fileName)
{
    // saveConfiguration() sorts out this case beforehand, since it reports a false from here as a
    // file that could not be written.
    if (pane->rendering().bom.isEmpty())
        return false;
    AssemblyFile file = assemblyFileData(configurationTables(), configuration());
    file.catalogLine
        = ui->radioButtonWallplate->isChecked() ? QStringLiteral("Wallplate") : assemblyCatalog;
    file.bomCatalogs = bomCatalogs(pane->rendering().bom);
    return writeFileAtomically(fileName, file.toText().toUtf8());
}

void MainWindow::askToOpen()
{
    if (!mayDiscardChanges())
        return;
    // Patterns of a filter are separated by blanks; Qt's dialogs list nothing for "a;b".
    const QString fileName = dialogs->openFileName(this, tr("Open Wizard or Assembly File"),
        Prompts::FileKind::Assembly, tr("Ardenic System Assembly files (*.asa *.asaw)"));
    if (fileName.isEmpty())
        return;
    openFile(fileName);
}

bool MainWindow::readAssemblyFile(const QString &fileName)
{
    // Parsed in full before the window is touched: a file that gives no assembly leaves the
    // configuration on show as it is.
    const std::optional<AssemblyFile> file = AssemblyFile::fromText(readChosenFile(fileName));
    if (!file) {
        dialogs->warning(
            this, tr("File Error"), tr("Ardenic Brindamar configuration file could not be read."));
        return false;
    }
    restoreAssemblyFile(*file);
    return true;
}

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
    // For a station or wallplate file, showModePage() sets these buttons anew further down.
    showEnclosureButtons();
    enclosurePage->warnNoFactoryAssembly();
    // Told as a decoded number that does not fit is told, before the rebuild.
    if (const QString message = leftOutMessage(unknown, leftOut); !message.isEmpty())
        dialogs->warning(this, tr("Assembly Error"), message);
    current.station = restored.station;
    stationPage->show();
    stationPage->showFunctions();

    showModePage();
    // Leaves tab 0, where save() would write the wizard's file instead of this assembly.
    if (kind == AssemblyFile::Kind::Enclosure)
        ui->tabWidget->setCurrentIndex(1);
}
