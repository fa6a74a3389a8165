// The command line runs the real executable, as a script would, and holds its answers against
// what the window shows for the same numbers.
#include "builder/ardenicsystembuilder.h"
#include "decode/catalogcheck.h"
#include "files/assemblyfile.h"
#include "files/bomtable.h"
#include "files/orderfile.h"
#include "tests/compiledcatalogs.h"
#include "tests/specialfiles.h"
#include "tests/testfiles.h"
#include "tests/testpart.h"
#include "tests/windowfixture.h"
#include "tests/wizardsweep.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextTable>

namespace {

// The outcome of one run of the executable. Both streams are kept as raw bytes, so a comparison
// also covers line ends such as CR LF, the encoding and an unexpected extra byte.
struct Run
{
    // None of the tests expects -1; they expect 0, 1 or 2. A run that failed in brindamar() and
    // left this value therefore cannot pass for an expected exit.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// How a run ended and what it printed, for a failure to say which.
QByteArray account(const QProcess &process, const QByteArray &how, const Run &run)
{
    // At most 2000 bytes of each stream are quoted, so that a run which printed megabytes still
    // gives a readable failure message.
    return how + " (" + process.errorString().toUtf8() + "); standard output: \""
        + run.out.left(2000) + "\"; standard error: \"" + run.err.left(2000) + '"';
}

// The program run without a display: the environment names none. Its standard output goes
// to `outputFile` when one is named. A run that does not end by exiting (it does not start,
// is killed by a signal or runs out of time) is a failure of the test, told with what the
// program printed; the run then has exit code -1.
Run brindamar(const QStringList &arguments, const QByteArray &input = QByteArray(),
    const QString &outputFile = QString())
{
    // Redirection has to be set before start(). With an output file the bytes bypass the pipe, so
    // the run's out stays empty and the caller looks at the file or at standard error instead.
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    // The child starts from the test's own environment and loses just the three display variables,
    // so search paths and the rest stay as they are.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    // As a login session has it; without it Qt's Gui start-up says so on standard error.
    static QTemporaryDir runtime;
    // The folder is static: the runs of this test program share one, and it is removed when the
    // program ends.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BRINDAMAR_EXECUTABLE), arguments);
    Run run;
    // The limit is in milliseconds, so 120 s. QTest::qFail records the failure without leaving the
    // function; the QFAIL macro would return without a value, which does not compile in a function
    // that returns a Run.
    if (!process.waitForStarted(120000)) {
        QTest::qFail(account(process, "the program did not start", run), __FILE__, __LINE__);
        return run;
    }
    // write() only queues the input and closeWriteChannel() closes the pipe once the queue is
    // sent. Without the close a program that reads to the end of standard input would wait until
    // the time limit. waitForFinished() then moves data both ways, so an input of 64 MB does not
    // block against output nobody reads.
    process.write(input);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(120000);
    // Both streams are collected before the result is judged, so the failures told below can quote
    // what was printed up to then.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (!finished) {
        // The killed process is waited for, because a QProcess destroyed while its process still
        // runs prints a warning of its own.
        process.kill();
        process.waitForFinished();
        QTest::qFail(
            account(process, "the program did not end within 120 s", run), __FILE__, __LINE__);
        return run;
    }
    // A process that ended by a signal also counts as finished for waitForFinished(), so the exit
    // status has to be asked separately before the exit code may be used.
    if (process.exitStatus() != QProcess::NormalExit) {
        QTest::qFail(
            account(process,
                "the program was killed by signal " + QByteArray::number(process.exitCode()), run),
            __FILE__, __LINE__);
        return run;
    }
    run.exitCode = process.exitCode();
    return run;
}

// What the window makes of a catalog text, in the checker's words: "OK <number>" or
// "ERROR <message>". The number is the catalog field's, or for an insert (which becomes a
// wallplate and leaves the field empty) its line in the saved wallplate's bill of materials.
QString windowAnswer(WindowFixture &f, const QString &text, const QString &savePath)
{
    // One window answers many numbers in a row. Without clearing, the warning for an earlier
    // number would be taken as the answer to this one.
    f.prompts->messages.clear();
    f.submitCatalog(text);
    // The first warning decides, and a number that was warned about gives no field text, even if
    // the window still shows something for it. Prompts of other kinds are passed over.
    for (const ScriptedPrompts::Message &message : std::as_const(f.prompts->messages)) {
        if (message.kind == QLatin1String("warning"))
            return QStringLiteral("ERROR\t") + message.text;
    }
    // The selected radio button tells which kind of thing the number became. Anything but a
    // wallplate leaves its number in the catalog field, which can be read directly.
    if (!f.widget<QAbstractButton>("radioButtonWallplate")->isChecked()) {
        // The document's load line says when the supplies cannot carry the components.
        static const QRegularExpression overloaded(QStringLiteral("Load [^\n]*, over capacity"));
        const QRegularExpressionMatch load
            = overloaded.match(f.widget<QTextBrowser>("textBrowser")->toPlainText());
        // The pattern stays within one line and matches only where that line ends its load with
        // "over capacity", so a load the supplies can carry gives no match. The captured text is
        // the whole match, for example "Load 87 W of 50 W, 174 %, over capacity", which is the
        // third field of the checker's WARNING line.
        if (f.widget<QAbstractButton>("radioButtonEnclosure")->isChecked() && load.hasMatch())
            return QStringLiteral("WARNING\t") + f.catalogField() + u'\t' + load.captured();
        return QStringLiteral("OK\t") + f.catalogField();
    }
    // Save on the configurator's tab (on the Wizard tab it saves the wizard).
    f.widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
    // The scripted answer must be in place before the click, since the click opens the file prompt
    // and takes the answer from there.
    f.prompts->fileAnswers = { savePath };
    f.widget<QPushButton>("buttonSave")->click();
    const std::optional<AssemblyFile> saved
        = AssemblyFile::fromText(QString::fromUtf8(fileBytes(savePath)));
    // The insert is the second entry of the saved list, index 1. value() gives an empty string
    // when the file could not be read or the list is shorter, and the comparison with the
    // checker's line then fails instead of the test crashing.
    return QStringLiteral("OK\t") + (saved ? saved->bomCatalogs.value(1) : QString());
}

// Numbers of every kind, valid and not: the wizard's own assemblies, wall station kits of
// every network and gang count, every wallplate insert in every colour, and each of them
// bent the ways a hand or a spreadsheet bends them.
QStringList numbersToCheck()
{
    // The fixed list mixes separators (blanks, hyphens, underscores), letter case, missing or
    // unknown parts and a first letter outside ASCII. Nothing here says which are valid: the
    // callers take that from the window or from the catalog check.
    QStringList numbers {
        // Forms the catalog field accepts or refuses.
        "arsa 50w 24vdc sml hor 1sw12 2dcdc5",
        "ARSA-50W-24VDC-MED-HOR-1GWK_2NXP2",
        "ARSA 50W 24VDC SML HOR - 1SW12",
        "ARSA  SML HOR 1SW12",
        "ARSA 50W 24VDC SML HOR",
        "ARSA 50W 24VDC SML HOR ",
        "ARSA 99W 24VDC SML HOR 1SW12",
        "ARSA 50W 24VDC SML HOR 1SW12 2NOPE 3DCDC5",
        "ARSA 50W 24VDC XXL HOR 1SW12",
        "ARSA 50W 24VDC SML DIAG 1SW12",
        "ARSA 100W 24VDC SML VER 1GWK 2NXP2 3SW12 4SW12 5NXP2",
        "ARSA 100W 24VDC MED HOR 1GWK 2GWK 3GWK 4GWK 5GWK 6GWK 7GWK 8GWK 9GWK 10GWK",
        "ARSA 100W 48VDC MED HOR 1RJQ4 2RJQ4 3RJQ4 4RJQ4 5RJQ4 6RJQ4 7RJQ4 8RJQ4 9RJQ4",
        "ARSA 50W 24VDC SHELF HOR 1SW12",
        "ARWSK KPOE G3 1B2 2S1 3B4 WH",
        "arwsk_kpoe_g2_9b2_9s1_wh",
        "ARWSK KPOE G3 1B2 2S1 WH",
        "ARWSK KPOE G1 1B2 SS",
        "ARWSK KPOE G1 1B2",
        "ARWSK KPOE G1 1B2 BL XYZ",
        "ARWSK KPOE G0 1B2 BL",
        "ARWSK KPOE GX 1B2 BL",
        "ARWSK KPOE G7 1B2 2B2 3B2 4B2 5B2 6B2 7B2 BL",
        "ARWSK NONE G2 1Q9 2Q9 WH",
        "ARWSK",
        "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL",
        "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 WH",
        "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL WH",
        "ARINS BLANK NONE",
        "ARINS",
        "ARENC SML HOR",
        "hello world",
        "ÄRSA 50W 24VDC SML HOR 1SW12",
    };

    // Different requirements can lead to the same assembly number, and the set keeps one of each.
    QSet<QString> assemblies;
    ArdenicSystemBuilder builder;
    const QList<SbRequirements> sweep = wizardSweep();
    // Every fifth entry of the sweep is built, and one set of requirements may give several
    // assembly numbers.
    for (qsizetype i = 0; i < sweep.size(); i += 5) {
        for (const QString &number : builder.buildSystem(sweep.at(i)))
            assemblies.insert(number);
    }
    // A QSet has no order to rely on. Sorting makes the sample below, and with it the use of the
    // random numbers, the same from run to run.
    QStringList sorted = assemblies.values();
    sorted.sort();
    // The seed is fixed, so each call of this function gives the same list and a failing number
    // can be found again. Adding or removing a draw changes the random choices that come after it.
    QRandomGenerator random(20261218);
    // A sample keeps the window's share of the test short.
    for (qsizetype n = 0; n < sorted.size(); n += 12) {
        const QString &number = sorted.at(n);
        numbers.append(number);
        // The same number with a token dropped, doubled or swapped with its neighbour.
        QStringList words = number.split(u' ');
        // The position runs from 1 to the last index, so the leading word that tells the kind of
        // number stays in place. With the six words of "ARSA 100W 24VDC SML HOR 1SW12", bounded(5)
        // gives 0 to 4 and the position is 1 to 5. A number needs at least two words here.
        const qsizetype at = 1 + random.bounded(int(words.size() - 1));
        switch (random.bounded(3)) {
        case 0:
            words.removeAt(at);
            break;
        case 1:
            words.insert(at, words.at(at));
            break;
        default:
            // The last word has no right-hand neighbour to change places with. In that case the
            // words stay as they are and the number is simply in the list twice, which the callers
            // allow for.
            if (at + 1 < words.size())
                words.swapItemsAt(at, at + 1);
        }
        numbers.append(words.join(u' '));
    }

    // Five networks times six gang counts give 30 kits.
    for (const char *network : { "KPOE", "K485", "HPOE", "H485", "ZZZZ" }) {
        for (int gangs = 1; gangs <= 6; ++gangs) {
            QString kit = QStringLiteral("ARWSK %1 G%2").arg(QLatin1String(network)).arg(gangs);
            // Each gang gets its position followed by a code drawn from six, so a kit of three
            // gangs may read "ARWSK KPOE G3 1B2 2S1 3B4 WH". The same code may come up more than
            // once in a kit.
            for (int p = 1; p <= gangs; ++p)
                kit += QStringLiteral(" %1%2").arg(p).arg(
                    QStringList { "B1", "B2", "B3", "B4", "S1", "X9" }.at(random.bounded(6)));
            // The colour follows the gang count: odd counts are white (WH), even ones black (BL).
            numbers.append(kit + (gangs % 2 ? " WH" : " BL"));
        }
    }

    const std::optional<WallplateComponentTable> wallplates = WallplateComponentTable::parse(
        TabDataFile::readText(QString::fromUtf8(CatalogPaths::wallplateComponents)));
    // The table's rows count from 1 up to and including count. Every 17th is taken: 1, 18, 35 and
    // so on. If the table cannot be parsed, the loop adds nothing and the rest of the list stands.
    for (int row = 1; wallplates && row <= wallplates->count; row += 17) {
        const QString insert = wallplates->partNumber.at(row);
        // A sampled insert goes in four times, once without a colour and once with each of the
        // three.
        numbers.append(insert);
        for (const char *color : { " BL", " WH", " SS" })
            numbers.append(insert + QLatin1String(color));
    }
    return numbers;
}

// The factory bill of materials the window's document shows: the rows of its last table below
// the heading row, each as item, name and quantity.
QList<QStringList> factoryDocumentBom(const WindowFixture &f)
{
    // Stays null when the document holds no table. The function then returns an empty list, which
    // the caller's check for at least two rows turns into a failure.
    QTextTable *last = nullptr;
    const QTextDocument *document = f.widget<QTextBrowser>("textBrowser")->document();
    // The walk goes block by block through the whole document. Blocks of one table give the same
    // pointer again and again, so what remains at the end is the table that comes last.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (QTextTable *table = QTextCursor(block).currentTable())
            last = table;
    }
    QList<QStringList> rows;
    // Row 0 is the heading. The three cells are read as text and trimmed, in the same item, name
    // and quantity form that jsonBom() builds, so the two lists can be compared directly.
    for (int r = 1; last && r < last->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c)
            row.append(last->cellAt(r, c).firstCursorPosition().block().text().trimmed());
        rows.append(row);
    }
    return rows;
}

