/*
 * Keeps the combo boxes, frames and labels of the enclosure tabs in step with an EnclosureModel. A
 * user's pick reaches the model as a row number through the combo's activated signal; the handler
 * then writes the whole page again with show() and emits changed(). The page stores pointers to
 * widgets and references to the catalogs and the model, but no choice of its own. After a list is
 * filled its selection, tips and disabled entries are gone, so show() has to follow to bring them
 * back from the model.
 */
#include "app/enclosurepage.h"

#include "app/listsearch.h"
#include "app/mainwindow_form.h"
#include "app/prompts.h"
#include "configuration/configuration.h"
#include "configuration/contrast.h"

#include <QPalette>
#include <QStandardItemModel>

namespace {

// Row 0 is the empty choice, so the entry at index n of the list lands in row n + 1: the first
// part of a catalog is row 1. The model is given and returns these combo rows, not catalog
// indexes.
void fillCombos(const QList<QComboBox *> &combos, const QStringList &entries)
{
    for (QComboBox *combo : combos) {
        combo->clear();
        combo->addItem(QString());
        combo->addItems(entries);
    }
}

// Shows a position: its row, whether it is shown, which entries the user can pick (a setting
// by code emits no activated signal, so showing never runs a choice).
void showPosition(QComboBox *combo, const EnclosureModel::Position &position)
{
    combo->setCurrentIndex(position.row);
    combo->setVisible(position.shown);
    // A combo box that was given no model of its own holds a QStandardItemModel, whose items can
    // be disabled one by one. With another kind of model the cast gives null and the entries stay
    // as they are.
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
        if (combo->itemData(row, Qt::ToolTipRole).toString() != text) {
            combo->setItemData(row, text, Qt::ToolTipRole);
            // A screen reader says it with the entry.
            combo->setItemData(row, text, Qt::AccessibleDescriptionRole);
        }
    }
    // The closed combo repeats the tip of its current entry. This needs the current row to be set
    // already, so showPosition() comes before showTips(). Row 0 has no tip, and its description
    // becomes empty.
    combo->setAccessibleDescription(
        combo->itemData(combo->currentIndex(), Qt::ToolTipRole).toString());
}

} // namespace

// The order of the three lists is what psuCombo(), railCombo() and doorCombo() count on. Rail 2,
// position 3 is index (2 - 1) * 6 + 3 - 1 = 8, which is comboBoxRail2_3; the bottom door's
// position 1 is index 4 + 1 - 1 = 4, right after the four top ones. The catalogs, the model and
// the prompts are held by reference and must outlive the page, which the window owns as its
// parent.
EnclosurePage::EnclosurePage(const Ui::MainWindow &ui, const Catalogs &catalogs,
    EnclosureModel &model, Prompts &prompts, QWidget *window)
    : QObject(window)
    , catalogs(catalogs)
    , model(model)
    , prompts(prompts)
    , window(window)
    , enclosure(ui.comboBoxEnclosure)
    , supplies { ui.comboBoxPSU_1, ui.comboBoxPSU_2, ui.comboBoxPSU_3, ui.comboBoxPSU_4,
        ui.comboBoxPSU_5, ui.comboBoxPSU_6, ui.comboBoxPSU_7, ui.comboBoxPSU_8 }
    , rails { ui.comboBoxRail1_1, ui.comboBoxRail1_2, ui.comboBoxRail1_3, ui.comboBoxRail1_4,
        ui.comboBoxRail1_5, ui.comboBoxRail1_6, ui.comboBoxRail2_1, ui.comboBoxRail2_2,
        ui.comboBoxRail2_3, ui.comboBoxRail2_4, ui.comboBoxRail2_5, ui.comboBoxRail2_6,
        ui.comboBoxRail3_1, ui.comboBoxRail3_2, ui.comboBoxRail3_3, ui.comboBoxRail3_4,
        ui.comboBoxRail3_5, ui.comboBoxRail3_6 }
    , doors { ui.comboBoxDoorTop_1, ui.comboBoxDoorTop_2, ui.comboBoxDoorTop_3,
        ui.comboBoxDoorTop_4, ui.comboBoxDoorBottom_1, ui.comboBoxDoorBottom_2,
        ui.comboBoxDoorBottom_3, ui.comboBoxDoorBottom_4 }
    , supplyFrame(ui.framePSU)
    , railFrames { ui.frameRail1, ui.frameRail2, ui.frameRail3 }
    , doorFrames { ui.frameDoorTop, ui.frameDoorBottom }
    , supplySpaceLabel(ui.label_9)
    , powerLoad(ui.labelPowerLoad)
    , supplySpace(ui.labelPSURailSpaceRemaining)
    , railSpaces { ui.labelRail1SpaceRemaining, ui.labelRail2SpaceRemaining,
        ui.labelRail3SpaceRemaining }
{
    // Inside the constructor a plain model would mean the parameter, which the lambda does not
    // capture, hence this->model. The model takes the choice first, so that show() and the
    // receivers of both signals find it there; the warning waits until the page is drawn and the
    // signals are sent.
    connect(enclosure, &QComboBox::activated, this, [this](int index) {
        this->model.chooseEnclosure(tables(), index);
        show();
        emit enclosureChosen();
        emit changed();
        warnNoFactoryAssembly();
    });
    // The position is captured by value, as the loop variable is gone when the signal comes. The
    // handler shows the whole page and not just this combo, because the entries on offer, the
    // remaining space and the power load are all read back from the model.
    for (int k = 1; k <= 8; ++k) {
        connect(psuCombo(k), &QComboBox::activated, this, [this, k](int index) {
            this->model.chooseSupply(tables(), k, index);
            show();
            emit changed();
        });
    }
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p) {
            connect(railCombo(r, p), &QComboBox::activated, this, [this, r, p](int index) {
                this->model.chooseRail(tables(), r, p, index);
                show();
                emit changed();
            });
        }
    }
    for (bool top : { true, false }) {
        for (int p = 1; p <= 4; ++p) {
            connect(doorCombo(top, p), &QComboBox::activated, this, [this, top, p](int index) {
                this->model.chooseDoor(tables(), top, p, index);
                show();
                emit changed();
            });
        }
    }
    // The lists of parts are searched by typing while they are open.
    for (const QList<QComboBox *> &lists : { supplies, rails, doors }) {
        for (QComboBox *list : lists)
            ListSearch::attach(list);
    }
    // The frames stay hidden until show() asks the model which of them belong to the chosen
    // enclosure.
    supplyFrame->hide();
    for (QWidget *frame : railFrames)
        frame->hide();
    for (QWidget *frame : doorFrames)
        frame->hide();
}

