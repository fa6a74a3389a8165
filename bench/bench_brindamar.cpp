// Times what a user waits for, each against its floor measured in the same run, and prints
// the figures with their ratios. Run through ./bench.sh (a Release build, offscreen).
#include "app/mainwindow.h"
#include "app/mainwindow_form.h"
#include "configuration/settings.h"
#include "decode/catalogcheck.h"
#include "decode/configurationdecoder.h"
#include "enclosure/documentprinter.h"
#include "files/savefile.h"
#include "order/order.h"
#include "order/orderlines.h"
#include "station/modularinsert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>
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

// A click should be painted within one frame (`frameMs`) and within `ratioGoal` times its floor.
void reportClick(
    const char *what, Timing timing, const char *floorName, double frameMs, double ratioGoal)
{
    const double ratio = timing.work / timing.floor;
    std::printf("%-44s %8.2f ms   %-36s %8.2f ms   ratio %5.2f%s%s\n", what, timing.work, floorName,
        timing.floor, ratio, timing.work > frameMs ? "   over the frame" : "",
        ratio > ratioGoal ? "   over the ratio" : "");
}

void reportPlain(const char *what, double ms)
{
    std::printf("%-44s %8.2f ms%s\n", what, ms, overGoal(ms));
}

template <typename T = QWidget> T *widget(const MainWindow &window, const QString &name)
{
    return window.findChild<T *>(name);
}

void press(const MainWindow &window, const char *button)
{
    widget<QAbstractButton>(window, QString::fromLatin1(button))->click();
}

// Save saves the assembly file on the enclosure's tabs and the wizard file on the wizard's.
void showTab(const MainWindow &window, int index)
{
    widget<QTabWidget>(window, QStringLiteral("tabWidget"))->setCurrentIndex(index);
}

// Rebuilds the page shown, as leaving the location field does.
void rebuildPage(const MainWindow &window)
{
    emit widget<QLineEdit>(window, QStringLiteral("lineEditLocation"))->editingFinished();
}

// Rebuilds the wizard's list, as a change of one of its inputs does.
void rebuildWizard(const MainWindow &window)
{
    auto *spin = widget<QSpinBox>(window, QStringLiteral("spinBox_wizard_poeports"));
    emit spin->valueChanged(spin->value());
}

// What the window shows, rendered from its configuration, with the picture file the view shows.
Rendering shown(const MainWindow &window, QString *pictureName)
{
    static const QRegularExpression image(
        QStringLiteral("<img src=\"([^\"]*assembly_[^\"/]*\\.png)\""));
    *pictureName
        = image.match(widget<QTextBrowser>(window, QStringLiteral("textBrowser"))->toHtml())
              .captured(1);
    return render(window.configurationTables(), window.configuration(), *pictureName);
}

