/*
 * Keeps the station page's widgets in step with the model, current.station, and puts catalog
 * inserts on show. A user's choice or finished edit goes into the model first, and rebuild()
 * follows. Entering a mode runs the other way: the model changes kind, the lists are filled from
 * its entries, and showStationPage() sets the widgets from it.
 */
#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/configurationdecoder.h"
#include "station/modularinsert.h"
#include "station/stationnumber.h"

StationTables MainWindow::stationTables() const
{
    // The leading :: is needed, since the member configurationTables() would otherwise hide the
    // free function that takes the catalogs.
    return ::configurationTables(catalogs).station;
}

void MainWindow::functionEdited(int position)
{
    current.station.setFunction(position, functionEdit(position)->text());
    rebuild();
}

// Entering a mode fills the lists again; the rest of the page shows the model.
void MainWindow::fillStationLists(StationModel::Kind kind)
{
    // The model enters the mode first because the color and insert entries read below come from
    // it.
    current.station.enterMode(stationTables(), kind);
    ui->labelWallplateInserts->setVisible(kind == StationModel::Kind::Wallplate);
    ui->comboBoxStationColor->clear();
    ui->comboBoxStationColor->addItems(current.station.colorEntries());
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        stationInsertCombo(p)->clear();
        stationInsertCombo(p)->addItems(current.station.insertEntries(stationTables(), p));
    }
    // Refilling a combo box loses its selection, so the model's indexes are set last.
    showStationPage();
}

// The lists must already hold the entries of the model's mode. Setting an index here does not call
// the slots below, as activated comes only from the user. Function fields get their visibility
// here, not their text.
void MainWindow::showStationPage()
{
    const StationModel &m = current.station;
    ui->comboBoxStationFaceplate->setCurrentIndex(m.faceplate());
    ui->comboBoxStationColor->setCurrentIndex(m.color());
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        stationInsertCombo(p)->setCurrentIndex(m.insert(p));
        stationInsertCombo(p)->setVisible(m.positionShown(p));
        functionEdit(p)->setVisible(m.positionShown(p));
    }
}

void MainWindow::setStationMode()
{
    fillStationLists(StationModel::Kind::Station);
}

void MainWindow::setWallplateMode()
{
    fillStationLists(StationModel::Kind::Wallplate);
}

void MainWindow::on_comboBoxStationFaceplate_activated(int index)
{
    current.station.chooseFaceplate(index);
    showStationPage();
    rebuild();
}

void MainWindow::on_comboBoxStationColor_activated(int index)
{
    current.station.chooseColor(index);
    rebuild();
}
void MainWindow::on_comboBoxStationInsert_1_activated(int index)
{
    insertChosen(1, index);
}
void MainWindow::on_comboBoxStationInsert_2_activated(int index)
{
    insertChosen(2, index);
}
void MainWindow::on_comboBoxStationInsert_3_activated(int index)
{
    insertChosen(3, index);
}
void MainWindow::on_comboBoxStationInsert_4_activated(int index)
{
    insertChosen(4, index);
}
void MainWindow::on_comboBoxStationInsert_5_activated(int index)
{
    insertChosen(5, index);
}
void MainWindow::on_comboBoxStationInsert_6_activated(int index)
{
    insertChosen(6, index);
}
void MainWindow::on_lineEditFunction_1_editingFinished()
{
    functionEdited(1);
}
void MainWindow::on_lineEditFunction_2_editingFinished()
{
    functionEdited(2);
}
void MainWindow::on_lineEditFunction_3_editingFinished()
{
    functionEdited(3);
}
void MainWindow::on_lineEditFunction_4_editingFinished()
{
    functionEdited(4);
}
void MainWindow::on_lineEditFunction_5_editingFinished()
{
    functionEdited(5);
}
void MainWindow::on_lineEditFunction_6_editingFinished()
{
    functionEdited(6);
}

void MainWindow::insertChosen(int position, int index)
{
    // Positions count from 1 and list rows from 0: the third row chosen at position 2 arrives as
    // (2, 2).
    current.station.chooseInsert(position, index);
    rebuild();
}

void MainWindow::insertFromCatalog(const QString &catalog)
{
    // Decoding comes before any change, so a refused catalog leaves the mode and the model as they
    // were.
    const std::variant<Decoded, Message> result
        = decodeInsertWallplate(configuration(), configurationTables(), catalog);
    if (const Message *refusal = std::get_if<Message>(&result)) {
        dialogs->warning(this, refusal->title, refusal->text);
        return;
    }
    // The wallplate's lists first, then the decoded wallplate, shown and rebuilt once.
    checkMode(Configuration::Mode::Wallplate);
    setWallplateMode();
    // Assigned after the mode is entered, because entering it works on current.station and would
    // act on the decoded wallplate.
    current.station = std::get<Decoded>(result).configuration.station;
    showStationPage();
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
    // Reached only when the lookup succeeds, so a catalog without a bill of materials keeps the
    // previous insert and document.
    current.factoryInsert = bom->catalog;

    factoryDocument = ModularInsert::document(*bom);
    ui->textBrowser->clear();
    ui->textBrowser->setHtml(factoryDocument);
    ui->buttonPrint->setEnabled(true);
}
