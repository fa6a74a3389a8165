// The wizard file reader on arbitrary text: it never reads outside the text, gives either
// nothing or exactly 26 value lines, and what it reads is written and read back unchanged (the
// project on its one line).
#include "builder/ardenicsystembuilder.h"
#include "files/textfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = ArdenicSystemBuilder::configurationLines(text);
    if (lines.isEmpty())
        return 0;
    if (lines.size() != 26)
        abort();
    const QString project = ArdenicSystemBuilder::valueOfLine(lines.first());
    const SbRequirements requirements = ArdenicSystemBuilder::requirementsFromLines(lines);
    // Read back as a text-mode read gives it, with LF line ends.
    const QString again = ArdenicSystemBuilder::configurationText(project, requirements)
                              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList back = ArdenicSystemBuilder::configurationLines(again);
    if (back.size() != 26 || ArdenicSystemBuilder::valueOfLine(back.first()) != oneLine(project)
        || ArdenicSystemBuilder::requirementsFromLines(back) != requirements)
        abort();
    return 0;
}