// The tables are asked for at each use and not kept in the page.
EnclosureTables EnclosurePage::tables() const
{
    return configurationTables(catalogs).enclosure;
}

void EnclosurePage::fillEnclosureList()
{
    fillCombos({ enclosure },
        TabDataFile::alignedEntries(
            catalogs.dinEnclosures.partNumber, catalogs.dinEnclosures.description, 4));
}

void EnclosurePage::fillSupplyLists()
{
    fillCombos(supplies,
        TabDataFile::alignedEntries(
            catalogs.dinPowerSupplies.partNumber, catalogs.dinPowerSupplies.description, 4));
}

void EnclosurePage::fillRailLists()
{
    // The rail lists are all DIN-rail parts, so they leave out the words that say so.
    QStringList shortDescriptions = catalogs.dinComponents.description;
    // The words are cut from a copy, so the catalog keeps its full descriptions: "DIN-mount,
    // 5-port switch" would be listed as "5-port switch". The number and order of the entries do
    // not change, so the rows still match the catalog.
    for (QString &description : shortDescriptions)
        description.remove(QStringLiteral("DIN-mount, "), Qt::CaseInsensitive);
    fillCombos(rails,
        TabDataFile::alignedEntries(catalogs.dinComponents.partNumber, shortDescriptions, 4));
}

void EnclosurePage::fillDoorLists()
{
    fillCombos(doors,
        TabDataFile::alignedEntries(
            catalogs.doorComponents.partNumber, catalogs.doorComponents.description, 6));
}

void EnclosurePage::show()
{
    const EnclosureModel &m = model;
    enclosure->setCurrentIndex(m.enclosure());
    supplyFrame->setVisible(m.supplyFrameShown());
    for (int r = 1; r <= 3; ++r)
        railFrames[r - 1]->setVisible(m.railFrameShown(r));
    doorFrames[0]->setVisible(m.doorFrameShown(true));
    doorFrames[1]->setVisible(m.doorFrameShown(false));
    supplySpaceLabel->setVisible(m.supplySpaceShown());
    supplySpace->setVisible(m.supplySpaceShown());
    supplySpace->setText(m.supplySpaceText());
    for (int r = 1; r <= 3; ++r)
        railSpaces[r - 1]->setText(m.railSpaceText(r));
    // Taken once for the whole pass. The tip lambdas hold it by reference, which is sound because
    // showTips() calls them before it returns.
    const EnclosureTables tables = this->tables();
    for (int k = 1; k <= 8; ++k) {
        showPosition(psuCombo(k), m.supply(k));
        // Whether the tips are due is asked of the model, not of the widget: isVisible() is also
        // false while the widget's tab is not the current one.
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
    // A label tells a screen reader its new text itself (Qt sends the name change).
    powerLoad->setText(load.text());
    // Readable on whatever shade of the palette the style paints the page in.
    QPalette palette;
    const QColor color = load.color(
        Contrast::panelShades(palette.color(QPalette::Window), palette.color(QPalette::Base),
            palette.color(QPalette::Button), palette.color(QPalette::AlternateBase)));
    // The palette is made afresh on each pass, so an invalid color brings the label back to the
    // ordinary text color instead of leaving the previous one.
    if (color.isValid())
        palette.setColor(QPalette::WindowText, color);
    powerLoad->setPalette(palette);
    for (int p = 1; p <= 4; ++p) {
        showPosition(doorCombo(true, p), m.door(true, p));
        showPosition(doorCombo(false, p), m.door(false, p));
    }
}

void EnclosurePage::warnNoFactoryAssembly()
{
    // The model gives a reason only when there is something to warn of; an empty optional means
    // that no message appears.
    if (const std::optional<QString> reason = model.noFactoryAssembly(tables()))
        prompts.warning(window, tr("No Factory Assembly"), *reason);
}

// Lists the supplies first, then the rails, then the top and bottom doors. A position counts when
// both its frame and the position itself are shown, since the model keeps the two apart.
QList<PartFinder::Place> EnclosurePage::places() const
{
    QList<PartFinder::Place> shown;
    for (int k = 1; k <= 8; ++k) {
        if (model.supplyFrameShown() && model.supply(k).shown)
            shown.append({ tr("Power supply %1").arg(k), psuCombo(k) });
    }
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p) {
            if (model.railFrameShown(r) && model.rail(r, p).shown)
                shown.append({ tr("Rail %1, position %2").arg(r).arg(p), railCombo(r, p) });
        }
    }
    for (const bool top : { true, false }) {
        for (int p = 1; p <= 4; ++p) {
            if (model.doorFrameShown(top) && model.door(top, p).shown)
                shown.append(
                    { (top ? tr("Door top, position %1") : tr("Door bottom, position %1")).arg(p),
                        doorCombo(top, p) });
        }
    }
    return shown;
}
