/*
 * Decides from the first argument whether the program opens its window or runs a text or drawing
 * command, and carries those commands out. `front` makes that choice from the raw arguments; `run`
 * then hands the argument list to `runCommand`, which picks the subcommand and passes it the
 * arguments that follow its name. The subcommands share one course: parse and check the options,
 * read the input, load the catalogs, decode, and write the result to standard output or a file.
 * Problems go to standard error through `fail`, whose 2 is the exit code for usage and file
 * errors, while 1 stands for content that was read but refused. `run` flushes standard output
 * last, so lost output also ends in an error code.
 */
#include "app/commandline.h"

#include "app/pagesetup.h"
#include "builder/ardenicsystembuilder.h"
#include "catalog/catalogs.h"
#include "configuration/settings.h"
#include "decode/catalogcheck.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "decode/slices.h"
#include "enclosure/documentprinter.h"
#include "files/bomformat.h"
#include "files/bomtable.h"
#include "files/orderfile.h"
#include "files/savefile.h"
#include "files/textfile.h"
#include "files/wizardexport.h"
#include "order/orderimport.h"
#include "order/orderlines.h"
#include "station/modularinsert.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace CommandLine {

namespace {

// Subcommands that draw need fonts, so the Gui application.
const QStringList paintingSubcommands { QStringLiteral("pdf"), QStringLiteral("order") };
// Built from `paintingSubcommands`, so it must stay below it: objects at namespace scope in one
// source file are initialized in the order they are defined.
const QStringList subcommands
    = QStringList { QStringLiteral("check"), QStringLiteral("bom"), QStringLiteral("wizard") }
    + paintingSubcommands;

// The files the window opens.
const QStringList fileSuffixes { QStringLiteral("asa"), QStringLiteral("asaw"),
    QStringLiteral("asao") };

// Larger input is no list of catalog numbers; refusing it keeps the memory bounded.
constexpr qint64 maxInputSize = 64 * 1024 * 1024;

// More threads than this checking numbers would only wait on each other.
constexpr int maxThreads = 256;

// Takes the length from the array, so zero bytes in the data are written too. The result of fwrite
// is dropped here; for standard output, `run` finds a failed write later through the stream's
// error flag.
void write(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Returns the code so that a caller can write `return fail(...)`. Callers whose exit code is 1
// ignore the result and return their own.
int fail(const QString &message)
{
    write(stderr, "brindamar: " + message.toUtf8() + '\n');
    return 2;
}

// The help is for a person, so it is in the desktop's language (the command's output and
// messages are not); Qt's own lines of it that its translation lacks are here.
struct Text
{
    // Gives a plain struct a static `tr` with the context "CommandLine", so no QObject is needed
    // to translate the help.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
// Nothing reads the array at run time: QT_TRANSLATE_NOOP only marks the strings, under Qt's own
// context name, for the tool that collects texts to translate. Hence the `maybe_unused`.
[[maybe_unused]] const char *const qtHelpLines[]
    = { QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
          QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options.") };

// The help, its usage line naming the program (and the subcommand) as one types it.
QString helpText(const QCommandLineParser &parser, const QString &usage)
{
    // The parser's usage line names the program as it was started. "Usage: /usr/bin/brindamar
    // [options]" becomes, with the usage "brindamar check", "Usage: brindamar check [options]".
    QString help = parser.helpText();
    const QString program = QCoreApplication::arguments().value(0);
    // Only the first line is searched, so the same word further down in the description stays as
    // it is. Without a line break `indexOf` gives -1, and `left(-1)` is the whole text.
    const qsizetype at = help.left(help.indexOf(u'\n')).indexOf(program);
    // An empty program name would be found at position 0, and the usage would then be inserted in
    // front of the line; the first test prevents that.
    if (!program.isEmpty() && at >= 0)
        help.replace(at, program.size(), usage);
    return help;
}

// Both names come from `addHelpOption`, so the parser must have had that call and have parsed
// before it is asked here.
bool helpAsked(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

// Parses a subcommand's arguments. Nothing further to do when it returns a code: the help was
// shown (0) or the arguments are wrong (2).
std::optional<int> parseSubcommand(
    QCommandLineParser &parser, const QString &subcommand, const QStringList &arguments)
{
    // The help option is added here for every subcommand, so callers add only their own options
    // and must do so before this call.
    parser.addHelpOption();
    // `parse` is used rather than `process`, which would print and end the program itself; this
    // way the code travels back through `run` and its final flush. The first element of
    // `arguments` counts as the program name and is skipped.
    if (!parser.parse(arguments))
        return fail(subcommand + QStringLiteral(": ") + parser.errorText());
    // Tested before the caller looks at its own arguments, so `brindamar pdf --help` shows the
    // help although no number or output file is given.
    if (helpAsked(parser)) {
        write(stdout, helpText(parser, QStringLiteral("brindamar ") + subcommand).toUtf8());
        return 0;
    }
    return std::nullopt;
}

// The failure is already told when this returns nothing, so a caller just returns 2 without a
// message of its own.
std::optional<Catalogs> catalogs()
{
    std::optional<Catalogs> read = Catalogs::compiledIn();
    if (!read)
        fail(QStringLiteral("the compiled-in catalogs could not be read"));
    return read;
}

// Opens an input file for reading: standard input for "-", else the named file. Only an
// ordinary file is opened by name, so that a pipe or a device never holds the command, unless
// `streams` (check reads a named pipe as it reads standard input); `mode` QIODevice::Text reads
// CR LF as LF. The reason when it cannot be opened.
QString openInput(QFile &file, const QString &path, QIODevice::OpenMode mode, bool streams)
{
    // A QFile opened on `stdin` does not close that stream when it is destroyed.
    if (path == QLatin1String("-"))
        return file.open(stdin, QIODevice::ReadOnly | mode)
            ? QString()
            : QStringLiteral("standard input cannot be read");
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("\"%1\" is a folder, not a file").arg(path);
    // A missing file passes this test on purpose: the open below then fails, and its error string
    // gives the reason.
    if (!streams && info.exists() && !info.isFile())
        return QStringLiteral("\"%1\" is not an ordinary file").arg(path);
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly | mode)
        ? QString()
        : QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString());
}

// The content of an input file, opened as openInput opens it: at most `limit` bytes, and one
// more to tell that there are more. The reason when it cannot be read.
QString readInput(
    const QString &path, qint64 limit, QIODevice::OpenMode mode, bool streams, QByteArray &data)
{
    // `data` is appended to, not replaced, and its size counts against the limit, so callers hand
    // in an empty array.
    QFile file;
    if (const QString error = openInput(file, path, mode, streams); !error.isEmpty())
        return error;
    // With a limit of 64 MB the chunks are 1 MB each until exactly 64 MB are held; the last read
    // then asks for a single byte. If it comes, the size is limit + 1, the loop ends, and the
    // caller can tell "too large" from "exactly full".
    while (data.size() <= limit) {
        const QByteArray chunk = file.read(qMin<qint64>(1024 * 1024, limit + 1 - data.size()));
        if (chunk.isEmpty())
            break;
        data += chunk;
    }
    // An empty chunk means the end of the input as well as a failed read; only the error state
    // tells them apart. Without this test a list cut short by a read error would pass as complete.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString());
    return QString();
}

// A list of catalog numbers, as bom and order --import read it; a named pipe is read as standard
// input is.
QString readNumbers(const QString &path, QByteArray &data)
{
    // `QIODevice::NotOpen` is zero, so it adds no flag to the read mode: the bytes arrive as they
    // are, CR LF included.
    if (const QString error = readInput(path, maxInputSize, QIODevice::NotOpen, true, data);
        !error.isEmpty())
        return error;
    // `readInput` stops one byte past the limit, so this comparison is true exactly when the input
    // holds more than the limit. The shift by 20 turns the bytes into MB for the message: 64.
    if (data.size() > maxInputSize)
        return QStringLiteral("\"%1\" is larger than %2 MB").arg(path).arg(maxInputSize >> 20);
    return QString();
}

// An assembly or wizard file's text, as the window reads a file it opens: a file larger than any
// of them reads as empty, which its reader refuses.
QString chosenFileText(const QByteArray &data)
{
    // Relies on `readInput` having been called with the same `maxChosenFileSize`: its one extra
    // byte is what makes the size exceed the limit here.
    return data.size() > maxChosenFileSize ? QString() : QString::fromUtf8(data);
}

// One answer of the checker ("<line>\tOK\t<number>", "<line>\tWARNING\t<number>\t<warning>"
// or "<line>\tERROR\t<message>") as the JSON output lists it: a number with a warning is
// valid and carries the warning.
QJsonObject checkResultJson(const QByteArray &line)
{
    // `trimmed` takes off a line end left on the answer. Fields are read with `value`, which gives
    // an empty array for a missing one, so a short line yields empty entries rather than an access
    // out of range.
    const QList<QByteArray> fields = line.trimmed().split('\t');
    const bool warned = fields.value(1) == "WARNING";
    const bool valid = fields.value(1) == "OK" || warned;
    QJsonObject result { { QStringLiteral("line"), fields.value(0).toLongLong() },
        { QStringLiteral("valid"), valid },
        { valid ? BomTable::jsonKey(BomTable::Column::Assembly) : QStringLiteral("message"),
            QString::fromUtf8(warned ? fields.value(2) : fields.mid(2).join('\t')) } };
    if (warned)
        result.insert(QStringLiteral("warning"), QString::fromUtf8(fields.value(3)));
    return result;
}

// The options are checked before the input is opened, and the input is opened before the catalogs
// are loaded, so a mistyped option or file name is answered without that work. Lines are not
// collected first but handed on as `checkStream` answers them.
int check(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr(
        "Checks catalog numbers (ARSA, ARWSK, ARINS), one per line; blank lines and lines "
        "starting with # are skipped. Prints for each number its line, OK and the number as "
        "the configurator builds it; its line, WARNING, the number and why what it orders "
        "needs a look (supplies over capacity); or its line, ERROR and the message the window "
        "shows. The answers come in input order as the lines are read.\n"
        "Exit code: 0 all OK, 1 some not valid or with a warning, 2 a usage or file error."));
    parser.addPositionalArgument(QStringLiteral("file"),
        Text::tr("The numbers to check; standard input when it is - or not given."),
        QStringLiteral("[FILE|-]"));
    const QCommandLineOption format(QStringLiteral("format"),
        Text::tr("text (the default) or json."), QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption threadsOption(QStringLiteral("threads"),
        Text::tr("How many threads check numbers at once (default: one per core)."),
        QStringLiteral("N"));
    parser.addOptions({ format, threadsOption });
    const QString name = QStringLiteral("check");
    if (const std::optional<int> done = parseSubcommand(parser, name, arguments))
        return *done;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fail(name + QStringLiteral(": one file at most"));
    // Just one comparison is kept, since anything other than "json" must be "text" once the next
    // test has passed.
    const bool json = parser.value(format) == QLatin1String("json");
    if (!json && parser.value(format) != QLatin1String("text"))
        return fail(name
            + QStringLiteral(": unknown format \"%1\"; text or json").arg(parser.value(format)));
    int threads = QThread::idealThreadCount();
    if (parser.isSet(threadsOption)) {
        bool number = false;
        threads = parser.value(threadsOption).toInt(&number);
        // `toInt` gives 0 and sets `number` to false for text that is no number. "0", "-1", "257"
        // and "many" are all refused; 1 and 256 are the ends of what is taken. The limit applies
        // to a given value, not to the default taken from the processor.
        if (!number || threads < 1 || threads > maxThreads)
            return fail(name
                + QStringLiteral(": --threads takes a number from 1 to %1, not \"%2\"")
                      .arg(maxThreads)
                      .arg(parser.value(threadsOption)));
    }

    // With no argument the path becomes "-", so both ways of asking for standard input take the
    // same course and are named alike in messages.
    const QString path = files.value(0, QStringLiteral("-"));
    QFile file;
    // `file` must live until `checkStream` returns, because the checker is given only its
    // descriptor, and a file opened by name closes that when the QFile is destroyed.
    if (const QString error = openInput(file, path, QIODevice::NotOpen, true); !error.isEmpty())
        return fail(name + QStringLiteral(": ") + error);
    const std::optional<Catalogs> tables = catalogs();
    if (!tables)
        return 2;
    // Text answers are told as they are found, also to a pipe; JSON is one document, told once
    // every line is answered.
    QJsonArray results;
    // The callback receives a block of answers, which may hold several lines. It keeps a reference
    // to `results`, which is complete only when the call has returned.
    const CatalogCheckInput::Outcome outcome = CatalogCheckInput::checkStream(file.handle(),
        configurationTables(*tables), threads, [json, &results](const QByteArray &answers) {
            if (!json) {
                write(stdout, answers);
                // Standard output into a pipe is usually buffered in full; without the flush a
                // program feeding numbers and waiting for each answer could wait forever.
                std::fflush(stdout);
                return;
            }
            for (const QByteArray &line : answers.split('\n')) {
                // A block that ends with a line break leaves an empty piece after the split, which
                // is no answer.
                if (!line.isEmpty())
                    results.append(checkResultJson(line));
            }
        });
    // In text form the answers written so far stay on standard output; in JSON form nothing has
    // been written yet, so a refused input leaves no half document behind. The same holds for a
    // line that is too long.
    if (outcome.notTextLine > 0)
        return fail(name
            + QStringLiteral(": \"%1\" is not UTF-8 text (line %2)")
                  .arg(path)
                  .arg(outcome.notTextLine));
    if (outcome.tooLongLine > 0)
        return fail(name
            + QStringLiteral(": \"%1\": line %2 is longer than %3 MB")
                  .arg(path)
                  .arg(outcome.tooLongLine)
                  .arg(CatalogCheckInput::maxLineSize >> 20));
    if (json)
        write(stdout,
            QJsonDocument(
                QJsonObject { { QStringLiteral("format"), QStringLiteral("brindamar-check") },
                    { QStringLiteral("version"), 1 }, { QStringLiteral("assemblies"), results } })
                .toJson());
    // Reached only when the whole input could be read; the code then speaks of the numbers alone.
    return outcome.allValid ? 0 : 1;
}

// The factory option: the access code the catalog field takes, typed the same way.
QCommandLineOption factoryOption()
{
    // `bom` and `pdf` both take the option from here, and `factoryCodeRight` looks it up by this
    // name, so the name must be changed in both places.
    return { QStringLiteral("factory"),
        Text::tr("The factory access code: an ARINS number then gives the insert's "
                 "factory bill of materials, as in the window's factory mode."),
        QStringLiteral("CODE") };
}

bool factoryCodeRight(const QCommandLineParser &parser)
{
    // Only the typed code is normalized. The constant is compared as it stands, so it must already
    // have the form that `normalize` gives, or no input would match.
    return CatalogField::normalize(parser.value(QStringLiteral("factory")))
        == QString::fromUtf8(Settings::factoryAccessCode);
}

// What a catalog number shows in a window just opened: its configuration, or in factory mode
// an insert's factory bill of materials; or the message refusing it.
struct Shown
{
    // Stays empty when `pdf` fills the struct from an assembly file, which gives a configuration
    // and no number.
    QString number;
    Configuration configuration;
    // Set only for an ARINS number in factory mode, and `configuration` is then a default one that
    // says nothing. Readers therefore test this field first and use `configuration` only when it
    // is empty.
    std::optional<ModularInsert::FactoryBom> factoryBom;
    QString warning; // what the number orders needs a look (supplies over capacity)
};

// The message refusing a number, as the subcommands tell it after the number.
using Refusal = QString;

// Factory mode changes the course for ARINS numbers alone; with the option set, an ARSA or ARWSK
// number is still checked and decoded in the ordinary way. That lets `bom --factory` take a mixed
// list.
std::variant<Shown, Refusal> show(const Catalogs &catalogs, const QString &text, bool factory)
{
    const QString number = CatalogField::normalize(text);
    if (factory && CatalogField::prefix(number) == QLatin1String("ARINS")) {
        std::optional<ModularInsert::FactoryBom> bom
            = ModularInsert::factoryBom(ModularInsert::factoryTables(catalogs), number);
        if (!bom)
            return QStringLiteral("No valid insert catalog detected.");
        // The braces are evaluated from left to right, so the catalog is copied before `bom` is
        // moved from. If `factoryBom` were placed before `number` in the struct, the number would
        // be read from a moved-out object.
        return Shown { bom->catalog, Configuration(), std::move(bom), QString() };
    }
    // Not const, so that the configuration can be moved out below instead of copied.
    CatalogCheck check = checkCatalogText(text, configurationTables(catalogs));
    if (!check.valid)
        return check.message;
    return Shown { check.number, std::move(check.configuration), std::nullopt, check.warning };
}

// Tells the message through `fail` but returns 1, since a refused number is not a usage error. For
// `bom` and a number X the line reads: brindamar: bom: "X": and the reason.
int refused(const QString &subcommand, const QString &text, const Refusal &refusal)
{
    fail(subcommand + QStringLiteral(": \"%1\": ").arg(text) + refusal);
    return 1;
}

// A number's bill of materials as `bom` prints it, with what it orders needs a look at, or the
// message refusing the number.
struct BomOfNumber
{
    BomFormat::Bom bom;
    QString warning;
};

// Called from several threads at once by `bom`, so it only reads the shared catalogs, keeps its
// work in local variables and returns a refusal instead of printing it.
std::variant<BomOfNumber, Refusal> bomOf(
    const Catalogs &catalogs, const QString &text, bool factory)
{
    std::variant<Shown, Refusal> result = show(catalogs, text, factory);
    if (const Refusal *refusal = std::get_if<Refusal>(&result))
        return *refusal;
    const Shown &shown = std::get<Shown>(result);
    // The bill starts with the number and an empty item list; whichever branch applies below fills
    // the list.
    BomOfNumber of { { shown.number, {} }, shown.warning };
    if (shown.factoryBom) {
        // Factory lines bring their own quantities, whereas the parts of a configuration come as
        // pairs of catalog and description and are each entered with quantity 1. Summing equal
        // parts is left to `BomFormat::render`.
        for (const ModularInsert::BomLine &line : shown.factoryBom->lines)
            of.bom.items.append({ line.itemId, line.name, line.quantity });
    } else {
        // `bomLines` takes this argument, but the bill does not depend on it: nothing here reads
        // it afterwards.
        bool blackOnly = false;
        for (const auto &[catalog, description] :
            bomLines(configurationTables(catalogs), shown.configuration, blackOnly))
            of.bom.items.append({ catalog, description, 1 });
    }
    return of;
}

// Every number is decoded before the first bill is printed, so standard output gets either the
// whole result or nothing. A single refused number thus stops the command with 1, even when the
// others are valid.
int bom(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr(
        "Prints the bill of materials of each catalog number as the window builds it, one part "
        "per line with its quantity; with --merge one list of all parts, equal parts summed. "
        "A number whose supplies are loaded over capacity is named with its load on standard "
        "error, and its bill printed.\n"
        "Exit code: 0 done, 1 a number is not valid, 2 a usage error."));
    parser.addPositionalArgument(QStringLiteral("numbers"),
        Text::tr("Catalog numbers (ARSA, ARWSK, ARINS), each one argument; - reads them "
                 "from standard input, one per line, as check does."),
        QStringLiteral("NUMBER...|-"));
    const QCommandLineOption format(QStringLiteral("format"),
        Text::tr("text (the default), csv or json."), QStringLiteral("FORMAT"),
        QStringLiteral("text"));
    const QCommandLineOption merge(
        QStringLiteral("merge"), Text::tr("One consolidated list with quantities."));
    const QCommandLineOption factory = factoryOption();
    parser.addOptions({ format, merge, factory });
    const QString name = QStringLiteral("bom");
    if (const std::optional<int> done = parseSubcommand(parser, name, arguments))
        return *done;
    const std::optional<BomFormat::Format> chosen = BomFormat::formatNamed(parser.value(format));
    if (!chosen)
        return fail(name
            + QStringLiteral(": unknown format \"%1\"; text, csv or json")
                  .arg(parser.value(format)));
    QStringList numbers = parser.positionalArguments();
    // The first "-" would read standard input to its end and leave nothing for a second one.
    if (numbers.count(QStringLiteral("-")) > 1)
        return fail(name + QStringLiteral(": standard input (-) can be read once"));
    // The numbers read take the place of the "-", so the order typed is the order printed. With
    // `bom A - B` and the lines X and Y, `from` is 1: removing "-" leaves A, B; X goes in at 1 and
    // Y at 2, giving A, X, Y, B.
    if (const qsizetype from = numbers.indexOf(QStringLiteral("-")); from >= 0) {
        QByteArray input;
        if (const QString error = readNumbers(QStringLiteral("-"), input); !error.isEmpty())
            return fail(name + QStringLiteral(": ") + error);
        const std::optional<QString> text = CatalogCheckInput::text(input);
        if (!text)
            return fail(name + QStringLiteral(": \"-\" is not UTF-8 text"));
        numbers.remove(from);
        const QStringList read = CatalogCheckInput::numbers(*text);
        for (qsizetype n = 0; n < read.size(); ++n)
            numbers.insert(from + n, read.at(n));
    }
    // Tested after "-" is replaced, so it also catches standard input that held no number at all.
    if (numbers.isEmpty())
        return fail(name + QStringLiteral(": no catalog number given"));
    // The code is checked once for the whole command, before the decoding, so `bomOf` needs only a
    // yes or no.
    if (parser.isSet(factory) && !factoryCodeRight(parser))
        return fail(name + QStringLiteral(": wrong factory access code"));
    const std::optional<Catalogs> tables = catalogs();
    if (!tables)
        return 2;

    // Many numbers are decoded on every core; a thread is worth its start from a few hundred.
    QList<std::variant<BomOfNumber, Refusal>> results(numbers.size());
    // The integer division gives one thread up to 255 numbers, two from 256 and four for 1000
    // (1000 / 256 = 3, plus 1), but not more than the processor suggests. `results` already has
    // its full size and each index writes only its own element, so the threads need no lock; the
    // list must not grow or shrink while they run.
    forEachInSlices(numbers.size(),
        qMin(QThread::idealThreadCount(), int(numbers.size() / 256) + 1),
        [&](qsizetype i) { results[i] = bomOf(*tables, numbers.at(i), parser.isSet(factory)); });
    QList<BomFormat::Bom> boms;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // Going through the results in input order makes the outcome independent of the threads:
        // the refusal told is the first in the list, not the first one found. Warnings of numbers
        // before it have been written by then.
        if (const Refusal *refusal = std::get_if<Refusal>(&results.at(i)))
            return refused(name, numbers.at(i), *refusal);
        const BomOfNumber &of = std::get<BomOfNumber>(results.at(i));
        // The bill is still printed: the number is valid, what it orders needs a look.
        if (!of.warning.isEmpty())
            write(stderr,
                QStringLiteral("brindamar: %1: \"%2\": %3\n")
                    .arg(name, numbers.at(i), of.warning)
                    .toUtf8());
        boms.append(of.bom);
    }
    write(stdout, BomFormat::render(boms, *chosen, parser.isSet(merge)));
    return 0;
}

// Where a file is to be written: not a folder, no device, pipe or socket (which writing would
// replace), not the input it is made from, and in a folder that exists.
QString outputProblem(const QString &path, const QString &input = QString())
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("\"%1\" is a folder, not a file").arg(path);
    // Comes before the folder test, so the message names what stands at the path itself.
    if (isSpecialFile(path))
        return QStringLiteral("\"%1\" is not an ordinary file").arg(path);
    // Canonical paths resolve links and relative parts, so "./a.asa", "a.asa" and a link to it
    // count as one file. The path must exist first: a missing file has an empty canonical path,
    // and two missing files would then look the same. Standard input has no path to compare.
    if (!input.isEmpty() && input != QLatin1String("-") && info.exists()
        && info.canonicalFilePath() == QFileInfo(input).canonicalFilePath())
        return QStringLiteral("\"%1\" is the input file itself").arg(path);
    // A relative path is taken from the current folder, so a bare file name passes here.
    if (!info.absoluteDir().exists())
        return QStringLiteral("\"%1\" cannot be written: its folder does not exist").arg(path);
    return QString();
}

