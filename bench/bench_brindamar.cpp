// Times what a user waits for, each against its floor measured in the same run, and prints
// the figures with their ratios. Run through ./bench.sh (a Release build, offscreen).
#include "app/mainwindow.h"
#include "app/mainwindow_form.h"
#include "app/settings.h"
#include "enclosure/assemblydocument.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

struct Timing
{
    double work = 0;
    double floor = 0;
};

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Median wall times of `runs` calls of the work and of its floor, in milliseconds. The two take
// turns, so that both see the same load of a shared machine.
Timing measure(
    int runs, const std::function<void()> &work, const std::function<void()> &floor = [] {})
{
    std::vector<double> workTimes, floorTimes;
    for (int i = 0; i < runs; ++i) {
        workTimes.push_back(millisecondsOf(work));
        floorTimes.push_back(millisecondsOf(floor));
    }
    return { median(workTimes), median(floorTimes) };
}

// What a user waits for should take under 50 ms here; longer figures are marked.
const char *overGoal(double ms)
{
    return ms < 50 ? "" : "   over 50 ms";
}

void report(const char *what, Timing timing, const char *floorName)
{
    std::printf("%-44s %8.2f ms   %-36s %8.2f ms   ratio %5.2f%s\n", what, timing.work, floorName,
        timing.floor, timing.work / timing.floor, overGoal(timing.work));
}

void reportPlain(const char *what, double ms)
{
    std::printf("%-44s %8.2f ms%s\n", what, ms, overGoal(ms));
}

// The floor of every rebuild: encoding the composed picture as the program writes it and
// decoding it again, which the document view must do anyway.
std::function<void()> pictureFloor(const QString &pictureFile)
{
    return [picture = QImage(pictureFile)] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        AssemblyDocument::savePicture(picture, &buffer);
        QImage back;
        back.loadFromData(png, "PNG");
    };
}

void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Chooses entry `preferred` when the position offers it, else the next entry it offers.
void chooseOffered(QComboBox *combo, int preferred)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    for (int i = 0; i < combo->count() - 1; ++i) {
        const int row = 1 + (preferred - 1 + i) % (combo->count() - 1);
        if (model->item(row)->isEnabled()) {
            choose(combo, row);
            return;
        }
    }
}

int rowOf(const QStringList &column, const char *partNumber)
{
    return int(column.indexOf(QString::fromLatin1(partNumber)));
}

// A user who answers only the save dialog, with `saveAnswer`.
class BenchPrompts : public SilentPrompts
{
public:
    QString saveAnswer;

    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return saveAnswer;
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The files the benchmark saves stay out of the user's recent files.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const int runs = 15;

    // Start-up against a bare main window holding the same widget tree.
    const Timing startup = measure(
        5,
        [] {
            MainWindow window(std::make_unique<BenchPrompts>());
            window.show();
            QCoreApplication::processEvents();
        },
        [] {
            QMainWindow window;
            Ui::MainWindow form;
            form.setupUi(&window);
            window.show();
            QCoreApplication::processEvents();
        });
    report("start-up (all catalogs read)", startup, "bare window, same widget tree");

    auto *prompts = new BenchPrompts;
    MainWindow window { std::unique_ptr<Prompts>(prompts) };
    window.show();
    QCoreApplication::processEvents();