// The bill of materials of the window's configuration: the catalog numbers as Save writes
// them, each with the description the document shows after it.
QList<QStringList> windowBom(WindowFixture &f, const QString &savePath)
{
    // Save on the configurator's tab (on the Wizard tab it saves the wizard).
    f.widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
    // Save asks for a file name, so the answer is queued before the click. The file gives the
    // catalog numbers and their order, and the document text below supplies the descriptions the
    // file is not asked for.
    f.prompts->fileAnswers = { savePath };
    f.widget<QPushButton>("buttonSave")->click();
    const std::optional<AssemblyFile> saved
        = AssemblyFile::fromText(QString::fromUtf8(fileBytes(savePath)));
    const QString text = f.widget<QTextBrowser>("textBrowser")->toPlainText();
    QList<QStringList> rows;
    // The search starts at the "Catalog:" heading, so a catalog number mentioned earlier in the
    // document is not mistaken for its entry in the bill.
    qsizetype at = text.indexOf(QLatin1String("Catalog:"));
    for (const QString &catalog : saved ? saved->bomCatalogs : QStringList()) {
        // Searching on from the end of the previous entry keeps the two lists in step. A part that
        // is in the bill twice is then found at its second place the second time, not at the first
        // again.
        at = text.indexOf(catalog, at);
        // An entry covers two lines of the text, so its end is the second line end after the
        // catalog number: the inner search finds the first, the outer one continues just behind
        // it.
        const qsizetype end = text.indexOf(u'\n', text.indexOf(u'\n', at) + 1);
        // What lies between the number and the end of the entry is the description with a line
        // break and blanks around it, which trimmed() takes off. The quantity is "1" because the
        // saved list has one entry per piece; the command's unmerged bill must agree with that.
        rows.append({ catalog, text.mid(at + catalog.size(), end - at - catalog.size()).trimmed(),
            QStringLiteral("1") });
        at = end;
    }
    return rows;
}

// The command line's JSON bill of one number in the same form; the document shows runs of
// blanks as one.
QList<QStringList> jsonBom(const QByteArray &json)
{
    // Text that is not JSON, or an object without assemblies, leads through undefined values to an
    // empty list, not to a crash. The comparison with the window's rows then shows the difference.
    QList<QStringList> rows;
    const QJsonArray lines
        = QJsonDocument::fromJson(json)["assemblies"].toArray().at(0)["bom"].toArray();
    for (const QJsonValue &line : lines)
        rows.append({ line["catalog"].toString(), line["description"].toString().simplified(),
            QString::number(line["quantity"].toInt()) });
    return rows;
}

// The keys of the first entry of each list of a JSON object, by the path of the list
// ("assemblies/bom": the first assembly's bill).
using Entries = QMap<QString, QStringList>;

// The text of a PDF file as pdftotext reads it, blanks simplified.
QString pdfText(const QString &path)
{
    QProcess process;
    // The dash makes pdftotext write to standard output instead of to a file beside the PDF.
    process.start(QStringLiteral("pdftotext"), { path, QStringLiteral("-") });
    // An empty string stands for a failure of whatever sort: no such tool, no answer within 30 s,
    // or a PDF it cannot read. A caller that compares two results should first make sure that one
    // of them holds text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// A wizard file asking for enough to fill several enclosures.
QByteArray wizardFile(const QString &project)
{
    // The other requirements keep their defaults. The tests depend on these being large enough for
    // at least three assemblies, and check that three or more files come out, so that the
    // numbering and order of an export are really exercised.
    SbRequirements requirements;
    requirements.rdm = true;
    requirements.torvex = true;
    requirements.poePorts = 30;
    requirements.dmxUniverses = 4;
    requirements.dmxPortsPerUniverse = 2;
    requirements.analogInputs = 8;
    return ArdenicSystemBuilder::configurationText(project, requirements).toUtf8();
}

} // namespace

