#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "catalog/partimage.h"
#include "enclosure/assemblydocument.h"
#include "enclosure/assemblynumber.h"
#include "enclosure/enclosurepicture.h"
#include "enclosure/railspace.h"

#include <QPixmap>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QUrl>

#include <numeric>

namespace {

// Entries of a position's list are enabled one by one; a disabled entry cannot be picked by
// the user but can still be set by code.
void setEntryEnabled(QComboBox *combo, int row, bool enabled)
{
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        if (QStandardItem *item = model->item(row))
            item->setEnabled(enabled);
    }
}

// Enables exactly the door parts of the given types in a door position.
void offerDoorTypes(QComboBox *combo, const DoorComponentTable &doors, const QStringList &types)
{
    for (int row = 1; row <= doors.count; ++row)
        setEntryEnabled(combo, row, types.contains(doors.type.at(row)));
}

const QStringList doorFirstTypes { QStringLiteral("Touchscreen"), QStringLiteral("Faceplate") };

// The chosen parts in bill-of-materials order: the enclosure, door top 1 to 4, door bottom 1
// to 4, supplies 1 to 8, rails 1 to 3 with positions 1 to 6; empty positions left out.
QList<std::pair<QString, QString>> chosenParts(const MainWindow::Parts &parts)
{
    QList<std::pair<QString, QString>> lines { { parts.enclosurePart,
        parts.enclosureDescription } };
    auto add = [&lines](const QString *partNumbers, const QString *descriptions, int count) {
        for (int i = 1; i <= count; ++i) {
            if (!partNumbers[i].isEmpty())
                lines.append({ partNumbers[i], descriptions[i] });
        }
    };
    add(parts.doorPart, parts.doorDescription, 8);
    add(parts.psuPart, parts.psuDescription, 8);
    add(parts.railPart, parts.railDescription, 18);
    return lines;
}

QImage imageIn(const QString &folder, const QString &fileName)
{
    return fileName.isEmpty() ? QImage() : partImage(folder + fileName);
}

} // namespace

void MainWindow::on_comboBoxEnclosure_activated(int index)
{
    QWidget *const frames[] = { ui->framePSU, ui->frameRail1, ui->frameRail2, ui->frameRail3,
        ui->frameDoorTop, ui->frameDoorBottom };
    const bool chosen = index > 0;
    ui->buttonPrint->setEnabled(chosen);
    ui->buttonCopy->setEnabled(chosen);
    ui->buttonCopyBOM->setEnabled(chosen);
    if (!chosen) {
        for (QWidget *frame : frames)
            frame->hide();
    }
    for (int k = 1; k <= 8; ++k)
        psuCombo(k)->setCurrentIndex(0);
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            railCombo(r, p)->setCurrentIndex(0);
    }
    for (int p = 1; p <= 4; ++p) {
        doorCombo(true, p)->setCurrentIndex(0);
        doorCombo(false, p)->setCurrentIndex(0);
    }
    if (!chosen) {
        buildAssemblyPartNumber_Enclosure();
        return;
    }

    ui->framePSU->show();
    noPsuRail = dinEnclosures.psuRailSize.at(index) == 0;
    ui->label_9->setVisible(!noPsuRail);
    ui->labelPSURailSpaceRemaining->setVisible(!noPsuRail);
    // Without a supply rail (the shelf) only desktop supplies are offered, at most two.
    for (int row = 1; row <= dinPowerSupplies.count; ++row) {
        const bool dinMount = dinPowerSupplies.dinMount.at(row);
        if (noPsuRail) {
            for (int k = 1; k <= 8; ++k)
                setEntryEnabled(psuCombo(k), row, !dinMount && k <= 2);
        } else if (dinMount) {
            setEntryEnabled(psuCombo(1), row, true);
        } else {
            for (int k = 1; k <= 8; ++k)
                setEntryEnabled(psuCombo(k), row, false);
        }
    }

    psuRailSize = dinEnclosures.psuRailSize.at(index);
    std::fill(std::begin(psuLengths), std::end(psuLengths), 0.0);
    PSURailSpace();
    railSize = dinEnclosures.railSize.at(index);
    for (auto &rail : railLengths)
        std::fill(std::begin(rail), std::end(rail), 0.0);
    for (int r = 1; r <= 3; ++r)
        showRailSpace(r);

    const int railsTotal = dinEnclosures.railsTotal.at(index);
    if (railsTotal >= 1 && railsTotal <= 3) {
        ui->frameRail1->show();
        ui->frameRail2->setVisible(railsTotal >= 2);
        ui->frameRail3->setVisible(railsTotal == 3);
    }

    offerDoorTypes(doorCombo(true, 1), doorComponents, doorFirstTypes);
    offerDoorTypes(doorCombo(false, 1), doorComponents, doorFirstTypes);
    const QString partNumber = dinEnclosures.partNumber.at(index);
    const bool large = partNumber == QLatin1String("ARENC LRG VER");
    ui->frameDoorTop->setVisible(large);
    ui->frameDoorBottom->setVisible(large);
    if (large) {
        for (int p = 1; p <= 4; ++p) {
            doorCombo(true, p)->setVisible(p == 1);
            doorCombo(false, p)->setVisible(p == 1);
        }
    }

    for (int k = 1; k <= 8; ++k)
        psuCombo(k)->setVisible(k == 1);
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            railCombo(r, p)->setVisible(p == 1);
    }

    buildAssemblyPartNumber_Enclosure();

    const QString sizingOnly = tr("Image for sizing purposes only.");
    if (partNumber == QLatin1String("ARENC SHELF HOR") || large) {
        ui->buttonCopy->setEnabled(false);
        ui->buttonCopyBOM->setEnabled(false);
        const QString reason = large
            ? tr("Factory assembly not available for large enclosure.")
            : tr("Factory assembly not available for rack mount DIN shelf.");
        dialogs->warning(this, tr("No Factory Assembly"), reason + u'\n' + sizingOnly);
    }
}

