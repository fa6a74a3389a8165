#include "decode/catalogcheck.h"

#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "order/linecheck.h"

#include <QStringDecoder>

#include <cerrno>
#include <deque>
#include <future>

#include <poll.h>
#include <unistd.h>

CatalogCheck checkCatalogText(const QString &text, const ConfigurationTables &tables)
{
    const QString number = CatalogField::normalize(text);
    const QString prefix = CatalogField::prefix(number);
    const bool insert = prefix == QLatin1String("ARINS");
    std::variant<Decoded, Message> result = insert
        ? decodeInsertWallplate(Configuration(), tables, number)
        : decodeConfiguration(Configuration(), tables, number);
    if (const Message *refusal = std::get_if<Message>(&result))
        return { false, QString(), refusal->text, {}, {} };
    Decoded &decoded = std::get<Decoded>(result);
    if (decoded.warning)
        return { false, QString(), decoded.warning->text, {}, {} };
    // The configuration is handed on, not copied.
    Configuration &configuration = decoded.configuration;
    if (configuration.mode == Configuration::Mode::Enclosure) {
        QString assembly = configuration.enclosure.assemblyNumber(tables.enclosure);
        QString overload = Order::overload(tables, configuration).value_or(QString());
        return { true, std::move(assembly), QString(), std::move(configuration),
            std::move(overload) };
    }
    if (configuration.mode == Configuration::Mode::Station) {
        QString kit = configuration.station.kitNumber(tables.station);
        return { true, std::move(kit), QString(), std::move(configuration), {} };
    }
    bool blackOnly = false;
    const QList<StationBom::Line> lines = configuration.station.bomLines(tables.station, blackOnly);
    if (blackOnly)
        return { false, QString(), blackOnlyWarning().text, {}, {} };
    return { true, lines.value(1).catalog, QString(), std::move(configuration), {} };
}

namespace CatalogCheckInput {

namespace {

// Each answer is one line: a message of two lines, or a code typed with control characters in
// it, is written with blanks in their place.
QString oneLine(QString text)
{
    // The control characters are the two fixed ranges U+0000-U+001F and U+007F-U+009F.
    for (QChar &c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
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

Answers answer(QByteArrayView lines, qint64 firstLine, const ConfigurationTables &tables)
{
    Answers answers;
    // Each line is decoded as a whole: a sequence cut off at its end is no text. The byte order
    // mark is left to this function, which drops it at the input's start alone.
    QStringDecoder decoder(QStringDecoder::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    qsizetype start = 0;
    if (firstLine == 1 && lines.startsWith("\xEF\xBB\xBF"))
        start = 3;
    for (qint64 line = firstLine; start < lines.size(); ++line) {
        qsizetype end = lines.indexOf('\n', start);
        end = end < 0 ? lines.size() : end + 1;
        const QByteArrayView bytes = lines.sliced(start, end - start);
        start = end;
        const QString text = decoder(bytes);
        if (decoder.hasError() || bytes.contains('\0')) {
            answers.notTextLine = line;
            break;
        }
        const QStringView content = QStringView(text).trimmed();
        if (!holdsNumber(content))
            continue;
        const CatalogCheck check = checkCatalogText(content.toString(), tables);
        answers.allValid = answers.allValid && check.valid && check.warning.isEmpty();
        answers.text += QByteArray::number(line);
        if (!check.valid) {
            answers.text += "\tERROR\t" + oneLine(check.message).toUtf8();
        } else if (!check.warning.isEmpty()) {
            answers.text += "\tWARNING\t" + oneLine(check.number).toUtf8() + '\t'
                + oneLine(check.warning).toUtf8();
        } else {
            answers.text += "\tOK\t" + oneLine(check.number).toUtf8();
        }
        answers.text += '\n';
    }
    return answers;
}

namespace {

// Appends what the descriptor has, up to `most` bytes or a chunk, without waiting for more:
// typed lines are answered as they come. The bytes read; 0 at the end, -1 when it cannot be
// read.
qint64 readSome(int fd, QByteArray &buffer, qint64 most)
{
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, size_t(qMin<qint64>(most, sizeof chunk)));
        if (got > 0)
            buffer.append(chunk, got);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// Whether a read would find input at once; a file always has it, a pipe or a terminal only
// when something was written.
bool readableNow(int fd)
{
    pollfd input { fd, POLLIN, 0 };
    return ::poll(&input, 1, 0) != 0;
}

// Lines are checked in batches: large enough that handing one to a thread costs next to
// nothing, small enough that every thread gets work from a short input.
constexpr int batchLines = 1024;

} // namespace

Outcome checkStream(int fd, const ConfigurationTables &tables, int threads,
    const std::function<void(const QByteArray &)> &emitAnswers)
{
    Outcome outcome;
    // The batches under way, oldest first; one thread each, so as many as there are threads.
    std::deque<std::future<Answers>> running;
    const std::launch launch = threads > 1 ? std::launch::async : std::launch::deferred;
    qint64 nextLine = 1;
    // Hands on the oldest batch's answers; false when a line that is no text ends the check.
    const auto takeOldest = [&] {
        const Answers answers = running.front().get();
        running.pop_front();
        if (!answers.text.isEmpty())
            emitAnswers(answers.text);
        outcome.allValid = outcome.allValid && answers.allValid;
        outcome.notTextLine = answers.notTextLine;
        return answers.notTextLine == 0;
    };
    const auto submit = [&](QByteArray lines) {
        const qint64 first = nextLine;
        nextLine += lines.count('\n');
        running.push_back(std::async(launch,
            [lines = std::move(lines), first, &tables] { return answer(lines, first, tables); }));
        return qsizetype(running.size()) < qMax(threads, 1) || takeOldest();
    };

    QByteArray buffer;
    bool going = true;
    while (going) {
        // Before waiting for more input, the answers so far are told.
        while (going && !running.empty() && !readableNow(fd))
            going = takeOldest();
        if (!going)
            break;
        const qsizetype kept = buffer.size();
        // No more than the line begun may still take before it is too long.
        const qint64 got = readSome(fd, buffer, maxLineSize + 1 - kept);
        if (got <= 0)
            break;
        // The whole lines read go out in batches; a line begun stays for the next read.
        const qsizetype whole = buffer.lastIndexOf('\n', kept + got - 1) + 1;
        qsizetype start = 0;
        while (going && start < whole) {
            qsizetype cut = start;
            for (int n = 0; n < batchLines && cut < whole; ++n)
                cut = buffer.indexOf('\n', cut) + 1;
            going = submit(buffer.mid(start, cut - start));
            start = cut;
        }
        buffer.remove(0, whole);
        if (going && buffer.size() > maxLineSize) {
            while (going && !running.empty())
                going = takeOldest();
            if (going)
                outcome.tooLongLine = nextLine;
            going = false;
        }
    }
    if (going && !buffer.isEmpty())
        going = submit(std::move(buffer));
    while (going && !running.empty())
        going = takeOldest();
    // Batches after a line that is no text are waited for, not told.
    for (std::future<Answers> &batch : running)
        batch.wait();
    return outcome;
}

} // namespace CatalogCheckInput
