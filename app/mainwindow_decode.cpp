/*
 * Turns a catalog number into what the window shows. The enclosure, station and insert methods
 * decode it against the current configuration and get back either a refusal, which is told and
 * changes nothing, or a decoded configuration, of which only the enclosure or the station is taken
 * over. showFactoryInsert() instead looks up a factory bill of materials and hands its document
 * straight to the pane, without rebuild().
 */
#include "app/mainwindow.h"

#include "app/documentpane.h"
#include "app/enclosurepage.h"
#include "app/mainwindow_form.h"
#include "app/stationpage.h"
#include "decode/configurationdecoder.h"
#include "station/modularinsert.h"

// The decoded page is shown and rebuilt once.
void MainWindow::assemblyFromCatalog(const QString &catalog)
{
    const std::variant<Decoded, Message> result
        = decodeConfiguration(configuration(), configurationTables(), catalog);
    // get_if() gives null unless the result holds a Message, so past this return, reading the
    // Decoded cannot throw.
    if (const Message *refusal = std::get_if<Message>(&result)) {
        dialogs->warning(this, refusal->title, refusal->text);
        return;
    }
    const Decoded &decoded = std::get<Decoded>(result);
    current.enclosure = decoded.configuration.enclosure;
    enclosurePage->show();
    showEnclosureButtons();
    enclosurePage->warnNoFactoryAssembly();
    if (decoded.warning)
        dialogs->warning(this, decoded.warning->title, decoded.warning->text);

    checkMode(Configuration::Mode::Enclosure);
    showModePage();
}

void MainWindow::stationFromCatalog(const QString &catalog)
{
    const std::variant<Decoded, Message> result
        = decodeConfiguration(configuration(), configurationTables(), catalog);
    if (const Message *refusal = std::get_if<Message>(&result)) {
        dialogs->warning(this, refusal->title, refusal->text);
        return;
    }
    checkMode(Configuration::Mode::Station);
    chooseMode(Configuration::Mode::Station);
    const Decoded &decoded = std::get<Decoded>(result);
    current.station = decoded.configuration.station;
    stationPage->show();
    // The kit's labels: none, as its number carries none.
    stationPage->showFunctions();
    if (decoded.warning)
        dialogs->warning(this, decoded.warning->title, decoded.warning->text);
    // chooseMode() has already rebuilt, but with the station held before; the decoded one needs
    // its own rebuild.
    rebuild();
}

void MainWindow::insertFromCatalog(const QString &catalog)
{
    const std::variant<Decoded, Message> result
        = decodeInsertWallplate(configuration(), configurationTables(), catalog);
    if (const Message *refusal = std::get_if<Message>(&result)) {
        dialogs->warning(this, refusal->title, refusal->text);
        return;
    }
    // The wallplate's lists first, then the decoded wallplate, shown and rebuilt once.
    checkMode(Configuration::Mode::Wallplate);
    // enterMode() and not chooseMode(), which would also render the station held before, ahead of
    // the decoded one.
    stationPage->enterMode(StationModel::Kind::Wallplate);
    current.station = std::get<Decoded>(result).configuration.station;
    stationPage->show();
    showModePage();
}

void MainWindow::showFactoryInsert(const QString &catalog)
{
    const std::optional<ModularInsert::FactoryBom> bom
        = ModularInsert::factoryBom(*configurationTables().factory, catalog);
    if (!bom) {
        dialogs->warning(this, tr("Insert Catalog Error"), tr("No valid insert catalog detected."));
        return;
    }
    // Kept so that showConfiguration() can bring this document back later.
    current.factoryInsert = bom->catalog;

    pane->showFactoryDocument(ModularInsert::document(*bom));
    // showModePage() leaves the print button alone in insert mode.
    ui->buttonPrint->setEnabled(true);
}
