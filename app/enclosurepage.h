#pragma once

#include "app/partfinder.h"
#include "catalog/catalogs.h"
#include "enclosure/enclosuremodel.h"

#include <QObject>

class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace Ui {
class MainWindow;
}

// The enclosure tabs: the enclosure, its supplies, rails and doors. The page tells its model
// what the user chose and shows the page from it.
class EnclosurePage : public QObject
{
    Q_OBJECT

public:
    EnclosurePage(const Ui::MainWindow &ui, const Catalogs &catalogs, EnclosureModel &model,
        Prompts &prompts, QWidget *window);

    // Fill the lists from catalogs just read.
    void fillEnclosureList();
    void fillSupplyLists();
    void fillRailLists();
    void fillDoorLists();

    // Writes the page's widgets from the model.
    void show();
    // The supply, rail and door positions on show, for Find Part.
    QList<PartFinder::Place> places() const;
    void warnNoFactoryAssembly();

signals:
    // The enclosure itself was chosen: said before changed(), so that the window's buttons
    // follow it before the rebuild.
    void enclosureChosen();
    void changed();

private:
    EnclosureTables tables() const;
    QComboBox *psuCombo(int position) const { return supplies[position - 1]; }
    QComboBox *railCombo(int rail, int position) const
    {
        return rails[(rail - 1) * 6 + position - 1];
    }
    QComboBox *doorCombo(bool top, int position) const
    {
        return doors[(top ? 0 : 4) + position - 1];
    }

    const Catalogs &catalogs;
    EnclosureModel &model;
    Prompts &prompts;
    QWidget *window;
    QComboBox *enclosure;
    QList<QComboBox *> supplies, rails, doors; // numbered from 1 as their names are
    QWidget *supplyFrame, *railFrames[3], *doorFrames[2]; // door frames: top, bottom
    QLabel *supplySpaceLabel, *powerLoad;
    QLineEdit *supplySpace, *railSpaces[3];
};