// The floor of a click: the same picture painted once, the same document laid out with the
// picture in memory in a view of the same size, and one paint of that view.
std::function<void()> clickFloor(MainWindow &window, QTextBrowser &bare)
{
    auto *view = widget<QTextBrowser>(window, QStringLiteral("textBrowser"));
    bare.resize(view->size());
    // Laid out once, at the width the window's view ends at: its scroll bar is on or off as the
    // window's is.
    bare.setVerticalScrollBarPolicy(
        view->verticalScrollBar()->isVisible() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    bare.show();
    // Shown on screen, so that its repaint paints, as the window's does.
    QCoreApplication::processEvents();
    QString name;
    const Rendering rendering = shown(window, &name);
    // The logo too is in memory, decoded once, as the window has it.
    const QString logoName = QStringLiteral(":/ArdenicLogo.png");
    return [&bare, picture = rendering.picture, html = rendering.document, name, logoName,
               logo = QPixmap(logoName)] {
        QImage canvas(picture.size(), picture.format());
        QPainter(&canvas).drawImage(0, 0, picture);
        bare.setHtml(QString());
        bare.document()->addResource(
            QTextDocument::ImageResource, QUrl(name), QPixmap::fromImage(canvas));
        bare.document()->addResource(QTextDocument::ImageResource, QUrl(logoName), logo);
        bare.setHtml(html);
        bare.viewport()->repaint();
    };
}

// Qt's own print of the same document, picture in memory, into memory.
std::function<void()> printFloor(MainWindow &window)
{
    QString name;
    const Rendering rendering = shown(window, &name);
    return [picture = rendering.picture, html = rendering.document, name] {
        QTextDocument document;
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        document.setHtml(html);
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        document.setPageSize(QSizeF(612, 792));
        document.print(&writer);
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
    QString folderAnswer;
    QString openAnswer;

protected:
    QString chooseOpenFileName(
        QWidget *, const QString &, const QString &, const QString &) override
    {
        return openAnswer;
    }
    QString chooseSaveFileName(
        QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return saveAnswer;
    }
    QString chooseDirectory(QWidget *, const QString &, const QString &) override
    {
        return folderAnswer;
    }
};

// A fully loaded large enclosure: every position the cascades offer is filled, the door with
// a faceplate, its master and local inserts above and a touchscreen below.
void fillLargeEnclosure(MainWindow &window)
{
    auto combo = [&](const char *name) {
        return window.findChild<QComboBox *>(QString::fromLatin1(name));
    };
    auto numbered = [&](const char *name, int n) {
        return window.findChild<QComboBox *>(QString::fromLatin1(name) + QString::number(n));
    };
    const EnclosureTables tables = window.configurationTables().enclosure;
    choose(combo("comboBoxEnclosure"), rowOf(tables.enclosures.partNumber, "ARENC LRG VER"));
    chooseOffered(numbered("comboBoxPSU_", 1), 3);
    for (int k = 2; k <= 8 && !numbered("comboBoxPSU_", k)->isHidden(); ++k)
        chooseOffered(numbered("comboBoxPSU_", k), 2);
    for (int r = 1; r <= 3; ++r) {
        const QByteArray rail = "comboBoxRail" + QByteArray::number(r) + '_';
        for (int p = 1; p <= 6 && !numbered(rail.constData(), p)->isHidden(); ++p)
            chooseOffered(numbered(rail.constData(), p), 1 + (r * 6 + p) % tables.components.count);
    }
    choose(numbered("comboBoxDoorTop_", 1), int(tables.doors.type.indexOf(u"Faceplate")));
    for (int p = 2; p <= 4 && !numbered("comboBoxDoorTop_", p)->isHidden(); ++p)
        chooseOffered(numbered("comboBoxDoorTop_", p), 1);
    choose(numbered("comboBoxDoorBottom_", 1), int(tables.doors.type.indexOf(u"Touchscreen")));
}

// ---- orders ----

QTableView *orderView(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("FormOrder") && top->isVisible())
            return top->findChild<QTableView *>(QLatin1String(name));
    }
    return nullptr;
}

