/*
 * Ties the station widgets to a StationModel in both directions. A user's choice goes into the
 * model first and is then announced by changed(), while show() and showFunctions() copy the model
 * back into the widgets. List indexes pass between the two unaltered, so the lists must keep the
 * order the model gave them. fillFaceplateList() has to run before show() can select a faceplate.
 */
#include "app/stationpage.h"

#include "app/listsearch.h"
#include "app/mainwindow_form.h"
#include "configuration/configuration.h"
#include "station/stationnumber.h"

StationPage::StationPage(
    const Ui::MainWindow &ui, const Catalogs &catalogs, StationModel &model, QObject *parent)
    : QObject(parent)
    , catalogs(catalogs)
    , model(model)
    , faceplate(ui.comboBoxStationFaceplate)
    , color(ui.comboBoxStationColor)
    , wallplateInserts(ui.labelWallplateInserts)
    , inserts { ui.comboBoxStationInsert_1, ui.comboBoxStationInsert_2, ui.comboBoxStationInsert_3,
        ui.comboBoxStationInsert_4, ui.comboBoxStationInsert_5, ui.comboBoxStationInsert_6 }
    , functions { ui.lineEditFunction_1, ui.lineEditFunction_2, ui.lineEditFunction_3,
        ui.lineEditFunction_4, ui.lineEditFunction_5, ui.lineEditFunction_6 }
{
    // activated() fires for the user's choices only, so the setCurrentIndex() calls in show() do
    // not come back here as new choices.
    connect(faceplate, &QComboBox::activated, this, [this](int index) {
        this->model.chooseFaceplate(index);
        // Brings the other lists and the visible positions in line with the model after a new
        // faceplate.
        show();
        emit changed();
    });
    connect(color, &QComboBox::activated, this, [this](int index) {
        this->model.chooseColor(index);
        emit changed();
    });
    // Positions count from 1 and the lists from 0, so position 1 is at(0). maxGangs must not
    // exceed the six widgets listed above, or at() runs out of range.
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        // The inserts' lists are searched by typing while they are open.
        ListSearch::attach(inserts.at(p - 1));
        connect(inserts.at(p - 1), &QComboBox::activated, this, [this, p](int index) {
            this->model.chooseInsert(p, index);
            emit changed();
        });
        // Comes on Enter or on leaving the field, not on each keystroke.
        connect(functions.at(p - 1), &QLineEdit::editingFinished, this, [this, p] {
            this->model.setFunction(p, functions.at(p - 1)->text());
            emit changed();
        });
    }
    // Position 1 stays visible; show() decides about all of them once a mode is entered.
    for (int p = 2; p <= StationNumber::maxGangs; ++p) {
        inserts.at(p - 1)->hide();
        functions.at(p - 1)->hide();
    }
}

StationTables StationPage::tables() const
{
    return configurationTables(catalogs).station;
}

void StationPage::fillFaceplateList()
{
    // Appends without clearing, so a second call would list every faceplate twice.
    faceplate->addItems(StationModel::faceplateEntries(tables()));
}

void StationPage::enterMode(StationModel::Kind kind)
{
    // The model switches first, because the entries and positions read below are asked of it in
    // its new mode.
    model.enterMode(tables(), kind);
    wallplateInserts->setVisible(kind == StationModel::Kind::Wallplate);
    color->clear();
    for (const QString &name : model.colorEntries())
        color->addItem(tr(name.toLatin1().constData()));
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        inserts.at(p - 1)->clear();
        inserts.at(p - 1)->addItems(model.insertEntries(tables(), p));
    }
    // Comes last: refilling the lists lost their selections, which are set again from the model.
    show();
}

void StationPage::show()
{
    faceplate->setCurrentIndex(model.faceplate());
    color->setCurrentIndex(model.color());
    for (int p = 1; p <= StationNumber::maxGangs; ++p) {
        inserts.at(p - 1)->setCurrentIndex(model.insert(p));
        inserts.at(p - 1)->setVisible(model.positionShown(p));
        functions.at(p - 1)->setVisible(model.positionShown(p));
    }
}

void StationPage::showFunctions()
{
    for (int p = 1; p <= StationNumber::maxGangs; ++p)
        functions.at(p - 1)->setText(model.function(p));
}

void StationPage::clearFunctions()
{
    // Empties the fields only. clear() does not emit editingFinished(), so the model is not told
    // from here.
    for (QLineEdit *function : functions)
        function->clear();
}

QList<PartFinder::Place> StationPage::places() const
{
    QList<PartFinder::Place> shown;
    // With positions 1 and 2 shown, the result is "Insert 1" and "Insert 2", each with its own
    // list widget.
    for (int p = 1; p <= inserts.size(); ++p) {
        if (model.positionShown(p))
            shown.append({ tr("Insert %1").arg(p), inserts.at(p - 1) });
    }
    return shown;
}
