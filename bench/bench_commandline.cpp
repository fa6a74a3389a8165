// Times the command line as a script meets it: the real executable checking 100 000 catalog
// numbers against reading and splitting the same file, the floor of any line-by-line tool;
// and writing one assembly's PDF against checking that one number, which is the program's
// start and its catalogs. Run through ./bench.sh (a Release build).
#include "catalog/catalogs.h"
#include "decode/catalogcheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Median of `runs` timings of the work and of its floor, taken in turns so that both see the
// same load of a shared machine.
std::pair<double, double> measure(
    int runs, const std::function<void()> &work, const std::function<void()> &floor)
{
    std::vector<double> workTimes, floorTimes;
    for (int i = 0; i < runs; ++i) {
        workTimes.push_back(millisecondsOf(work));
        floorTimes.push_back(millisecondsOf(floor));
    }
    std::sort(workTimes.begin(), workTimes.end());
    std::sort(floorTimes.begin(), floorTimes.end());
    return { workTimes[runs / 2], floorTimes[runs / 2] };
}

void report(const char *what, std::pair<double, double> timing, const char *floorName)
{
    std::printf("%-44s %8.2f ms   %-36s %8.2f ms   ratio %6.1f\n", what, timing.first, floorName,
        timing.second, timing.first / timing.second);
}

// An order desk's mix: assemblies of every size, kits, inserts, and numbers that are wrong.
const char *const numbers[] = {
    "ARSA 50W 24VDC SML HOR 1SW12 2DCDC5",
    "ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2",
    "arsa-100w-48vdc-med-ver-1mq1024-2nxp8-3hub8",
    "ARSA 100W 24VDC SML VER 1GWK 2NXP2 3SW12 4SW12 5NXP2",
    "ARSA 50W 24VDC SML HOR 1SW12 2NOPE",
    "ARWSK KPOE G3 1B2 2S1 3B4 WH",
    "ARWSK H485 G6 1B1 2B2 3B3 4B4 5S1 6B1 BL",
    "ARWSK KPOE G3 1B2 2S1 WH",
    "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS",
    "ARINS RJ45 PD WH",
    "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL",
    "no number at all",
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbers.txt"));
    QByteArray input;
    for (int i = 0; i < 100000; ++i)
        input += QByteArray(numbers[i % std::size(numbers)]) + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size() || !file.flush())
        return 1;
    file.close();

    const auto readAndSplit = [&] {
        QFile in(path);
        if (in.open(QIODevice::ReadOnly))
            (void)QString::fromUtf8(in.readAll()).split(u'\n');
    };
    const auto checkCommand = [&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral(BRINDAMAR_EXECUTABLE), { QStringLiteral("check"), path });
        process.waitForFinished(-1);
    };
    report("brindamar check, 100 000 numbers", measure(5, checkCommand, readAndSplit),
        "reading and splitting the same file");

    const QString number = QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2");
    const QString one = dir.filePath(QStringLiteral("one.txt"));
    QFile oneFile(one);
    if (!oneFile.open(QIODevice::WriteOnly) || oneFile.write(number.toUtf8()) <= 0)
        return 1;
    oneFile.close();
    const auto run = [](const QStringList &arguments) {
        return [arguments] {
            QProcess process;
            process.setStandardOutputFile(QProcess::nullDevice());
            process.start(QStringLiteral(BRINDAMAR_EXECUTABLE), arguments);
            process.waitForFinished(-1);
        };
    };
    report("brindamar pdf, a medium assembly",
        measure(9,
            run({ QStringLiteral("pdf"), number, QStringLiteral("-o"),
                dir.filePath(QStringLiteral("bench.pdf")) }),
            run({ QStringLiteral("check"), one })),
        "brindamar check of the same number");

    const std::optional<Catalogs> catalogs = Catalogs::compiledIn();
    if (!catalogs)
        return 1;
    const QString text = QString::fromUtf8(input);
    const auto checkInProcess = [&] {
        CatalogCheckInput::checkLines(
            text, configurationTables(*catalogs), [](const QByteArray &) {});
    };
    report("the checker alone, 100 000 numbers", measure(5, checkInProcess, readAndSplit),
        "reading and splitting the same file");
    return 0;
}
