// An assembly file's way into the program and out again: read, restored into a configuration,
// written. A restored enclosure page holds only what a user could have chosen (each filled
// position shown, no gaps), its file restores again with nothing left out and writes the same
// text, and its catalog number decodes without a warning to the same number.
#include "configuration/configuration.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "files/assemblyfile.h"
#include "tests/compiledcatalogs.h"

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Filled positions are shown on a shown frame and follow each other from the first.
void checkChoosable(const EnclosureModel &page)
{
    if (page.enclosure() == 0)
        return;
    bool gap = false;
    for (int k = 1; k <= 8; ++k) {
        const EnclosureModel::Position &supply = page.supply(k);
        require(supply.row == 0 || (!gap && supply.shown && page.supplyFrameShown()));
        gap = gap || supply.row == 0;
    }
    for (int r = 1; r <= 3; ++r) {
        gap = false;
        for (int p = 1; p <= 6; ++p) {
            const EnclosureModel::Position &position = page.rail(r, p);
            require(position.row == 0 || (!gap && position.shown && page.railFrameShown(r)));
            gap = gap || position.row == 0;
        }
    }
}

// A number the window offers decodes to itself without a word.
void checkNumber(const ConfigurationTables &tables, const Configuration &configuration)
{
    const EnclosureModel &page = configuration.enclosure;
    if (page.enclosure() == 0 || page.noFactoryAssembly(tables.enclosure) || page.supply(1).row == 0
        || page.rail(1, 1).row == 0)
        return;
    const QString number = CatalogField::normalize(page.assemblyNumber(tables.enclosure));
    const std::variant<Decoded, Message> result = decodeConfiguration({}, tables, number);
    const Decoded *decoded = std::get_if<Decoded>(&result);
    require(decoded && !decoded->warning);
    require(decoded->configuration.enclosure.assemblyNumber(tables.enclosure) == number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<AssemblyFile> file = AssemblyFile::fromText(text);
    if (!file)
        return 0;
    const ConfigurationTables tables = configurationTables(compiledCatalogs());
    const Configuration restored = restoredFromFile({}, tables, *file);
    checkChoosable(restored.enclosure);
    checkNumber(tables, restored);

    const QString written = toAssemblyFile(tables, restored).toText();
    const std::optional<AssemblyFile> again = AssemblyFile::fromText(written);
    require(again.has_value());
    QStringList leftOut;
    const Configuration restoredAgain = restoredFromFile({}, tables, *again, &leftOut);
    require(leftOut.isEmpty());
    require(restoredAgain.mode == restored.mode);
    require(toAssemblyFile(tables, restoredAgain).toText() == written);
    return 0;
}
