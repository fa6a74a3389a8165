#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "files/assemblyfile.h"
#include "files/savefile.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

void MainWindow::on_buttonSave_clicked()
{
    if (ui->tabWidget->currentIndex() == 0 && ui->radioButtonEnclosure->isChecked()) {
        saveWizardConfigFile();
        return;
    }
    // Nothing to save: no name is asked for a file that would not be written.
    if (bomCount < 1)
        return;
    QString proposed;
    if (ui->radioButtonWallplate->isChecked()) {
        proposed = documentsFolder() + QStringLiteral("/Wallplate.asa");
    } else {
        if (assemblyCatalog.isEmpty())
            return;
        proposed = documentsFolder() + QLatin1Char('/') + assemblyCatalog + QStringLiteral(".asa");
    }
    const QString fileName = dialogs->saveFileName(
        this, tr("Save configuration"), proposed, tr("Ardenic System Assembly files (*.asa)"));
    if (fileName.isEmpty())
        return;
    if (!write_Config_File(fileName))
        dialogs->warning(this, tr("File Error"),
            tr("The configuration file \"%1\" could not be written.").arg(fileName));
}

bool MainWindow::write_Config_File(const QString &fileName)
{
    if (bomCount < 1)
        return false;
    AssemblyFile file;
    file.catalogLine
        = ui->radioButtonWallplate->isChecked() ? QStringLiteral("Wallplate") : assemblyCatalog;
    file.bomCatalogs = bomCatalogs.mid(1, bomCount);
    file.location = projectLocation;
    const EnclosureModel &enclosure = enclosureModel;
    file.enclosure = dinEnclosures.partNumber.value(enclosure.enclosure());
    for (int k = 1; k <= 6; ++k)
        file.supplies[k - 1] = dinPowerSupplies.partNumber.value(enclosure.supply(k).row);
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            file.rails[r - 1][p - 1] = dinComponents.partNumber.value(enclosure.rail(r, p).row);
    }
    for (int p = 1; p <= 4; ++p) {
        file.doorTop[p - 1] = doorComponents.partNumber.value(enclosure.door(true, p).row);
        file.doorBottom[p - 1] = doorComponents.partNumber.value(enclosure.door(false, p).row);
    }
    file.faceplate = Station_description_to_catalog(ui->comboBoxStationFaceplate->currentText());
    file.color = ui->comboBoxStationColor->currentText();
    for (int p = 1; p <= 6; ++p) {
        file.inserts[p - 1] = Station_description_to_catalog(stationInsertCombo(p)->currentText());
        file.functions[p - 1] = functionLabels.value(p);
    }
    return writeFileAtomically(fileName, file.toText().toUtf8());
}

void MainWindow::on_buttonOpen_clicked()
{
    // Patterns of a filter are separated by blanks; Qt's dialogs list nothing for "a;b".
    const QString fileName = dialogs->openFileName(this, tr("Open Wizard or Assembly File"),
        documentsFolder(), tr("Ardenic System Assembly files (*.asa *.asaw)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().toUpper() == QLatin1String("ASAW"))
        openWizardConfigFile(fileName);
    else
        read_Config_File(fileName);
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

void MainWindow::read_Config_File(const QString &fileName)
{
    const std::optional<AssemblyFile> file
        = AssemblyFile::fromText(TabDataFile::readText(fileName));
    if (!file) {
        dialogs->warning(
            this, tr("File Error"), tr("Ardenic Brindamar configuration file could not be read."));
        return;
    }
    const AssemblyFile::Kind kind = file->kind();

    // The mode comes first: the station page's lists depend on it, and the station slot's
    // rebuild below then belongs to the mode being opened.
    if (kind == AssemblyFile::Kind::WallStation) {
        ui->radioButtonStation->setChecked(true);
        set_station_mode();
    } else if (kind == AssemblyFile::Kind::Wallplate) {
        ui->radioButtonWallplate->setChecked(true);
        set_wallplate_mode();
    } else {
        ui->radioButtonEnclosure->setChecked(true);
    }

    suppressRebuild = true;
    projectLocation = file->location;
    ui->lineEditLocation->setText(projectLocation);

    // A part the catalogs no longer hold restores as an empty position.
    std::array<int, 6> supplies;
    for (int k = 0; k < 6; ++k)
        supplies[k] = PSU_catalog_to_index(file->supplies[k]);
    std::array<std::array<int, 6>, 3> rails;
    for (int r = 0; r < 3; ++r) {
        for (int p = 0; p < 6; ++p)
            rails[r][p] = DIN_catalog_to_index(file->rails[r][p]);
    }
    std::array<std::array<int, 4>, 2> doors;
    for (int p = 0; p < 4; ++p) {
        doors[0][p] = Door_catalog_to_index(file->doorTop[p]);
        doors[1][p] = Door_catalog_to_index(file->doorBottom[p]);
    }
    enclosureModel.restore(
        enclosureTables(), Enclosure_catalog_to_index(file->enclosure), supplies, rails, doors);
    showEnclosurePage();
    enclosureChosen();
    warnNoFactoryAssembly();

    const int faceplate = stationEntryIndex(*this, ui->comboBoxStationFaceplate, file->faceplate);
    ui->comboBoxStationFaceplate->setCurrentIndex(faceplate);
    on_comboBoxStationFaceplate_activated(faceplate);
    // An unknown colour, or one the mode does not offer, restores as the first (black).
    ui->comboBoxStationColor->setCurrentIndex(
        qMax(0, ui->comboBoxStationColor->findText(file->color)));
    for (int p = 1; p <= 6; ++p) {
        stationInsertCombo(p)->setCurrentIndex(
            stationEntryIndex(*this, stationInsertCombo(p), file->inserts[p - 1]));
        functionLabels[p] = file->functions[p - 1];
        functionEdit(p)->setText(functionLabels[p]);
    }
    suppressRebuild = false;

    if (kind == AssemblyFile::Kind::Enclosure) {
        // The enclosure mode's slot shows the enclosure page and rebuilds once.
        on_radioButtonEnclosure_clicked();
        ui->tabWidget->setCurrentIndex(1);
        return;
    }
    ui->stackedWidget->setCurrentIndex(1);
    build_BOM();
    // A wallplate has no catalog number to copy.
    const bool station = kind == AssemblyFile::Kind::WallStation;
    ui->buttonCopy->setEnabled(station);
    ui->buttonCopyBOM->setEnabled(station);
    ui->buttonPrint->setEnabled(true);
}
