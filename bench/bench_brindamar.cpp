// Times what a user waits for, each against its floor measured in the same run, and prints
// the figures with their ratios. Run through ./bench.sh (a Release build, offscreen).
#include "app/mainwindow.h"
#include "app/mainwindow_form.h"
#include "builder/ardenicsystembuilder.h"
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
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <valgrind/callgrind.h>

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

// ---- clicks ----

// The clicks a user makes, each changing what the user changes, timed from the slot to the
// view painted against their floor: the same picture painted once, the same document laid out
// with the picture and the logo in memory in a view of the same size on screen, and one paint.
// Under callgrind (bench/callgrind-clicks.sh) each click and each floor is counted apart
// instead: the counts are zeroed before and dumped after it, under the row's name.
struct Clicks
{
    Clicks(MainWindow &window, int runs)
        : window(window)
        , runs(runs)
    {
    }
    MainWindow &window;
    int runs;
    QTextBrowser bare; // the floor's view
    QListWidget bareList; // the wizard's floor's list
};

bool counting()
{
    return RUNNING_ON_VALGRIND;
}

void counted(const QByteArray &name, const std::function<void()> &work)
{
    CALLGRIND_ZERO_STATS;
    work();
    CALLGRIND_DUMP_STATS_AT(name.constData());
}

// What the window does after its view is painted (the temporary files), let finish outside
// the figures.
void settle(MainWindow &window)
{
    QCoreApplication::processEvents();
    window.waitForTemporaryFiles();
    QCoreApplication::processEvents();
}

// A click between two states in turn: `click(state)` puts the window into state 0 or 1, the way
// a user does; its floor is the same visible work for the state it leads to.
// `moreFloor`, when given, adds to a state's floor what else the click shows besides the
// document (made once the window shows the state).
void clickRow(Clicks &c, const char *what, const std::function<void(int)> &click, double frameMs,
    const std::function<std::function<void()>()> &moreFloor = {})
{
    const double ratioGoal = 1.3;
    QTextBrowser *view = widget<QTextBrowser>(c.window, QStringLiteral("textBrowser"));
    const auto painted = [&](int state) {
        click(state);
        view->viewport()->repaint();
    };
    std::function<void()> floors[2];
    for (int state : { 0, 1 }) {
        painted(state);
        settle(c.window);
        floors[state] = clickFloor(c.window, c.bare);
        if (moreFloor)
            floors[state] = [document = floors[state], more = moreFloor()] {
                document();
                more();
            };
    }
    int state = 1;
    if (counting()) {
        for (int i = 0; i < c.runs; ++i) {
            state = 1 - state;
            counted(QByteArray(what) + "|click", [&] { painted(state); });
            settle(c.window);
            counted(QByteArray(what) + "|floor", floors[state]);
        }
        return;
    }
    std::vector<double> work, floor;
    for (int i = 0; i < c.runs; ++i) {
        state = 1 - state;
        work.push_back(millisecondsOf([&] { painted(state); }));
        settle(c.window);
        floor.push_back(millisecondsOf(floors[state]));
    }
    reportClick(
        what, { median(work), median(floor) }, "picture + layout + paint", frameMs, ratioGoal);
}

// The last position of the enclosure page's rails that holds a part.
QComboBox *lastRailPart(const MainWindow &window)
{
    QComboBox *last = nullptr;
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p) {
            auto *combo
                = window.findChild<QComboBox *>(QStringLiteral("comboBoxRail%1_%2").arg(r).arg(p));
            if (combo && !combo->isHidden() && combo->currentIndex() > 0)
                last = combo;
        }
    }
    return last;
}

// Another entry the combo box offers besides the one chosen.
int otherOffered(QComboBox *combo)
{
    auto *model = qobject_cast<QStandardItemModel *>(combo->model());
    for (int row = 1; row < combo->count(); ++row) {
        if (row != combo->currentIndex() && (!model || model->item(row)->isEnabled()))
            return row;
    }
    return combo->currentIndex();
}

// A row that turns one combo box between the entry it holds and another it offers.
void toggleRow(Clicks &c, const char *what, QComboBox *combo, double frameMs)
{
    const int parts[2] = { combo->currentIndex(), otherOffered(combo) };
    clickRow(
        c, what, [&](int state) { choose(combo, parts[state]); }, frameMs);
}

