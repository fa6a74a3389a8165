/*
 * Moves the main window from one configuration to another: by a chosen mode, a number in the
 * catalog field, a line of the order, or a full clear. The shared current configuration is changed
 * first, then showModePage() or rebuild() brings page and document into line with it. Numbers go
 * through showCatalogField(), which sorts them by prefix for the decoding methods; whole
 * configurations go through showConfiguration(). The station page's lists have to be filled for
 * its mode before a station or wallplate is shown in them.
 */
#include "app/mainwindow.h"

#include "app/documentpane.h"
#include "app/enclosurepage.h"
#include "app/mainwindow_form.h"
#include "app/ordermenu.h"
#include "app/pictureviewer.h"
#include "app/stationpage.h"
#include "app/undohistory.h"
#include "app/wizardpage.h"
#include "configuration/settings.h"
#include "decode/catalogfield.h"

// The user's choice of a mode: the station page's lists are filled for it first.
void MainWindow::chooseMode(Configuration::Mode mode)
{
    // Set before showModePage(), which picks the page by current.mode. The enclosure and insert
    // modes fill no station lists.
    current.mode = mode;
    if (mode == Configuration::Mode::Station)
        stationPage->enterMode(StationModel::Kind::Station);
    else if (mode == Configuration::Mode::Wallplate)
        stationPage->enterMode(StationModel::Kind::Wallplate);
    showModePage();
}

void MainWindow::showModePage()
{
    switch (current.mode) {
    case Configuration::Mode::Enclosure:
        ui->stackedWidget->setCurrentIndex(0);
        rebuild();
        // rebuild() leaves the buttons alone. This branch only switches them off, for no
        // enclosure; switching them on for a chosen one is the work of showEnclosureButtons().
        if (current.enclosure.enclosure() == 0) {
            ui->buttonCopy->setEnabled(false);
            ui->buttonCopyBOM->setEnabled(false);
            ui->buttonPrint->setEnabled(false);
        }
        break;
    case Configuration::Mode::Station:
    case Configuration::Mode::Wallplate: {
        ui->stackedWidget->setCurrentIndex(1);
        rebuild();
        // A wallplate has no catalog number, as rebuild() empties the catalog field for it, so
        // there is nothing to copy; it can still be printed.
        const bool station = current.mode == Configuration::Mode::Station;
        ui->buttonCopy->setEnabled(station);
        ui->buttonCopyBOM->setEnabled(station);
        ui->buttonPrint->setEnabled(true);
        break;
    }
    case Configuration::Mode::Insert:
        ui->stackedWidget->setCurrentIndex(2);
        // rebuild() returns at once in this mode, so the last document would stay in view if it
        // were not cleared here.
        ui->textBrowser->clear();
        break;
    }
}

void MainWindow::showPicture()
{
    const QImage picture = pane->picture();
    if (picture.isNull()) {
        dialogs->information(this, tr("Picture"),
            tr("There is no picture to show yet: configure an enclosure, a wall station or a "
               "wallplate first."));
        return;
    }
    auto *viewer = new PictureViewer(picture, this);
    // open() returns while the viewer is still up, so it lives on the heap. Without this attribute
    // each closed viewer would stay in memory until the main window, its parent, is destroyed.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->open();
}

