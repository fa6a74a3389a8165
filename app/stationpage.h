#pragma once

#include "app/partfinder.h"
#include "catalog/catalogs.h"
#include "station/stationmodel.h"

#include <QList>
#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class MainWindow;
}

// The station page, in its station and wallplate modes: faceplate, colour, inserts and their
// function labels.
class StationPage : public QObject
{
    Q_OBJECT

public:
    StationPage(
        const Ui::MainWindow &ui, const Catalogs &catalogs, StationModel &model, QObject *parent);

    void fillFaceplateList();
    // Entering a mode fills the lists again; the rest of the page shows the model.
    void enterMode(StationModel::Kind kind);
    // Writes the page's widgets from the model, the function labels apart: they are the user's
    // typing and shown by showFunctions().
    void show();
    void showFunctions();
    // The insert positions on show, for Find Part.
    QList<PartFinder::Place> places() const;
    void clearFunctions();

signals:
    void changed();

private:
    StationTables tables() const;

    const Catalogs &catalogs;
    StationModel &model;
    QComboBox *faceplate, *color;
    QLabel *wallplateInserts;
    QList<QComboBox *> inserts; // numbered from 1 as their names are
    QList<QLineEdit *> functions;
};
