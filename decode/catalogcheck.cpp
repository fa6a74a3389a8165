#include "decode/catalogcheck.h"

#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "order/linecheck.h"

#include <QStringDecoder>

CatalogCheck checkCatalogText(const QString &text, const ConfigurationTables &tables)
{
    const QString number = CatalogField::normalize(text);
    const QString prefix = CatalogField::prefix(number);
    const bool insert = prefix == QLatin1String("ARINS");
    const std::variant<Decoded, Message> result = insert
        ? decodeInsertWallplate(Configuration(), tables, number)
        : decodeConfiguration(Configuration(), tables, number);
    if (const Message *refusal = std::get_if<Message>(&result))
        return { false, QString(), refusal->text, {}, {} };
    const Decoded &decoded = std::get<Decoded>(result);
    if (decoded.warning)
        return { false, QString(), decoded.warning->text, {}, {} };
    const Configuration &configuration = decoded.configuration;
    if (configuration.mode == Configuration::Mode::Enclosure)
        return { true, configuration.enclosure.assemblyNumber(tables.enclosure), QString(),
            configuration, Order::overload(tables, configuration).value_or(QString()) };
    if (configuration.mode == Configuration::Mode::Station)
        return { true, configuration.station.kitNumber(tables.station), QString(), configuration,
            {} };
    bool blackOnly = false;
    const QList<StationBom::Line> lines = configuration.station.bomLines(tables.station, blackOnly);
    if (blackOnly)
        return { false, QString(), blackOnlyWarning().text, {}, {} };
    return { true, lines.value(1).catalog, QString(), configuration, {} };
}

namespace CatalogCheckInput {

namespace {

// Each answer is one line: a message of two lines, or a code typed with control characters in
// it, is written with blanks in their place.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text;
}

// A line of the input, white space trimmed, that holds a number: not blank, not a comment.
bool holdsNumber(QStringView line)
{
    return !line.isEmpty() && !line.startsWith(u'#');
}

} // namespace

std::optional<QString> text(const QByteArray &input)
{
    if (input.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString decoded = decoder(input);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

bool checkLines(const QString &text, const ConfigurationTables &tables,
    const std::function<void(const QByteArray &)> &emitLine)
{
    bool allOk = true;
    qsizetype start = 0;
    for (qint64 line = 1; start < text.size(); ++line) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView content = QStringView(text).sliced(start, end - start).trimmed();
        start = end + 1;
        if (!holdsNumber(content))
            continue;
        const CatalogCheck check = checkCatalogText(content.toString(), tables);
        allOk = allOk && check.valid && check.warning.isEmpty();
        QByteArray answer = QByteArray::number(line);
        if (!check.valid)
            answer += "\tERROR\t" + oneLine(check.message).toUtf8();
        else if (!check.warning.isEmpty())
            answer += "\tWARNING\t" + oneLine(check.number).toUtf8() + '\t'
                + oneLine(check.warning).toUtf8();
        else
            answer += "\tOK\t" + oneLine(check.number).toUtf8();
        emitLine(answer + '\n');
    }
    return allOk;
}

QStringList numbers(const QString &text)
{
    QStringList numbers;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (holdsNumber(line))
            numbers.append(line.toString());
    }
    return numbers;
}

} // namespace CatalogCheckInput
