// The checker's reader on arbitrary input: text or not, every line before the first that is no
// text answered in the one format with one of the window's messages or a load over capacity,
// and every number it answers with checked again gives the same number and the same answer.
#include "decode/catalogcheck.h"
#include "tests/compiledcatalogs.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

ConfigurationTables tables()
{
    return configurationTables(compiledCatalogs());
}

const QStringList messages { QStringLiteral("No valid assembly catalog detected."),
    QStringLiteral("Not enough rail space for all components."),
    QStringLiteral("No valid Wall Station Kit catalog detected."),
    QStringLiteral("No valid insert catalog detected."),
    QStringLiteral("Some inserts selected are only available in Black") };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QRegularExpression format(
        QStringLiteral("^([1-9][0-9]*)\\t(OK|ERROR|WARNING)\\t([^\\t\\n]*)(\\t([^\\t\\n]*))?\\n$"));
    const CatalogCheckInput::Answers answers = CatalogCheckInput::answer(input, 1, tables());
    // The answers stop before the first line that is no text, and only there.
    require(answers.notTextLine == 0 || answers.notTextLine <= input.count('\n') + 1);
    qint64 previous = 0;
    qsizetype answered = 0;
    bool allOk = true;
    for (const QByteArray &line : answers.text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch match = format.match(QString::fromUtf8(line + '\n'));
        require(match.hasMatch());
        const qint64 number = match.captured(1).toLongLong();
        require(number > previous && (answers.notTextLine == 0 || number < answers.notTextLine));
        previous = number;
        ++answered;
        const QString answer = match.captured(3);
        const QString warning = match.captured(5);
        const bool warned = match.captured(2) == QLatin1String("WARNING");
        require(warned == match.hasCaptured(4));
        if (match.captured(2) == QLatin1String("ERROR")) {
            allOk = false;
            require(messages.contains(answer)
                || answer.startsWith(QLatin1String("Unknown codes left out: ")));
            continue;
        }
        if (warned) {
            allOk = false;
            require(warning.startsWith(QLatin1String("Load "))
                && warning.endsWith(QLatin1String(", over capacity")));
        }
        const CatalogCheck again = checkCatalogText(answer, tables());
        require(again.valid && again.number == answer && again.warning == warning);
    }
    require(answers.allValid == allOk);
    // bom - reads the numbers of a text input by the checker's rule: one for each answer.
    if (const std::optional<QString> text = CatalogCheckInput::text(input.toByteArray());
        text && answers.notTextLine == 0) {
        const QStringList numbers = CatalogCheckInput::numbers(*text);
        require(numbers.size() == answered);
        for (const QString &number : numbers)
            require(!number.isEmpty() && number == number.trimmed() && !number.startsWith(u'#'));
    }
    return 0;
}
