// The import list parser on arbitrary text: no crash, no hang; every line is accounted for at
// most once, in order, each kept row with a quantity in range and a number, each refused row
// with its reason and a row number inside the text.
#include "order/orderimport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const OrderImport::Parsed parsed = OrderImport::parse(text);
    const qsizetype lineCount = text.count(u'\n') + text.count(u'\r') + 1;
    int last = 0;
    for (const OrderImport::Row &row : parsed.rows) {
        if (row.row <= last || row.row > lineCount || !Order::isQuantity(row.quantity)
            || row.number.isEmpty() || row.number != row.number.trimmed())
            __builtin_trap();
        last = row.row;
    }
    for (const OrderImport::Refusal &refusal : parsed.refused) {
        if (refusal.row < 1 || refusal.row > lineCount || refusal.reason.isEmpty())
            __builtin_trap();
    }
    if (!parsed.refused.isEmpty()
        && OrderImport::refusalMessage(parsed.refused, 3).count(u'\n')
            != qMin<qsizetype>(parsed.refused.size(), 4) - 1)
        __builtin_trap();
    return 0;
}