void MainWindow::on_comboBoxPSU_1_activated(int index)
{
    psuChosen(1, index);
}
void MainWindow::on_comboBoxPSU_2_activated(int index)
{
    psuChosen(2, index);
}
void MainWindow::on_comboBoxPSU_3_activated(int index)
{
    psuChosen(3, index);
}
void MainWindow::on_comboBoxPSU_4_activated(int index)
{
    psuChosen(4, index);
}
void MainWindow::on_comboBoxPSU_5_activated(int index)
{
    psuChosen(5, index);
}
void MainWindow::on_comboBoxPSU_6_activated(int index)
{
    psuChosen(6, index);
}
void MainWindow::on_comboBoxPSU_7_activated(int index)
{
    psuChosen(7, index);
}
void MainWindow::on_comboBoxPSU_8_activated(int index)
{
    psuChosen(8, index);
}
void MainWindow::on_comboBoxRail1_1_activated(int index)
{
    railChosen(1, 1, index);
}
void MainWindow::on_comboBoxRail1_2_activated(int index)
{
    railChosen(1, 2, index);
}
void MainWindow::on_comboBoxRail1_3_activated(int index)
{
    railChosen(1, 3, index);
}
void MainWindow::on_comboBoxRail1_4_activated(int index)
{
    railChosen(1, 4, index);
}
void MainWindow::on_comboBoxRail1_5_activated(int index)
{
    railChosen(1, 5, index);
}
void MainWindow::on_comboBoxRail1_6_activated(int index)
{
    railChosen(1, 6, index);
}
void MainWindow::on_comboBoxRail2_1_activated(int index)
{
    railChosen(2, 1, index);
}
void MainWindow::on_comboBoxRail2_2_activated(int index)
{
    railChosen(2, 2, index);
}
void MainWindow::on_comboBoxRail2_3_activated(int index)
{
    railChosen(2, 3, index);
}
void MainWindow::on_comboBoxRail2_4_activated(int index)
{
    railChosen(2, 4, index);
}
void MainWindow::on_comboBoxRail2_5_activated(int index)
{
    railChosen(2, 5, index);
}
void MainWindow::on_comboBoxRail2_6_activated(int index)
{
    railChosen(2, 6, index);
}
void MainWindow::on_comboBoxRail3_1_activated(int index)
{
    railChosen(3, 1, index);
}
void MainWindow::on_comboBoxRail3_2_activated(int index)
{
    railChosen(3, 2, index);
}
void MainWindow::on_comboBoxRail3_3_activated(int index)
{
    railChosen(3, 3, index);
}
void MainWindow::on_comboBoxRail3_4_activated(int index)
{
    railChosen(3, 4, index);
}
void MainWindow::on_comboBoxRail3_5_activated(int index)
{
    railChosen(3, 5, index);
}
void MainWindow::on_comboBoxRail3_6_activated(int index)
{
    railChosen(3, 6, index);
}
void MainWindow::on_comboBoxDoorTop_1_activated(int index)
{
    doorChosen(true, 1, index);
}
void MainWindow::on_comboBoxDoorTop_2_activated(int index)
{
    doorChosen(true, 2, index);
}
void MainWindow::on_comboBoxDoorTop_3_activated(int index)
{
    doorChosen(true, 3, index);
}
void MainWindow::on_comboBoxDoorTop_4_activated(int index)
{
    doorChosen(true, 4, index);
}
void MainWindow::on_comboBoxDoorBottom_1_activated(int index)
{
    doorChosen(false, 1, index);
}
void MainWindow::on_comboBoxDoorBottom_2_activated(int index)
{
    doorChosen(false, 2, index);
}
void MainWindow::on_comboBoxDoorBottom_3_activated(int index)
{
    doorChosen(false, 3, index);
}
void MainWindow::on_comboBoxDoorBottom_4_activated(int index)
{
    doorChosen(false, 4, index);
}

