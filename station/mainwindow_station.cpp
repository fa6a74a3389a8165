#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "catalog/partimage.h"
#include "enclosure/assemblydocument.h"
#include "station/modularinsert.h"
#include "station/stationbom.h"
#include "station/stationnumber.h"
#include "station/stationpicture.h"

namespace {

const QString stationFolder = QStringLiteral(":/Station Components/");

QList<int> insertIndexes(const MainWindow &window)
{
    QList<int> indexes;
    for (int p = 1; p <= StationNumber::maxGangs; ++p)
        indexes.append(window.stationInsertCombo(p)->currentIndex());
    return indexes;
}

QList<int> selectedKitRows(const MainWindow &window)
{
    return StationBom::kitRows(window.stationComponents,
        window.ui->comboBoxStationFaceplate->currentIndex(), insertIndexes(window));
}

// Makes `count` empty bill-of-materials lines after the placeholder entry 0.
void resetBom(MainWindow &window, int count)
{
    window.bomCount = count;
    window.bomCatalogs = QStringList(count + 1);
    window.bomDescriptions = QStringList(count + 1);
}

void functionEdited(MainWindow &window, int position)
{
    window.functionLabels[position] = window.functionEdit(position)->text();
    if (window.ui->radioButtonEnclosure->isChecked())
        window.buildAssemblyPartNumber_Enclosure();
    else
        window.build_BOM();
}

} // namespace

void MainWindow::set_station_mode()
{
    ui->labelWallplateInserts->hide();
    ui->comboBoxStationColor->clear();
    ui->comboBoxStationColor->addItems({ tr("Black"), tr("White") });
    for (int p = 1; p <= StationNumber::maxGangs; ++p)
        stationInsertCombo(p)->clear();
    int masters = 0;
    int locals = 0;
    for (int i = 1; i <= stationComponents.count; ++i) {
        const QString &type = stationComponents.type.at(i);
        const QString entry = StationBom::insertEntry(stationComponents, i);
        if (type == QLatin1String("Master")) {
            stationComponents.comboIndex[i] = masters++;
            stationInsertCombo(1)->addItem(entry);
        } else if (type == QLatin1String("Local")) {
            stationComponents.comboIndex[i] = locals++;
            for (int p = 2; p <= StationNumber::maxGangs; ++p)
                stationInsertCombo(p)->addItem(entry);
        }
    }
}

void MainWindow::set_wallplate_mode()
{
    ui->labelWallplateInserts->show();
    ui->comboBoxStationColor->clear();
    ui->comboBoxStationColor->addItems({ tr("Black"), tr("White"), tr("Stainless Steel") });
    const QStringList entries = TabDataFile::alignedEntries(
        wallplateComponents.partNumber, wallplateComponents.comboDescription, 4);
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        stationInsertCombo(p)->clear();
        stationInsertCombo(p)->addItems(entries);
    }
}

void MainWindow::on_comboBoxStationFaceplate_activated(int index)
{
    for (int p = 2; p <= StationNumber::maxGangs; ++p) {
        const bool inUse = p - 1 <= index;
        stationInsertCombo(p)->setVisible(inUse);
        functionEdit(p)->setVisible(inUse);
    }
    build_BOM();
}

void MainWindow::on_comboBoxStationColor_activated(int)
{
    build_BOM();
}
void MainWindow::on_comboBoxStationInsert_1_activated(int)
{
    build_BOM();
}
void MainWindow::on_comboBoxStationInsert_2_activated(int)
{
    build_BOM();
}
void MainWindow::on_comboBoxStationInsert_3_activated(int)
{
    build_BOM();
}
void MainWindow::on_comboBoxStationInsert_4_activated(int)
{
    build_BOM();
}
void MainWindow::on_comboBoxStationInsert_5_activated(int)
{
    build_BOM();
}
void MainWindow::on_comboBoxStationInsert_6_activated(int)
{
    build_BOM();
}
void MainWindow::on_lineEditFunction_1_editingFinished()
{
    functionEdited(*this, 1);
}
void MainWindow::on_lineEditFunction_2_editingFinished()
{
    functionEdited(*this, 2);
}
void MainWindow::on_lineEditFunction_3_editingFinished()
{
    functionEdited(*this, 3);
}
void MainWindow::on_lineEditFunction_4_editingFinished()
{
    functionEdited(*this, 4);
}
void MainWindow::on_lineEditFunction_5_editingFinished()
{
    functionEdited(*this, 5);
}
void MainWindow::on_lineEditFunction_6_editingFinished()
{
    functionEdited(*this, 6);
}