// The target is checked before anything is read or drawn, so a wrong output path costs no work.
// Both kinds of input end up in one `Shown`, from which the printout is made.
int pdf(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr(
        "Writes the document of a catalog number, or of an assembly file, as a PDF file, as "
        "the window's Print (PDF) writes it.\n"
        "Exit code: 0 written, 1 the number is not valid or the file names parts that are not "
        "in the catalogs or do not fit, 2 a usage or file error."));
    parser.addPositionalArgument(QStringLiteral("number"),
        Text::tr("A catalog number (ARSA, ARWSK, ARINS), one argument."),
        QStringLiteral("[NUMBER]"));
    const QCommandLineOption file(QStringList { QStringLiteral("f"), QStringLiteral("file") },
        Text::tr("An assembly file (.asa) instead of a number; - reads it from standard "
                 "input."),
        QStringLiteral("ASSEMBLY.asa"));
    const QCommandLineOption output(QStringList { QStringLiteral("o"), QStringLiteral("output") },
        Text::tr("The PDF file to write."), QStringLiteral("FILE"));
    const QCommandLineOption factory = factoryOption();
    parser.addOptions({ file, output, factory });
    const QString name = QStringLiteral("pdf");
    if (const std::optional<int> done = parseSubcommand(parser, name, arguments))
        return *done;
    const QStringList numbers = parser.positionalArguments();
    // Counts the sources and wants exactly one: a number together with --file makes 2, and neither
    // makes 0; both are refused.
    if (numbers.size() + (parser.isSet(file) ? 1 : 0) != 1)
        return fail(name + QStringLiteral(": give one catalog number or --file ASSEMBLY.asa"));
    if (!parser.isSet(output))
        return fail(name + QStringLiteral(": no output file given (-o FILE)"));
    const QString target = parser.value(output);
    // Without --file the option's value is empty, and `outputProblem` then leaves out the
    // comparison with an input file.
    if (const QString problem = outputProblem(target, parser.value(file)); !problem.isEmpty())
        return fail(name + QStringLiteral(": ") + problem);
    if (parser.isSet(factory) && !factoryCodeRight(parser))
        return fail(name + QStringLiteral(": wrong factory access code"));
    const std::optional<Catalogs> tables = catalogs();
    if (!tables)
        return 2;

    Shown shown;
    // This branch fills only `shown.configuration`. `factoryBom` stays empty, so the printout
    // below takes the course of an ordinary configuration, and a --factory given with a file has
    // no effect on it.
    if (parser.isSet(file)) {
        const QString path = parser.value(file);
        QByteArray data;
        // A pipe or device given by name is refused here, since `streams` is false; "-" still
        // reads standard input.
        if (const QString error = readInput(path, maxChosenFileSize, QIODevice::Text, false, data);
            !error.isEmpty())
            return fail(name + QStringLiteral(": ") + error);
        const std::optional<AssemblyFile> read = AssemblyFile::fromText(chosenFileText(data));
        if (!read)
            return fail(name + QStringLiteral(": \"%1\": ").arg(path)
                + QCoreApplication::translate(
                    "MainWindow", "Ardenic Brindamar configuration file could not be read."));
        // Both lists are filled by `restoredFromFile`; `leftOutMessage` turns them into one text,
        // which is empty when nothing was left out.
        QStringList notFitting, unknown;
        shown.configuration = restoredFromFile(
            Configuration(), configurationTables(*tables), *read, &notFitting, &unknown);
        // The document would show less than the file asks for.
        if (const QString leftOut = leftOutMessage(unknown, notFitting); !leftOut.isEmpty()) {
            // The message may have several lines and is put on one, so that each error stays one
            // line of standard error. The copy is needed because `replace` changes the string it
            // is called on. The 2 from `fail` is dropped: the file could be read, but its parts
            // were refused, so the code is 1.
            fail(name + QStringLiteral(": \"%1\": ").arg(path)
                + QString(leftOut).replace(u'\n', u' '));
            return 1;
        }
    } else {
        std::variant<Shown, Refusal> decoded
            = show(*tables, numbers.first(), parser.isSet(factory));
        if (const Refusal *refusal = std::get_if<Refusal>(&decoded))
            return refused(name, numbers.first(), *refusal);
        shown = std::move(std::get<Shown>(decoded));
    }

    // The document names its picture; the printout takes the picture from memory.
    const QString pictureName = QStringLiteral("assembly.png");
    // Title, document and picture are filled in below. `render` must get the same `pictureName`,
    // because the document refers to its picture by that name.
    DocumentPrinter::Printout printout { QString(), pictureName, QImage(), QLocale(),
        QDate::currentDate(), QString() };
    // The insert's factory document comes without a picture, so the empty image stays as it is.
    if (shown.factoryBom) {
        printout.html = ModularInsert::document(*shown.factoryBom);
        printout.title = shown.factoryBom->catalog;
    } else {
        // Not const, so that the picture can be moved into the printout rather than copied.
        Rendering rendering
            = render(configurationTables(*tables), shown.configuration, pictureName);
        printout.html = rendering.document;
        printout.picture = std::move(rendering.picture);
        printout.title = DocumentPrinter::titleFor(rendering.catalog);
    }
    // The argument is evaluated first, so the whole PDF exists in memory before the target is
    // touched.
    if (!writeFileAtomically(target, DocumentPrinter::pdf(printout, PageSetup::stored(QLocale()))))
        return fail(name + QStringLiteral(": \"%1\" could not be written").arg(target));
    return 0;
}