// A choice clears every later position; the next one shows when something was chosen and
// some supply still fits the space left (the first position is never restricted by length).
void MainWindow::psuChosen(int position, int index)
{
    for (int k = position + 1; k <= 8; ++k) {
        psuCombo(k)->setCurrentIndex(0);
        psuCombo(k)->hide();
        psuLengths[k] = 0;
    }
    psuLengths[position] = dinPowerSupplies.length.at(index);
    PSURailSpace();
    if (position < 8) {
        QComboBox *next = psuCombo(position + 1);
        // Without a supply rail the second position keeps the desktop supplies the enclosure
        // offered; after it nothing is offered, since those supplies take no rail length.
        bool offered = position == 1 && noPsuRail;
        if (!offered) {
            for (int row = 1; row <= dinPowerSupplies.count; ++row) {
                const double length = dinPowerSupplies.length.at(row);
                const bool enabled
                    = RailSpace::fits(length, psuSpaceRemaining) && !(position == 2 && length == 0);
                setEntryEnabled(next, row, enabled);
                offered = offered || enabled;
            }
        }
        next->setVisible(index > 0 && offered);
    }
    buildAssemblyPartNumber_Enclosure();
}

void MainWindow::railChosen(int rail, int position, int index)
{
    for (int p = position + 1; p <= 6; ++p) {
        railCombo(rail, p)->setCurrentIndex(0);
        railCombo(rail, p)->hide();
        railLengths[rail][p] = 0;
    }
    railLengths[rail][position] = dinComponents.length.at(index);
    showRailSpace(rail);
    if (position < 6) {
        QComboBox *next = railCombo(rail, position + 1);
        bool offered = false;
        for (int row = 1; row <= dinComponents.count; ++row) {
            const bool enabled
                = RailSpace::fits(dinComponents.length.at(row), railSpaceRemaining[rail]);
            setEntryEnabled(next, row, enabled);
            offered = offered || enabled;
        }
        next->setVisible(index > 0 && offered);
    }
    buildAssemblyPartNumber_Enclosure();
}

// A door half holds one touchscreen, or one faceplate with a master insert and up to two
// local inserts.
void MainWindow::doorChosen(bool top, int position, int index)
{
    for (int p = position + 1; p <= 4; ++p) {
        doorCombo(top, p)->setCurrentIndex(0);
        doorCombo(top, p)->hide();
    }
    if (position == 1)
        offerDoorTypes(doorCombo(top, 1), doorComponents, doorFirstTypes);
    const bool touchscreen = doorComponents.type.at(index) == QLatin1String("Touchscreen");
    if (position < 4 && index > 0 && !(position == 1 && touchscreen)) {
        QComboBox *next = doorCombo(top, position + 1);
        offerDoorTypes(next, doorComponents,
            { position == 1 ? QStringLiteral("Master") : QStringLiteral("Local") });
        next->show();
    }
    buildAssemblyPartNumber_Enclosure();
}

void MainWindow::PSURailSpace()
{
    const double used = std::accumulate(psuLengths + 1, psuLengths + 9, 0.0);
    psuSpaceRemaining = qMax(0.0, psuRailSize - used);
    ui->labelPSURailSpaceRemaining->setText(RailSpace::formatInches(psuSpaceRemaining));
}

void MainWindow::Rail1Space()
{
    showRailSpace(1);
}
void MainWindow::Rail2Space()
{
    showRailSpace(2);
}
void MainWindow::Rail3Space()
{
    showRailSpace(3);
}

