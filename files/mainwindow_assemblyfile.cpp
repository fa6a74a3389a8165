/*
 * Saves the configuration on the form to an assembly file and opens one again. Saving runs from
 * saveConfiguration(), which settles the file name, through write_Config_File() to
 * currentAssemblyFile(), which collects the parts from the combo boxes and members. Opening parses
 * the file first and then replays its parts on the form, calling the slots a user's choices would
 * call, while rebuilds are held back until the form is complete. The mode's own rebuild comes
 * last.
 */
#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "files/assemblyfile.h"
#include "files/savefile.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

using PositionSlot = void (MainWindow::*)(int);

// The cascade slots the reader drives, position 1 first. Supply positions 7 and 8 are not
// stored, so the reader never drives them.
const PositionSlot psuSlots[6]
    = { &MainWindow::on_comboBoxPSU_1_activated, &MainWindow::on_comboBoxPSU_2_activated,
          &MainWindow::on_comboBoxPSU_3_activated, &MainWindow::on_comboBoxPSU_4_activated,
          &MainWindow::on_comboBoxPSU_5_activated, &MainWindow::on_comboBoxPSU_6_activated };
// Indexed by rail and then by position, both less one: rail 2, position 3 is railSlots[1][2].
const PositionSlot railSlots[3][6] = {
    { &MainWindow::on_comboBoxRail1_1_activated, &MainWindow::on_comboBoxRail1_2_activated,
        &MainWindow::on_comboBoxRail1_3_activated, &MainWindow::on_comboBoxRail1_4_activated,
        &MainWindow::on_comboBoxRail1_5_activated, &MainWindow::on_comboBoxRail1_6_activated },
    { &MainWindow::on_comboBoxRail2_1_activated, &MainWindow::on_comboBoxRail2_2_activated,
        &MainWindow::on_comboBoxRail2_3_activated, &MainWindow::on_comboBoxRail2_4_activated,
        &MainWindow::on_comboBoxRail2_5_activated, &MainWindow::on_comboBoxRail2_6_activated },
    { &MainWindow::on_comboBoxRail3_1_activated, &MainWindow::on_comboBoxRail3_2_activated,
        &MainWindow::on_comboBoxRail3_3_activated, &MainWindow::on_comboBoxRail3_4_activated,
        &MainWindow::on_comboBoxRail3_5_activated, &MainWindow::on_comboBoxRail3_6_activated }
};
const PositionSlot doorTopSlots[4] = { &MainWindow::on_comboBoxDoorTop_1_activated,
    &MainWindow::on_comboBoxDoorTop_2_activated, &MainWindow::on_comboBoxDoorTop_3_activated,
    &MainWindow::on_comboBoxDoorTop_4_activated };
const PositionSlot doorBottomSlots[4] = { &MainWindow::on_comboBoxDoorBottom_1_activated,
    &MainWindow::on_comboBoxDoorBottom_2_activated, &MainWindow::on_comboBoxDoorBottom_3_activated,
    &MainWindow::on_comboBoxDoorBottom_4_activated };

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

void MainWindow::on_buttonSave_clicked()
{
    save(false);
}

void MainWindow::save(bool askForName)
{
    // The first tab in enclosure mode saves the wizard's inputs. That path has no use for
    // askForName, since saveWizardConfigFile() asks for a name each time.
    if (ui->tabWidget->currentIndex() == 0 && ui->radioButtonEnclosure->isChecked())
        saveWizardConfigFile();
    else
        saveConfiguration(askForName);
}

// Returns true once the file is written. False covers an empty bill, a missing catalog number, a
// cancelled dialog and a failed write; of these the failed write alone shows a message.
bool MainWindow::saveConfiguration(bool askForName)
{
    // Nothing to save: no name is asked for a file that would not be written.
    if (bomCount < 1)
        return false;
    // A configuration that already has a file is saved there without a dialog, unless a name is
    // asked for. The current name then serves as the proposal.
    QString fileName = currentFile;
    if (askForName || fileName.isEmpty()) {
        QString proposed = currentFile;
        // A wallplate has no catalog number to be named after, so it gets a fixed name. The others
        // are proposed under their number, and without one the save ends before the dialog.
        if (proposed.isEmpty() && ui->radioButtonWallplate->isChecked()) {
            proposed = documentsFolder() + QStringLiteral("/Wallplate.asa");
        } else if (proposed.isEmpty()) {
            if (assemblyCatalog.isEmpty())
                return false;
            proposed
                = documentsFolder() + QLatin1Char('/') + assemblyCatalog + QStringLiteral(".asa");
        }
        fileName = dialogs->saveFileName(
            this, tr("Save configuration"), proposed, tr("Ardenic System Assembly files (*.asa)"));
        if (fileName.isEmpty())
            return false;
    }
    if (!write_Config_File(fileName)) {
        dialogs->warning(this, tr("File Error"),
            tr("The configuration file \"%1\" could not be written.").arg(fileName));
        return false;
    }
    // Set after the write succeeded, so a failed save under a new name leaves the former file as
    // the current one.
    setCurrentFile(fileName);
    rememberRecentFile(fileName);
    return true;
}

