#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/configurationdecoder.h"
#include "enclosure/assemblydocument.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QUrl>

#include <utility>

namespace {

// Emptying the view and filling it again would hide its scroll bar for a moment, and a long
// document would then be laid out twice, once at each width. A scroll bar on show stays on while
// the view is refilled; afterwards the new document decides again.
class ScrollBarHeld
{
public:
    explicit ScrollBarHeld(QAbstractScrollArea *view)
        : view(view)
        , policy(view->verticalScrollBarPolicy())
        , held(view->verticalScrollBar()->isVisible() && policy != Qt::ScrollBarAlwaysOn)
    {
        if (held)
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    ~ScrollBarHeld()
    {
        if (held)
            view->setVerticalScrollBarPolicy(policy);
    }
    ScrollBarHeld(const ScrollBarHeld &) = delete;
    ScrollBarHeld &operator=(const ScrollBarHeld &) = delete;

private:
    QAbstractScrollArea *view;
    Qt::ScrollBarPolicy policy;
    bool held;
};

} // namespace

void MainWindow::on_comboBoxEnclosure_activated(int index)
{
    current.enclosure.chooseEnclosure(enclosureTables(), index);
    showEnclosurePage();
    enclosureChosen();
    rebuild();
    warnNoFactoryAssembly();
}

// The buttons follow the enclosure choice; an enclosure that is not assembled at the factory
// has no number to copy.
void MainWindow::enclosureChosen()
{
    const bool chosen = current.enclosure.enclosure() > 0;
    const bool factory = !current.enclosure.noFactoryAssembly(enclosureTables());
    ui->buttonPrint->setEnabled(chosen);
    ui->buttonCopy->setEnabled(chosen && factory);
    ui->buttonCopyBOM->setEnabled(chosen && factory);
}

void MainWindow::warnNoFactoryAssembly()
{
    if (const std::optional<QString> reason
        = current.enclosure.noFactoryAssembly(enclosureTables()))
        dialogs->warning(this, tr("No Factory Assembly"), *reason);
}

EnclosureTables MainWindow::enclosureTables() const
{
    return ::configurationTables(catalogs).enclosure;
}

namespace {

// Shows a position: its row, whether it is shown, which entries the user can pick (a setting
// by code emits no activated signal, so showing never runs a slot).
void showPosition(QComboBox *combo, const EnclosureModel::Position &position)
{
    combo->setCurrentIndex(position.row);
    combo->setVisible(position.shown);
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        for (int row = 0; row < model->rowCount(); ++row) {
            QStandardItem *item = model->item(row);
            const bool offered = position.isOffered(row);
            if (item && item->isEnabled() != offered)
                item->setEnabled(offered);
        }
    }
}

// Every entry but the empty one tells its length, and why when it cannot be picked. A hidden
// position's entries are told when it is shown, as every change that shows one shows the page.
template <typename Tip> void showTips(QComboBox *combo, bool shown, Tip tip)
{
    if (!shown)
        return;
    for (int row = 1; row < combo->count(); ++row) {
        const QString text = tip(row);
        if (combo->itemData(row, Qt::ToolTipRole).toString() != text)
            combo->setItemData(row, text, Qt::ToolTipRole);
    }
}

} // namespace

