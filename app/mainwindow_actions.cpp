#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "app/pictureviewer.h"
#include "app/settings.h"
#include "builder/wizardinputs.h"
#include "decode/catalogfield.h"
#include "enclosure/documentprinter.h"
#include "files/savefile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QScopedValueRollback>

void MainWindow::on_radioButtonEnclosure_clicked()
{
    current.mode = Configuration::Mode::Enclosure;
    showModePage();
}

void MainWindow::on_radioButtonStation_clicked()
{
    current.mode = Configuration::Mode::Station;
    setStationMode();
    showModePage();
}

void MainWindow::on_radioButtonWallplate_clicked()
{
    current.mode = Configuration::Mode::Wallplate;
    setWallplateMode();
    showModePage();
}

void MainWindow::on_radioButtonInsert_clicked()
{
    current.mode = Configuration::Mode::Insert;
    showModePage();
}

void MainWindow::showModePage()
{
    switch (current.mode) {
    case Configuration::Mode::Enclosure:
        ui->stackedWidget->setCurrentIndex(0);
        rebuild();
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
        const bool station = current.mode == Configuration::Mode::Station;
        ui->buttonCopy->setEnabled(station);
        ui->buttonCopyBOM->setEnabled(station);
        ui->buttonPrint->setEnabled(true);
        break;
    }
    case Configuration::Mode::Insert:
        ui->stackedWidget->setCurrentIndex(2);
        ui->textBrowser->clear();
        break;
    }
}

QImage MainWindow::shownPicture() const
{
    if (!ui->textBrowser->toHtml().contains(pictureFile.fileName()))
        return {};
    return rendering.picture;
}

void MainWindow::showPicture()
{
    const QImage picture = shownPicture();
    if (picture.isNull()) {
        dialogs->information(this, tr("Picture"),
            tr("There is no picture to show yet: configure an enclosure, a wall station or a "
               "wallplate first."));
        return;
    }
    auto *viewer = new PictureViewer(picture, this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->open();
}

void MainWindow::on_lineEditLocation_editingFinished()
{
    current.location = ui->lineEditLocation->text();
    rebuild();
}

void MainWindow::on_buttonAssemblyFromCatalog_clicked()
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
            checkMode(Configuration::Mode::Insert);
            showModePage();
            showFactoryInsert(text);
        } else {
            insertFromCatalog(text);
        }
    } else {
        dialogs->warning(this, tr("Assembly Error"), tr("No valid assembly catalog detected."));
    }
    // The wizard's list never claims an assembly that is not on show.
    QListWidget *list = ui->listWidget_wizard_assemblies;
    if (list->currentItem()
        && CatalogField::normalize(list->currentItem()->text()) != assemblyCatalog) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    }
}

void MainWindow::on_lineEditCatalog_returnPressed()
{
    on_buttonAssemblyFromCatalog_clicked();
}

void MainWindow::on_buttonCopy_clicked()
{
    QGuiApplication::clipboard()->setText(assemblyCatalog);
    dialogs->information(this, tr("Clipboard Set"), tr("Catalog Number copied to clipboard."));
}

void MainWindow::on_buttonCopyBOM_clicked()
{
    QGuiApplication::clipboard()->setText(bomCatalogs(rendering.bom).join(QStringLiteral("\r\n")));
    dialogs->information(
        this, tr("Clipboard Set"), tr("Bill of Materials catalog numbers copied to clipboard."));
}

void MainWindow::on_buttonPrint_clicked()
{
    const QString fileName = dialogs->saveFileName(this, tr("Save PDF printout"),
        proposedPath(QStringLiteral(".pdf")), tr("PDF files (*.pdf*)"), QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;

    // Printed from the document in memory, the one the document file holds, so a temporary folder
    // that could not be written does not blank the printout; written whole or not at all.
    const QByteArray pdf = DocumentPrinter::pdf({ shownDocument(), pictureFile.fileName(),
        rendering.picture, QLocale(), QDate::currentDate() });
    if (!writeFileAtomically(fileName, pdf))
        warnNotWritten(tr("The PDF file \"%1\" could not be written."), fileName);
}

void MainWindow::on_buttonClearAll_clicked()
{
    if (dialogs->question(this, tr("Clear All"), tr("Are you sure you want to clear all entries?")))
        clearAll();
}

void MainWindow::clearAll()
{
    current.location.clear();
    ui->lineEditLocation->clear();

    current.enclosure.clear();
    showEnclosurePage();
    current.station.clear();
    showStationPage();
    for (int p = 1; p <= 6; ++p)
        functionEdit(p)->clear();

    {
        const QScopedValueRollback<bool> locked(wizardInputsLocked, true);
        ui->listWidget_wizard_assemblies->clear();
        ui->lineEdit_wizard_total->setText(QStringLiteral("0"));
        setWizardInputs(startRequirements());
    }

    ui->textBrowser->clear();
    rebuild();
    if (current.mode == Configuration::Mode::Enclosure) {
        ui->buttonPrint->setEnabled(false);
        ui->buttonCopy->setEnabled(false);
        ui->buttonCopyBOM->setEnabled(false);
    }
    ui->tabWidget->setCurrentIndex(0);
    ui->lineEditCatalog->clear();
}

void MainWindow::on_tabWidget_currentChanged(int index)
{
    if (index == 0 && current.enclosure.enclosure() != 0)
        dialogs->warning(this, tr("Enclosure Mode"),
            tr("Changes made to Wizard will erase current Enclosure settings!"));
}
