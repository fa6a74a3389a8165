// The catalog field's "ARWSK" and "ARINS" paths on arbitrary text: the kit decoder, the insert
// lookups in the compiled-in lists and the factory bill of materials. No crash, no read outside
// the text, and every kit read back encodes to a number that reads back the same.
#include "catalog/catalogtables.h"
#include "decode/catalogfield.h"
#include "decode/stationdecoder.h"
#include "station/modularinsert.h"
#include "station/stationnumber.h"
#include "station/stationpicture.h"
#include "tests/compiledcatalogs.h"

#include <cstddef>
#include <cstdint>

namespace {

void checkKit(const QString &text)
{
    const std::optional<StationKit> kit = decodeStationKit(text);
    if (!kit)
        return;
    if (kit->gangs < 1 || kit->gangs > StationNumber::maxGangs
        || kit->insertIds.size() != kit->gangs)
        __builtin_trap();
    const QString number = StationNumber::encode(kit->network,
        QStringLiteral("G") + QString::number(kit->gangs), kit->insertIds, kit->white);
    const std::optional<StationKit> again = decodeStationKit(number);
    if (!again || again->network != kit->network || again->insertIds != kit->insertIds
        || again->white != kit->white)
        __builtin_trap();
}

void checkInsert(const Catalogs &catalogs, const QString &text)
{
    const WallplateComponentTable &wallplates = catalogs.wallplateComponents;
    if (const auto insert = ModularInsert::findWallplateInsert(wallplates, text)) {
        if (insert->row < 1 || insert->row > wallplates.count || insert->colorIndex < 0
            || insert->colorIndex > 2)
            __builtin_trap();
        StationPicture::insertImages(wallplates, insert->row);
    }
    if (const auto bom = ModularInsert::factoryBom(catalogs.insertMasterList.table(),
            catalogs.insertMetal, catalogs.insertConnectors, catalogs.insertAssembly, text)) {
        if (bom->lines.size() != 5 && bom->lines.size() != 6)
            __builtin_trap();
        if (!ModularInsert::document(*bom).endsWith(ModularInsert::documentFooter()))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = CatalogField::normalize(
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Both paths see every text: neither relies on the prefix the dispatcher checked.
    checkKit(text);
    checkInsert(compiledCatalogs(), text);
    return 0;
}