QString MainWindow::Station_description_to_catalog(const QString &text) const
{
    const qsizetype cut = text.indexOf(QStringLiteral("    "));
    return cut < 0 ? text : text.left(cut);
}

int MainWindow::Station_catalog_to_index(const QString &text, bool fromComboText) const
{
    const QString partNumber = fromComboText ? Station_description_to_catalog(text) : text;
    return TabDataFile::lastIndexOf(stationComponents.partNumber, partNumber);
}

void MainWindow::build_BOM_Station()
{
    const StationBom::ColorSuffix color
        = StationBom::stationColor(ui->comboBoxStationColor->currentIndex());
    const QList<int> rows = selectedKitRows(*this);
    resetBom(*this, int(rows.size()));
    for (int k = 1; k <= bomCount; ++k) {
        const StationBom::Line line
            = StationBom::stationLine(stationComponents, rows.at(k - 1), color);
        bomCatalogs[k] = line.catalog;
        bomDescriptions[k] = line.description;
    }
    buildAssemblyPartNumber_Station();
}

void MainWindow::buildAssemblyPartNumber_Station()
{
    if (suppressRebuild)
        return;
    assemblyCatalog = StationBom::kitNumber(
        stationComponents, selectedKitRows(*this), ui->comboBoxStationColor->currentIndex() != 0);
    ui->lineEditCatalog->setText(assemblyCatalog);
    Draw_Graphic_Station();
    HTML_Write_Station();
}

void MainWindow::build_BOM_Wallplate()
{
    const StationBom::ColorSuffix color
        = StationBom::wallplateColor(ui->comboBoxStationColor->currentIndex());
    const int gangs = StationBom::gangCount(ui->comboBoxStationFaceplate->currentIndex());
    resetBom(*this, gangs + 1);
    const int faceplate = StationBom::selectedRow(stationComponents, QStringLiteral("Faceplate"),
        ui->comboBoxStationFaceplate->currentIndex());
    const StationBom::Line faceplateLine
        = StationBom::stationLine(stationComponents, faceplate, color);
    bomCatalogs[1] = faceplateLine.catalog;
    bomDescriptions[1] = faceplateLine.description;
    bool blackOnly = false;
    for (int p = 1; p <= gangs; ++p) {
        const StationBom::Line line = StationBom::wallplateInsertLine(
            wallplateComponents, stationInsertCombo(p)->currentIndex() + 1, color, blackOnly);
        bomCatalogs[p + 1] = line.catalog;
        bomDescriptions[p + 1] = line.description;
    }
    ui->lineEditCatalog->clear();
    Draw_Graphic_Station();
    HTML_Write_Station();
    if (blackOnly)
        dialogs->warning(this, tr("Insert Color Warning"),
            tr("Some inserts selected are only available in Black"));
}

void MainWindow::Draw_Graphic_Station()
{
    const int gangs = StationBom::gangCount(ui->comboBoxStationFaceplate->currentIndex());
    const bool wallplate = ui->radioButtonWallplate->isChecked();
    auto stationImage = [this](const QString &comboText) {
        const int row = Station_catalog_to_index(comboText, true);
        return partImage(stationFolder + stationComponents.imageFile.at(row));
    };
    // The entries chosen, by text and by row, are all the picture depends on.
    QStringList inputs { wallplate ? QStringLiteral("wallplate") : QStringLiteral("station") };
    for (QComboBox *combo : { ui->comboBoxStationFaceplate, ui->comboBoxStationColor })
        inputs << combo->currentText() << QString::number(combo->currentIndex());
    for (int p = 1; p <= gangs; ++p)
        inputs << stationInsertCombo(p)->currentText()
               << QString::number(stationInsertCombo(p)->currentIndex());
    if (pictureUnchanged(inputs))
        return;
    QList<QImage> inserts;
    for (int p = 1; p <= gangs; ++p) {
        QComboBox *combo = stationInsertCombo(p);
        inserts.append(wallplate ? Draw_Graphic_Insert(combo->currentIndex() + 1)
                                 : stationImage(combo->currentText()));
    }
    setPicture(
        StationPicture::composeStation(partImage(stationFolder + QStringLiteral("background.png")),
            stationImage(ui->comboBoxStationFaceplate->currentText()), inserts));
}