bool MainWindow::write_Config_File(const QString &fileName)
{
    // Checked here as well because saveWizardConfigFile() calls this directly; an assembly with an
    // empty bill counts there as one that could not be written.
    if (bomCount < 1)
        return false;
    return writeFileAtomically(fileName, currentAssemblyFile().toText().toUtf8());
}

AssemblyFile MainWindow::currentAssemblyFile() const
{
    AssemblyFile file;
    file.catalogLine
        = ui->radioButtonWallplate->isChecked() ? QStringLiteral("Wallplate") : assemblyCatalog;
    // Catalog numbers in bomCatalogs start at index 1: with a bomCount of 3, entries 1 to 3 are
    // taken and entry 0 is skipped.
    file.bomCatalogs = bomCatalogs.mid(1, bomCount);
    file.location = projectLocation;
    // The index of the combo box doubles as the row of the catalog table. A box without a
    // selection has index -1, for which value() gives an empty text.
    file.enclosure = dinEnclosures.partNumber.value(ui->comboBoxEnclosure->currentIndex());
    for (int k = 1; k <= 6; ++k)
        file.supplies[k - 1] = dinPowerSupplies.partNumber.value(psuCombo(k)->currentIndex());
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            file.rails[r - 1][p - 1]
                = dinComponents.partNumber.value(railCombo(r, p)->currentIndex());
    }
    for (int p = 1; p <= 4; ++p) {
        file.doorTop[p - 1] = doorComponents.partNumber.value(doorCombo(true, p)->currentIndex());
        file.doorBottom[p - 1]
            = doorComponents.partNumber.value(doorCombo(false, p)->currentIndex());
    }
    // The station's lists are not indexed like a catalog table here, so the number is taken from
    // the text shown in the box.
    file.faceplate = Station_description_to_catalog(ui->comboBoxStationFaceplate->currentText());
    file.color = ui->comboBoxStationColor->currentText();
    for (int p = 1; p <= 6; ++p) {
        file.inserts[p - 1] = Station_description_to_catalog(stationInsertCombo(p)->currentText());
        // functionLabels counts positions from 1, the file's array from 0.
        file.functions[p - 1] = functionLabels.value(p);
    }
    return file;
}

void MainWindow::on_buttonOpen_clicked()
{
    // Asked before the dialog, so that a user who keeps the changes is not made to pick a file
    // first.
    if (!mayDiscardChanges())
        return;
    // Patterns of a filter are separated by blanks; Qt's dialogs list nothing for "a;b".
    const QString fileName = dialogs->openFileName(this, tr("Open Wizard or Assembly File"),
        documentsFolder(), tr("Ardenic System Assembly files (*.asa *.asaw)"));
    if (fileName.isEmpty())
        return;
    openFile(fileName);
}

namespace {

// Entry index of the last entry whose catalog number (the text before its first four blanks)
// is `catalog`; 0 when there is none.
int stationEntryIndex(const MainWindow &window, const QComboBox *combo, const QString &catalog)
{
    for (int i = combo->count() - 1; i > 0; --i) {
        if (window.Station_description_to_catalog(combo->itemText(i)) == catalog)
            return i;
    }
    return 0;
}

} // namespace