void MainWindow::showEnclosurePage()
{
    const EnclosureModel &m = current.enclosure;
    ui->comboBoxEnclosure->setCurrentIndex(m.enclosure());
    ui->framePSU->setVisible(m.supplyFrameShown());
    ui->frameRail1->setVisible(m.railFrameShown(1));
    ui->frameRail2->setVisible(m.railFrameShown(2));
    ui->frameRail3->setVisible(m.railFrameShown(3));
    ui->frameDoorTop->setVisible(m.doorFrameShown(true));
    ui->frameDoorBottom->setVisible(m.doorFrameShown(false));
    ui->label_9->setVisible(m.supplySpaceShown());
    ui->labelPSURailSpaceRemaining->setVisible(m.supplySpaceShown());
    ui->labelPSURailSpaceRemaining->setText(m.supplySpaceText());
    ui->labelRail1SpaceRemaining->setText(m.railSpaceText(1));
    ui->labelRail2SpaceRemaining->setText(m.railSpaceText(2));
    ui->labelRail3SpaceRemaining->setText(m.railSpaceText(3));
    const EnclosureTables tables = enclosureTables();
    for (int k = 1; k <= 8; ++k) {
        showPosition(psuCombo(k), m.supply(k));
        showTips(psuCombo(k), m.supplyFrameShown() && m.supply(k).shown,
            [&](int row) { return m.supplyTip(tables, k, row); });
    }
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p) {
            showPosition(railCombo(r, p), m.rail(r, p));
            showTips(railCombo(r, p), m.railFrameShown(r) && m.rail(r, p).shown,
                [&](int row) { return m.railTip(tables, r, p, row); });
        }
    }
    const PowerLoad::Load load = m.powerLoad(tables);
    ui->labelPowerLoad->setText(load.text());
    QPalette palette;
    if (load.color().isValid())
        palette.setColor(QPalette::WindowText, load.color());
    ui->labelPowerLoad->setPalette(palette);
    for (int p = 1; p <= 4; ++p) {
        showPosition(doorCombo(true, p), m.door(true, p));
        showPosition(doorCombo(false, p), m.door(false, p));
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

void MainWindow::psuChosen(int position, int index)
{
    current.enclosure.chooseSupply(enclosureTables(), position, index);
    showEnclosurePage();
    rebuild();
}

void MainWindow::railChosen(int rail, int position, int index)
{
    current.enclosure.chooseRail(enclosureTables(), rail, position, index);
    showEnclosurePage();
    rebuild();
}

void MainWindow::doorChosen(bool top, int position, int index)
{
    current.enclosure.chooseDoor(enclosureTables(), top, position, index);
    showEnclosurePage();
    rebuild();
}

void MainWindow::rebuild()
{
    if (current.mode == Configuration::Mode::Insert)
        return;
    // QWidget::render() would hide the free function.
    Rendering next
        = ::render(configurationTables(), current, pictureFile.fileName(), &pictureCache);
    factoryDocument.clear();
    if (current.mode == Configuration::Mode::Enclosure) {
        assemblyCatalog = next.catalog;
        // "ARSA" and three blanks: nothing is chosen at all.
        ui->lineEditCatalog->setText(assemblyCatalog.size() < 8 ? QString() : assemblyCatalog);
    } else if (current.mode == Configuration::Mode::Station) {
        assemblyCatalog = next.catalog;
        ui->lineEditCatalog->setText(assemblyCatalog);
    } else {
        ui->lineEditCatalog->clear();
    }
    rendering = std::move(next);
    if (current.mode == Configuration::Mode::Enclosure && current.enclosure.enclosure() == 0) {
        // Nothing to show any more: a resize must not bring the last document back.
        ui->textBrowser->clear();
        return;
    }

    // The picture file is written while the document is laid out; a temporary file that could
    // not be written is told once.
    pictureWriter.start(rendering.picture, pictureFile.fileName());
    const bool documentWritten
        = AssemblyDocument::writeDocumentFile(documentFile.fileName(), rendering.document);
    showDocument();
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
    if (rendering.blackOnly) {
        const Message warning = blackOnlyWarning();
        dialogs->warning(this, warning.title, warning.text);
    }
}

void MainWindow::showDocument()
{
    // Emptying the view drops its resources; the picture and the letterhead's logo are then
    // handed over from memory, so the view never reads back and decodes the file just written,
    // nor the logo at every rebuild.
    const QString &shown = width() > 2000 ? rendering.documentLarge : shownDocument();
    const ScrollBarHeld held(ui->textBrowser);
    ui->textBrowser->setHtml(QString());
    if (shown.isEmpty()) // a window just opened, say: nothing to hand over
        return;
    static const QString logoName = QStringLiteral(":/ArdenicLogo.png");
    static const QPixmap logo(logoName);
    ui->textBrowser->document()->addResource(QTextDocument::ImageResource,
        QUrl(pictureFile.fileName()), QPixmap::fromImage(rendering.picture));
    ui->textBrowser->document()->addResource(QTextDocument::ImageResource, QUrl(logoName), logo);
    ui->textBrowser->setHtml(shown);
}

const QString &MainWindow::shownDocument() const
{
    return factoryDocument.isEmpty() ? rendering.document : factoryDocument;
}
