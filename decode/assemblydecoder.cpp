#include "decode/assemblydecoder.h"

#include "enclosure/railspace.h"

namespace {

// No more components than rails: one per rail. Otherwise the components fill the rails in order:
// each goes to the next position of the current rail while it fits there (space and one of
// the six positions left); if not, it starts the next rail; on the last rail it finds no place.
// A rail once left is not returned to. A vertical enclosure has one rail, so this is its rule
// too.
void spreadOverRails(AssemblyPlan &plan, const QList<int> &rows, const QList<double> &lengths,
    int railsTotal, double railSize)
{
    const int n = rows.size();
    if (n <= railsTotal) {
        for (int k = 0; k < n; ++k)
            plan.places.append({ k + 1, 1, rows.at(k) });
        return;
    }
    int rail = 1;
    int next = 1;
    double spaceLeft = railSize;
    for (int k = 0; k < n; ++k) {
        // A rail's first position takes any component, as it does in the cascade.
        bool fitsHere = next == 1 || (next <= 6 && RailSpace::fits(lengths.at(k), spaceLeft));
        if (!fitsHere && rail < railsTotal) {
            ++rail;
            next = 1;
            spaceLeft = railSize;
            fitsHere = true;
        }
        if (!fitsHere || rail > railsTotal) {
            plan.notEnoughSpace = true;
            continue;
        }
        plan.places.append({ rail, next++, rows.at(k) });
        spaceLeft -= lengths.at(k);
    }
}

// A token is its running number followed by the component's code. The number is not checked
// (it is renumbered on the next rebuild); every token is read, two-digit numbers included.
QString componentCode(const QString &token)
{
    qsizetype digits = 0;
    while (digits < token.size() && token.at(digits).isDigit())
        ++digits;
    return token.mid(qMax<qsizetype>(digits, 1));
}

} // namespace

namespace {

bool isOrientation(const QString &word)
{
    return word == QLatin1String("HOR") || word == QLatin1String("VER");
}

// The plan of a number cut into its supply (two words, or none), its enclosure's two words and
// its component tokens.
AssemblyPlan plan(const QString &supply, const QString &enclosure, const QStringList &tokens,
    const DinEnclosureTable &enclosures, const DinPowerSupplyTable &supplies,
    const DinComponentTable &components)
{
    AssemblyPlan plan;
    // Matched by the enclosure's code, which only the factory-assembled enclosures have in
    // this form (the others carry their part number as code).
    plan.enclosure = TabDataFile::lastIndexOf(enclosures.assemblyId, enclosure);
    if (plan.enclosure == 0)
        return {};
    // An unknown supply leaves position 1 empty, as an unknown component code leaves its
    // component out.
    plan.supply = TabDataFile::lastIndexOf(supplies.assemblyId, supply);
    // Two blanks after the prefix are a number without a supply, not an unknown one.
    if (plan.supply == 0 && !supply.trimmed().isEmpty())
        plan.unknownCodes.append(supply.trimmed());

    QList<int> rows;
    QList<double> lengths;
    for (const QString &token : tokens) {
        const int row = TabDataFile::lastIndexOf(components.assemblyId, componentCode(token));
        if (row == 0) {
            // Empty words are the runs of blanks a dash between blanks leaves.
            if (!token.isEmpty())
                plan.unknownCodes.append(token);
            continue;
        }
        rows.append(row);
        lengths.append(components.length.at(row));
    }

    // An enclosure has at most three rails; one with none takes no component.
    spreadOverRails(plan, rows, lengths, qMin(enclosures.railsTotal.at(plan.enclosure), 3),
        enclosures.railSize.at(plan.enclosure));
    plan.valid = true;
    return plan;
}

} // namespace

AssemblyPlan decodeAssemblyNumber(const QString &number, const DinEnclosureTable &enclosures,
    const DinPowerSupplyTable &supplies, const DinComponentTable &components)
{
    const QStringList words = number.split(u' ');
    if (words.size() >= 6 && isOrientation(words.at(4))) {
        AssemblyPlan full = plan(words.at(1) + u' ' + words.at(2), words.at(3) + u' ' + words.at(4),
            words.mid(5), enclosures, supplies, components);
        if (full.valid)
            return full;
    }
    // The configurator shows an enclosure without components or without supply with the
    // blanks of the empty piece, which the catalog field's simplification takes away again:
    // read without them, those numbers mean what they showed.
    const QStringList simple = number.split(u' ', Qt::SkipEmptyParts);
    if (simple.size() == 5 && isOrientation(simple.at(4)))
        return plan(simple.at(1) + u' ' + simple.at(2), simple.at(3) + u' ' + simple.at(4), {},
            enclosures, supplies, components);
    if (simple.size() >= 3 && isOrientation(simple.at(2)))
        return plan(QString(), simple.at(1) + u' ' + simple.at(2), simple.mid(3), enclosures,
            supplies, components);
    return {};
}

EnclosureModel enclosureFromPlan(
    EnclosureModel model, const EnclosureTables &tables, const AssemblyPlan &plan)
{
    model.chooseEnclosure(tables, plan.enclosure);
    model.chooseSupply(tables, 1, plan.supply);
    for (const AssemblyPlan::Place &place : plan.places)
        model.chooseRail(tables, place.rail, place.position, place.component);
    return model;
}
