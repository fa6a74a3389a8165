#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/configurationdecoder.h"
#include "enclosure/assemblydocument.h"
#include "station/modularinsert.h"
#include "station/stationnumber.h"

StationTables MainWindow::stationTables() const
{
    return ::configurationTables(catalogs).station;
}

void MainWindow::functionEdited(int position)
{
    current.station.setFunction(position, functionEdit(position)->text());
    if (ui->radioButtonEnclosure->isChecked())
        buildAssemblyPartNumber_Enclosure();
    else
        build_BOM();
}

// Entering a mode fills the lists again; the rest of the page shows the model.
void MainWindow::fillStationLists(StationModel::Kind kind)
{
    current.station.enterMode(stationTables(), kind);
    ui->labelWallplateInserts->setVisible(kind == StationModel::Kind::Wallplate);
    ui->comboBoxStationColor->clear();
    ui->comboBoxStationColor->addItems(current.station.colorEntries());
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        stationInsertCombo(p)->clear();
        stationInsertCombo(p)->addItems(current.station.insertEntries(stationTables(), p));
    }
    showStationPage();
}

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

void MainWindow::set_station_mode()
{
    fillStationLists(StationModel::Kind::Station);
}

void MainWindow::set_wallplate_mode()
{
    fillStationLists(StationModel::Kind::Wallplate);
}

void MainWindow::on_comboBoxStationFaceplate_activated(int index)
{
    current.station.chooseFaceplate(index);
    showStationPage();
    build_BOM();
}

void MainWindow::on_comboBoxStationColor_activated(int index)
{
    current.station.chooseColor(index);
    build_BOM();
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
    current.station.chooseInsert(position, index);
    build_BOM();
}

// Both station bills of materials fill the same lines.
void MainWindow::setStationBom(const QList<StationBom::Line> &lines)
{
    bomCount = int(lines.size());
    bomCatalogs = QStringList(bomCount + 1);
    bomDescriptions = QStringList(bomCount + 1);
    for (int k = 1; k <= bomCount; ++k) {
        bomCatalogs[k] = lines.at(k - 1).catalog;
        bomDescriptions[k] = lines.at(k - 1).description;
    }
}

void MainWindow::build_BOM_Station()
{
    bool blackOnly = false;
    setStationBom(current.station.bomLines(stationTables(), blackOnly));
    buildAssemblyPartNumber_Station();
}

void MainWindow::buildAssemblyPartNumber_Station()
{
    assemblyCatalog = current.station.kitNumber(stationTables());
    ui->lineEditCatalog->setText(assemblyCatalog);
    Draw_Graphic_Station();
    HTML_Write_Station();
}

void MainWindow::build_BOM_Wallplate()
{
    bool blackOnly = false;
    setStationBom(current.station.bomLines(stationTables(), blackOnly));
    ui->lineEditCatalog->clear();
    Draw_Graphic_Station();
    HTML_Write_Station();
    if (blackOnly) {
        const Message warning = blackOnlyWarning();
        dialogs->warning(this, warning.title, warning.text);
    }
}

void MainWindow::Draw_Graphic_Station()
{
    const StationModel &m = current.station;
    const bool wallplate = m.kind() == StationModel::Kind::Wallplate;
    // The entries chosen, by text and by row, and the engraved labels are all the picture
    // depends on.
    QStringList inputs { wallplate ? QStringLiteral("wallplate") : QStringLiteral("station") };
    inputs << StationModel::faceplateEntries(stationTables()).value(m.faceplate())
           << QString::number(m.faceplate());
    inputs << m.colorEntries().value(m.color()) << QString::number(m.color());
    for (int p = 1; p <= m.gangs(); ++p)
        inputs << m.insertEntries(stationTables(), p).value(m.insert(p))
               << QString::number(m.insert(p)) << m.function(p);
    if (!pictureUnchanged(inputs))
        setPicture(m.picture(stationTables()));
}

void MainWindow::HTML_Write_Station()
{
    QList<StationBom::Line> lines;
    for (int k = 1; k <= bomCount; ++k)
        lines.append({ bomCatalogs.at(k), bomDescriptions.at(k) });
    std::tie(htmlDocument, htmlDocumentLarge) = stationDocuments(
        current.station, lines, assemblyCatalog, current.location, pictureFile.fileName());
    finishDocument();
}

void MainWindow::ModularInsertFromCatalog(const QString &catalog)
{
    const std::variant<Decoded, Message> result
        = decodeInsertWallplate(configuration(), configurationTables(), catalog);
    if (const Message *refusal = std::get_if<Message>(&result)) {
        dialogs->warning(this, refusal->title, refusal->text);
        return;
    }
    checkMode(Configuration::Mode::Wallplate);
    on_radioButtonWallplate_clicked();
    current.station = std::get<Decoded>(result).configuration.station;
    showStationPage();
    build_BOM();
}

void MainWindow::build_modular_insert_BOM(const QString &catalog)
{
    const std::optional<ModularInsert::FactoryBom> bom
        = ModularInsert::factoryBom(*configurationTables().factory, catalog);
    if (!bom) {
        dialogs->warning(this, tr("Insert Catalog Error"), tr("No valid insert catalog detected."));
        return;
    }
    current.factoryInsert = bom->catalog;

    htmlDocument = ModularInsert::document(*bom);
    ui->textBrowser->clear();
    ui->textBrowser->setHtml(htmlDocument);
    ui->buttonPrint->setEnabled(true);
}
