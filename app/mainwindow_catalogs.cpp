#include "app/mainwindow.h"

#include "app/mainwindow_form.h"

#include <QRegularExpression>

namespace {

void reportUnreadable(MainWindow *window, const QString &errorText)
{
    window->prompts().warning(window, MainWindow::tr("File Error"), errorText);
}

// Reads one compiled-in catalog into `table`. A file that cannot be read is reported and leaves
// the table as it was.
template <typename Table>
bool readCatalog(MainWindow *window, Table &table, const char *path, const QString &errorText)
{
    if (Catalogs::read(table, path))
        return true;
    reportUnreadable(window, errorText);
    return false;
}

void fillCombos(std::initializer_list<QComboBox *> combos, const QStringList &entries)
{
    for (QComboBox *combo : combos) {
        combo->clear();
        combo->addItem(QString());
        combo->addItems(entries);
    }
}

} // namespace

void MainWindow::readDinEnclosuresDataFile()
{
    if (!readCatalog(this, catalogs.dinEnclosures, CatalogPaths::enclosures,
            tr("DIN Enclosures file could not be read.")))
        return;
    fillCombos({ ui->comboBoxEnclosure },
        TabDataFile::alignedEntries(
            catalogs.dinEnclosures.partNumber, catalogs.dinEnclosures.description, 4));
}

void MainWindow::readDinPsuDataFile()
{
    if (!readCatalog(this, catalogs.dinPowerSupplies, CatalogPaths::powerSupplies,
            tr("DIN Power Supplies file could not be read.")))
        return;
    const QStringList entries = TabDataFile::alignedEntries(
        catalogs.dinPowerSupplies.partNumber, catalogs.dinPowerSupplies.description, 4);
    for (int k = 1; k <= 8; ++k)
        fillCombos({ psuCombo(k) }, entries);
}

void MainWindow::readDinComponentsDataFile()
{
    if (!readCatalog(this, catalogs.dinComponents, CatalogPaths::components,
            tr("DIN Components file could not be read.")))
        return;
    // The rail lists are all DIN-rail parts, so they leave out the words that say so.
    QStringList shortDescriptions = catalogs.dinComponents.description;
    for (QString &description : shortDescriptions)
        description.remove(QStringLiteral("DIN-mount, "), Qt::CaseInsensitive);
    const QStringList entries
        = TabDataFile::alignedEntries(catalogs.dinComponents.partNumber, shortDescriptions, 4);
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            fillCombos({ railCombo(r, p) }, entries);
    }
}

void MainWindow::readDoorComponentsDataFile()
{
    if (!readCatalog(this, catalogs.doorComponents, CatalogPaths::doorComponents,
            tr("Door Components file could not be read.")))
        return;
    const QStringList entries = TabDataFile::alignedEntries(
        catalogs.doorComponents.partNumber, catalogs.doorComponents.description, 6);
    for (int p = 1; p <= 4; ++p)
        fillCombos({ doorCombo(true, p), doorCombo(false, p) }, entries);
}

void MainWindow::readStationComponentsDataFile()
{
    if (!readCatalog(this, catalogs.stationComponents, CatalogPaths::stationComponents,
            tr("Station Components file could not be read.")))
        return;
    for (int i = 1; i <= catalogs.stationComponents.count; ++i) {
        if (catalogs.stationComponents.type.at(i) == QLatin1String("Faceplate"))
            ui->comboBoxStationFaceplate->addItem(catalogs.stationComponents.partNumber.at(i)
                + QStringLiteral("    ") + catalogs.stationComponents.description.at(i));
    }
}

void MainWindow::readInsertMetalDataFile()
{
    readCatalog(this, catalogs.insertMetal, CatalogPaths::insertMetal,
        tr("Insert Metal Components file could not be read."));
}

void MainWindow::readInsertComponentsDataFile()
{
    readCatalog(this, catalogs.insertConnectors, CatalogPaths::insertConnectors,
        tr("Insert Connector Components file could not be read."));
}

void MainWindow::readInsertAssemblyDataFile()
{
    readCatalog(this, catalogs.insertAssembly, CatalogPaths::insertAssembly,
        tr("Insert Assembly Components file could not be read."));
}

void MainWindow::readWallplateComponentsDataFile()
{
    readCatalog(this, catalogs.wallplateComponents, CatalogPaths::wallplateComponents,
        tr("Wallplate Components file could not be read."));
}

void MainWindow::checkInsertMasterList()
{
    if (!catalogs.insertMasterList.check())
        reportUnreadable(this, tr("Modular Insert Master List file could not be read."));
}
