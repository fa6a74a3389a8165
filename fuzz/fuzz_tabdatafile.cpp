// Every catalog table reader on arbitrary file text: none may read outside the text.
#include "catalog/catalogtables.h"

#include <cstddef>
#include <cstdint>

// The parsed tables are thrown away and nothing about them is checked, so an input fails here only
// when a reader crashes, hangs or trips a sanitizer the target is built with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Bytes that are not valid UTF-8 arrive as replacement characters, so the readers see them as
    // ordinary text.
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    (void)DinEnclosureTable::parse(text);
    (void)DinPowerSupplyTable::parse(text);
    (void)DinComponentTable::parse(text);
    (void)DoorComponentTable::parse(text);
    (void)StationComponentTable::parse(text);
    (void)InsertMetalTable::parse(text);
    (void)InsertConnectorTable::parse(text);
    (void)InsertAssemblyTable::parse(text);
    (void)WallplateComponentTable::parse(text);
    (void)ModularInsertMasterTable::parse(text);
    (void)SbEnclosureTable::parse(text);
    (void)SbPowerSupplyTable::parse(text);
    (void)SbComponentTable::parse(text);
    return 0;
}