// Works in two passes: the first names every file and checks every target, the second decodes and
// writes. A target that cannot be used is therefore told before any file is replaced.
int wizard(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr(
        "Exports every assembly a wizard file lists as its numbered assembly file (.asa) into "
        "a folder, named as the window's Wizard Save names them; files of those names are "
        "replaced. Prints the path of each file written.\n"
        "Exit code: 0 written, 2 a usage or file error."));
    parser.addPositionalArgument(QStringLiteral("file"),
        Text::tr("The wizard file; standard input when it is -."), QStringLiteral("FILE.asaw"));
    const QCommandLineOption exportTo(QStringLiteral("export"),
        Text::tr("The folder the assembly files go to."), QStringLiteral("DIR"));
    parser.addOption(exportTo);
    const QString name = QStringLiteral("wizard");
    if (const std::optional<int> done = parseSubcommand(parser, name, arguments))
        return *done;
    if (parser.positionalArguments().size() != 1)
        return fail(name + QStringLiteral(": give one wizard file"));
    if (!parser.isSet(exportTo))
        return fail(name + QStringLiteral(": no export folder given (--export DIR)"));
    const QString path = parser.positionalArguments().first();
    const QString folder = parser.value(exportTo);
    if (!QFileInfo(folder).isDir())
        return fail(name + QStringLiteral(": \"%1\" is not a folder").arg(folder));
    QByteArray data;
    if (const QString error = readInput(path, maxChosenFileSize, QIODevice::Text, false, data);
        !error.isEmpty())
        return fail(name + QStringLiteral(": ") + error);
    // An input above the size limit arrives here as empty text and ends in the same message as a
    // file without valid lines. The test for an empty list must also stay ahead of `lines.first()`
    // below, which needs at least one line.
    const QStringList lines = ArdenicSystemBuilder::configurationLines(chosenFileText(data));
    if (lines.isEmpty())
        return fail(name + QStringLiteral(": \"%1\": ").arg(path)
            + QCoreApplication::translate(
                "MainWindow", "Valid Wizard configuration file not found!"));
    const std::optional<Catalogs> tables = catalogs();
    if (!tables)
        return 2;

    // The project is the value of the first line. It goes into every file name and, as the
    // location, into the configuration each number is decoded with.
    const QString project = ArdenicSystemBuilder::valueOfLine(lines.first());
    ArdenicSystemBuilder builder;
    const QStringList numbers
        = builder.buildSystem(ArdenicSystemBuilder::requirementsFromLines(lines));
    // As the window exports after opening the wizard file: on its start page, with the
    // wizard's project.
    Configuration start;
    start.location = project;
    QStringList exported;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // The number in the file name starts at 1, so the first assembly gets 1, not 0. `exported`
        // gets one entry per number in the same order; the second pass relies on that when it uses
        // one index for both lists.
        exported.append(
            QDir(folder).filePath(wizardExportFileName(project, int(i + 1), numbers.at(i))));
        // A link standing under the name is replaced, never written through, so only what
        // stands there itself is in the way.
        if (QFileInfo(exported.last()).isSymLink())
            continue;
        // The wizard file is passed as the input, so an export that would land on the wizard file
        // itself is refused.
        if (const QString problem = outputProblem(exported.last(), path); !problem.isEmpty())
            return fail(name + QStringLiteral(": ") + problem);
    }
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const std::variant<Decoded, Message> result = decodeConfiguration(
            start, configurationTables(*tables), CatalogField::normalize(numbers.at(i)));
        // Ends with 2, not 1: the user gave a file, not this number, so it counts as an error of
        // the file. Files written in earlier rounds stay, and their paths have been printed.
        if (const Message *refusal = std::get_if<Message>(&result))
            return fail(name + QStringLiteral(": \"%1\": ").arg(numbers.at(i)) + refusal->text);
        const AssemblyFile file
            = toAssemblyFile(configurationTables(*tables), std::get<Decoded>(result).configuration);
        // The link has to go before the write, and if removing it fails, the `||` skips the write.
        if (!removeSymbolicLink(exported.at(i))
            || !writeFileAtomically(exported.at(i), file.toText().toUtf8()))
            return fail(name + QStringLiteral(": \"%1\" could not be written").arg(exported.at(i)));
        // Printed only after the write succeeded, so the list on standard output names no file
        // that was not written.
        write(stdout, exported.at(i).toUtf8() + '\n');
    }
    return 0;
}