// Pasting a quote of 1000 rows into an empty order, its consolidated bill of materials rebuilt,
// should take under 200 ms; its floor is decoding the same numbers, the least an import does.
// The order on show is kept and put back afterwards.
template <typename Action>
void benchImport(MainWindow &window, BenchPrompts &prompts, const QTemporaryDir &dir, Action action)
{
    const QStringList numbers { "ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2",
        "ARSA 50W 24VDC SML HOR 1SW12 2DCDC5", "ARSA 100W 24VDC SML VER 1GWK 2NXP2",
        "ARSA 100W 48VDC MED VER 1MQ1024 2PWM6 3RJQ4", "ARWSK KPOE G3 1B2 2S1 3B4 WH",
        "ARWSK H485 G1 1B1 BL", "ARWSK KPOE G6 1B1 2B2 3B3 4B4 5S1 6B1 WH", "ARINS RJ45 PD WH",
        "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS", "ARINS RJ45 2RJ45 PD 2PD BL" };
    QString list = QStringLiteral("Quantity,Catalog Number\n");
    for (int n = 0; n < 1000; ++n)
        list += QStringLiteral("%1,%2\n").arg(1 + n % 7).arg(numbers.at(n % numbers.size()));
    const QString kept = dir.filePath(QStringLiteral("bench-kept.asao"));
    const QString empty = dir.filePath(QStringLiteral("bench-empty.asao"));
    QFile emptyFile(empty);
    emptyFile.open(QIODevice::WriteOnly);
    emptyFile.write(
        R"({"format": "Ardenic Brindamar Order", "version": 1, "project": "", "lines": []})");
    emptyFile.close();
    prompts.saveAnswer = kept;
    action("actionSaveOrder")->trigger();
    prompts.openAnswer = empty;
    const ConfigurationTables tables = window.configurationTables();
    std::vector<double> workTimes, floorTimes;
    for (int i = 0; i < 5; ++i) {
        action("actionOpenOrder")->trigger();
        QGuiApplication::clipboard()->setText(list);
        workTimes.push_back(millisecondsOf([&] { action("actionPasteOrderLines")->trigger(); }));
        floorTimes.push_back(millisecondsOf([&] {
            for (int n = 0; n < 1000; ++n)
                checkCatalogText(numbers.at(n % numbers.size()), tables);
        }));
    }
    const double work = median(workTimes);
    const double floor = median(floorTimes);
    std::printf("%-44s %8.2f ms   %-36s %8.2f ms   ratio %5.2f%s\n",
        "importing 1000 rows, the order's BOM rebuilt", work, "decoding the 1000 numbers", floor,
        work / floor, work < 200 ? "" : "   over 200 ms");
    prompts.openAnswer = kept;
    action("actionOpenOrder")->trigger();
    prompts.saveAnswer.clear();
    prompts.openAnswer.clear();
}