// Whether updating the view's document in place would pay: the document of one state laid out,
// then only the blocks whose text differs in the other state's document replaced and the
// picture handed over again, against laying the other state's document out whole. Both views
// are then grabbed to tell whether they show the same pixels.
void measureInPlaceUpdate(Clicks &c, QComboBox *combo)
{
    MainWindow &window = c.window;
    const int parts[2] = { combo->currentIndex(), otherOffered(combo) };
    QString names[2];
    Rendering renderings[2];
    for (int state : { 0, 1 }) {
        choose(combo, parts[state]);
        settle(window);
        renderings[state] = shown(window, &names[state]);
    }
    const QString logoName = QStringLiteral(":/ArdenicLogo.png");
    const QPixmap logo(logoName);
    QTextBrowser *view = widget<QTextBrowser>(window, QStringLiteral("textBrowser"));
    QTextBrowser inPlace;
    inPlace.resize(view->size());
    inPlace.setVerticalScrollBarPolicy(
        view->verticalScrollBar()->isVisible() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    inPlace.show();
    const auto fill = [&](QTextBrowser &browser, int state) {
        browser.setHtml(QString());
        browser.document()->addResource(QTextDocument::ImageResource, QUrl(names[state]),
            QPixmap::fromImage(renderings[state].picture));
        browser.document()->addResource(QTextDocument::ImageResource, QUrl(logoName), logo);
        browser.setHtml(renderings[state].document);
        browser.viewport()->repaint();
    };
    // The changed blocks of the other state's document are copied over. That document is parsed
    // beforehand, as if the changed rows came without HTML: what is left is the least an update
    // in place can cost.
    QTextDocument parsed[2];
    for (int state : { 0, 1 })
        parsed[state].setHtml(renderings[state].document);
    const auto update = [&](int state) {
        const QTextDocument &next = parsed[state];
        QTextDocument *shownDocument = inPlace.document();
        shownDocument->addResource(QTextDocument::ImageResource, QUrl(names[state]),
            QPixmap::fromImage(renderings[state].picture));
        QTextBlock to = shownDocument->begin();
        for (QTextBlock from = next.begin(); from.isValid() && to.isValid();
             from = from.next(), to = to.next()) {
            if (from.text() == to.text())
                continue;
            QTextCursor source(from);
            source.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCursor target(to);
            target.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            target.insertFragment(source.selection());
        }
        // The picture's character is laid out again with the new pixels.
        for (QTextBlock block = shownDocument->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isImageFormat()
                    && it.fragment().charFormat().toImageFormat().name() == names[state])
                    shownDocument->markContentsDirty(it.fragment().position(), 1);
            }
        }
        inPlace.viewport()->repaint();
    };
    fill(inPlace, 0);
    QTextBrowser &whole = c.bare;
    whole.resize(view->size());
    whole.setVerticalScrollBarPolicy(inPlace.verticalScrollBarPolicy());
    whole.show();
    QCoreApplication::processEvents();
    int state = 0;
    const char *what = "view updated in place, a door part";
    if (counting()) {
        for (int i = 0; i < c.runs; ++i) {
            state = 1 - state;
            counted(QByteArray(what) + "|click", [&] { update(state); });
            counted(QByteArray(what) + "|floor", [&] { fill(whole, state); });
        }
        return;
    }
    std::vector<double> work, floor;
    for (int i = 0; i < c.runs; ++i) {
        state = 1 - state;
        work.push_back(millisecondsOf([&] { update(state); }));
        floor.push_back(millisecondsOf([&] { fill(whole, state); }));
    }
    const bool samePixels
        = inPlace.viewport()->grab().toImage() == whole.viewport()->grab().toImage();
    std::printf("%-44s %8.2f ms   %-36s %8.2f ms   ratio %5.2f   %s\n", what, median(work),
        "the whole document laid out", median(floor), median(work) / median(floor),
        samePixels ? "same pixels" : "pixels differ");
}