    // A fully loaded large enclosure: every position the cascades offer is filled, the door
    // with a faceplate, its master and local inserts above and a touchscreen below.
    auto combo = [&](const char *name) {
        return window.findChild<QComboBox *>(QString::fromLatin1(name));
    };
    choose(combo("comboBoxEnclosure"), rowOf(window.dinEnclosures.partNumber, "ARENC LRG VER"));
    chooseOffered(window.psuCombo(1), 3);
    for (int k = 2; k <= 8 && !window.psuCombo(k)->isHidden(); ++k)
        chooseOffered(window.psuCombo(k), 2);
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6 && !window.railCombo(r, p)->isHidden(); ++p)
            chooseOffered(window.railCombo(r, p), 1 + (r * 6 + p) % window.dinComponents.count);
    }
    choose(window.doorCombo(true, 1), int(window.doorComponents.type.indexOf(u"Faceplate")));
    for (int p = 2; p <= 4 && !window.doorCombo(true, p)->isHidden(); ++p)
        chooseOffered(window.doorCombo(true, p), 1);
    choose(window.doorCombo(false, 1), int(window.doorComponents.type.indexOf(u"Touchscreen")));
    const auto rebuild = [&] { window.buildAssemblyPartNumber_Enclosure(); };
    const char *const pictureFloorName = "PNG encode + decode of picture";
    report("enclosure rebuild, large, fully loaded",
        measure(runs, rebuild, pictureFloor(window.pictureFile.fileName())), pictureFloorName);

    QLineEdit *catalogField = window.findChild<QLineEdit *>(QStringLiteral("lineEditCatalog"));
    catalogField->setText(QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"));
    window.on_buttonAssemblyFromCatalog_clicked();
    report("enclosure rebuild, medium",
        measure(runs, rebuild, pictureFloor(window.pictureFile.fileName())), pictureFloorName);
    report("decoding a pasted assembly number",
        measure(
            runs, [&] { window.on_buttonAssemblyFromCatalog_clicked(); }, rebuild),
        "one enclosure rebuild");

    prompts->saveAnswer = dir.filePath(QStringLiteral("bench.pdf"));
    report("printing the document to PDF",
        measure(
            runs, [&] { window.on_buttonPrint_clicked(); }, rebuild),
        "one enclosure rebuild");
    prompts->saveAnswer.clear();

    const QString asa = dir.filePath(QStringLiteral("bench.asa"));
    reportPlain(
        "saving an assembly file", measure(runs, [&] { window.write_Config_File(asa); }).work);
    report("opening an assembly file",
        measure(
            runs, [&] { window.read_Config_File(asa); }, rebuild),
        "one enclosure rebuild");

    // The wizard rebuilds its whole system and shows the first assembly.
    window.WizardInputsLocked = true;
    for (QSpinBox *spin : window.ui->tab_wizard->findChildren<QSpinBox *>())
        spin->setValue(24);
    window.WizardInputsLocked = false;
    window.on_buttonBuildAssemblies_clicked();
    const QByteArray wizardWhat = "wizard rebuild, "
        + QByteArray::number(window.ui->listWidget_wizard_assemblies->count()) + " assemblies";
    report(wizardWhat.constData(),
        measure(
            runs, [&] { window.on_buttonBuildAssemblies_clicked(); }, rebuild),
        "one enclosure rebuild");

    window.findChild<QRadioButton *>(QStringLiteral("radioButtonStation"))->click();
    choose(combo("comboBoxStationFaceplate"), 5);
    report("wall station rebuild, six gangs",
        measure(
            runs, [&] { window.build_BOM_Station(); }, pictureFloor(window.pictureFile.fileName())),
        pictureFloorName);
    window.findChild<QRadioButton *>(QStringLiteral("radioButtonWallplate"))->click();
    choose(combo("comboBoxStationFaceplate"), 5);
    for (int p = 1; p <= 6; ++p)
        choose(window.stationInsertCombo(p), 20 + 30 * p);
    report("wallplate rebuild, six gangs",
        measure(
            runs, [&] { window.build_BOM_Wallplate(); },
            pictureFloor(window.pictureFile.fileName())),
        pictureFloorName);

    // The factory mode's insert bill of materials, so that the session has seen every mode.
    catalogField->setText(QString::fromUtf8(Settings::factoryAccessCode));
    window.on_buttonAssemblyFromCatalog_clicked();
    catalogField->setText(window.insertMasterList.catalog.at(1));
    window.on_buttonAssemblyFromCatalog_clicked();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%-44s %8.1f MB\n", "peak resident size, every mode visited", usage.ru_maxrss / 1024.0);
    return 0;
}