// A rail's space left may go below zero (a component longer than the rail in its first
// position); it is shown as it is.
void MainWindow::showRailSpace(int rail)
{
    QLineEdit *const fields[] = { ui->labelRail1SpaceRemaining, ui->labelRail2SpaceRemaining,
        ui->labelRail3SpaceRemaining };
    const double used = std::accumulate(railLengths[rail] + 1, railLengths[rail] + 7, 0.0);
    railSpaceRemaining[rail] = railSize - used;
    fields[rail - 1]->setText(RailSpace::formatInches(railSpaceRemaining[rail]));
}

void MainWindow::buildAssemblyPartNumber_Enclosure()
{
    if (suppressRebuild)
        return;
    build_BOM();

    QStringList railCodes;
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p) {
            const QString &code = dinComponents.assemblyId.at(railCombo(r, p)->currentIndex());
            railAssemblyCodes[(r - 1) * 6 + p] = code;
            railCodes.append(code);
        }
    }
    assemblyCatalog
        = encodeAssemblyNumber(dinPowerSupplies.assemblyId.at(psuCombo(1)->currentIndex()),
            dinEnclosures.assemblyId.at(ui->comboBoxEnclosure->currentIndex()), railCodes);
    // "ARSA" and three blanks: nothing is chosen at all.
    ui->lineEditCatalog->setText(assemblyCatalog.size() < 8 ? QString() : assemblyCatalog);
    HTML_Write_Enclosure();
}

void MainWindow::build_BOM_Enclosure()
{
    set_CurrentParts();
    bomCount = 0;
    if (CurrentParts.enclosurePart.isEmpty()) {
        ui->textBrowser->clear();
        return;
    }
    bomCatalogs = { QString() };
    bomDescriptions = { QString() };
    for (const auto &[partNumber, description] : chosenParts(CurrentParts)) {
        bomCatalogs.append(partNumber);
        bomDescriptions.append(description);
    }
    bomCount = bomCatalogs.size() - 1;
}

void MainWindow::set_CurrentParts()
{
    const int e = ui->comboBoxEnclosure->currentIndex();
    CurrentParts.enclosurePart = dinEnclosures.partNumber.at(e);
    CurrentParts.enclosureDescription = dinEnclosures.description.at(e);
    for (int p = 1; p <= 4; ++p) {
        for (int half = 0; half < 2; ++half) {
            const int row = doorCombo(half == 0, p)->currentIndex();
            CurrentParts.doorPart[half * 4 + p] = doorComponents.partNumber.at(row);
            CurrentParts.doorDescription[half * 4 + p] = doorComponents.description.at(row);
        }
    }
    for (int k = 1; k <= 8; ++k) {
        const int row = psuCombo(k)->currentIndex();
        CurrentParts.psuPart[k] = dinPowerSupplies.partNumber.at(row);
        CurrentParts.psuDescription[k] = dinPowerSupplies.description.at(row);
    }
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p) {
            const int row = railCombo(r, p)->currentIndex();
            CurrentParts.railPart[(r - 1) * 6 + p] = dinComponents.partNumber.at(row);
            CurrentParts.railDescription[(r - 1) * 6 + p] = dinComponents.description.at(row);
        }
    }
}

// A part without image paints nothing.
void MainWindow::Draw_Graphic_Enclosure()
{
    if (suppressDisplay)
        return;
    const int e = ui->comboBoxEnclosure->currentIndex();
    // The rows chosen are all the picture depends on.
    QStringList inputs { QStringLiteral("enclosure"), QString::number(e) };
    for (int half = 0; half < 2; ++half) {
        for (int p = 1; p <= 4; ++p)
            inputs.append(QString::number(doorCombo(half == 0, p)->currentIndex()));
    }
    for (int k = 1; k <= 8; ++k)
        inputs.append(QString::number(psuCombo(k)->currentIndex()));
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            inputs.append(QString::number(railCombo(r, p)->currentIndex()));
    }
    if (pictureUnchanged(inputs))
        return;
    EnclosureImages images;
    images.enclosure = imageIn(QStringLiteral(":/DIN Enclosures/"),
        dinEnclosures.partNumber.at(e) + QStringLiteral(".png"));
    for (int half = 0; half < 2; ++half) {
        for (int p = 1; p <= 4; ++p) {
            const int row = doorCombo(half == 0, p)->currentIndex();
            const QString &file = doorComponents.imageFile.at(row);
            images.door[half][p - 1] = imageIn(QStringLiteral(":/Door Components/"), file);
            if (p == 1)
                images.doorTouchscreen[half] = file == QLatin1String("Marquel.png");
        }
    }
    auto pngName = [](const QString &partNumber) {
        return partNumber.isEmpty() ? QString() : partNumber + QStringLiteral(".png");
    };
    for (int k = 1; k <= 8; ++k)
        images.psu[k - 1] = imageIn(QStringLiteral(":/DIN Power Supplies/"),
            pngName(dinPowerSupplies.partNumber.at(psuCombo(k)->currentIndex())));
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            images.rail[r - 1][p - 1] = imageIn(QStringLiteral(":/DIN Components/"),
                pngName(dinComponents.partNumber.at(railCombo(r, p)->currentIndex())));
    }
    setPicture(composeEnclosurePicture(EnclosureGeometry::fromTable(dinEnclosures, e), images));
}

