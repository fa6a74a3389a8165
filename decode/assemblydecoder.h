#pragma once

#include "catalog/catalogtables.h"
#include "enclosure/enclosuremodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// Turns an assembly catalog number back into a configuration of the enclosure page. The number
// does not say which rail a component sat on, so the components are spread over the
// enclosure's rails again by length.
struct AssemblyPlan
{
    struct Place
    {
        int rail = 0; // 1..3
        int position = 0; // 1..6
        int component = 0; // row of the component table

        bool operator==(const Place &) const = default;
    };

    bool valid = false; // a number of this grammar for a factory-assembled enclosure
    int enclosure = 0; // row of the enclosure table
    int supply = 0; // row of the supply table, for position 1
    QList<Place> places; // in rail order, each rail filled from position 1 without gaps
    bool notEnoughSpace = false; // some component found no place
    QStringList unknownCodes; // the supply's words and component tokens no catalog row carries
};

// `number` is the normalised catalog field text (single blanks, upper case): "ARSA", the
// supply's two words, the enclosure's size and "HOR" or "VER", then at least one component
// token "<k><code>". The numbers the configurator shows without supply ("ARSA  SML HOR 1GWK")
// or without components ("ARSA 50W 24VDC SML HOR ", "ARSA  SML HOR ") are read as they were
// shown, though the field's simplification took their blanks away. Anything else gives a plan
// that is not valid; only the four factory-assembled enclosures decode. A supply or component
// code that no catalog row carries is left out of the plan, so its position stays empty, and
// named in unknownCodes as it stands in the number.
AssemblyPlan decodeAssemblyNumber(const QString &number, const DinEnclosureTable &enclosures,
    const DinPowerSupplyTable &supplies, const DinComponentTable &components);

// The enclosure page a valid plan describes, chosen position by position on the page as it was,
// as a user would, so that every cascade, space field and offer follows.
EnclosureModel enclosureFromPlan(
    EnclosureModel page, const EnclosureTables &tables, const AssemblyPlan &plan);
