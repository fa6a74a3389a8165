// Times the command line as a script meets it: the real executable checking a million catalog
// numbers against a plain program that reads, splits, joins and writes the same lines (the floor
// of any line-by-line tool), on one thread and on several; printing the bills of materials of
// many numbers at once; and writing one assembly's PDF against checking that one number, which
// is the program's start and its catalogs. Run through ./bench.sh (a Release build).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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

// Runs the program (or the floor) with `arguments`, its output thrown away.
std::function<void()> run(const char *program, const QStringList &arguments)
{
    return [program, arguments] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QString::fromUtf8(program), arguments);
        process.waitForFinished(-1);
    };
}

double medianOf(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(millisecondsOf(work));
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbers.txt"));
    const int count = 1000000;
    QByteArray input;
    for (int i = 0; i < count; ++i)
        input += QByteArray(numbers[i % std::size(numbers)]) + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size() || !file.flush())
        return 1;
    file.close();

    const auto check = [&](int threads) {
        return run(BRINDAMAR_EXECUTABLE,
            { QStringLiteral("check"), QStringLiteral("--threads"), QString::number(threads),
                path });
    };
    const std::pair<double, double> one
        = measure(3, check(1), run(BRINDAMAR_CHECK_FLOOR, { path }));
    const double ratio = one.first / one.second;
    std::printf("%-44s %8.0f ms   %-36s %8.0f ms   ratio %6.2f%s\n",
        "brindamar check, 1 000 000 numbers, 1 thread", one.first,
        "reading, splitting, joining, writing", one.second, ratio, ratio > 4 ? "   over 4" : "");
    // Half the ideal speed-up at least, on as many threads as a smaller machine has.
    for (int threads : { 2, 4, 8 }) {
        if (threads > QThread::idealThreadCount())
            break;
        const double ms = medianOf(3, check(threads));
        const double speedUp = one.first / ms;
        const QByteArray what
            = "brindamar check, 1 000 000 numbers, " + QByteArray::number(threads) + " threads";
        std::printf("%-44s %8.0f ms   speed-up %5.2f of %d%s\n", what.constData(), ms, speedUp,
            threads, speedUp < threads / 2.0 ? "   under half" : "");
    }
    const int cores = QThread::idealThreadCount();
    const double all = medianOf(3, run(BRINDAMAR_EXECUTABLE, { QStringLiteral("check"), path }));
    const QByteArray allWhat
        = "brindamar check, 1 000 000 numbers, " + QByteArray::number(cores) + " cores";
    std::printf("%-44s %8.0f ms   speed-up %5.2f of %d%s\n", allWhat.constData(), all,
        one.first / all, cores, all > 2000 ? "   over 2 s" : "");

    // A long list merged, its numbers decoded on every core, against checking the same numbers
    // on one thread.
    QStringList bomNumbers;
    for (int i = 0; bomNumbers.size() < 3000; ++i) {
        if (i % std::size(numbers) != 4 && i % std::size(numbers) != 11) // the bad ones
            bomNumbers.append(QString::fromLatin1(numbers[i % std::size(numbers)]));
    }
    const QString bomPath = dir.filePath(QStringLiteral("bom.txt"));
    QFile bomFile(bomPath);
    if (!bomFile.open(QIODevice::WriteOnly) || bomFile.write(bomNumbers.join(u'\n').toUtf8()) <= 0)
        return 1;
    bomFile.close();
    report("brindamar bom --merge, 3 000 numbers",
        measure(9,
            run(BRINDAMAR_EXECUTABLE,
                QStringList { QStringLiteral("bom"), QStringLiteral("--merge") } + bomNumbers),
            run(BRINDAMAR_EXECUTABLE,
                { QStringLiteral("check"), QStringLiteral("--threads"), QStringLiteral("1"),
                    bomPath })),
        "check of the same, 1 thread");

    const QString number = QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2");
    const QString oneNumber = dir.filePath(QStringLiteral("one.txt"));
    QFile oneFile(oneNumber);
    if (!oneFile.open(QIODevice::WriteOnly) || oneFile.write(number.toUtf8()) <= 0)
        return 1;
    oneFile.close();
    report("brindamar pdf, a medium assembly",
        measure(9,
            run(BRINDAMAR_EXECUTABLE,
                { QStringLiteral("pdf"), number, QStringLiteral("-o"),
                    dir.filePath(QStringLiteral("bench.pdf")) }),
            run(BRINDAMAR_EXECUTABLE, { QStringLiteral("check"), oneNumber })),
        "brindamar check of the same number");
    return 0;
}