// order --import: the list's lines as an order file, or every refused row on standard error
// and nothing written.
int importOrder(const QCommandLineParser &parser, const QString &list, const QString &target)
{
    const QString name = QStringLiteral("order");
    // These options belong to reading an order file, while --import makes one. They are refused
    // rather than ignored, so nobody waits for a printout that never comes.
    if (!parser.positionalArguments().isEmpty() || parser.isSet(QStringLiteral("bom"))
        || parser.isSet(QStringLiteral("pdf")))
        return fail(name + QStringLiteral(": --import takes no order file, --bom or --pdf"));
    // An empty value stands for a missing -o as well as for one given as an empty string.
    if (target.isEmpty())
        return fail(name + QStringLiteral(": no output file given (-o ORDER.asao)"));
    if (const QString problem = outputProblem(target, list); !problem.isEmpty())
        return fail(name + QStringLiteral(": ") + problem);
    QByteArray input;
    if (const QString error = readNumbers(list, input); !error.isEmpty())
        return fail(name + QStringLiteral(": ") + error);
    const std::optional<QString> text = CatalogCheckInput::text(input);
    if (!text)
        return fail(name + QStringLiteral(": \"%1\" is not UTF-8 text").arg(list));
    const std::optional<Catalogs> tables = catalogs();
    if (!tables)
        return 2;
    const ConfigurationTables configuration = configurationTables(*tables);
    QList<OrderImport::Refusal> refused;
    const std::optional<QList<Order::Line>> lines
        = OrderImport::lines(configuration, *text, QString(), refused);
    if (!lines) {
        // No lines and no refused rows means that the list held nothing to import, which counts as
        // a file error (2). Otherwise each refused row is told with its row number, so that the
        // user can correct them all in one go, and the code is 1.
        if (refused.isEmpty())
            return fail(name + QStringLiteral(": \"%1\" holds no catalog number").arg(list));
        for (const OrderImport::Refusal &refusal : refused)
            write(stderr,
                QStringLiteral("brindamar: %1: \"%2\", row %3: %4\n")
                    .arg(name, list, QString::number(refusal.row), refusal.reason)
                    .toUtf8());
        return 1;
    }
    // Reached only when no row was refused, so an existing order file is not replaced by a partial
    // one.
    if (!writeFileAtomically(target, Order::orderFile(configuration, QString(), *lines).toJson()))
        return fail(name + QStringLiteral(": \"%1\" could not be written").arg(target));
    return 0;
}