// Returns false, with the form untouched, when the text is no assembly file: parsing is complete
// before the first widget changes. Otherwise the form is replaced and the result is true, even if
// some parts were not found.
bool MainWindow::read_Config_File(const QString &fileName)
{
    const std::optional<AssemblyFile> file
        = AssemblyFile::fromText(TabDataFile::readText(fileName));
    if (!file) {
        dialogs->warning(
            this, tr("File Error"), tr("Ardenic Brindamar configuration file could not be read."));
        return false;
    }
    const AssemblyFile::Kind kind = file->kind();

    // The mode comes first: the station page's lists depend on it, and the station slot's
    // rebuild below then belongs to the mode being opened.
    if (kind == AssemblyFile::Kind::WallStation) {
        // setChecked() does not emit clicked(), so the mode has to be entered by an explicit call,
        // here and for the wallplate. The enclosure's slot is called at the end instead.
        ui->radioButtonStation->setChecked(true);
        set_station_mode();
    } else if (kind == AssemblyFile::Kind::Wallplate) {
        ui->radioButtonWallplate->setChecked(true);
        set_wallplate_mode();
    } else {
        ui->radioButtonEnclosure->setChecked(true);
    }

    // The restore() calls below run 34 slots: one enclosure, 6 supplies, 18 rail positions, 8 door
    // positions and the faceplate. The flag spans them all, and a return added before it is
    // cleared would leave rebuilding switched off.
    suppressRebuild = true;
    projectLocation = file->location;
    ui->lineEditLocation->setText(projectLocation);

    // A part the catalogs no longer hold restores as an empty position.
    auto restore = [this](QComboBox *combo, PositionSlot slot, int index) {
        // activated() is emitted for a user's choice and not for setCurrentIndex(), so the slot is
        // called by hand, once the box already shows the new index.
        combo->setCurrentIndex(index);
        (this->*slot)(index);
    };
    // The order follows the cascade: the enclosure before the positions inside it, and each row
    // from position 1 upwards. Restoring a later position first would have the slots of the
    // earlier ones run after it.
    restore(ui->comboBoxEnclosure, &MainWindow::on_comboBoxEnclosure_activated,
        Enclosure_catalog_to_index(file->enclosure));
    for (int k = 1; k <= 6; ++k)
        restore(psuCombo(k), psuSlots[k - 1], PSU_catalog_to_index(file->supplies[k - 1]));
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            restore(railCombo(r, p), railSlots[r - 1][p - 1],
                DIN_catalog_to_index(file->rails[r - 1][p - 1]));
    }
    for (int p = 1; p <= 4; ++p)
        restore(
            doorCombo(true, p), doorTopSlots[p - 1], Door_catalog_to_index(file->doorTop[p - 1]));
    for (int p = 1; p <= 4; ++p)
        restore(doorCombo(false, p), doorBottomSlots[p - 1],
            Door_catalog_to_index(file->doorBottom[p - 1]));

    restore(ui->comboBoxStationFaceplate, &MainWindow::on_comboBoxStationFaceplate_activated,
        stationEntryIndex(*this, ui->comboBoxStationFaceplate, file->faceplate));
    // An unknown colour, or one the mode does not offer, restores as the first (black).
    ui->comboBoxStationColor->setCurrentIndex(
        qMax(0, ui->comboBoxStationColor->findText(file->color)));
    for (int p = 1; p <= 6; ++p) {
        // No slot is called for inserts; build_BOM() or the mode's slot takes them up at the end.
        stationInsertCombo(p)->setCurrentIndex(
            stationEntryIndex(*this, stationInsertCombo(p), file->inserts[p - 1]));
        // The label goes into both places, because currentAssemblyFile() reads functionLabels and
        // not the edit field.
        functionLabels[p] = file->functions[p - 1];
        functionEdit(p)->setText(functionLabels[p]);
    }
    // Cleared before the rebuild below, which would otherwise be held back as well.
    suppressRebuild = false;

    if (kind == AssemblyFile::Kind::Enclosure) {
        // The enclosure mode's slot shows the enclosure page and rebuilds once.
        on_radioButtonEnclosure_clicked();
        // Leaving the first tab also matters for saving: in enclosure mode save() would write a
        // wizard file from there, not the assembly just opened.
        ui->tabWidget->setCurrentIndex(1);
        return true;
    }
    // The station page needs no mode slot here, as its mode was entered at the top; one rebuild
    // brings the bill up to date with the restored boxes.
    ui->stackedWidget->setCurrentIndex(1);
    build_BOM();
    // A wallplate has no catalog number to copy.
    const bool station = kind == AssemblyFile::Kind::WallStation;
    ui->buttonCopy->setEnabled(station);
    ui->buttonCopyBOM->setEnabled(station);
    ui->buttonPrint->setEnabled(true);
    return true;
}