// Every change of an order of 500 lines must show within one frame (16 ms); its floor is
// counting the same parts in a plain hash. Printing 50 lines goes against opening and printing
// each line's assembly file by hand.
void benchOrders(MainWindow &window, BenchPrompts &prompts, const QTemporaryDir &dir, int runs)
{
    QLineEdit *catalogField = window.findChild<QLineEdit *>(QStringLiteral("lineEditCatalog"));
    auto action
        = [&window](const char *name) { return window.findChild<QAction *>(QLatin1String(name)); };
    window.findChild<QRadioButton *>(QStringLiteral("radioButtonEnclosure"))->click();
    catalogField->setText(QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"));
    press(window, "buttonAssemblyFromCatalog");
    for (int n = 0; n < 500; ++n)
        action("actionAddToOrder")->trigger();

    // The same lines as plain data, from the consolidated bill of materials on show.
    QAbstractItemModel *bom = orderView("tableViewOrderBom")->model();
    QList<Order::Part> lineParts;
    QStringList parts;
    for (int r = 0; r < bom->rowCount(); ++r) {
        const QString number = bom->index(r, 0).data().toString();
        const int count = bom->index(r, 1).data().toInt() / 500;
        lineParts.append({ number, bom->index(r, 2).data().toString(), count });
        for (int k = 0; k < 500 * count; ++k)
            parts.append(number);
    }
    QList<Order::Line> lines(500, Order::Line { 3, {}, {}, {}, lineParts, {} });
    const auto countParts = [&parts] {
        QHash<QString, qint64> counts;
        for (const QString &part : parts)
            counts[part] += 3;
    };
    const char *const countName = "counting their parts in a hash";
    report("order of 500 lines: adding a line",
        measure(
            runs,
            [&] {
                action("actionAddToOrder")->trigger();
                action("actionRemoveOrderLine")->trigger();
            },
            countParts),
        countName);
    // Flagging is part of every add: a line whose supplies are over capacity is checked and
    // marked as it goes in.
    catalogField->setText(QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5"));
    press(window, "buttonAssemblyFromCatalog");
    report("order of 500 lines: adding a flagged line",
        measure(
            runs,
            [&] {
                action("actionAddToOrder")->trigger();
                action("actionRemoveOrderLine")->trigger();
            },
            countParts),
        countName);
    QAbstractItemModel *model = orderView("tableViewOrderLines")->model();
    int quantity = 1;
    report("order of 500 lines: changing a quantity",
        measure(
            runs, [&] { model->setData(model->index(250, 0), 1 + quantity++ % 9999); }, countParts),
        countName);
    report("order of 500 lines: consolidating the BOM",
        measure(
            runs, [&] { Order::consolidate(lines); }, countParts),
        countName);

    benchImport(window, prompts, dir, action);

    for (int n = 0; n < 450; ++n)
        action("actionRemoveOrderLine")->trigger();
    const QString asa = dir.filePath(QStringLiteral("bench-order.asa"));
    showTab(window, 1);
    prompts.saveAnswer = asa;
    press(window, "buttonSave");
    prompts.saveAnswer = dir.filePath(QStringLiteral("bench-order.pdf"));
    prompts.openAnswer = asa;
    report("printing an order of 50 lines",
        measure(
            3, [&] { action("actionPrintOrder")->trigger(); },
            [&] {
                for (int n = 0; n < 50; ++n) {
                    press(window, "buttonOpen");
                    press(window, "buttonPrint");
                }
            }),
        "opening and printing 50 assembly files");
    prompts.saveAnswer.clear();
}

// ---- an order printed at scale, each size in a fresh process ----

const char orderPrintArgument[] = "--order-print";
const char singlePdfsArgument[] = "--single-pdfs";

// An order of `count` lines as a desk gets one from a project: a few kinds of enclosure
// assembly, wall station kit, wallplate and factory insert, each kind on many lines.
QList<Order::Line> benchOrderLines(const Catalogs &catalogs, int count)
{
    static const char *const numbers[] = { "ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2",
        "ARSA 100W 24VDC SML HOR 1GWK 2SW8 3DCDC5", "ARSA 100W 24VDC MED VER 1GWK 2NXP2 3SW12",
        "ARWSK H485 G4 1B1 2B2 3S1 4B4 WH", "ARWSK HPOE G2 1S1 2B3 BL", "ARINS RJ45 PD WH" };
    const ConfigurationTables tables = configurationTables(catalogs);
    const ModularInsert::FactoryTables inserts = ModularInsert::factoryTables(catalogs);
    QList<Order::Line> kinds;
    for (const char *number : numbers) {
        const QString text = QString::fromLatin1(number);
        const auto decoded = text.startsWith(QLatin1String("ARINS"))
            ? decodeInsertWallplate(Configuration(), tables, text)
            : decodeConfiguration(Configuration(), tables, text);
        kinds.append(Order::configurationLine(tables, std::get<Decoded>(decoded).configuration));
        if (const std::optional<Order::Line> insert = Order::insertLine(inserts, text))
            kinds.append(*insert);
    }
    QList<Order::Line> lines;
    for (int n = 0; n < count; ++n)
        lines.append(kinds.at(n % kinds.size()));
    return lines;
}

// The child's side of an order's figures: the order of argv[2] lines printed to a PDF file, or
// each of its lines printed to a PDF file of its own (the baseline); the time in milliseconds
// and the peak resident size in MB (10^6 bytes) on standard output.
int runOrderChild(int argc, char **argv, bool whole)
{
    QApplication app(argc, argv);
    const std::optional<Catalogs> catalogs = Catalogs::compiledIn();
    const QList<Order::Line> lines = benchOrderLines(*catalogs, QByteArray(argv[2]).toInt());
    const ConfigurationTables tables = configurationTables(*catalogs);
    const ModularInsert::FactoryTables inserts = ModularInsert::factoryTables(*catalogs);
    const QPageLayout page(QPageSize(QPageSize::Letter), QPageLayout::Portrait, {});
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    if (whole) {
        writeFileAtomically(dir.filePath(QStringLiteral("order.pdf")), [&](QIODevice &device) {
            return Order::writeOrderPdf(&device, tables, inserts, QStringLiteral("Bench"), lines,
                QLocale(), QDate::currentDate(), page);
        });
    } else {
        const QString pictureName = QStringLiteral("assembly.png");
        for (qsizetype n = 0; n < lines.size(); ++n) {
            const Order::Printout printout
                = Order::printout(tables, inserts, lines.at(n), pictureName);
            writeFileAtomically(dir.filePath(QStringLiteral("line-%1.pdf").arg(n)),
                DocumentPrinter::pdf({ printout.html, pictureName, printout.picture, QLocale(),
                                         QDate::currentDate(), lines.at(n).catalog },
                    page));
        }
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f %.1f\n", ms, usage.ru_maxrss * 1024 / 1e6);
    return 0;
}

// An order's printout at 50, 200 and 1000 lines beside as many single-assembly PDFs, each in a
// fresh process: the time per line should stay level (its growth exponent, the slope of
// log time over log lines from 50 to 1000, at most 1.05), 1000 lines within 5 s and 100 MB.
void reportOrderGrowth(const QString &program)
{
    auto child = [&program](const char *argument, int lines) {
        QProcess process;
        process.start(program, { QString::fromLatin1(argument), QString::number(lines) });
        process.waitForFinished(600000);
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        return std::pair(figures.value(0).toDouble(), figures.value(1).toDouble());
    };
    std::printf("\nprinting an order           lines       time   per line    peak   "
                "as many single PDFs   per line    peak\n");
    std::pair<double, double> first, last;
    for (int lines : { 50, 200, 1000 }) {
        const auto order = child(orderPrintArgument, lines);
        const auto singles = child(singlePdfsArgument, lines);
        std::printf("  %-24s %6d %8.0f ms %7.2f ms %5.0f MB %14.0f ms %7.2f ms %5.0f MB%s%s\n", "",
            lines, order.first, order.first / lines, order.second, singles.first,
            singles.first / lines, singles.second,
            lines == 1000 && order.first > 5000 ? "   over 5 s" : "",
            lines == 1000 && order.second > 100 ? "   over 100 MB" : "");
        (lines == 50 ? first : last) = order;
    }
    const double exponent = std::log(last.first / first.first) / std::log(1000.0 / 50.0);
    std::printf("  growth exponent of the order's time, 50 to 1000 lines: %.2f%s\n", exponent,
        exponent > 1.05 ? "   over 1.05" : "");
}

// ---- start-up and a whole session, each in a fresh process ----

const char startupWindowArgument[] = "--startup-window";
const char startupBareArgument[] = "--startup-bare";

// Says "painted" on standard output once the watched window's first paint is done: the paint
// of the whole widget tree runs in one go, so a call queued from its first paint event runs
// after it.
class FirstPaintWatcher : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::puts("painted");
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool painted = false;
};

// The child's side of the start-up figure: opens the program's window, or a bare one with the
// same widget tree, and reports its first paint.
int runStartupChild(int argc, char **argv, bool programWindow)
{
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    Ui::MainWindow form;
    if (programWindow) {
        window = std::make_unique<MainWindow>(std::make_unique<BenchPrompts>());
    } else {
        window = std::make_unique<QMainWindow>();
        form.setupUi(window.get());
    }
    FirstPaintWatcher watcher;
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}

// Every count of the wizard at `count`, as a wizard file would give it.
SbRequirements everyCountAt(int count)
{
    SbRequirements r;
    for (int SbRequirements::*value :
        { &SbRequirements::kestraneCC, &SbRequirements::hxbCC, &SbRequirements::poePorts,
            &SbRequirements::xdmxInputs, &SbRequirements::xdmxOutputs, &SbRequirements::udpDmxPorts,
            &SbRequirements::dmxUniverses, &SbRequirements::dmxPortsPerUniverse,
            &SbRequirements::analogInputs, &SbRequirements::analogOutputs,
            &SbRequirements::ccOutputs, &SbRequirements::pwmOutputs })
        r.*value = count;
    r.rdm = true;
    return r;
}

// Opens a wizard file of the given requirements in the window, which rebuilds its list once.
void openWizard(MainWindow &window, BenchPrompts &prompts, const QString &path,
    const SbRequirements &requirements)
{
    ArdenicSystemBuilder::saveConfiguration(path, QStringLiteral("Bench"), requirements);
    prompts.openAnswer = path;
    press(window, "buttonOpen");
}

const char sessionArgument[] = "--session";

// The child's side of the memory figure: a session through every mode and action, then its
// peak resident size on standard output.
int runSessionChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    auto *prompts = new BenchPrompts;
    MainWindow window { std::unique_ptr<Prompts>(prompts) };
    window.show();
    QCoreApplication::processEvents();
    auto settle = [] { QCoreApplication::processEvents(); };
    auto submit = [&](const QString &text) {
        window.findChild<QLineEdit *>(QStringLiteral("lineEditCatalog"))->setText(text);
        press(window, "buttonAssemblyFromCatalog");
        settle();
    };
    auto combo = [&](const QString &name) { return window.findChild<QComboBox *>(name); };

    fillLargeEnclosure(window);
    settle();
    submit(QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"));
    prompts->saveAnswer = dir.filePath(QStringLiteral("session.pdf"));
    press(window, "buttonPrint");
    const QString asa = dir.filePath(QStringLiteral("session.asa"));
    showTab(window, 1);
    prompts->saveAnswer = asa;
    press(window, "buttonSave");
    prompts->openAnswer = asa;
    press(window, "buttonOpen");
    settle();

    showTab(window, 0);
    openWizard(window, *prompts, dir.filePath(QStringLiteral("session.asaw")), everyCountAt(24));
    prompts->folderAnswer = dir.path();
    prompts->saveAnswer = dir.filePath(QStringLiteral("exported.asaw"));
    press(window, "buttonSave");
    settle();

    window.findChild<QRadioButton *>(QStringLiteral("radioButtonStation"))->click();
    choose(combo(QStringLiteral("comboBoxStationFaceplate")), 5);
    settle();
    window.findChild<QRadioButton *>(QStringLiteral("radioButtonWallplate"))->click();
    choose(combo(QStringLiteral("comboBoxStationFaceplate")), 5);
    for (int p = 1; p <= 6; ++p)
        choose(combo(QStringLiteral("comboBoxStationInsert_%1").arg(p)), 20 + 30 * p);
    settle();

    submit(QString::fromUtf8(Settings::factoryAccessCode));
    submit(ModularInsertMasterTable::parse(TabDataFile::readText(CatalogPaths::insertMasterList))
               ->catalog.at(1));
    window.findChild<QPushButton *>(QStringLiteral("buttonSerialConvert"))->click();
    settle();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f\n", usage.ru_maxrss / 1024.0);
    return 0;
}

int runChild(int argc, char **argv)
{
    const QByteArray argument = argv[1];
    if (argument == startupWindowArgument || argument == startupBareArgument)
        return runStartupChild(argc, argv, argument == startupWindowArgument);
    if (argument == sessionArgument)
        return runSessionChild(argc, argv);
    if ((argument == orderPrintArgument || argument == singlePdfsArgument) && argc > 2)
        return runOrderChild(argc, argv, argument == orderPrintArgument);
    std::fprintf(stderr, "unknown argument %s\n", argv[1]);
    return 1;
}

// Milliseconds from launching this program again with `argument` to its first line of output.
double launchToFirstLine(const QString &program, const char *argument)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, { QString::fromLatin1(argument) });
    child.waitForReadyRead(30000);
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    return ms;
}