// Everything that can be told from the arguments, the PDF target included, is checked before the
// order file is read. The PDF is written before the bill is printed, so if it fails, nothing has
// gone to standard output.
int order(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Text::tr(
        "Reads an order file (.asao) as the window's Open Order reads it. --bom prints the "
        "order's consolidated bill of materials, as Copy Order BOM (text, tab-separated) or "
        "Export Order BOM (csv) give it, or as JSON with each line's own bill; --pdf writes the "
        "order as Print Order (PDF) does. --import LIST -o ORDER.asao writes a list of "
        "\"quantity, catalog number\" rows as an order file, each refused row named on "
        "standard error.\n"
        "Exit code: 0 done, 1 a line names parts that are not in the catalogs or do not fit, "
        "or a row of the list is refused, 2 a usage or file error."));
    parser.addPositionalArgument(QStringLiteral("file"),
        Text::tr("The order file; standard input when it is -."), QStringLiteral("FILE.asao"));
    // Within this function the options `bom` and `pdf` hide the functions of the same names.
    const QCommandLineOption bom(
        QStringLiteral("bom"), Text::tr("Print the consolidated bill of materials."));
    const QCommandLineOption format(QStringLiteral("format"),
        Text::tr("text (the default), csv or json."), QStringLiteral("FORMAT"),
        QStringLiteral("text"));
    const QCommandLineOption pdf(
        QStringLiteral("pdf"), Text::tr("The PDF file to write."), QStringLiteral("FILE"));
    const QCommandLineOption import(QStringLiteral("import"),
        Text::tr("A list of \"quantity, catalog number\" rows (text or CSV) to write as "
                 "the order file -o names, as Import Lines does; nothing is written when "
                 "a row is refused."),
        QStringLiteral("LIST"));
    const QCommandLineOption output(QStringList { QStringLiteral("o"), QStringLiteral("output") },
        Text::tr("The order file --import writes."), QStringLiteral("ORDER.asao"));
    parser.addOptions({ bom, format, pdf, import, output });
    const QString name = QStringLiteral("order");
    if (const std::optional<int> done = parseSubcommand(parser, name, arguments))
        return *done;
    // Has to come before the tests below, which ask for an order file and for --bom or --pdf,
    // neither of which --import takes.
    if (parser.isSet(import))
        return importOrder(parser, parser.value(import), parser.value(output));
    if (parser.positionalArguments().size() != 1)
        return fail(name + QStringLiteral(": give one order file"));
    if (!parser.isSet(bom) && !parser.isSet(pdf))
        return fail(name + QStringLiteral(": nothing to do; --bom, --pdf FILE or both"));
    // Checked even when only --pdf is given, so a wrong format name is refused although no bill
    // would be printed.
    const std::optional<BomFormat::Format> chosen = BomFormat::formatNamed(parser.value(format));
    if (!chosen)
        return fail(name
            + QStringLiteral(": unknown format \"%1\"; text, csv or json")
                  .arg(parser.value(format)));
    const QString path = parser.positionalArguments().first();
    if (parser.isSet(pdf)) {
        if (const QString problem = outputProblem(parser.value(pdf), path); !problem.isEmpty())
            return fail(name + QStringLiteral(": ") + problem);
    }
    QByteArray data;
    // At most `OrderFile::maxBytes` + 1 bytes are held, so a huge file cannot fill the memory, and
    // the size passed to `fromJson` still shows that it was too large.
    if (const QString error = readInput(path, OrderFile::maxBytes, QIODevice::NotOpen, false, data);
        !error.isEmpty())
        return fail(name + QStringLiteral(": ") + error);
    // Shared by the two steps below: `fromJson` and then `linesOf` put their reason here when they
    // return nothing.
    QString error;
    const std::optional<OrderFile> file = OrderFile::fromJson(data, path, error);
    if (!file)
        return fail(name + QStringLiteral(": ") + error);
    const std::optional<Catalogs> tables = catalogs();
    if (!tables)
        return 2;
    const ConfigurationTables configuration = configurationTables(*tables);
    const ModularInsert::FactoryTables inserts = ModularInsert::factoryTables(*tables);
    const std::optional<QList<Order::Line>> lines
        = Order::linesOf(configuration, inserts, *file, path, error);
    // A line naming what the catalogs do not hold or fit, as a number that is not valid.
    if (!lines) {
        fail(name + QStringLiteral(": ") + error);
        return 1;
    }

    if (parser.isSet(pdf)) {
        // Hides the function `write` inside this block only; the bill further down is written by
        // the function again. The PDF goes straight to the device that `writeFileAtomically`
        // passes in.
        const auto write = [&](QIODevice &device) {
            return Order::writeOrderPdf(&device, configuration, inserts, file->project, *lines,
                QLocale(), QDate::currentDate(), PageSetup::stored(QLocale()));
        };
        if (!writeFileAtomically(parser.value(pdf), write))
            return fail(
                name + QStringLiteral(": \"%1\" could not be written").arg(parser.value(pdf)));
    }
    if (parser.isSet(bom)) {
        // Text and CSV print the summed parts. JSON is given the order's lines instead, because it
        // also lists each line's own bill.
        const QList<Order::TotalPart> parts = Order::consolidate(*lines);
        switch (*chosen) {
        case BomFormat::Format::Text:
            // The closing line end is added here, as CR LF; the CSV and JSON texts are written
            // just as they come.
            write(stdout, (Order::bomTabText(parts) + "\r\n").toUtf8());
            break;
        case BomFormat::Format::Csv:
            write(stdout, Order::bomCsv(parts).toUtf8());
            break;
        case BomFormat::Format::Json:
            write(stdout, Order::bomJson(file->project, *lines));
            break;
        }
    }
    return 0;
}

