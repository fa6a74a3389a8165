#include "app/commandline.h"

#include "app/settings.h"
#include "catalog/catalogs.h"
#include "decode/catalogcheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace CommandLine {

namespace {

// Subcommands that draw need fonts, so the Gui application.
const QStringList paintingSubcommands {};
const QStringList subcommands = QStringList { QStringLiteral("check") } + paintingSubcommands;

// Larger input is no list of catalog numbers; refusing it keeps the memory bounded.
constexpr qint64 maxInputSize = 64 * 1024 * 1024;

void write(FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int fail(const QString &message)
{
    write(stderr, "brindamar: " + message.toUtf8() + '\n');
    return 2;
}

// The help, its usage line naming the program (and the subcommand) as one types it.
QString helpText(const QCommandLineParser &parser, const QString &usage)
{
    QString help = parser.helpText();
    const qsizetype from = help.indexOf(u' ') + 1;
    const qsizetype to = help.indexOf(QLatin1String(" [options]"));
    if (from > 0 && to > from)
        help.replace(from, to - from, usage);
    return help;
}

bool helpAsked(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
}

// Parses a subcommand's arguments. Nothing further to do when it returns a code: the help was
// shown (0) or the arguments are wrong (2).
std::optional<int> parseSubcommand(
    QCommandLineParser &parser, const QString &subcommand, const QStringList &arguments)
{
    parser.addHelpOption();
    if (!parser.parse(arguments))
        return fail(subcommand + QStringLiteral(": ") + parser.errorText());
    if (helpAsked(parser)) {
        write(stdout, helpText(parser, QStringLiteral("brindamar ") + subcommand).toUtf8());
        return 0;
    }
    return std::nullopt;
}

std::optional<Catalogs> catalogs()
{
    std::optional<Catalogs> read = Catalogs::compiledIn();
    if (!read)
        fail(QStringLiteral("the compiled-in catalogs could not be read"));
    return read;
}

// The whole content of a named file, or of standard input for "-"; the empty text and the
// reason when it cannot be read.
QString readInput(const QString &path, QByteArray &data)
{
    QFile file;
    if (path == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            return QStringLiteral("standard input cannot be read");
    } else {
        if (QFileInfo(path).isDir())
            return QStringLiteral("\"%1\" is a folder, not a file").arg(path);
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString());
    }
    while (data.size() <= maxInputSize) {
        const QByteArray chunk = file.read(1024 * 1024);
        if (chunk.isEmpty())
            break;
        data += chunk;
    }
    if (data.size() > maxInputSize)
        return QStringLiteral("\"%1\" is larger than %2 MB").arg(path).arg(maxInputSize >> 20);
    return QString();
}

int check(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks catalog numbers (ARSA, ARWSK, ARINS), one per line; blank lines and lines "
        "starting with # are skipped. Prints for each number its line, OK and the number as "
        "the configurator builds it, or its line, ERROR and the message the window shows.\n"
        "Exit code: 0 all valid, 1 some not valid, 2 a usage or file error."));
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("The numbers to check; standard input when it is - or not given."),
        QStringLiteral("[FILE|-]"));
    const QString name = QStringLiteral("check");
    if (const std::optional<int> done = parseSubcommand(parser, name, arguments))
        return *done;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fail(name + QStringLiteral(": one file at most"));

    const QString path = files.value(0, QStringLiteral("-"));
    QByteArray input;
    if (const QString error = readInput(path, input); !error.isEmpty())
        return fail(name + QStringLiteral(": ") + error);
    const std::optional<QString> text = CatalogCheckInput::text(input);
    if (!text)
        return fail(name + QStringLiteral(": \"%1\" is not UTF-8 text").arg(path));
    const std::optional<Catalogs> tables = catalogs();
    if (!tables)
        return 2;
    const bool allValid = CatalogCheckInput::checkLines(
        *text, *tables, [](const QByteArray &line) { write(stdout, line); });
    return allValid ? 0 : 1;
}

int runCommand(const QStringList &arguments)
{
    QCoreApplication::setApplicationVersion(QString::fromUtf8(Settings::version));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Ardenic Brindamar, the configurator of Ardenic assemblies.\n"
        "Without arguments, or with a file, it opens its window. With a command it runs "
        "without a window:\n"
        "  check [FILE|-]   checks catalog numbers, one per line\n"
        "Each command has its own --help."));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."),
        QStringLiteral("command"));
    parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Options after the command are the command's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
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
    const QStringList rest = QStringList { arguments.value(0) } + positional.mid(1);
    if (subcommand.isEmpty())
        return fail(QStringLiteral("no command given; see brindamar --help"));
    if (subcommand == QLatin1String("check"))
        return check(rest);
    return fail(QStringLiteral("unknown command \"%1\"; see brindamar --help").arg(subcommand));
}

} // namespace

Front front(int argc, char *argv[])
{
    if (argc < 2)
        return Front::Window;
    const QString first = QString::fromLocal8Bit(argv[1]);
    if (paintingSubcommands.contains(first)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return Front::Painting;
    }
    if (subcommands.contains(first))
        return Front::Text;
    if (!first.startsWith(u'-') || first == QLatin1String("-"))
        return Front::Window;
    // The options that QApplication takes for itself, in their one- and two-dash forms.
    static const QStringList qtOptions { QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qmljsdebugger"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("reverse"), QStringLiteral("session"),
        QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"),
        QStringLiteral("stylesheet"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
        QStringLiteral("dograb"), QStringLiteral("sync") };
    QString option = first.mid(first.startsWith(QLatin1String("--")) ? 2 : 1);
    option = option.left(option.indexOf(u'='));
    return qtOptions.contains(option) ? Front::Window : Front::Text;
}

int run(const QStringList &arguments)
{
    const int code = runCommand(arguments);
    // A script must learn that its output was lost (a full disk, a closed pipe).
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(QStringLiteral("standard output could not be written"));
    return code;
}

} // namespace CommandLine
