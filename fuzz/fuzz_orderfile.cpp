// The order file reader on arbitrary bytes: no crash, no hang, a message for every refusal, and
// whatever it accepts the writer writes back into a file it reads the same way.
#include "files/orderfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<OrderFile> file
        = OrderFile::fromJson(json, QStringLiteral("f.asao"), error);
    if (!file) {
        if (!error.contains(QLatin1String("\"f.asao\"")))
            __builtin_trap();
        return 0;
    }
    const QByteArray written = file->toJson();
    const std::optional<OrderFile> again
        = OrderFile::fromJson(written, QStringLiteral("f.asao"), error);
    if (!again || *again != *file || again->toJson() != written)
        __builtin_trap();
    return 0;
}
