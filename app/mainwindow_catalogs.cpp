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
    std::optional<Table> read = Table::parse(TabDataFile::readText(QString::fromUtf8(path)));
    if (!read) {
        reportUnreadable(window, errorText);
        return false;
    }
    table = std::move(*read);
    return true;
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

void MainWindow::read_DIN_EnclosuresDataFile()
{
    if (!readCatalog(this, dinEnclosures, CatalogPaths::enclosures,
            tr("DIN Enclosures file could not be read.")))
        return;
    fillCombos({ ui->comboBoxEnclosure },
        TabDataFile::alignedEntries(dinEnclosures.partNumber, dinEnclosures.description, 4));
}

void MainWindow::read_DIN_PSU_DataFile()
{
    if (!readCatalog(this, dinPowerSupplies, CatalogPaths::powerSupplies,
            tr("DIN Power Supplies file could not be read.")))
        return;
    const QStringList entries
        = TabDataFile::alignedEntries(dinPowerSupplies.partNumber, dinPowerSupplies.description, 4);
    for (int k = 1; k <= 8; ++k)
        fillCombos({ psuCombo(k) }, entries);
}

void MainWindow::read_DIN_ComponentsDataFile()
{
    if (!readCatalog(this, dinComponents, CatalogPaths::components,
            tr("DIN Components file could not be read.")))
        return;
    // The rail lists are all DIN-rail parts, so they leave out the words that say so.
    QStringList shortDescriptions = dinComponents.description;
    for (QString &description : shortDescriptions)
        description.remove(QStringLiteral("DIN-mount, "), Qt::CaseInsensitive);
    const QStringList entries
        = TabDataFile::alignedEntries(dinComponents.partNumber, shortDescriptions, 4);
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            fillCombos({ railCombo(r, p) }, entries);
    }
}

void MainWindow::read_DoorComponentsDataFile()
{
    if (!readCatalog(this, doorComponents, CatalogPaths::doorComponents,
            tr("Door Components file could not be read.")))
        return;
    const QStringList entries
        = TabDataFile::alignedEntries(doorComponents.partNumber, doorComponents.description, 6);
    for (int p = 1; p <= 4; ++p)
        fillCombos({ doorCombo(true, p), doorCombo(false, p) }, entries);
}

void MainWindow::read_Station_Components_DataFile()
{
    if (!readCatalog(this, stationComponents, CatalogPaths::stationComponents,
            tr("Station Components file could not be read.")))
        return;
    for (int i = 1; i <= stationComponents.count; ++i) {
        if (stationComponents.type.at(i) == QLatin1String("Faceplate"))
            ui->comboBoxStationFaceplate->addItem(stationComponents.partNumber.at(i)
                + QStringLiteral("    ") + stationComponents.description.at(i));
    }
}

void MainWindow::read_ModularInsert_Metal_DataFile()
{
    readCatalog(this, insertMetal, CatalogPaths::insertMetal,
        tr("Insert Metal Components file could not be read."));
}

void MainWindow::read_ModularInsert_Components_DataFile()
{
    readCatalog(this, insertConnectors, CatalogPaths::insertConnectors,
        tr("Insert Connector Components file could not be read."));
}

void MainWindow::read_ModularInsert_AssemblyComponent_DataFile()
{
    readCatalog(this, insertAssembly, CatalogPaths::insertAssembly,
        tr("Insert Assembly Components file could not be read."));
}

void MainWindow::read_Wallplate_Components_DataFile()
{
    readCatalog(this, wallplateComponents, CatalogPaths::wallplateComponents,
        tr("Wallplate Components file could not be read."));
}

void MainWindow::read_ModIns_MasterList_DataFile()
{
    if (!insertMasterList.check())
        reportUnreadable(this, tr("Modular Insert Master List file could not be read."));
}