QImage MainWindow::Draw_Graphic_Insert(int row) const
{
    const StationPicture::InsertImages names
        = StationPicture::insertImages(wallplateComponents, row);
    QList<QImage> connectors;
    for (const QString &name : names.connectors)
        connectors.append(partImage(name));
    return StationPicture::composeInsert(partImage(names.plate), connectors);
}

void MainWindow::HTML_Write_Station()
{
    if (ui->radioButtonWallplate->isChecked())
        HTML_Header(QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), projectLocation);
    else
        HTML_Header(tr("Wall Station Kit"), tr("Catalog:"), assemblyCatalog, projectLocation);
    HTML_TableHeader_Station();
    for (int k = 1; k <= bomCount; ++k)
        HTML_TableRow_Station(bomCatalogs.at(k), bomDescriptions.at(k), functionLabels.at(k - 1));
    HTML_Footer();
    finishDocument();
}

void MainWindow::HTML_TableHeader_Station()
{
    AssemblyDocument::stationTableHeader(htmlDocument, htmlDocumentLarge);
}

void MainWindow::HTML_TableRow_Station(
    const QString &catalog, const QString &description, const QString &function)
{
    AssemblyDocument::stationTableRow(
        htmlDocument, htmlDocumentLarge, catalog, description, function);
}

void MainWindow::ModularInsertFromCatalog(const QString &catalog)
{
    const std::optional<ModularInsert::WallplateInsert> insert
        = ModularInsert::findWallplateInsert(wallplateComponents, catalog);
    if (!insert) {
        dialogs->warning(this, tr("Insert Catalog Error"), tr("No valid insert catalog detected."));
        return;
    }
    ui->radioButtonWallplate->setChecked(true);
    on_radioButtonWallplate_clicked();
    ui->comboBoxStationFaceplate->setCurrentIndex(0);
    on_comboBoxStationFaceplate_activated(0);
    ui->comboBoxStationColor->setCurrentIndex(insert->colorIndex);
    stationInsertCombo(1)->setCurrentIndex(insert->row - 1);
    build_BOM();
}

void MainWindow::build_modular_insert_BOM(const QString &catalog)
{
    const std::optional<ModularInsert::FactoryBom> bom = ModularInsert::factoryBom(
        insertMasterList.table(), insertMetal, insertConnectors, insertAssembly, catalog);
    if (!bom) {
        dialogs->warning(this, tr("Insert Catalog Error"), tr("No valid insert catalog detected."));
        return;
    }
    insertBomCount = int(bom->lines.size());
    insertBomCatalogs = QStringList { QString() };
    insertBomDescriptions = QStringList { QString() };
    insertBomQuantities = QList<int> { 0 };
    for (const ModularInsert::BomLine &line : bom->lines) {
        insertBomCatalogs.append(line.itemId);
        insertBomDescriptions.append(line.name);
        insertBomQuantities.append(line.quantity);
    }
    insertCatalog = bom->catalog;

    HTML_insert_BOM_Header(bom->catalog, bom->description, bom->priceUsd, bom->priceCad);
    for (const ModularInsert::BomLine &line : bom->lines)
        HTML_insert_BOM_TableRow(line.itemId, line.name, QString::number(line.quantity));
    HTML_insert_BOM_Footer();
    ui->textBrowser->clear();
    ui->textBrowser->setHtml(htmlDocument);
    ui->buttonPrint->setEnabled(true);
}

void MainWindow::HTML_insert_BOM_Header(const QString &catalog, const QString &description,
    const QString &priceUsd, const QString &priceCad)
{
    htmlDocument = ModularInsert::documentHeader(catalog, description, priceUsd, priceCad);
}

void MainWindow::HTML_insert_BOM_TableRow(
    const QString &itemId, const QString &name, const QString &quantity)
{
    htmlDocument += ModularInsert::documentRow(itemId, name, quantity);
}

void MainWindow::HTML_insert_BOM_Footer()
{
    htmlDocument += ModularInsert::documentFooter();
}