void reportSessionPeak(const QString &program)
{
    QProcess child;
    child.start(program, { QString::fromLatin1(sessionArgument) });
    child.waitForFinished(120000);
    const double megabytes = child.readAllStandardOutput().trimmed().toDouble();
    std::printf("%-44s %8.1f MB%s\n", "peak resident size, a session through every mode", megabytes,
        megabytes < 60 ? "" : "   over 60 MB");
}

// The builder alone for growing requirements: assemblies and time, and the time per assembly,
// which stays level while packing is linear in the number of assemblies.
void reportBuilderGrowth()
{
    ArdenicSystemBuilder builder;
    std::printf(
        "\nsystem builder, growing requirements      assemblies         time   per assembly\n");
    auto row = [&](const char *what, int value, const SbRequirements &requirements) {
        int assemblies = 0;
        const double ms
            = measure(3, [&] { assemblies = int(builder.buildSystem(requirements).size()); }).work;
        std::printf("  %-24s %8d   %10d   %8.2f ms   %7.2f us\n", what, value, assemblies, ms,
            1000 * ms / std::max(assemblies, 1));
    };
    for (int universes : { 300, 1000, 3000, 10000, 30000 })
        row("DMX universes", universes,
            { .rdm = true, .dmxUniverses = universes, .dmxPortsPerUniverse = 1 });
    for (int ports : { 1000, 10000, 100000 })
        row("PoE ports", ports, { .poePorts = ports });
    for (int count : { 100, 300, 1000 })
        row("every count", count, everyCountAt(count));
}