// Parses only what stands before the command's name and leaves the rest to the subcommand. The
// tests that follow go in order: help, then version, then the command.
int runCommand(const QStringList &arguments)
{
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Settings::version));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("Ardenic Brindamar, the configurator of Ardenic assemblies.\n"
                 "Without arguments, or with a file, it opens its window. With a command it runs "
                 "without a window:\n"
                 "  check [FILE|-]                 checks catalog numbers, one per line\n"
                 "  bom NUMBER...|-                prints their bills of materials\n"
                 "  pdf NUMBER -o FILE             writes the document as a PDF file\n"
                 "  pdf --file ASSEMBLY.asa -o FILE\n"
                 "  wizard FILE.asaw --export DIR  exports the wizard's assemblies as files\n"
                 "  order FILE.asao --bom [--format csv|json] [--pdf FILE]\n"
                 "                                 an order's bill of materials and printout\n"
                 "  order --import LIST -o ORDER.asao\n"
                 "                                 a list of quantities and numbers as an order\n"
                 "Each command has its own --help."));
    parser.addPositionalArgument(
        QStringLiteral("command"), Text::tr("The command to run."), QStringLiteral("command"));
    parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Options after the command are the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // Sees only options in front of the command: `brindamar --merge bom X` fails here, while
    // `brindamar bom --merge X` passes the option on.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (helpAsked(parser)) {
        write(stdout, helpText(parser, QStringLiteral("brindamar")).toUtf8());
        return 0;
    }
    if (parser.isSet(version)) {
        write(stdout, "brindamar " + QByteArray(Settings::version) + '\n');
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    const QString subcommand = positional.value(0);
    // The subcommand's parser skips its first element as the program name, so the program's own
    // name is put in front again. From `brindamar bom --merge X` the positional arguments are bom,
    // --merge, X, and `rest` is brindamar, --merge, X. Without it, --merge would be skipped.
    const QStringList rest = QStringList { arguments.value(0) } + positional.mid(1);
    if (subcommand.isEmpty())
        return fail(QStringLiteral("no command given; see brindamar --help"));
    // A command added here must also be in `subcommands`, and in `paintingSubcommands` if it
    // draws, or `front` will not recognize its name.
    if (subcommand == QLatin1String("check"))
        return check(rest);
    if (subcommand == QLatin1String("bom"))
        return bom(rest);
    if (subcommand == QLatin1String("pdf"))
        return pdf(rest);
    if (subcommand == QLatin1String("wizard"))
        return wizard(rest);
    if (subcommand == QLatin1String("order"))
        return order(rest);
    return fail(QStringLiteral("'%1' is not a command; see brindamar --help").arg(subcommand));
}

} // namespace