// The tests share no state except through the helpers: each one starts its own processes, works in
// its own temporary folder and, where it needs the window for comparison, opens a fresh
// WindowFixture. Functions ending in _data fill the table for the test of the same name, which
// then runs once per row and reads its columns with QFETCH or QTEST.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and for a test with a table before each of its
    // rows.
    void init()
    {
        skipRowsOfOtherParts();
        // Qt prints this warning when a slot named in the on_object_signal form finds no matching
        // object. The pattern holds for the current test only, so it is set anew each time.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
    }

    // Every number, checked at once, gets the answer the window gives when it is typed into
    // the catalog field: the same number back, or the same message.
    void checkAnswersAsTheWindowDoes()
    {
        const QStringList numbers = numbersToCheck();
        QByteArray input = "# numbers from a quote\n\n";
        for (const QString &number : numbers)
            input += number.toUtf8() + "\r\n";
        // All numbers go through one run of the program, while the window below takes them one at
        // a time.
        const Run run = brindamar({ QStringLiteral("check"), QStringLiteral("-") }, input);
        QCOMPARE(run.err, QByteArray());
        // The split leaves an empty piece behind the final line end, which is skipped. The count
        // is compared before the loop, so that lines.at(i) stays in range and a missing answer is
        // reported as such and not as a long row of shifted ones.
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), numbers.size());

        QTemporaryDir folder;
        WindowFixture f;
        bool someRefused = false;
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            // The answer is rebuilt with its line number: the number at index 0 must come back as
            // "3", a tab and the window's answer. All wallplates are saved to the same file, which
            // is overwritten from one number to the next.
            const QString expected = QString::number(i + 3) + u'\t'
                + windowAnswer(f, numbers.at(i), folder.filePath(QStringLiteral("w.asa")));
            QCOMPARE(lines.at(i), expected);
            // The exit code 1 expected below only makes sense if the list contains a refused
            // number, and this makes sure that it does.
            someRefused = someRefused || expected.contains(QLatin1String("\tERROR\t"));
        }
        QVERIFY(someRefused);
        QCOMPARE(run.exitCode, 1);
    }

    void checkExitCodes_data()
    {
        // The values of a row are streamed in the order of these columns and must have exactly
        // their types, which is why literals are wrapped in QByteArray.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        // Blanks before and after a number are dropped from the answer, and exit code 0 means that
        // no line needs attention.
        QTest::newRow("all valid")
            << QByteArray("ARWSK KPOE G1 1B2 BL\n  ARINS RJ45 PD WH  \n") << 0
            << QByteArray("1\tOK\tARWSK KPOE G1 1B2 BL\n"
                          "2\tOK\tARINS RJ45 PD WH\n");
        // One refused line is enough for exit code 1, and the valid line before it is still
        // answered. The second kit lacks its colour.
        QTest::newRow("one not valid")
            << QByteArray("ARWSK KPOE G1 1B2 BL\nARWSK KPOE G1 1B2\n") << 1
            << QByteArray("1\tOK\tARWSK KPOE G1 1B2 BL\n"
                          "2\tERROR\tNo valid Wall Station Kit catalog detected.\n");
        // A valid number whose supplies cannot carry its components needs a look.
        QTest::newRow("over capacity")
            << QByteArray(
                   "ARSA 100W 24VDC SML HOR 1SW12 2DCDC5\narsa-50w-24vdc-sml-hor-1sw12-2dcdc5\n")
            << 1
            << QByteArray("1\tOK\tARSA 100W 24VDC SML HOR 1SW12 2DCDC5\n"
                          "2\tWARNING\tARSA 50W 24VDC SML HOR 1SW12 2DCDC5\t"
                          "Load 87 W of 50 W, 174 %, over capacity\n");
        // Without a supply the capacity is 0 W and a percentage cannot be formed, so the load line
        // leaves it out. The two blanks after ARSA, where power and voltage would stand, are part
        // of the expected answer.
        QTest::newRow("components without supply")
            << QByteArray("ARSA SML HOR 1GWK\n") << 1
            << QByteArray("1\tWARNING\tARSA  SML HOR 1GWK\tLoad 6 W of 0 W, over capacity\n");
        // The blank at the end of the answer belongs to it: the window's field shows one after an
        // assembly without components, and the checker has to repeat it.
        QTest::newRow("supply only, as the field shows it") << QByteArray(
            "ARSA 50W 24VDC SML HOR\n") << 0 << QByteArray("1\tOK\tARSA 50W 24VDC SML HOR \n");
        // A line with just a carriage return counts as blank, and a comment may be indented. An
        // input without numbers is no error: no output and exit code 0.
        QTest::newRow("nothing to check")
            << QByteArray("\n  # only a comment\r\n\n") << 0 << QByteArray();
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
        // The window's keywords for factory mode are no catalog numbers.
        QTest::newRow("factory keywords")
            << QByteArray("quibble\nNORMAL\n") << 1
            << QByteArray("1\tERROR\tNo valid assembly catalog detected.\n"
                          "2\tERROR\tNo valid assembly catalog detected.\n");
        // The literal is split after the mark because a hex escape takes in as many hex digits as
        // follow, and the A of ARINS is one. The number itself must be recognised with the mark
        // before it and without a line end after it.
        QTest::newRow("byte order mark, no final line end") << QByteArray(
            "\xEF\xBB\xBF"
            "ARINS RJ45 PD SS") << 0 << QByteArray("1\tOK\tARINS RJ45 PD SS\n");
        // The answer to the huge line does not repeat it, and the next line is answered as usual.
        // An insert given without a colour comes back as black (BL).
        QTest::newRow("line of 10 MB") << QByteArray(10 * 1024 * 1024, 'A') + "\nARINS RJ45 PD\n"
                                       << 1
                                       << QByteArray("1\tERROR\tNo valid assembly catalog "
                                                     "detected.\n2\tOK\tARINS RJ45 PD BL\n");
        // The window's two-line warning, and codes typed with control characters, stay on the
        // number's one line.
        QTest::newRow("unknown code and too little space")
            << QByteArray("ARSA 100W 24VDC SML HOR 1SW12 2SW12 3SW12 4SW12 5XYZ\n") << 1
            << QByteArray("1\tERROR\tUnknown codes left out: 5XYZ. Not enough rail space for all "
                          "components.\n");
        // Each control character comes back as a blank, so one unknown code shows up as "2X Y Z".
        QTest::newRow("control characters in an unknown code")
            << QByteArray("ARSA 100W 24VDC MED HOR 1GWK 2X\x01Y\x1fZ\n") << 1
            << QByteArray("1\tERROR\tUnknown codes left out: 2X Y Z.\n");
        // Lines are read as they come: however long the input, it is no reason to refuse it.
        QTest::newRow("more than 64 MB of comments")
            << ("#" + QByteArray(1024 * 1024, ' ') + '\n').repeated(65) + "ARINS RJ45 PD\n"
            << 0 << QByteArray("66\tOK\tARINS RJ45 PD BL\n");
        // The six bytes of " 1SW12" are repeated 2,097,152 times on one line. It must be refused
        // like a short number that does not fit, with the same message.
        QTest::newRow("assembly number of 10 MB")
            << "ARSA 50W 24VDC SML HOR" + QByteArray(" 1SW12").repeated(2 * 1024 * 1024) + '\n'
            << 1 << QByteArray("1\tERROR\tNot enough rail space for all components.\n");
    }
    void checkExitCodes()
    {
        // The command gets no file argument here, which makes it read standard input just as "-"
        // does.
        QFETCH(QByteArray, input);
        const Run run = brindamar({ QStringLiteral("check") }, input);
        QCOMPARE(run.err, QByteArray());
        // QTEST compares with the named column of the current row, so the row's own name appears
        // in a failure.
        QTEST(run.out, "out");
        QTEST(run.exitCode, "exitCode");
    }

    // The answers come as the lines are read, so a line that is no text ends the check where it
    // stands: the lines before it are answered, and the message names it (exit 2).
    void checkStopsAtALineThatIsNoText_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("message");
        const QByteArray kit = "ARWSK KPOE G1 1B2 BL\n";
        const QByteArray answer = "1\tOK\tARWSK KPOE G1 1B2 BL\n";
        // The length is passed because the text begins with a NUL, at which a plain literal would
        // end: one NUL, one line end, thirteen characters and the last line end make 16. The
        // number after the bad line must get no answer.
        QTest::newRow("NUL byte") << kit + QByteArray("\0\nARINS RJ45 PD\n", 16) << answer
                                  << "brindamar: check: \"-\" is not UTF-8 text (line 2)";
        // The byte C4 opens a two-byte character, but the R after it cannot continue one. The line
        // is refused although its other characters are plain ASCII.
        QTest::newRow("not UTF-8")
            << kit + "\xC4RSA\nARINS RJ45 PD\n"
            << answer << "brindamar: check: \"-\" is not UTF-8 text (line 2)";
        // A character cut off by the end of the input is no text either (it used to be dropped).
        QTest::newRow("character cut off at the end")
            << kit + "ARINS RJ45 PD \xC3" << answer
            << "brindamar: check: \"-\" is not UTF-8 text (line 2)";
        // With the bad line first there is nothing to answer before it, so standard output stays
        // empty even though a valid kit follows.
        QTest::newRow("not UTF-8 on the first line") << QByteArray("\xFF\n")
                + kit << QByteArray() << "brindamar: check: \"-\" is not UTF-8 text (line 1)";
        // The line is one byte over 64 * 1024 * 1024. It gets a message of its own, because length
        // is the reason here and not the encoding.
        QTest::newRow("line longer than 64 MB")
            << kit + QByteArray(64 * 1024 * 1024 + 1, 'A') << answer
            << "brindamar: check: \"-\": line 2 is longer than 64 MB";
    }
    void checkStopsAtALineThatIsNoText()
    {
        QFETCH(QByteArray, input);
        const Run run = brindamar(
            { QStringLiteral("check"), QStringLiteral("--threads"), QStringLiteral("3") }, input);
        QTEST(run.out, "out");
        QFETCH(QString, message);
        QCOMPARE(QString::fromUtf8(run.err), message + u'\n');
        QCOMPARE(run.exitCode, 2);
    }

    // However many threads check, the answers come in input order, byte for byte the same: an
    // input of many batches of lines, numbers of every kind between blank and comment lines.
    void checkAnswersInInputOrderOnEveryThread_data()
    {
        QTest::addColumn<QStringList>("threads");
        // The last row passes no option at all and so leaves the number of threads to the program.
        // The expected bytes are the same for the four rows.
        QTest::newRow("one thread") << QStringList { "--threads", "1" };
        QTest::newRow("two threads") << QStringList { "--threads", "2" };
        QTest::newRow("seven threads") << QStringList { "--threads", "7" };
        QTest::newRow("one per core") << QStringList();
    }
    void checkAnswersInInputOrderOnEveryThread()
    {
        QFETCH(QStringList, threads);
        const QStringList numbers = numbersToCheck();
        QByteArray input;
        QByteArray expected;
        // Each number's answer, checked alone on this thread.
        QHash<QString, QByteArray> answers;
        // The expected answers come from calling the catalog check directly in this process, so
        // the order and numbering done by the program are compared with something that has had no
        // part in them.
        for (const QString &number : numbers) {
            const QByteArray alone = CatalogCheckInput::answer(
                number.toUtf8(), 1, configurationTables(compiledCatalogs()))
                                         .text;
            answers.insert(number, alone.mid(alone.indexOf('\t')));
        }
        qint64 line = 0;
        for (int i = 0; i < 9000; ++i) {
            // A stride of 7 through the list puts different kinds of numbers next to each other
            // and starts over at the end: indices 0, 7, 14 and so on. The list is thus used many
            // times within the 9000 lines.
            const QString &number = numbers.at(i * 7 % numbers.size());
            // LF and CR LF alternate, and the answers must not depend on which one ended the line.
            input += number.toUtf8() + (i % 2 ? "\r\n" : "\n");
            expected += QByteArray::number(++line) + answers.value(number);
            if (i % 500 == 0) {
                input += "\n# part " + QByteArray::number(i) + "\n";
                line += 2;
            }
        }
        const Run run = brindamar(QStringList { QStringLiteral("check") } + threads, input);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected);
        QCOMPARE(run.exitCode, 1);
    }

    // A number typed or piped in is answered at once, before the input ends.
    void checkAnswersEachLineAsItComes()
    {
        // brindamar() closes the input as soon as it has written it, which would hide what is
        // tested here. The process is therefore driven by hand and its input stays open between
        // the two numbers.
        QProcess process;
        process.start(QStringLiteral(BRINDAMAR_EXECUTABLE), { QStringLiteral("check") });
        QVERIFY(process.waitForStarted());
        process.write("ARINS RJ45 PD\n");
        QByteArray out;
        // The macro evaluates its condition over and over until it holds or 30 s have passed. The
        // condition appends what has arrived since the last time, so an answer that comes in
        // pieces is put together in out.
        QTRY_VERIFY_WITH_TIMEOUT((out += process.readAllStandardOutput()).endsWith('\n'), 30000);
        QCOMPARE(out, QByteArray("1\tOK\tARINS RJ45 PD BL\n"));
        // The second number is sent after the first answer is in. Had the program waited for more
        // input before answering, the test would have stopped above.
        process.write("ARINS NONE\n");
        QTRY_VERIFY_WITH_TIMEOUT(
            (out += process.readAllStandardOutput()).endsWith("detected.\n"), 30000);
        // Now the input ends and the program may exit. The output gathered so far must then be the
        // two answers with nothing added, and exit code 1 tells of the refused second number.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(out,
            QByteArray("1\tOK\tARINS RJ45 PD BL\n2\tERROR\tNo valid insert catalog detected.\n"));
        QCOMPARE(process.exitCode(), 1);
    }

    // Each bad use gets one line on standard error, nothing on standard output and exit 2.
    void badUse_data()
    {
        // The message column is the complete line on standard error without its line end, so these
        // rows also pin the wording that a script or a user sees.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        const QString fixtures = QStringLiteral(BRINDAMAR_FIXTURES);
        QTest::newRow("missing file")
            << QStringList { "check", fixtures + "/missing.txt" } << QByteArray()
            << "brindamar: check: \"" + fixtures
                + "/missing.txt\" cannot be read: No such file or directory";
        QTest::newRow("folder") << QStringList { "check", fixtures } << QByteArray()
                                << "brindamar: check: \"" + fixtures + "\" is a folder, not a file";
        QTest::newRow("two files") << QStringList { "check", "a.txt", "b.txt" } << QByteArray()
                                   << QStringLiteral("brindamar: check: one file at most");
        QTest::newRow("unknown option of a command")
            << QStringList { "check", "--colour" } << QByteArray()
            << QStringLiteral("brindamar: check: Unknown option 'colour'.");
        QTest::newRow("unknown option") << QStringList { "--colour" } << QByteArray()
                                        << QStringLiteral("brindamar: Unknown option 'colour'.");
        // The input holds a valid number in this row and the next. A bad thread count must be told
        // before it is answered, since the test expects empty standard output.
        QTest::newRow("no thread count")
            << QStringList { "check", "--threads", "0" } << QByteArray("ARINS RJ45 PD\n")
            << QStringLiteral(
                   "brindamar: check: --threads takes a number from 1 to 256, not \"0\"");
        QTest::newRow("thread count not a number")
            << QStringList { "check", "--threads", "all" } << QByteArray("ARINS RJ45 PD\n")
            << QStringLiteral(
                   "brindamar: check: --threads takes a number from 1 to 256, not \"all\"");
        QTest::newRow("bom, unknown format")
            << QStringList { "bom", "--format", "xml", "ARINS RJ45 PD" } << QByteArray()
            << QStringLiteral("brindamar: bom: unknown format \"xml\"; text, csv or json");
        QTest::newRow("bom, no number")
            << QStringList { "bom", "--merge" } << QByteArray()
            << QStringLiteral("brindamar: bom: no catalog number given");
        QTest::newRow("bom, standard input without a number")
            << QStringList { "bom", "-" } << QByteArray("\n# none today\n")
            << QStringLiteral("brindamar: bom: no catalog number given");
        QTest::newRow("bom, standard input twice")
            << QStringList { "bom", "-", "ARINS RJ45 PD", "-" } << QByteArray()
            << QStringLiteral("brindamar: bom: standard input (-) can be read once");
        // Unlike check, which names the line, bom gives the whole input as the place of the fault
        // and prints no bill for the good number before it.
        QTest::newRow("bom, standard input not UTF-8")
            << QStringList { "bom", "-" } << QByteArray("ARINS RJ45 PD\n\xC4RSA\n")
            << QStringLiteral("brindamar: bom: \"-\" is not UTF-8 text");
        QTest::newRow("check, unknown format")
            << QStringList { "check", "--format", "csv" } << QByteArray("ARINS RJ45 PD\n")
            << QStringLiteral("brindamar: check: unknown format \"csv\"; text or json");
        // The test creates no x.asao, and the expected message is about the format. The options
        // are therefore judged before the order file is opened.
        QTest::newRow("order, unknown format")
            << QStringList { "order", "x.asao", "--bom", "--format", "xml" } << QByteArray()
            << QStringLiteral("brindamar: order: unknown format \"xml\"; text, csv or json");
        QTest::newRow("bom, wrong factory code")
            << QStringList { "bom", "--factory", "QUIBBLES", "ARINS XLR5M CSC5 WH" } << QByteArray()
            << QStringLiteral("brindamar: bom: wrong factory access code");
        QTest::newRow("pdf, no output")
            << QStringList { "pdf", "ARINS RJ45 PD" } << QByteArray()
            << QStringLiteral("brindamar: pdf: no output file given (-o FILE)");
        QTest::newRow("pdf, number and file")
            << QStringList { "pdf", "ARINS RJ45 PD", "--file", "a.asa", "-o", "a.pdf" }
            << QByteArray()
            << QStringLiteral("brindamar: pdf: give one catalog number or --file ASSEMBLY.asa");
        QTest::newRow("pdf, output is a folder")
            << QStringList { "pdf", "ARINS RJ45 PD", "-o", fixtures } << QByteArray()
            << "brindamar: pdf: \"" + fixtures + "\" is a folder, not a file";
        // The missing folder is told as such; the command does not create it.
        QTest::newRow("pdf, output folder missing")
            << QStringList { "pdf", "ARINS RJ45 PD", "-o", fixtures + "/none/a.pdf" }
            << QByteArray()
            << "brindamar: pdf: \"" + fixtures
                + "/none/a.pdf\" cannot be written: its folder does not exist";
        QTest::newRow("pdf, assembly file missing")
            << QStringList { "pdf", "--file", fixtures + "/none.asa", "-o", fixtures + "/a.pdf" }
            << QByteArray()
            << "brindamar: pdf: \"" + fixtures
                + "/none.asa\" cannot be read: No such file or directory";
        // The order file of this row is itself a refused one, as the next row shows. With nothing
        // asked for, the message is about that and not about the file.
        QTest::newRow("order, nothing asked")
            << QStringList { "order", fixtures + "/orders/line2_bad_assembly.asao" } << QByteArray()
            << QStringLiteral("brindamar: order: nothing to do; --bom, --pdf FILE or both");
        // The expected text is taken from OrderFile::read() for the same file, through a lambda
        // that is called on the spot. The row then demands that the command passes the reader's
        // message on unchanged, whatever its wording is.
        QTest::newRow("order, refused file")
            << QStringList { "order", fixtures + "/orders/line2_bad_assembly.asao", "--bom" }
            << QByteArray() << "brindamar: order: " + [&] {
                   QString error;
                   OrderFile::read(fixtures + "/orders/line2_bad_assembly.asao", error);
                   return error;
               }();
        QTest::newRow("order, import without output")
            << QStringList { "order", "--import", "-" } << QByteArray("1,ARINS RJ45 PD\n")
            << QStringLiteral("brindamar: order: no output file given (-o ORDER.asao)");
        QTest::newRow("order, import and an order file")
            << QStringList { "order", "x.asao", "--import", "-", "-o", "y.asao" } << QByteArray()
            << QStringLiteral("brindamar: order: --import takes no order file, --bom or --pdf");
        // A heading and a blank row count as no lines at all. The target named here lies in the
        // fixtures folder, so the command must stop before writing it.
        QTest::newRow("order, import of nothing")
            << QStringList { "order", "--import", "-", "-o", fixtures + "/none.asao" }
            << QByteArray("Quantity,Catalog\n\n")
            << QStringLiteral("brindamar: order: \"-\" holds no catalog number");
        QTest::newRow("wizard, no folder")
            << QStringList { "wizard", fixtures + "/wizard_one_line_short.asaw" } << QByteArray()
            << QStringLiteral("brindamar: wizard: no export folder given (--export DIR)");
        QTest::newRow("wizard, folder missing") << QStringList {
            "wizard", fixtures + "/wizard_one_line_short.asaw", "--export", fixtures + "/none"
        } << QByteArray() << "brindamar: wizard: \"" + fixtures + "/none\" is not a folder";
        // The same wizard file served in the two rows above, where the folder was the fault and
        // was told first. Here the folder is there, so the content of the file is what gets
        // refused.
        QTest::newRow("wizard, not a wizard file") << QStringList { "wizard",
            fixtures + "/wizard_one_line_short.asaw", "--export", fixtures }
                                                   << QByteArray()
                                                   << "brindamar: wizard: \"" + fixtures
                + "/wizard_one_line_short.asaw\": Valid Wizard configuration file not found!";
        QTest::newRow("wizard, file missing")
            << QStringList { "wizard", fixtures + "/none.asaw", "--export", fixtures }
            << QByteArray()
            << "brindamar: wizard: \"" + fixtures
                + "/none.asaw\" cannot be read: No such file or directory";
    }
    void badUse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        // The three checks belong together: the message has to be the only thing printed, it has
        // to go to standard error, and the exit code 2 sets a wrong use apart from a number that
        // is not valid, which gives 1.
        const Run run = brindamar(arguments, input);
        QCOMPARE(run.out, QByteArray());
        QFETCH(QString, message);
        QCOMPARE(QString::fromUtf8(run.err), message + u'\n');
        QCOMPARE(run.exitCode, 2);
    }

    // Each number's bill of materials is the one the window's document lists for it, in a
    // window just opened; the factory code gives an insert's factory bill as factory mode does.
    void bomAsTheWindowBuildsIt_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("factory");
        QTest::newRow("assembly") << "arsa-100w-24vdc-med-hor-1gwk-2nxp4-3rep4-4rep4-5nxp2"
                                  << false;
        QTest::newRow("vertical assembly") << "ARSA 100W 24VDC MED VER 1GWK 2NXP2 3SW12" << false;
        QTest::newRow("wall station kit") << "ARWSK H485 G4 1B1 2B2 3S1 4B4 WH" << false;
        QTest::newRow("insert on a wallplate") << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS" << false;
        QTest::newRow("factory insert") << "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS" << true;
        QTest::newRow("factory, same connector twice")
            << "ARINS XLR3M 2XLR3M CSC5 2CSC5 BL" << true;
        QTest::newRow("assembly in factory mode") << "ARSA 100W 24VDC SML HOR 1SW12 2DCDC5" << true;
    }
    void bomAsTheWindowBuildsIt()
    {
        QFETCH(QString, number);
        QFETCH(bool, factory);
        // A new window per row keeps the factory mode of one row from carrying over into the next.
        WindowFixture f;
        QStringList arguments { "bom", "--format", "json", number };
        if (factory) {
            // Factory mode has no switch here: submitting the keyword through the catalog field
            // turns it on, as a user would do it. The command line takes the same word as an
            // option value.
            f.submitCatalog(QStringLiteral("quibble"));
            arguments << "--factory"
                      << "quibble";
        }
        // Whatever the keyword caused to be shown is forgotten here, so the check below speaks of
        // the number alone. No prompt at all may appear for it.
        f.prompts->messages.clear();
        f.submitCatalog(number);
        QCOMPARE(f.prompts->titles(), QStringList());
        QTemporaryDir folder;
        // Factory mode changes the bill of an insert only. For it the rows come from the table in
        // the document; for other numbers, also in factory mode, they come from the saved file
        // together with the document's text.
        const QList<QStringList> shown = factory && number.startsWith(QLatin1String("ARINS"))
            ? factoryDocumentBom(f)
            : windowBom(f, folder.filePath(QStringLiteral("saved.asa")));
        // Two empty bills would compare equal and prove nothing, so the window's side must have at
        // least two rows.
        QVERIFY(shown.size() >= 2);

        const Run run = brindamar(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(jsonBom(run.out), shown);
    }

    // An overloaded number still gets its bill; its load is told on standard error.
    void bomWarnsOfOverload()
    {
        const QString overloaded = QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5");
        // The same components with a 100 W supply serve as the counterpart: 87 W are within it,
        // and standard error must stay empty.
        const Run within = brindamar({ "bom", "ARSA 100W 24VDC SML HOR 1SW12 2DCDC5" });
        // The overloaded number is given second, after a kit. The output is then searched for a
        // part of each, so the warning may not cost either of them its bill, and exit code 0 shows
        // that it is no failure.
        const Run run = brindamar({ "bom", "ARWSK KPOE G1 1B2 BL", overloaded });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err,
            QByteArray("brindamar: bom: \"ARSA 50W 24VDC SML HOR 1SW12 2DCDC5\": Load 87 W of "
                       "50 W, 174 %, over capacity\n"));
        QVERIFY(run.out.contains("ARSW DIN 12P"));
        QVERIFY(run.out.contains("ARFP G1 BL"));
        QCOMPARE(within.err, QByteArray());
    }

    // Several numbers, one list: each part once, with the sum of its quantities.
    void bomMerged()
    {
        // The two assemblies have enclosure and supply in common. The first has one 12-port switch
        // and the second two, so the merged list must show 1 + 2 = 3 of it.
        const Run run = brindamar({ "bom", "--merge", "--format", "csv",
            "ARSA 50W 24VDC SML HOR 1SW12 2DCDC5", "ARSA 50W 24VDC SML HOR 1SW12 2SW12" });
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // Rows end in CR LF. Splitting at the line feed leaves the carriage return at the end of
        // each piece, which is why the expected rows carry one.
        QCOMPARE(lines.value(0), QByteArray("Item,Quantity,Catalog,Description\r"));
        QVERIFY(lines.contains("3,3,ARSW DIN 12P,\"Ethernet Switch, DIN-mount, 12 PoE+ Ports, 2 "
                               "Gigabit Uplink Ports\"\r"));
        // The enclosure is in both assemblies and therefore has quantity 2, as item 1 of the
        // merged list.
        QVERIFY(lines.value(1).startsWith("1,2,ARENC SML HOR,"));
        QCOMPARE(lines.size(), 6); // header, enclosure, supply, switch, DC-DC, and the last end
    }

    // Many numbers are decoded on several threads: the merged list is that of the numbers one
    // by one, and of two bad numbers the first given is the one told.
    void bomOfManyNumbers()
    {
        const QStringList few { "ARSA 100W 24VDC SML HOR 1SW12 2DCDC5",
            "ARWSK KPOE G3 1B2 2S1 3B4 WH", "ARINS RJ45 PD WH" };
        QStringList many;
        // The three numbers take turns, so 1500 entries hold each of them 500 times.
        for (int i = 0; i < 1500; ++i)
            many.append(few.at(i % few.size()));
        const Run merged = brindamar(QStringList { "bom", "--merge" } + many);
        QCOMPARE(merged.err, QByteArray());
        QCOMPARE(merged.exitCode, 0);
        // Each part 500 times what the three numbers have of it.
        const Run once = brindamar(QStringList { "bom", "--merge", "--format", "csv" } + few);
        const Run all = brindamar(QStringList { "bom", "--merge", "--format", "csv" } + many);
        const QList<QByteArray> onceLines = once.out.split('\n');
        QByteArray expected = onceLines.first();
        // The expected list is computed from the short one: the item number stays, the quantity is
        // multiplied by 500, and the rest of the line is copied. Descriptions may hold commas of
        // their own, but only the first two fields are used, and these are plain numbers.
        for (const QByteArray &line : onceLines.mid(1)) {
            const QList<QByteArray> fields = line.split(',');
            // The piece after the last line end has a single empty field and is no row.
            if (fields.size() < 3)
                continue;
            // The rest starts at the comma after the quantity. For "3,1,ARSW DIN 12P" the two
            // fields have one character each, so mid(3) begins with ",ARSW" and becomes
            // "3,500,ARSW DIN 12P".
            expected += '\n' + fields.at(0) + ',' + QByteArray::number(fields.at(1).toInt() * 500)
                + line.mid(fields.at(0).size() + fields.at(1).size() + 1);
        }
        QVERIFY(onceLines.size() > 3);
        // The computed list has no final line end, so both sides are trimmed before they are
        // compared. Line ends between the rows still count.
        QCOMPARE(all.out.trimmed(), expected.trimmed());

        // The two bad numbers are of different kinds and have different messages, which shows
        // which one was told. Whichever thread finishes first, it must be the one at index 1100,
        // and the good numbers before it get no bill either.
        many[1100] = "ARWSK KPOE G0 1B2 BL";
        many[1300] = "ARSA 99W";
        const Run bad = brindamar(QStringList { "bom" } + many);
        QCOMPARE(bad.out, QByteArray());
        QCOMPARE(bad.err,
            QByteArray("brindamar: bom: \"ARWSK KPOE G0 1B2 BL\": No valid Wall Station Kit "
                       "catalog detected.\n"));
        QCOMPARE(bad.exitCode, 1);
    }

    // "-" stands for the numbers on standard input, one per line, read as check reads them,
    // in its place among the arguments.
    void bomFromStandardInput_data()
    {
        // The third column is a command line that gives the same numbers as plain arguments. Its
        // output is the expected one, so the test needs no bill written out.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("same");
        const QString enclosure = QStringLiteral("ARSA 100W 24VDC SML HOR 1SW12 2DCDC5");
        const QString kit = QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH");
        // The piped text has a comment, a blank line, blanks around a number in lower case, and a
        // last line without a line end. What remains are two numbers in their order.
        QTest::newRow("numbers piped")
            << QStringList { "bom", "-" }
            << QByteArray("# Hall B\r\n\r\n  arsa-100w-24vdc-sml-hor-1sw12-2dcdc5  \r\n")
                + kit.toUtf8()
            << QStringList { "bom", enclosure, kit };
        // The dash stands between two other numbers. The numbers it brings must take exactly that
        // place, since the merged list is compared byte for byte.
        QTest::newRow("among arguments, merged as csv")
            << QStringList { "bom", "--merge", "--format", "csv", "ARINS RJ45 PD WH", "-", kit }
            << enclosure.toUtf8() + '\n'
            << QStringList { "bom", "--merge", "--format", "csv", "ARINS RJ45 PD WH", enclosure,
                   kit };
    }
    void bomFromStandardInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QStringList, same);
        const Run piped = brindamar(arguments, input);
        const Run given = brindamar(same);
        QCOMPARE(piped.err, QByteArray());
        QCOMPARE(piped.exitCode, 0);
        // If both runs printed nothing, they would agree as well; this excludes it.
        QVERIFY(!given.out.isEmpty());
        QCOMPARE(piped.out, given.out);
    }

    // A bad number read from standard input is named as one given as an argument.
    void bomFromStandardInputStopsAtABadNumber()
    {
        // The first number is valid, but its bill is withheld: standard output stays empty once
        // one of the numbers is refused.
        const Run run = brindamar({ "bom", "-" }, "ARINS RJ45 PD WH\nARWSK KPOE G1 1B2\n");
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err,
            QByteArray("brindamar: bom: \"ARWSK KPOE G1 1B2\": No valid Wall Station Kit catalog "
                       "detected.\n"));
        QCOMPARE(run.exitCode, 1);
    }

    // Every table the program writes, in the window and on the command line, names its
    // columns from one vocabulary, in its order, with the columns that apply.
    void everyTableNamesItsColumnsAlike()
    {
        // The position in this list is the order in which columns may appear. A new column of a
        // table has to be entered here at its proper place.
        const QStringList vocabulary { "Assembly", "Item", "Quantity", "Catalog", "Description",
            "Function", "Lines" };
        const QString enclosure = QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5");
        const QString order
            = QStringLiteral(BRINDAMAR_SEEDS "/fuzz_orderfile/kits_and_insert.asao");
        QTemporaryDir folder;
        WindowFixture f;
        auto trigger = [&](const char *name) {
            f.window.findChild<QAction *>(QLatin1String(name))->trigger();
        };
        // The file prompt is answered from the queue during trigger(), so the path must be set
        // first. The file is read at once, because a later export by the same action goes to the
        // same name.
        auto exported = [&](const char *action) {
            const QString path = folder.filePath(QLatin1String(action) + ".csv");
            f.prompts->fileAnswers = { path };
            trigger(action);
            return fileBytes(path);
        };
        // The table is read back from the clipboard, so nothing else may copy between the action
        // and this line.
        auto copied = [&](const char *action) {
            trigger(action);
            return QGuiApplication::clipboard()->text().toUtf8();
        };
        QList<std::pair<QString, QByteArray>> tables;
        // The window's exports and copies concern the number submitted last, so the order of these
        // steps decides which table is which.
        f.submitCatalog(enclosure);
        tables.append({ "window CSV, enclosure", exported("actionExportBom") });
        tables.append({ "window table, enclosure", copied("actionCopyBomTable") });
        f.submitCatalog(QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH"));
        tables.append({ "window CSV, station", exported("actionExportBom") });
        tables.append({ "window table, station", copied("actionCopyBomTable") });
        // Opening the order asks for a file, which the queued answer supplies. The order's own
        // actions that follow take their parts from it and not from the catalog field.
        f.prompts->fileAnswers = { order };
        trigger("actionOpenOrder");
        tables.append({ "order CSV", exported("actionExportOrderBom") });
        tables.append({ "order table", copied("actionCopyOrderBom") });
        tables.append({ "bom csv", brindamar({ "bom", "--format", "csv", enclosure }).out });
        tables.append({ "bom csv merged",
            brindamar({ "bom", "--merge", "--format", "csv", enclosure }).out });
        tables.append({ "order --bom", brindamar({ "order", order, "--bom" }).out });
        tables.append(
            { "order --bom csv", brindamar({ "order", order, "--bom", "--format", "csv" }).out });
        // A refused number or an order that could not be opened would have left tables from an
        // earlier step. A warning at any point of the sequence therefore fails the test with its
        // text.
        for (const ScriptedPrompts::Message &message : std::as_const(f.prompts->messages))
            QVERIFY2(message.kind != QLatin1String("warning"), qPrintable(message.text));

        const QMap<QString, QString> expected {
            { "window CSV, enclosure", "Item Quantity Catalog Description" },
            { "window table, enclosure", "Item Quantity Catalog Description" },
            { "window CSV, station", "Item Quantity Catalog Description Function" },
            { "window table, station", "Item Quantity Catalog Description Function" },
            { "order CSV", "Item Quantity Catalog Description Lines" },
            { "order table", "Item Quantity Catalog Description Lines" },
            { "bom csv", "Assembly Item Quantity Catalog Description" },
            { "bom csv merged", "Item Quantity Catalog Description" },
            { "order --bom", "Item Quantity Catalog Description Lines" },
            { "order --bom csv", "Item Quantity Catalog Description Lines" },
        };
        // The header is the part before the first CR LF. Copied tables and the text form of order
        // separate their columns by tabs, the CSV files by commas, and the header itself shows
        // which.
        for (const auto &[table, bytes] : tables) {
            const QString header = QString::fromUtf8(bytes.left(bytes.indexOf("\r\n")));
            const QStringList names
                = header.split(header.contains(u'\t') ? QLatin1Char('\t') : QLatin1Char(','));
            // The name of the table is put before both sides, so that a failure tells which of the
            // ten it was.
            QCOMPARE(table + ": " + names.join(u' '), table + ": " + expected.value(table));
            // The first row is item 1 (of its assembly, where the table names one).
            const QByteArray first = names.first() == QLatin1String("Assembly")
                ? enclosure.toUtf8() + ",1,"
                : QByteArray("1") + (header.contains(u'\t') ? '\t' : ',');
            QVERIFY2(bytes.split('\n').value(1).startsWith(first), qPrintable(table));
            // Each position must be greater than the one before. That finds columns out of order
            // and a column named twice, and a name missing from the vocabulary as well, because
            // its index of -1 is not greater than the starting value.
            qsizetype at = -1;
            for (const QString &name : names) {
                QVERIFY2(vocabulary.indexOf(name) > at, qPrintable(table + ": " + name));
                at = vocabulary.indexOf(name);
            }
        }
    }

    // Each JSON output is one object of a format and version; a list's entries name their
    // fields after the tables' columns in lower case.
    void jsonShapes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("keys");
        // "list/entry/sublist": the keys of the first entry of each list named
        QTest::addColumn<Entries>("entries");
        const QString enclosure = QStringLiteral("ARSA 100W 24VDC SML HOR 1SW12 2DCDC5");
        // QJsonObject::keys() returns the names sorted, so the expected lists here are in
        // alphabetical order and not in that of the columns.
        const QStringList row { "catalog", "description", "item", "quantity" };
        QTest::newRow("bom") << QStringList { "bom", "--format", "json", enclosure } << QByteArray()
                             << 0 << "brindamar-bom"
                             << QStringList { "assemblies", "format", "version" }
                             << Entries { { "assemblies", { "assembly", "bom" } },
                                    { "assemblies/bom", row } };
        QTest::newRow("bom, merged")
            << QStringList { "bom", "--format", "json", "--merge", enclosure, "ARINS RJ45 PD" }
            << QByteArray() << 0 << "brindamar-bom"
            << QStringList { "assemblies", "format", "merged", "version" }
            << Entries { { "assemblies", { "assembly", "bom" } }, { "assemblies/bom", row },
                   { "merged", row } };
        // Only the first entry is looked at, and it is a valid number; the refused kit after it
        // accounts for exit code 1. The comment line has no entry.
        QTest::newRow("check") << QStringList { "check", "--format", "json" }
                               << QByteArray("# two\nARINS RJ45 PD\nARWSK KPOE G1 1B2\n") << 1
                               << "brindamar-check"
                               << QStringList { "assemblies", "format", "version" }
                               << Entries { { "assemblies", { "assembly", "line", "valid" } } };
        QTest::newRow("order")
            << QStringList { "order",
                   QStringLiteral(BRINDAMAR_SEEDS "/fuzz_orderfile/kits_and_insert.asao"), "--bom",
                   "--format", "json" }
            << QByteArray() << 0 << "brindamar-order-bom"
            << QStringList { "assemblies", "format", "merged", "project", "version" }
            << Entries { { "assemblies", { "assembly", "bom", "description", "line", "quantity" } },
                   { "assemblies/bom", row },
                   { "merged", { "catalog", "description", "item", "lines", "quantity" } } };
    }
    void jsonShapes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(Entries, entries);
        const Run run = brindamar(arguments, input);
        QCOMPARE(run.err, QByteArray());
        QTEST(run.exitCode, "exitCode");
        // A JSON document has to be the entire output. Text before or after it would be a parse
        // error.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(document.isObject());
        QTEST(document["format"].toString(), "format");
        QCOMPARE(document["version"].toInt(), 1);
        QTEST(document.object().keys(), "keys");
        // The path is followed one name at a time, taking the first element of each list.
        // "assemblies/bom" goes to the first assembly and from there to the first row of its bill.
        // A list that is missing or empty ends in a value without keys, which differs from the
        // expected ones.
        for (auto list = entries.cbegin(); list != entries.cend(); ++list) {
            QJsonValue value = document.object();
            for (const QString &name : list.key().split(u'/'))
                value = value[name].toArray().at(0);
            QCOMPARE(list.key() + ": " + value.toObject().keys().join(u' '),
                list.key() + ": " + list.value().join(u' '));
        }
    }

    // The JSON outputs say what the text and CSV outputs say.
    void jsonSaysWhatTheTextSays()
    {
        // Of the five lines the second is blank and the third a comment, so the entries must carry
        // the line numbers 1, 4 and 5.
        const QByteArray numbers
            = "ARINS RJ45 PD\n\n# kit\nARWSK KPOE G1 1B2\nARWSK KPOE G1 1B2 BL\n";
        const Run text = brindamar({ "check" }, numbers);
        const Run json = brindamar({ "check", "--format", "json" }, numbers);
        QCOMPARE(json.exitCode, text.exitCode);
        QByteArray fromJson;
        // The text form is put together again from the JSON fields. A valid entry has its number
        // under "assembly", a refused one its reason under "message".
        for (const QJsonValue &entry : QJsonDocument::fromJson(json.out)["assemblies"].toArray())
            fromJson += QByteArray::number(entry["line"].toInt())
                + (entry["valid"].toBool() ? "\tOK\t" + entry["assembly"].toString().toUtf8()
                                           : "\tERROR\t" + entry["message"].toString().toUtf8())
                + '\n';
        QCOMPARE(fromJson, text.out);

        const QString order
            = QStringLiteral(BRINDAMAR_SEEDS "/fuzz_orderfile/kits_and_insert.asao");
        const Run csv = brindamar({ "order", order, "--bom", "--format", "csv" });
        const QJsonDocument document = QJsonDocument::fromJson(
            brindamar({ "order", order, "--bom", "--format", "json" }).out);
        QList<QStringList> records;
        // The consolidated list is turned back into rows of text. The line numbers, an array in
        // JSON, become one field such as "1, 3", which is how the CSV gives them.
        for (const QJsonValue &part : document["merged"].toArray()) {
            QStringList lines;
            for (const QJsonValue &line : part["lines"].toArray())
                lines.append(QString::number(line.toInt()));
            records.append({ QString::number(part["item"].toInt()),
                QString::number(part["quantity"].toInteger()), part["catalog"].toString(),
                part["description"].toString(), lines.join(QStringLiteral(", ")) });
        }
        // The rows go through the program's own CSV writer with the same five columns, so quoting
        // and line ends are the same on both sides and only the content can differ.
        QCOMPARE(QString::fromUtf8(csv.out),
            BomTable::csvTable(
                { BomTable::Column::Item, BomTable::Column::Quantity, BomTable::Column::Catalog,
                    BomTable::Column::Description, BomTable::Column::Lines },
                records));
        // Each line's bill times its quantity adds up to the consolidated bill.
        QMap<QString, qint64> summed;
        const QJsonArray assemblies = document["assemblies"].toArray();
        QCOMPARE(assemblies.size(), 3);
        // A line's bill is for one piece. Multiplied by the quantity of the line and added up by
        // catalog number it must give the consolidated quantities: a part that occurs twice in a
        // line ordered three times counts six.
        for (const QJsonValue &line : assemblies) {
            for (const QJsonValue &part : line["bom"].toArray())
                summed[part["catalog"].toString()]
                    += part["quantity"].toInteger() * line["quantity"].toInteger();
        }
        QMap<QString, qint64> consolidated;
        for (const QJsonValue &part : document["merged"].toArray())
            consolidated[part["catalog"].toString()] = part["quantity"].toInteger();
        QCOMPARE(summed, consolidated);
        QCOMPARE(document["project"].toString(), "Hall B");
    }

    // The PDF holds what the window's Print (PDF) prints for the same number or file.
    void pdfAsTheWindowPrintsIt_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("factory");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("assembly") << "ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4" << false << false;
        QTest::newRow("wall station kit") << "ARWSK KPOE G3 1B2 2S1 3B4 WH" << false << false;
        QTest::newRow("wallplate") << "ARINS RJ45 PD WH" << false << false;
        QTest::newRow("factory insert") << "ARINS XLR5M CSC5 WH" << true << false;
        QTest::newRow("assembly file") << "ARSA 50W 24VDC SML HOR 1SW12 2DCDC5" << false << true;
        QTest::newRow("kit file") << "ARWSK HPOE G2 1S1 2B3 BL" << false << true;
    }
    void pdfAsTheWindowPrintsIt()
    {
        QFETCH(QString, number);
        QFETCH(bool, factory);
        QFETCH(bool, fromFile);
        QTemporaryDir folder;
        WindowFixture f;
        // The keyword goes in before the number, since it decides how the number submitted next is
        // shown and printed.
        if (factory)
            f.submitCatalog(QStringLiteral("QUIBBLE"));
        f.submitCatalog(number);
        const QString printed = folder.filePath(QStringLiteral("window.pdf"));
        f.prompts->fileAnswers = { printed };
        f.widget<QPushButton>("buttonPrint")->click();
        const QString windowText = pdfText(printed);
        // pdfText() gives an empty string on failure, and two of those would be equal. Requiring
        // the heading of the bill makes sure there is something to compare.
        QVERIFY(windowText.contains(QLatin1String("Bill Of Materials"), Qt::CaseInsensitive));

        QStringList arguments { "pdf", "-o", folder.filePath(QStringLiteral("cli.pdf")) };
        if (fromFile) {
            const QString saved = folder.filePath(QStringLiteral("saved.asa"));
            // The file for the command is saved from the same window that printed, so both
            // printouts start from one configuration.
            f.widget<QTabWidget>("tabWidget")->setCurrentIndex(1);
            f.prompts->fileAnswers = { saved };
            f.widget<QPushButton>("buttonSave")->click();
            arguments << "--file" << saved;
        } else {
            arguments << number;
        }
        if (factory)
            arguments << "--factory"
                      << "QUIBBLE";
        const Run run = brindamar(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        // The text of the two PDFs is compared and not their bytes, which may differ in such
        // things as the time of creation.
        QCOMPARE(pdfText(folder.filePath(QStringLiteral("cli.pdf"))), windowText);
        // The folder may hold the two PDFs and, where one was saved, the assembly file. A leftover
        // temporary file would raise the count.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), fromFile ? 3 : 2);
    }

    // The export writes the files the window's Wizard Save writes, byte for byte, and names
    // each on standard output.
    void wizardExportsAsTheWindowDoes()
    {
        QTemporaryDir folder;
        const QString wizard = folder.filePath(QStringLiteral("dock.asaw"));
        // The project name contains a slash, which cannot be part of a file name. Window and
        // command must deal with it in the same way, as the comparison of the file names shows.
        writeBytes(wizard, wizardFile(QStringLiteral("Dock 7/North")));
        QDir(folder.path()).mkdir(QStringLiteral("window"));
        QDir(folder.path()).mkdir(QStringLiteral("cli"));

        WindowFixture f;
        f.prompts->fileAnswers = { wizard };
        f.widget<QPushButton>("buttonOpen")->click();
        // The tab decides what Save does: on index 0 it exports the wizard's assemblies, and the
        // prompt is then answered with a folder.
        f.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
        f.prompts->fileAnswers = { folder.filePath(QStringLiteral("window")) };
        f.widget<QPushButton>("buttonSave")->click();
        QCOMPARE(f.prompts->titles(), QStringList());
        // The names are sorted, and the paths on standard output are expected in that same order.
        const QStringList written
            = QDir(folder.filePath(QStringLiteral("window"))).entryList(QDir::Files, QDir::Name);
        QVERIFY(written.size() >= 3);

        const Run run
            = brindamar({ "wizard", wizard, "--export", folder.filePath(QStringLiteral("cli")) });
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QStringList named;
        for (const QString &name : written) {
            const QString path = folder.filePath(QStringLiteral("cli/") + name);
            named.append(path);
            QCOMPARE(fileBytes(path), fileBytes(folder.filePath(QStringLiteral("window/") + name)));
        }
        // The loop has shown that the window's files are there and equal. Comparing the listings
        // adds that the command has written no further ones.
        QCOMPARE(QDir(folder.filePath(QStringLiteral("cli"))).entryList(QDir::Files, QDir::Name),
            written);
        QCOMPARE(QString::fromUtf8(run.out), named.join(u'\n') + u'\n');
    }

    // An order file gives the bill of materials the window's Copy Order BOM and Export Order
    // BOM give, and the printout of its Print Order (PDF).
    void orderAsTheWindowHasIt()
    {
        QTemporaryDir folder;
        const QString order
            = QStringLiteral(BRINDAMAR_SEEDS "/fuzz_orderfile/kits_and_insert.asao");
        WindowFixture f;
        auto trigger = [&](const char *name) {
            f.window.findChild<QAction *>(QLatin1String(name))->trigger();
        };
        f.prompts->fileAnswers = { order };
        trigger("actionOpenOrder");
        QCOMPARE(f.prompts->titles(), QStringList());
        trigger("actionCopyOrderBom");
        const QString copied = QGuiApplication::clipboard()->text();
        const QString csv = folder.filePath(QStringLiteral("window.csv"));
        const QString printed = folder.filePath(QStringLiteral("window.pdf"));
        // Two prompts follow one another and take the answers in turn: the export gets the CSV
        // path, the print the PDF path. Swapping the two triggers would swap the files.
        f.prompts->fileAnswers = { csv, printed };
        trigger("actionExportOrderBom");
        trigger("actionPrintOrder");
        QVERIFY(QFile::exists(printed));

        const Run text = brindamar({ "order", order, "--bom" });
        QCOMPARE(text.err, QByteArray());
        QCOMPARE(text.exitCode, 0);
        // The clipboard text has no line end after its last row, while the command ends its output
        // with one.
        QCOMPARE(QString::fromUtf8(text.out), copied + QStringLiteral("\r\n"));
        const QString cliPdf = folder.filePath(QStringLiteral("cli.pdf"));
        // With both options the bill goes to standard output and the printout to the file, and
        // neither may disturb the other: the output must still equal the window's CSV byte for
        // byte.
        const Run both = brindamar({ "order", order, "--bom", "--format", "csv", "--pdf", cliPdf });
        QCOMPARE(both.err, QByteArray());
        QCOMPARE(both.exitCode, 0);
        QCOMPARE(both.out, fileBytes(csv));
        QCOMPARE(pdfText(cliPdf), pdfText(printed));
    }

    // A list becomes the order file of its lines; a list with a refused row writes nothing and
    // names every refused row.
    void orderImport()
    {
        QTemporaryDir folder;
        const QString list = folder.filePath(QStringLiteral("quote.csv"));
        const QString target = folder.filePath(QStringLiteral("quote.asao"));
        // The rows differ on purpose: quantity before the number, quantity after it with the
        // number in quotes, and no quantity at all. The first row is a heading and must not become
        // a line.
        writeBytes(list,
            "Quantity,Catalog Number\r\n2,arsa-100w-24vdc-med-hor-1gwk\r\n"
            "\"ARWSK KPOE G3 1B2 2S1 3B4 WH\",12\r\nARINS RJ45 PD WH\r\n");
        const Run run = brindamar({ "order", "--import", list, "-o", target });
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QString error;
        const std::optional<OrderFile> file = OrderFile::read(target, error);
        QVERIFY2(file, qPrintable(error));
        QCOMPARE(file->lines.size(), 3);
        QCOMPARE(file->lines.at(0).quantity, 2);
        // The number is stored in its normal form, with capitals and blanks, and not as it was
        // typed in the list.
        QCOMPARE(file->lines.at(0).catalog, "ARSA 100W 24VDC MED HOR 1GWK");
        QCOMPARE(file->lines.at(1).quantity, 12);
        // An insert becomes a wallplate, so its line carries that word and not the insert's
        // number.
        QCOMPARE(file->lines.at(2).catalog, "Wallplate");
        // The window's Import Lines and Save Order write the same file.
        WindowFixture f;
        auto trigger = [&](const char *name) {
            f.window.findChild<QAction *>(QLatin1String(name))->trigger();
        };
        const QString saved = folder.filePath(QStringLiteral("window.asao"));
        f.prompts->fileAnswers = { list, saved };
        trigger("actionImportOrderLines");
        trigger("actionSaveOrder");
        QCOMPARE(fileBytes(saved), fileBytes(target));
        // It reads back as an order.
        const Run bom = brindamar({ "order", target, "--bom" });
        QCOMPARE(bom.exitCode, 0);
        QVERIFY(bom.out.contains("\tARWSI KPOE B2 WH\t"));

        // The target exists from the first import. Its bytes are kept to show that a refused list
        // leaves an existing order as it was.
        const QByteArray before = fileBytes(target);
        // This list is separated by semicolons. Row 1 is in order, row 2 has the quantity 0 and
        // row 3 a kit without colour. Reporting must go on after the first fault, and one good row
        // is no reason to write a file.
        const Run refused = brindamar({ "order", "--import", "-", "-o", target },
            "2;ARSA 100W 24VDC MED HOR 1GWK\n0;ARINS RJ45 PD\nARWSK KPOE G1 1B2\n");
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.err,
            QByteArray("brindamar: order: \"-\", row 2: The quantity is not a whole number from 1 "
                       "to 9999.\nbrindamar: order: \"-\", row 3: No valid Wall Station Kit "
                       "catalog detected.\n"));
        QCOMPARE(fileBytes(target), before);
    }

    // A number that is not valid writes no file and names the number.
    void invalidNumbers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("bom") << QStringList { "bom", "ARWSK KPOE G1 1B2 BL", "ARWSK KPOE G1 1B2" }
                             << "brindamar: bom: \"ARWSK KPOE G1 1B2\": No valid Wall Station "
                                "Kit catalog detected.";
        // The parts are known, but there are too many for the rails. The exit code is the same as
        // for a number that cannot be read.
        QTest::newRow("bom, rails full")
            << QStringList { "bom", "ARSA 100W 24VDC SML VER 1GWK 2NXP2 3SW12 4SW12 5NXP2" }
            << "brindamar: bom: \"ARSA 100W 24VDC SML VER 1GWK 2NXP2 3SW12 4SW12 5NXP2\": Not "
               "enough rail space for all components.";
        QTest::newRow("bom, factory list")
            << QStringList { "bom", "--factory", "QUIBBLE", "ARINS BLANK NONE" }
            << "brindamar: bom: \"ARINS BLANK NONE\": No valid "
               "insert catalog detected.";
        QTest::newRow("pdf") << QStringList { "pdf", "ARINS NOPE WH", "-o", "out.pdf" }
                             << "brindamar: pdf: \"ARINS NOPE WH\": No valid insert catalog "
                                "detected.";
    }
    void invalidNumbers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir folder;
        // indexOf() gives -1 for the bom rows, which name no output file. For pdf the bare file
        // name after -o is moved into the temporary folder, so that the empty listing below really
        // shows that nothing was written.
        const int out = int(arguments.indexOf("-o"));
        if (out >= 0)
            arguments[out + 1] = folder.filePath(arguments.at(out + 1));
        const Run run = brindamar(arguments);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), message + u'\n');
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A file that is no assembly file writes no PDF.
    void pdfOfABadFile()
    {
        QTemporaryDir folder;
        const QString bad = QStringLiteral(BRINDAMAR_FIXTURES "/half_configuration.asa");
        const Run run = brindamar({ "pdf", "--file", bad, "-o", folder.filePath("a.pdf") });
        QCOMPARE(QString::fromUtf8(run.err),
            "brindamar: pdf: \"" + bad
                + "\": Ardenic Brindamar configuration file could not be read.\n");
        // A file that cannot be read as an assembly gives 2, whereas a catalog number that is not
        // valid gives 1 in the test above.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A device, pipe or socket where the output is to go is never replaced, nor is the input
    // itself: the command is refused before anything is written.
    void specialTargetsAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        // Three commands times four kinds give twelve rows. addRow() builds their names in the
        // manner of printf.
        for (const char *command : { "pdf", "order", "wizard" }) {
            for (const char *kind : { "pipe", "device", "socket", "input" })
                QTest::addRow("%s, %s", command, kind) << command << kind;
        }
        QTest::newRow("pdf, a link to a device") << "pdf"
                                                 << "link to a device";
        QTest::newRow("pdf, a link to its input") << "pdf"
                                                  << "link to the input";
    }
    void specialTargetsAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString input = folder.filePath(command == "pdf" ? "in.asa"
                : command == "order"                           ? "in.asao"
                                                               : "in.asaw");
        if (command == "pdf")
            writeBytes(input, fileBytes(BRINDAMAR_SEEDS "/fuzz_assemblyfile/station.asa"));
        else if (command == "order")
            writeBytes(input, fileBytes(BRINDAMAR_SEEDS "/fuzz_orderfile/kits_and_insert.asao"));
        else
            writeBytes(input, wizardFile(QStringLiteral("Dock")));
        // The wizard's target is its first export; an input standing there is the wizard file.
        QString target = folder.filePath(QStringLiteral("out.pdf"));
        // The wizard command is given a folder and chooses the file names itself. A first run into
        // a scratch folder tells the name of its first export, and the obstacle is then put under
        // that name in the real folder.
        if (command == "wizard") {
            QTemporaryDir scratch;
            const Run names = brindamar({ "wizard", input, "--export", scratch.path() });
            QCOMPARE(names.exitCode, 0);
            target = folder.filePath(
                QFileInfo(QString::fromUtf8(names.out.split('\n').first())).fileName());
        }
        // The wizard file is renamed to the name of the first export. From here on the path in
        // input no longer exists, which is why the command is given wizardInput below.
        if (kind == "input" && command == "wizard") {
            QVERIFY(QFile::rename(input, target));
        } else if (kind == "input") {
            target = input;
        } else if (kind == "link to the input") {
            QVERIFY(QFile::link(input, target));
        } else if (kind == "link to a device") {
            // The device is made inside the temporary folder and the link points to it, so a
            // command that did replace the target could not touch a device of the system.
            const QString device = folder.filePath(QStringLiteral("null"));
            if (!SpecialFiles::makeDevice(device, SpecialFiles::Device::Null))
                QSKIP("device nodes need root, as CI has");
            QVERIFY(QFile::link(device, target));
        } else if (!SpecialFiles::make(target, kind)) {
            QSKIP("device nodes need root, as CI has");
        }
        const QString wizardInput = kind == "input" ? target : input;
        // Pipes, sockets, devices and links that lead nowhere are listed only with QDir::System.
        // Without it the listing before and after would miss just the entries this test is about.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::System);
        // The target is read only where it is the input, an ordinary file. Reading a pipe here
        // would block the test.
        const QByteArray bytesBefore = kind.contains("input") ? fileBytes(target) : QByteArray();

        // The order command is asked for the bill too. Its standard output must still be empty, so
        // the target has to be examined before the bill is printed.
        const QStringList arguments = command == "pdf"
            ? QStringList { "pdf", "--file", input, "-o", target }
            : command == "order" ? QStringList { "order", input, "--pdf", target, "--bom" }
                                 : QStringList { "wizard", wizardInput, "--export", folder.path() };
        const Run run = brindamar(arguments);
        const QString why = kind.contains("input") ? QStringLiteral("is the input file itself")
                                                   : QStringLiteral("is not an ordinary file");
        QCOMPARE(QString::fromUtf8(run.err),
            "brindamar: " + command + ": \"" + target + "\" " + why + '\n');
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System), before);
        // For the input the content must be unchanged. For the rest it is enough that no ordinary
        // file has taken the place of the pipe, device or socket, and the listing above shows that
        // the entry is still there.
        if (kind.contains("input"))
            QCOMPARE(fileBytes(target), bytesBefore);
        else
            QVERIFY(!QFileInfo(target).isFile());
    }

    // A path that names no ordinary file is refused at once, before it is opened: a pipe would
    // hold the command, a device like /dev/zero would fill its memory.
    void inputsThatAreNoFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        for (const char *command : { "pdf", "order", "wizard" }) {
            for (const char *kind : { "pipe", "zero", "folder" })
                QTest::addRow("%s, %s", command, kind) << command << kind;
        }
    }
    void inputsThatAreNoFilesAreRefusedAtOnce()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString suffix = command == "pdf" ? ".asa" : command == "order" ? ".asao" : ".asaw";
        const QString path = folder.filePath("input" + suffix);
        // Nobody writes to this pipe. A command that opened it would wait, run into the time limit
        // of brindamar() and fail the test there.
        if (kind == "pipe") {
            QVERIFY(SpecialFiles::makePipe(path));
        } else if (kind == "folder") {
            QVERIFY(QDir(folder.path()).mkdir("input" + suffix));
        } else {
            // Through a link with the file's suffix, as a file dialog would show it.
            if (!SpecialFiles::makeDevice(folder.filePath("zero"), SpecialFiles::Device::Zero))
                QSKIP("device nodes need root, as CI has");
            QVERIFY(QFile::link(folder.filePath("zero"), path));
        }
        const QStringList arguments = command == "pdf"
            ? QStringList { "pdf", "--file", path, "-o", folder.filePath("out.pdf") }
            : command == "order" ? QStringList { "order", path, "--bom" }
                                 : QStringList { "wizard", path, "--export", folder.path() };
        const Run run = brindamar(arguments);
        // A folder has a wording of its own; pipes and devices share the other. The path in the
        // message is the one given, also where it is a link to the device.
        QCOMPARE(QString::fromUtf8(run.err),
            "brindamar: " + command + ": \"" + path + "\" "
                + (kind == "folder" ? "is a folder, not a file" : "is not an ordinary file")
                + '\n');
        QCOMPARE(run.exitCode, 2);
        // Only the pdf command is given this path, so for the other two the check holds in any
        // case.
        QVERIFY(!QFile::exists(folder.filePath("out.pdf")));
    }

    // "-" is standard input for every command that reads a file, and a file named "-" in the
    // current folder is not read.
    void dashIsStandardInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::newRow("check") << "check" << QString();
        QTest::newRow("pdf --file") << "pdf" << BRINDAMAR_SEEDS "/fuzz_assemblyfile/station.asa";
        QTest::newRow("wizard") << "wizard" << QString();
        QTest::newRow("order") << "order" << BRINDAMAR_SEEDS "/fuzz_orderfile/kits_and_insert.asao";
    }
    void dashIsStandardInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QTemporaryDir folder;
        QByteArray input = fileBytes(file);
        if (command == "check")
            input = "ARINS RJ45 PD\nARWSK KPOE G1 1B2\n";
        else if (command == "wizard")
            input = wizardFile(QStringLiteral("Dock"));
        const QString named = folder.filePath("named");
        writeBytes(named, input);
        // The decoy a command reading a file named "-" would read.
        writeBytes(folder.filePath("-"), "ARINS NOPE\n");
        QDir(folder.path()).mkdir("fromFile");
        QDir(folder.path()).mkdir("fromInput");

        // Builds the arguments of the current command for a given input path. The output place is
        // passed separately, so that the two runs cannot overwrite each other's files.
        auto arguments = [&](const QString &path, const QString &out) {
            if (command == "check")
                return QStringList { "check", path };
            if (command == "pdf")
                return QStringList { "pdf", "--file", path, "-o", out + "/a.pdf" };
            if (command == "wizard")
                return QStringList { "wizard", path, "--export", out };
            return QStringList { "order", path, "--bom" };
        };
        // The child process inherits the current folder, and the bare "-" would be looked up
        // there. The old folder is restored before the comparisons, because a failed one leaves
        // the function at once and later tests would then run in a folder that has been removed.
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const Run fromFile = brindamar(arguments(named, folder.filePath("fromFile")));
        const Run fromInput = brindamar(arguments("-", folder.filePath("fromInput")), input);
        QVERIFY(QDir::setCurrent(current));
        QCOMPARE(fromInput.err, fromFile.err);
        QCOMPARE(fromInput.exitCode, fromFile.exitCode);
        // The wizard names the files it wrote, and these paths differ in the folder. Replacing
        // that one word makes the two outputs comparable.
        QCOMPARE(QString::fromUtf8(fromInput.out).replace("fromInput", "fromFile"),
            QString::fromUtf8(fromFile.out));
        QCOMPARE(QDir(folder.filePath("fromInput")).entryList(QDir::Files),
            QDir(folder.filePath("fromFile")).entryList(QDir::Files));
        if (command == "pdf")
            QCOMPARE(pdfText(folder.filePath("fromInput/a.pdf")),
                pdfText(folder.filePath("fromFile/a.pdf")));
        // The pdf command prints nothing when it succeeds, and its PDFs are compared above. For
        // the other commands there must be output, or the comparison would have had no content.
        QVERIFY(!fromFile.out.isEmpty() || command == "pdf");
    }

    // A file naming parts the catalogs do not hold, or parts that do not fit, is not shown
    // without them: the parts are named, exit 1, nothing written. In an order the line is named.
    void partsLeftOutAreNamed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString unknown = QStringLiteral("Unknown parts left out: ARNOPE DIN GONE.");
        const QString tooMany = QStringLiteral(
            "Not enough rail space for all components. Left out: ARCTL DIN MQ1024.");
        QTest::newRow("pdf, unknown part") << "pdf"
                                           << "unknown" << unknown;
        QTest::newRow("pdf, part that does not fit") << "pdf"
                                                     << "too many" << tooMany;
        QTest::newRow("pdf, both") << "pdf"
                                   << "both" << unknown + ' ' + tooMany;
        QTest::newRow("order, unknown part") << "order"
                                             << "unknown" << unknown;
        QTest::newRow("order, part that does not fit") << "order"
                                                       << "too many" << tooMany;
    }
    void partsLeftOutAreNamed()
    {
        QFETCH(QString, command);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        // The seed must be readable, since the result is used without asking. It gives a complete
        // assembly, of which the lines below replace the enclosure and the first one or two rails.
        AssemblyFile assembly = *AssemblyFile::fromText(
            QString::fromUtf8(fileBytes(BRINDAMAR_SEEDS "/fuzz_assemblyfile/enclosure.asa")));
        assembly.enclosure = QStringLiteral("ARENC SML HOR");
        // A rail has six places and empty strings leave them free. The first part here is replaced
        // unless the fault is "too many"; the second rail is filled unless it is "unknown". With
        // "both" the two changes apply together.
        assembly.rails[0] = { "ARGW DIN K", "", "", "", "", "" };
        if (fault != "too many")
            assembly.rails[0][0] = QStringLiteral("ARNOPE DIN GONE");
        if (fault != "unknown")
            assembly.rails[1] = { "ARCTL DIN MQ1024", "ARCTL DIN MQ1024", "", "", "", "" };
        QTemporaryDir folder;
        QString path = folder.filePath("faulty.asa");
        writeBytes(path, assembly.toText().toUtf8());
        QStringList arguments { "pdf", "--file", path, "-o", folder.filePath("out.pdf") };
        if (command == "order") {
            OrderFile order;
            order.lines.append({ 2, "ARINS RJ45 PD BL", QString(), {}, {} });
            order.lines.append({ 1, assembly.catalogLine, assembly.toText(), {}, {} });
            path = folder.filePath("faulty.asao");
            writeBytes(path, order.toJson());
            arguments = QStringList { "order", path, "--bom", "--pdf", folder.filePath("out.pdf") };
            // An order puts its own sentence before the list of parts, while for a single file the
            // path alone stands in front. The message from the table is the shared end of both.
            message
                = "Line 2 of the order file \"" + path + "\" cannot be restored whole. " + message;
        } else {
            message = '"' + path + "\": " + message;
        }
        const Run run = brindamar(arguments);
        QCOMPARE(QString::fromUtf8(run.err), "brindamar: " + command + ": " + message + '\n');
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(!QFile::exists(folder.filePath("out.pdf")));
    }

    // A word that is no command and no file of the program's is told so, without a window,
    // also where there is no display.
    void noCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("word");
        // Only the first word is judged. The file name after it is not mentioned in the message.
        QTest::newRow("mistyped command") << QStringList { "chek", "nums.txt" } << "chek";
        // Commands are told apart by case, unlike catalog numbers, which are accepted in small
        // letters.
        QTest::newRow("command in capitals") << QStringList { "CHECK" } << "CHECK";
        QTest::newRow("missing file") << QStringList { "gone.asa" } << "gone.asa";
        // The path exists in this row, but it is not of a kind the program opens, and it gets the
        // same answer as a mistyped word.
        QTest::newRow("file of another kind")
            << QStringList { BRINDAMAR_FIXTURES "/packing_record.txt" }
            << BRINDAMAR_FIXTURES "/packing_record.txt";
        QTest::newRow("dash") << QStringList { "-" } << "-";
    }
    void noCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, word);
        const Run run = brindamar(arguments);
        QCOMPARE(QString::fromUtf8(run.err),
            "brindamar: '" + word + "' is not a command; see brindamar --help\n");
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
    }

    // A project too long for the names of the files is shortened in them.
    void wizardExportOfALongProject()
    {
        QTemporaryDir folder;
        const QString wizard = folder.filePath(QStringLiteral("long.asaw"));
        // The letter takes two bytes in UTF-8, so the project comes to 800 bytes, far more than a
        // file name may have. It also shows whether the cut is made between characters.
        writeBytes(wizard, wizardFile(QString(400, u'é')));
        QDir(folder.path()).mkdir(QStringLiteral("out"));
        const Run run
            = brindamar({ "wizard", wizard, "--export", folder.filePath(QStringLiteral("out")) });
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QStringList written = QDir(folder.filePath("out")).entryList(QDir::Files, QDir::Name);
        QVERIFY(written.size() >= 3);
        // Each keeps as much of the project as its catalog number leaves room for.
        static const QRegularExpression name(QStringLiteral("^é+ - (\\d\\d) - ARSA .+\\.asa$"));
        QStringList numbers;
        for (const QString &file : written) {
            // The limit of 255 applies to the encoded bytes and not to the characters. The lower
            // bound makes sure that no more of the project is dropped than necessary.
            QVERIFY(QFile::encodeName(file).size() <= 255);
            QVERIFY(QFile::encodeName(file).size() > 250);
            numbers.append(name.match(file).captured(1));
        }
        numbers.sort();
        // After sorting, the numbers must read 01, 02, 03 and so on without a gap or a repetition.
        // A name that did not match has given an empty string, which sorts to the front and fails
        // here.
        for (qsizetype i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers.at(i), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    }

    // A script learns when the output it asked for was lost: written to a full disk, as a
    // device like /dev/full of the test's own stands for one. (The system's own /dev/full, once
    // replaced by a file, took every write and left nothing to tell.)
    void outputLost()
    {
        QTemporaryDir folder;
        // Writing to this device fails as on a disk without space, so the test need not fill a
        // real one. Making it takes rights that an ordinary user lacks, hence the skip.
        const QString full = folder.filePath(QStringLiteral("full"));
        if (!SpecialFiles::makeDevice(full, SpecialFiles::Device::Full))
            QSKIP("device nodes need root, as CI has");
        // The device takes the place of standard output through the third argument. The number
        // itself is valid, so exit code 2 can only come from the lost output, and the message
        // arrives on standard error, which is still a pipe.
        const Run run = brindamar({ QStringLiteral("check") }, "ARINS RJ45 PD\n", full);
        QCOMPARE(run.err, QByteArray("brindamar: standard output could not be written\n"));
        QCOMPARE(run.exitCode, 2);
    }

    // The file given to check is read, not written, and nothing else appears beside it.
    void checkReadsAFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("numbers.txt"));
        writeBytes(path, "ARINS RJ45 PD WH\r\nARINS RJ45 PD\r\n");
        const Run run = brindamar({ QStringLiteral("check"), path });
        QCOMPARE(run.out, QByteArray("1\tOK\tARINS RJ45 PD WH\n2\tOK\tARINS RJ45 PD BL\n"));
        QCOMPARE(run.exitCode, 0);
        // The listing must be exactly the one file, so a copy or temporary file beside it would be
        // noticed; the bytes compared after it show that it was not rewritten with other line
        // ends.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList { QStringLiteral("numbers.txt") });
        QCOMPARE(fileBytes(path), QByteArray("ARINS RJ45 PD WH\r\nARINS RJ45 PD\r\n"));
    }

    // Help for the program and for each command, and the version, on standard output.
    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("program") << QStringList { "--help" }
                                 << QStringLiteral("Usage: brindamar [options] command");
        QTest::newRow("short") << QStringList { "-h" }
                               << QStringLiteral("Usage: brindamar [options] command");
        QTest::newRow("check") << QStringList { "check", "--help" }
                               << QStringLiteral("Usage: brindamar check [options] [FILE|-]");
        QTest::newRow("bom") << QStringList { "bom", "-h" }
                             << QStringLiteral("Usage: brindamar bom [options] NUMBER...|-");
        QTest::newRow("pdf") << QStringList { "pdf", "--help" }
                             << QStringLiteral("Usage: brindamar pdf [options] [NUMBER]");
        // This option comes from Qt's command line parser and lists Qt's own options as well. The
        // first line is the same kind of usage line as with --help.
        QTest::newRow("wizard") << QStringList { "wizard", "--help-all" }
                                << QStringLiteral("Usage: brindamar wizard [options] FILE.asaw");
        // The version is a macro that expands to a string literal, which the compiler joins to the
        // one before it.
        QTest::newRow("version") << QStringList { "--version" }
                                 << QStringLiteral("brindamar " BRINDAMAR_VERSION);
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, arguments);
        const Run run = brindamar(arguments);
        QCOMPARE(run.err, QByteArray());
        // Only the first line is compared, so the list of options may grow without a change here.
        // Help has to go to standard output and count as success, with nothing on standard error.
        QTEST(QString::fromUtf8(run.out).section(u'\n', 0, 0), "firstLine");
        QCOMPARE(run.exitCode, 0);
    }
};

// Supplies main(), which creates the application object that the windows and the clipboard need
// and then runs the tests of the class. The generated file is included after it because a class
// with Q_OBJECT defined in a source file needs its moc output in the same place.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