// The wizard in the window: its rebuild (the builder, the list filled, the first assembly shown)
// and the export of every listed assembly, each per assembly over one enclosure rebuild.
void reportWizardGrowth(const QTemporaryDir &dir)
{
    auto *prompts = new BenchPrompts;
    MainWindow window { std::unique_ptr<Prompts>(prompts) };
    window.show();
    QCoreApplication::processEvents();
    auto *list = window.findChild<QListWidget *>(QStringLiteral("listWidget_wizard_assemblies"));
    const QString wizardFile = dir.filePath(QStringLiteral("growth.asaw"));
    std::printf("\nwizard in the window, every count at   assemblies   rebuild   over one "
                "enclosure rebuild   export   per assembly\n");
    for (int count : { 8, 24, 48, 96 }) {
        openWizard(window, *prompts, wizardFile, everyCountAt(count));
        const int assemblies = int(list->count());
        const Timing rebuild = measure(
            5, [&] { rebuildWizard(window); }, [&] { rebuildPage(window); });
        QTemporaryDir folder;
        prompts->folderAnswer = folder.path();
        prompts->saveAnswer = folder.filePath(QStringLiteral("export.asaw"));
        const double exported = measure(1, [&] { press(window, "buttonSave"); }).work;
        std::printf("  %-36d %10d %8.1f ms   %8.2f ms per assembly %8.1f ms %8.2f ms\n", count,
            assemblies, rebuild.work, (rebuild.work - rebuild.floor) / assemblies, exported,
            (exported - rebuild.floor) / assemblies);
    }
    std::printf("\n");
}