// Looks at the first argument only and works on the raw `argv`, so it needs no application object;
// its answer tells which kind of application the arguments call for.
Front front(int argc, char *argv[])
{
    if (argc < 2)
        return Front::Window;
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (paintingSubcommands.contains(first)) {
        // Must happen before the Gui application is created, because Qt chooses its platform
        // plugin then. With "offscreen" drawing needs no display. A platform the user has set is
        // kept; an empty variable counts as not set.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return Front::Painting;
    }
    if (subcommands.contains(first))
        return Front::Text;
    // A file the desktop or a user hands over; any other word is a mistyped command, told
    // without a window.
    if (!first.startsWith(u'-')) {
        // Both must hold: "Plan.ASA" opens the window if it exists, as case does not matter. A
        // missing "plan.asa" or an existing "notes.txt" is answered as text.
        const QFileInfo file(first);
        return file.exists() && fileSuffixes.contains(file.suffix(), Qt::CaseInsensitive)
            ? Front::Window
            : Front::Text;
    }
    // The options that QApplication takes for itself, in their one- and two-dash forms.
    static const QStringList qtOptions { QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qmljsdebugger"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("reverse"), QStringLiteral("session"),
        QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"), QStringLiteral("sync") };
    // Takes off one or two dashes and then a value given with "=": "--platform=offscreen" and
    // "-platform" both become "platform". Without "=", `indexOf` gives -1 and `left(-1)` keeps the
    // whole word.
    QString option = first.mid(first.startsWith(QLatin1String("--")) ? 2 : 1);
    option = option.left(option.indexOf(u'='));
    // Options not in the list, such as --help and --version, are answered without a window.
    return qtOptions.contains(option) ? Front::Window : Front::Text;
}

// Compares whole arguments without parsing them, so a help option counts wherever it stands, also
// after a subcommand or where another option expects its value.
bool wantsHelp(const QStringList &arguments)
{
    static const QStringList names { QStringLiteral("-h"), QStringLiteral("--help"),
        QStringLiteral("-?"), QStringLiteral("--help-all") };
    return std::any_of(arguments.begin(), arguments.end(),
        [](const QString &argument) { return names.contains(argument); });
}

// The flush pushes out what is still buffered and so brings a late failure to light; `ferror` also
// reports a write that failed earlier, whose result `write` had dropped. Either one replaces the
// command's own code, even a 0, with 2.
int run(const QStringList &arguments)
{
    const int code = runCommand(arguments);
    // A script must learn that its output was lost (a full disk, a closed pipe).
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(QStringLiteral("standard output could not be written"));
    return code;
}

} // namespace CommandLine