void MainWindow::showCatalogField()
{
    const QString text = CatalogField::normalize(ui->lineEditCatalog->text());
    if (text == QString::fromUtf8(Settings::factoryAccessCode)) {
        factoryMode = true;
        ui->lineEditCatalog->clear();
        updateWindowTitle();
        ui->radioButtonInsert->show();
        checkMode(Configuration::Mode::Insert);
        showModePage();
        ui->buttonSerialConvert->show();
        dialogs->information(this, tr("Factory Mode"),
            tr("Factory mode enabled for ARINS Bill of Materials.\r\nUse 'From "
               "Catalog' text and function to convert\r\ninsert catalog to "
               "factory Bill of Materials."));
        return;
    }
    if (text == QLatin1String("NORMAL")) {
        factoryMode = false;
        ui->lineEditCatalog->clear();
        updateWindowTitle();
        ui->radioButtonInsert->hide();
        // The converter is a factory tool: it goes with factory mode.
        ui->buttonSerialConvert->hide();
        serialConverter.close();
        checkMode(Configuration::Mode::Enclosure);
        showModePage();
        dialogs->information(this, tr("Normal Mode"), tr("Normal mode restored."));
        return;
    }
    const QString prefix = CatalogField::prefix(text);
    if (prefix == QLatin1String("ARSA")) {
        assemblyFromCatalog(text);
    } else if (prefix == QLatin1String("ARWSK")) {
        stationFromCatalog(text);
    } else if (prefix == QLatin1String("ARINS")) {
        if (factoryMode) {
            // The page comes first: showModePage() empties the text browser in insert mode and
            // would wipe a document shown before it.
            checkMode(Configuration::Mode::Insert);
            showModePage();
            showFactoryInsert(text);
        } else {
            insertFromCatalog(text);
        }
    } else {
        dialogs->warning(this, tr("Assembly Error"), tr("No valid assembly catalog detected."));
    }
    // Also reached when a number was refused. assemblyCatalog then still holds the number of the
    // last enclosure or station rebuilt, not the text typed in.
    wizardPage->keepSelectionOf(assemblyCatalog);
}

void MainWindow::clearAll()
{
    current.location.clear();
    ui->lineEditLocation->clear();

    current.enclosure.clear();
    enclosurePage->show();
    current.station.clear();
    stationPage->show();
    stationPage->clearFunctions();
    wizardPage->clear();

    ui->textBrowser->clear();
    rebuild();
    if (current.mode == Configuration::Mode::Enclosure) {
        ui->buttonPrint->setEnabled(false);
        ui->buttonCopy->setEnabled(false);
        ui->buttonCopyBOM->setEnabled(false);
    }
    ui->tabWidget->setCurrentIndex(0);
    // Cleared last, because in station mode rebuild() writes the emptied station's number into
    // this field.
    ui->lineEditCatalog->clear();
}

void MainWindow::showConfiguration(const Configuration &shown)
{
    // The station page's lists belong to its mode: they are filled for the mode being shown
    // before its model is.
    if (shown.station.kind() != current.station.kind())
        stationPage->enterMode(shown.station.kind() == StationModel::Kind::Wallplate
                ? StationModel::Kind::Wallplate
                : StationModel::Kind::Station);
    checkMode(shown.mode);
    current.location = shown.location;
    ui->lineEditLocation->setText(current.location);
    current.enclosure = shown.enclosure;
    enclosurePage->show();
    current.station = shown.station;
    stationPage->show();
    current.factoryInsert = shown.factoryInsert;
    stationPage->showFunctions();

    showModePage();
    // After showModePage(), which neither switches the enclosure buttons on nor fills the insert
    // page. An insert configuration without a stored number leaves that page blank.
    if (shown.mode == Configuration::Mode::Enclosure)
        showEnclosureButtons();
    else if (shown.mode == Configuration::Mode::Insert && !shown.factoryInsert.isEmpty())
        showFactoryInsert(shown.factoryInsert);
}

void MainWindow::showOrderLine(int row)
{
    const Order::Line &line = orderMenu->order().lines().at(row);
    if (line.configuration.mode == Configuration::Mode::Insert) {
        // As the catalog field shows the insert: its factory bill of materials in factory
        // mode, a one-gang wallplate otherwise.
        ui->lineEditCatalog->setText(line.catalog);
        showCatalogField();
    } else {
        // The line's configuration as it was added, without the messages its other pages
        // would give when chosen (a wallplate's enclosure page may hold the large enclosure).
        showConfiguration(line.configuration);
        // On tab 0 save() would write the wizard's file in enclosure mode, so tab 1 also makes it
        // save the assembly shown.
        if (line.configuration.mode == Configuration::Mode::Enclosure)
            ui->tabWidget->setCurrentIndex(1);
    }
    // Shown from the order window, whose signals the undo steps do not follow.
    history->record(tr("Show Line %1").arg(row + 1));
}