void runClicks(Clicks &c, BenchPrompts &prompts, const QTemporaryDir &dir)
{
    MainWindow &window = c.window;
    auto combo = [&](const char *name) {
        return window.findChild<QComboBox *>(QString::fromLatin1(name));
    };
    QTextBrowser *view = widget<QTextBrowser>(window, QStringLiteral("textBrowser"));

    fillLargeEnclosure(window);
    settle(window);
    // Leaving the project field as it was rebuilds everything but the picture, which has not
    // changed.
    if (!counting())
        reportClick("project field left as it was, large enclosure",
            measure(
                c.runs,
                [&] {
                    rebuildPage(window);
                    view->viewport()->repaint();
                },
                clickFloor(window, c.bare)),
            "picture + layout + paint", 25, 1.3);
    toggleRow(c, "a door part changed, large enclosure", combo("comboBoxDoorTop_2"), 25);
    measureInPlaceUpdate(c, combo("comboBoxDoorTop_2"));
    toggleRow(c, "a rail part changed, large enclosure", lastRailPart(window), 25);

    QLineEdit *catalogField = window.findChild<QLineEdit *>(QStringLiteral("lineEditCatalog"));
    const QString mediumNumbers[2] = {
        QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"),
        QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4NXP4 5NXP2"),
    };
    catalogField->setText(mediumNumbers[0]);
    press(window, "buttonAssemblyFromCatalog");
    settle(window);
    toggleRow(c, "a rail part changed, medium enclosure", lastRailPart(window), 16);
    clickRow(
        c, "a new number decoded, medium enclosure",
        [&](int state) {
            catalogField->setText(mediumNumbers[state]);
            press(window, "buttonAssemblyFromCatalog");
        },
        16);

    // Two files of the medium enclosure, one rail part apart.
    const QString files[2] = { dir.filePath(QStringLiteral("bench-a.asa")),
        dir.filePath(QStringLiteral("bench-b.asa")) };
    showTab(window, 1);
    for (int k = 0; k < 2; ++k) {
        catalogField->setText(mediumNumbers[k]);
        press(window, "buttonAssemblyFromCatalog");
        prompts.saveAnswer = files[k];
        press(window, "buttonSave");
    }
    prompts.saveAnswer.clear();
    clickRow(
        c, "another assembly file opened",
        [&](int state) {
            prompts.openAnswer = files[state];
            press(window, "buttonOpen");
        },
        16);

    // The wizard rebuilds its whole system and shows the first assembly.
    showTab(window, 0);
    for (QSpinBox *spin :
        widget(window, QStringLiteral("tab_wizard"))->findChildren<QSpinBox *>()) {
        const QSignalBlocker quiet(spin);
        spin->setValue(24);
    }
    rebuildWizard(window);
    auto *poe = widget<QSpinBox>(window, QStringLiteral("spinBox_wizard_poeports"));
    const QByteArray wizardWhat = "a wizard count changed, "
        + QByteArray::number(
            widget<QListWidget>(window, QStringLiteral("listWidget_wizard_assemblies"))->count())
        + " assemblies";
    clickRow(
        c, wizardWhat.constData(), [&](int state) { poe->setValue(24 + state); }, 16,
        [&] {
            // The wizard's list shows the same numbers, filled into a list of the same size, the
            // first one current as in the window (which lays the list out: a list not laid out
            // paints no rows).
            auto *list
                = widget<QListWidget>(window, QStringLiteral("listWidget_wizard_assemblies"));
            QStringList numbers;
            for (int i = 0; i < list->count(); ++i)
                numbers.append(list->item(i)->text());
            c.bareList.resize(list->size());
            c.bareList.show();
            return [&bare = c.bareList, numbers] {
                bare.clear();
                bare.addItems(numbers);
                bare.setCurrentRow(0);
                bare.viewport()->repaint();
            };
        });

    window.findChild<QRadioButton *>(QStringLiteral("radioButtonStation"))->click();
    choose(combo("comboBoxStationFaceplate"), 5);
    settle(window);
    toggleRow(c, "a station insert changed, six gangs", combo("comboBoxStationInsert_2"), 16);
    window.findChild<QRadioButton *>(QStringLiteral("radioButtonWallplate"))->click();
    choose(combo("comboBoxStationFaceplate"), 5);
    for (int p = 1; p <= 6; ++p)
        choose(window.findChild<QComboBox *>(QStringLiteral("comboBoxStationInsert_%1").arg(p)),
            20 + 30 * p);
    settle(window);
    toggleRow(c, "a wallplate insert changed, six gangs", combo("comboBoxStationInsert_3"), 16);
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
    QList<Order::Line> lines(500, Order::Line { 3, {}, {}, {}, lineParts, {}, {}, {} });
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

    // Lines 51 to 500 selected and removed, as the Delete key removes them.
    QTableView *linesView = orderView("tableViewOrderLines");
    linesView->selectionModel()->select(QItemSelection(model->index(50, 0), model->index(499, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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
const char startupEmptyArgument[] = "--startup-empty";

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

// The child's side of the start-up figure: opens the program's window, a bare one with the
// same widget tree, or an empty one, and reports its first paint.
int runStartupChild(int argc, char **argv, const QByteArray &kind)
{
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    Ui::MainWindow form;
    if (kind == startupWindowArgument) {
        window = std::make_unique<MainWindow>(std::make_unique<BenchPrompts>());
    } else {
        window = std::make_unique<QMainWindow>();
        if (kind == startupBareArgument)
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

    // An order of the assemblies on the way, printed.
    for (const QString &number :
        { QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"),
            QStringLiteral("ARSA 50W 24VDC SML HOR 1SW12 2DCDC5") }) {
        window.findChild<QRadioButton *>(QStringLiteral("radioButtonEnclosure"))->click();
        submit(number);
        for (int n = 0; n < 25; ++n)
            window.findChild<QAction *>(QStringLiteral("actionAddToOrder"))->trigger();
    }
    prompts->saveAnswer = dir.filePath(QStringLiteral("session-order.pdf"));
    window.findChild<QAction *>(QStringLiteral("actionPrintOrder"))->trigger();
    settle();

    submit(QString::fromUtf8(Settings::factoryAccessCode));
    submit(ModularInsertMasterTable::parse(TabDataFile::readText(CatalogPaths::insertMasterList))
               ->catalog.at(1));
    window.findChild<QPushButton *>(QStringLiteral("buttonSerialConvert"))->click();
    settle();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // In MB of 10^6 bytes; the kernel counts kibibytes.
    std::printf("%.1f\n", usage.ru_maxrss * 1024.0 / 1e6);
    return 0;
}

const char clicksArgument[] = "--clicks";

// The clicks alone, as bench/callgrind-clicks.sh counts them.
int runClicksChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    auto *prompts = new BenchPrompts;
    MainWindow window { std::unique_ptr<Prompts>(prompts) };
    window.show();
    QCoreApplication::processEvents();
    Clicks clicks { window, qMax(3, qEnvironmentVariableIntValue("BRINDAMAR_CLICK_RUNS")) };
    runClicks(clicks, *prompts, dir);
    return 0;
}

int runChild(int argc, char **argv)
{
    const QByteArray argument = argv[1];
    if (argument == clicksArgument)
        return runClicksChild(argc, argv);
    if (argument == startupWindowArgument || argument == startupBareArgument
        || argument == startupEmptyArgument)
        return runStartupChild(argc, argv, argument);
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
    std::printf("%-44s %8.1f MB%s\n", "peak resident size, a session with an order", megabytes,
        megabytes < 100 ? "" : "   over 100 MB");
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
    std::vector<double> window, bare, empty;
    for (int i = 0; i < 31; ++i) {
        window.push_back(launchToFirstLine(program, startupWindowArgument));
        bare.push_back(launchToFirstLine(program, startupBareArgument));
        empty.push_back(launchToFirstLine(program, startupEmptyArgument));
    }
    const Timing startup { median(window), median(bare) };
    report("start-up, launch to painted window", startup, "the same widget tree, launched");
    reportPlain("  beside it: an empty window, launched", median(empty));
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
    Clicks clicks { window, runs };
    runClicks(clicks, *prompts, dir);

    window.findChild<QRadioButton *>(QStringLiteral("radioButtonEnclosure"))->click();
    window.findChild<QLineEdit *>(QStringLiteral("lineEditCatalog"))
        ->setText(QStringLiteral("ARSA 100W 24VDC MED HOR 1GWK 2NXP4 3REP4 4REP4 5NXP2"));
    press(window, "buttonAssemblyFromCatalog");
    settle(window);
    prompts->saveAnswer = dir.filePath(QStringLiteral("bench.pdf"));
    report("printing the document to PDF",
        measure(
            runs, [&] { press(window, "buttonPrint"); }, printFloor(window)),
        "Qt's print of it, picture in memory");
    prompts->saveAnswer.clear();

    showTab(window, 1);
    prompts->saveAnswer = dir.filePath(QStringLiteral("bench.asa"));
    reportPlain(
        "saving an assembly file", measure(runs, [&] { press(window, "buttonSave"); }).work);
    prompts->saveAnswer.clear();

    benchOrders(window, *prompts, dir, runs);
    return 0;
}
