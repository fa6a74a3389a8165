// The catalog field's path for assembly numbers: normalise, take the prefix, decode. The
// normalised text holds no format characters and no space but the blank, and is the same
// whether the text is plain ASCII or not. A plan that decodes must place its components inside
// the enclosure's rails, each rail filled from position 1 without gaps, and what it placed
// must read back to the same places.
#include "decode/assemblydecoder.h"
#include "decode/catalogfield.h"
#include "enclosure/assemblynumber.h"
#include "tests/compiledcatalogs.h"

#include <QList>

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

void checkPlan(const AssemblyPlan &plan)
{
    const DinEnclosureTable &enclosures = compiledCatalogs().dinEnclosures;
    const DinPowerSupplyTable &supplies = compiledCatalogs().dinPowerSupplies;
    const DinComponentTable &components = compiledCatalogs().dinComponents;
    require(plan.enclosure >= 1 && plan.enclosure <= enclosures.count);
    require(plan.supply >= 0 && plan.supply <= supplies.count);
    int rail = 1;
    int position = 0;
    QStringList codes;
    for (const AssemblyPlan::Place &place : plan.places) {
        require(place.rail >= 1 && place.rail <= enclosures.railsTotal.at(plan.enclosure));
        require(place.position >= 1 && place.position <= 6);
        require(place.component >= 1 && place.component <= components.count);
        require(place.rail > rail ? place.position == 1
                                  : place.rail == rail && place.position == position + 1);
        rail = place.rail;
        position = place.position;
        codes.append(components.assemblyId.at(place.component));
    }
    // Numbers without components or without a supply are not ones the field accepts.
    if (codes.isEmpty() || plan.supply == 0)
        return;
    const AssemblyPlan again
        = decodeAssemblyNumber(encodeAssemblyNumber(supplies.assemblyId.at(plan.supply),
                                   enclosures.assemblyId.at(plan.enclosure), codes),
            enclosures, supplies, components);
    require(again.valid && !again.notEnoughSpace && again.places == plan.places);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString typed
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = CatalogField::normalize(typed);
    // An invisible character makes no difference, also where it turns plain ASCII into text
    // that takes the general path.
    require(CatalogField::normalize(typed + QChar(0x200B)) == text);
    // Nothing invisible and no space but the blank reaches the decoders.
    for (const char32_t c : text.toUcs4())
        require(QChar::category(c) != QChar::Other_Format && (c == U' ' || !QChar::isSpace(c)));
    if (CatalogField::prefix(text) != QLatin1String("ARSA"))
        return 0;
    const Catalogs &catalogs = compiledCatalogs();
    const AssemblyPlan plan = decodeAssemblyNumber(
        text, catalogs.dinEnclosures, catalogs.dinPowerSupplies, catalogs.dinComponents);
    if (plan.valid)
        checkPlan(plan);
    return 0;
}