bool MainWindow::pictureUnchanged(const QStringList &inputs)
{
    if (inputs == pictureInputs && !picture.isNull()) {
        pictureWriter.start(picture, pictureFile.fileName());
        return true;
    }
    pictureInputs = inputs;
    return false;
}

void MainWindow::setPicture(const QImage &composed)
{
    picture = composed;
    pictureWriter.start(picture, pictureFile.fileName());
}

void MainWindow::finishDocument()
{
    const bool documentWritten
        = AssemblyDocument::writeDocumentFile(documentFile.fileName(), htmlDocument);
    Display_Graphics();
    const bool pictureWritten = pictureWriter.finish();
    if (documentWritten && pictureWritten) {
        temporaryFileFailureTold = false;
    } else if (!temporaryFileFailureTold) {
        temporaryFileFailureTold = true;
        dialogs->warning(this, tr("File Error"),
            tr("The temporary file \"%1\" could not be written; the temporary folder may be "
               "full. The document is still shown and printed.")
                .arg(documentWritten ? pictureFile.fileName() : documentFile.fileName()));
    }
}

void MainWindow::HTML_Write_Enclosure()
{
    const int e = ui->comboBoxEnclosure->currentIndex();
    if (e == 0) {
        ui->textBrowser->clear();
        // Nothing to show any more: a resize must not bring the last document back.
        htmlDocument.clear();
        htmlDocumentLarge.clear();
        return;
    }
    AssemblyDocument::EnclosureHeading heading;
    if (AssemblyDocument::enclosureHeading(
            dinEnclosures.partNumber.at(e), assemblyCatalog, heading)) {
        HTML_Header(heading.title, heading.catalogLabel, heading.catalog, projectLocation);
    } else {
        // An enclosure without document heading gets the table alone.
        htmlDocument.clear();
        htmlDocumentLarge.clear();
    }
    set_CurrentParts();
    Draw_Graphic_Enclosure();
    HTML_TableHeader_Enclosure();
    for (const auto &[partNumber, description] : chosenParts(CurrentParts))
        HTML_TableRow_Enclosure(partNumber, description);
    HTML_Footer();
    finishDocument();
}

void MainWindow::HTML_Header(
    const QString &title, const QString &label, const QString &catalog, const QString &location)
{
    AssemblyDocument::header(htmlDocument, htmlDocumentLarge,
        AssemblyDocument::Letterhead::fromSettings(), title, label, catalog, location,
        pictureFile.fileName());
}

void MainWindow::HTML_TableHeader_Enclosure()
{
    AssemblyDocument::enclosureTableHeader(htmlDocument, htmlDocumentLarge);
}

void MainWindow::HTML_TableRow_Enclosure(const QString &catalog, const QString &description)
{
    AssemblyDocument::enclosureTableRow(htmlDocument, htmlDocumentLarge, catalog, description);
}

void MainWindow::HTML_Footer()
{
    AssemblyDocument::footer(htmlDocument, htmlDocumentLarge);
}

// The large variant suits a window wider than 2000 pixels.
void MainWindow::Display_Graphics()
{
    if (suppressDisplay)
        return;
    // Emptying the view drops its resources; the picture is then handed over from memory, so
    // the view never reads back and decodes the file just written.
    ui->textBrowser->setHtml(QString());
    ui->textBrowser->document()->addResource(
        QTextDocument::ImageResource, QUrl(pictureFile.fileName()), QPixmap::fromImage(picture));
    ui->textBrowser->setHtml(width() > 2000 ? htmlDocumentLarge : htmlDocument);
}