// Launch to painted window, the program's against a bare window holding the same widget tree,
// each a fresh process; the two take turns so that both see the same load.
void reportStartup(const QString &program)
{
    // Launch to first paint only: the children's exit is not waited for by a user.
    std::vector<double> window, bare;
    for (int i = 0; i < 31; ++i) {
        window.push_back(launchToFirstLine(program, startupWindowArgument));
        bare.push_back(launchToFirstLine(program, startupBareArgument));
    }
    const Timing startup { median(window), median(bare) };
    report("start-up, launch to painted window", startup, "bare window, same tree, launched");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The files the benchmark saves stay out of the user's recent files.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    if (argc > 1)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const int runs = 15;

    reportStartup(argv[0]);
    reportSessionPeak(argv[0]);
    reportOrderGrowth(argv[0]);
    reportBuilderGrowth();
    reportWizardGrowth(dir);

    auto *prompts = new BenchPrompts;
    MainWindow window { std::unique_ptr<Prompts>(prompts) };
    window.show();
    QCoreApplication::processEvents();

    fillLargeEnclosure(window);
    auto combo = [&](const char *name) {
        return window.findChild<QComboBox *>(QString::fromLatin1(name));
    };
    // A click is timed from its slot to the document view painted.
    QTextBrowser *view = widget<QTextBrowser>(window, QStringLiteral("textBrowser"));
    const auto rebuild = [&] {
        rebuildPage(window);
        view->viewport()->repaint();
    };
    QTextBrowser bare;
    const char *const clickFloorName = "picture + layout + paint";
    rebuild();
    reportClick("enclosure rebuild, large, fully loaded",
        measure(runs, rebuild, clickFloor(window, bare)), clickFloorName, 25, 1.5);
    // A click that changes the picture: the second door insert turns from one part to another
    // and back, so every click composes and writes the picture anew.
    QComboBox *door2 = combo("comboBoxDoorTop_2");
    const int doorParts[2] = { door2->currentIndex(), door2->currentIndex() == 1 ? 2 : 1 };
    int doorTurn = 0;
    reportClick("door part changed, large enclosure",
        measure(
            runs,
            [&] {
                choose(door2, doorParts[++doorTurn % 2]);
                view->viewport()->repaint();
            },
            clickFloor(window, bare)),
        clickFloorName, 25, 1.5);

    QLineEdit *catalogField = window.findChild<QLineEdit *>(QStringLiteral("lineEditCatalog"));
    catalogField->setText(QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"));
    press(window, "buttonAssemblyFromCatalog");
    reportClick("enclosure rebuild, medium", measure(runs, rebuild, clickFloor(window, bare)),
        clickFloorName, 16, 1.5);
    reportClick("decoding a pasted assembly number",
        measure(
            runs,
            [&] {
                press(window, "buttonAssemblyFromCatalog");
                view->viewport()->repaint();
            },
            rebuild),
        "one enclosure rebuild", 16, 1.3);

    prompts->saveAnswer = dir.filePath(QStringLiteral("bench.pdf"));
    report("printing the document to PDF",
        measure(
            runs, [&] { press(window, "buttonPrint"); }, printFloor(window)),
        "Qt's print of it, picture in memory");
    prompts->saveAnswer.clear();

    const QString asa = dir.filePath(QStringLiteral("bench.asa"));
    showTab(window, 1);
    prompts->saveAnswer = asa;
    reportPlain(
        "saving an assembly file", measure(runs, [&] { press(window, "buttonSave"); }).work);
    prompts->saveAnswer.clear();
    prompts->openAnswer = asa;
    reportClick("opening an assembly file",
        measure(
            runs,
            [&] {
                press(window, "buttonOpen");
                view->viewport()->repaint();
            },
            rebuild),
        "one enclosure rebuild", 16, 1.3);

    // The wizard rebuilds its whole system and shows the first assembly.
    for (QSpinBox *spin :
        widget(window, QStringLiteral("tab_wizard"))->findChildren<QSpinBox *>()) {
        const QSignalBlocker quiet(spin);
        spin->setValue(24);
    }
    rebuildWizard(window);
    const QByteArray wizardWhat = "wizard rebuild, "
        + QByteArray::number(
            widget<QListWidget>(window, QStringLiteral("listWidget_wizard_assemblies"))->count())
        + " assemblies";
    reportClick(wizardWhat.constData(),
        measure(
            runs,
            [&] {
                rebuildWizard(window);
                view->viewport()->repaint();
            },
            rebuild),
        "one enclosure rebuild", 16, 1.3);

    window.findChild<QRadioButton *>(QStringLiteral("radioButtonStation"))->click();
    choose(combo("comboBoxStationFaceplate"), 5);
    const auto stationRebuild = [&] {
        rebuildPage(window);
        view->viewport()->repaint();
    };
    reportClick("wall station rebuild, six gangs",
        measure(runs, stationRebuild, clickFloor(window, bare)), clickFloorName, 16, 1.5);
    QComboBox *insert2 = combo("comboBoxStationInsert_2");
    const int insertParts[2] = { insert2->currentIndex(), insert2->currentIndex() == 0 ? 1 : 0 };
    int insertTurn = 0;
    reportClick("station insert changed, six gangs",
        measure(
            runs,
            [&] {
                choose(insert2, insertParts[++insertTurn % 2]);
                view->viewport()->repaint();
            },
            clickFloor(window, bare)),
        clickFloorName, 16, 1.5);
    window.findChild<QRadioButton *>(QStringLiteral("radioButtonWallplate"))->click();
    choose(combo("comboBoxStationFaceplate"), 5);
    for (int p = 1; p <= 6; ++p)
        choose(window.findChild<QComboBox *>(QStringLiteral("comboBoxStationInsert_%1").arg(p)),
            20 + 30 * p);
    const auto wallplateRebuild = [&] {
        rebuildPage(window);
        view->viewport()->repaint();
    };
    reportClick("wallplate rebuild, six gangs",
        measure(runs, wallplateRebuild, clickFloor(window, bare)), clickFloorName, 16, 1.5);

    benchOrders(window, *prompts, dir, runs);
    return 0;
}
