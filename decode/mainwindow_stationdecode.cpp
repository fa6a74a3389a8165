/*
 * Shows a wall station kit number by setting the station page's combo boxes, then builds the bill
 * of materials. The number is decoded first, so a refused one leaves the page as it was.
 */
#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/stationdecoder.h"
#include "station/stationnumber.h"

namespace {

// Index of the last entry of `combo` whose text starts with `key` over exactly its first
// `length` characters (the length of the part numbers the entries begin with); -1 if none.
int lastEntryStartingWith(const QComboBox *combo, const QString &key, qsizetype length)
{
    int found = -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (key.size() == length && combo->itemText(i).startsWith(key))
            found = i;
    }
    return found;
}

} // namespace

void MainWindow::station_from_catalog(const QString &catalog)
{
    const std::optional<StationKit> kit = decodeStationKit(catalog);
    if (!kit) {
        dialogs->warning(
            this, tr("Assembly Error"), tr("No valid Wall Station Kit catalog detected."));
        return;
    }
    ui->radioButtonStation->setChecked(true);
    on_radioButtonStation_clicked();
    suppressRebuild = true;
    ui->comboBoxStationFaceplate->setCurrentIndex(kit->gangs - 1);
    // setCurrentIndex does not emit activated, so the slot is called by hand.
    on_comboBoxStationFaceplate_activated(kit->gangs - 1);
    ui->comboBoxStationColor->setCurrentIndex(kit->white ? 1 : 0);

    const QString masterKey = QStringLiteral("ARWSI ") + kit->network + u' ' + kit->insertIds.at(0);
    // "ARWSI " and the second blank take 7 of the 13 characters, so network and insert ID must
    // make up 6 together.
    const int master = lastEntryStartingWith(stationInsertCombo(1), masterKey, 13);
    if (master >= 0)
        stationInsertCombo(1)->setCurrentIndex(master);
    // Entries are looked up in the list of position 2 and applied by index to the later positions,
    // so those lists must keep the same order.
    for (int p = 2; p <= StationNumber::maxGangs; ++p) {
        const int local = p <= kit->gangs ? lastEntryStartingWith(stationInsertCombo(2),
                              QStringLiteral("ARWSI LOC ") + kit->insertIds.at(p - 1), 12)
                                          : 0;
        stationInsertCombo(p)->setCurrentIndex(qMax(local, 0));
    }
    suppressRebuild = false;
    build_BOM();
}
