#include "app/mainwindow.h"

#include "app/enclosurepage.h"
#include "app/stationpage.h"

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

} // namespace

// Each catalog on its own, in a fixed order: a file that cannot be read is told, and the lists
// of its page stay empty.
void MainWindow::readCatalogs()
{
    if (readCatalog(this, catalogs.dinEnclosures, CatalogPaths::enclosures,
            tr("DIN Enclosures file could not be read.")))
        enclosurePage->fillEnclosureList();
    if (readCatalog(this, catalogs.dinPowerSupplies, CatalogPaths::powerSupplies,
            tr("DIN Power Supplies file could not be read.")))
        enclosurePage->fillSupplyLists();
    if (readCatalog(this, catalogs.dinComponents, CatalogPaths::components,
            tr("DIN Components file could not be read.")))
        enclosurePage->fillRailLists();
    if (readCatalog(this, catalogs.doorComponents, CatalogPaths::doorComponents,
            tr("Door Components file could not be read.")))
        enclosurePage->fillDoorLists();
    if (readCatalog(this, catalogs.stationComponents, CatalogPaths::stationComponents,
            tr("Station Components file could not be read.")))
        stationPage->fillFaceplateList();
    readCatalog(this, catalogs.insertMetal, CatalogPaths::insertMetal,
        tr("Insert Metal Components file could not be read."));
    readCatalog(this, catalogs.insertConnectors, CatalogPaths::insertConnectors,
        tr("Insert Connector Components file could not be read."));
    readCatalog(this, catalogs.insertAssembly, CatalogPaths::insertAssembly,
        tr("Insert Assembly Components file could not be read."));
    readCatalog(this, catalogs.wallplateComponents, CatalogPaths::wallplateComponents,
        tr("Wallplate Components file could not be read."));
    if (!catalogs.insertMasterList.check())
        reportUnreadable(this, tr("Modular Insert Master List file could not be read."));
}
