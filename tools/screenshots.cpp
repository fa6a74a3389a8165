// Grabs the main window in each mode, and the converter window, into a folder, so that the
// README shows the program as it is. Usage: screenshots OUTPUT_FOLDER (offscreen is fine).
#include "app/formserialconverter.h"
#include "app/mainwindow.h"
#include "app/translations.h"
#include "app/usersettings.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Finds a descendant of the window by object name, at any depth, or gives null when no child has
// both that name and type T. The names are plain strings, so a widget renamed in a form still
// compiles here and shows up only when the tool runs.
template <typename T = QWidget> T *widget(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// Picks an entry as a user would. setCurrentIndex alone does not emit activated, which Qt keeps
// for user action, so it is emitted by hand for the slots that listen to it. An index of -1 clears
// the selection.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Gives the row of a part number in a table column, or -1 when it is absent. Callers use the row
// as a combo box index, so this holds only while the combo lists its entries in the table's order.
int rowOf(const QStringList &column, const char *value)
{
    return int(column.indexOf(QString::fromLatin1(value)));
}

// Enters a catalog number through the same line edit and button a user has. click() runs the
// connected slots before it returns, so the window has taken the text by the next statement.
void submit(MainWindow &window, const char *text)
{
    widget<QLineEdit>(&window, "lineEditCatalog")->setText(QString::fromLatin1(text));
    widget<QPushButton>(&window, "buttonAssemblyFromCatalog")->click();
}

bool save(QWidget *window, const QDir &folder, const char *name)
{
    // Pending layout and update events are handled first, or the picture could show the window as
    // it was before the last change.
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    // The image format follows from the file name's extension.
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// Prompts that answer nothing, as SilentPrompts, but grab the next save dialog asked for, as
// Qt's own dialog shows it, into `dialogShot`.
class ScreenshotPrompts : public SilentPrompts
{
public:
    // A path here arms one picture. While it is empty, requests for a file name are answered at
    // once without a dialog.
    QString dialogShot;
    // The result of the last picture taken. It stays false if no dialog was ever asked for, so the
    // caller also notices a request that never came.
    bool dialogSaved = false;

protected:
    // Builds the dialog from the caller's own caption, path and filter, grabs it and returns an
    // empty name, so no file is chosen either way.
    QString chooseSaveFileName(QWidget *parent, const QString &caption, const QString &path,
        const QString &filter, const QString &suffix) override
    {
        if (dialogShot.isEmpty())
            return {};
        QFileDialog dialog(parent, caption, path, filter);
        // A native dialog is drawn by the platform and has no Qt widgets to search or grab.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        dialog.resize(760, 460);
        // The dialog lists the folder from a thread of its own; the picture waits for it.
        QEventLoop listed;
        // The model is a child inside Qt's dialog. If none is found, only the timer below ends the
        // wait.
        if (auto *files = dialog.findChild<QFileSystemModel *>())
            QObject::connect(files, &QFileSystemModel::directoryLoaded, &listed, &QEventLoop::quit);
        // Ends the wait after three seconds at the latest, in case the folder's signal never
        // arrives. With the loop as context, the timer does nothing once the loop is gone.
        QTimer::singleShot(3000, &listed, &QEventLoop::quit);
        dialog.show();
        listed.exec();
        // Lets the view lay out the rows that have just been loaded before it is grabbed.
        QCoreApplication::processEvents();
        dialogSaved = dialog.grab().save(dialogShot);
        std::printf("%s %s\n", dialogSaved ? "wrote" : "could not write", qPrintable(dialogShot));
        // Disarms the picture, so a later request is silent again until a new path is set.
        dialogShot.clear();
        return {};
    }
};

// The part of the window given, with a popup window of its own drawn where it shows.
bool saveWithPopup(
    QWidget *window, const QRect &part, QWidget *popup, const QDir &folder, const char *name)
{
    QCoreApplication::processEvents();
    // grab() draws the widget and its children but not other windows, which is why the popup has
    // to be painted on afterwards.
    QPixmap shot = window->grab(part);
    {
        // The inner block destroys the painter, and so ends the painting, before the pixmap is
        // saved.
        QPainter painter(&shot);
        // A top-level popup's geometry is in screen coordinates. Mapped into the window and less
        // the part's corner, it becomes a place in the picture: a popup at (200, 90) in the
        // window, with a part starting at (50, 40), is drawn at (150, 50).
        painter.drawPixmap(
            window->mapFromGlobal(popup->geometry().topLeft()) - part.topLeft(), popup->grab());
    }
    // Hidden here so that the popup is not left open over the next picture.
    popup->hide();
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The top left of the window with one of its menus open, as a user sees it.
bool saveMenu(QWidget *window, const char *menuName, const QDir &folder, const char *name)
{
    auto *bar = window->findChild<QMenuBar *>();
    auto *menu = window->findChild<QMenu *>(QString::fromLatin1(menuName));
    // Opens the menu under its own title in the bar. popup() returns at once, whereas exec() would
    // block until the menu closed.
    menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
    return saveWithPopup(window, QRect(0, 0, 720, 420), menu, folder, name);
}

// The window with a list's popup open and searched for `words`, as a user sees it.
bool savePopup(
    QWidget *window, QComboBox *list, const QString &words, const QDir &folder, const char *name)
{
    list->showPopup();
    // Each character goes straight to the list's view as a key press carrying only its text, with
    // key code 0. sendEvent delivers it before returning, so the event can live on the stack.
    for (const QChar c : words) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(list->view(), &press);
    }
    return saveWithPopup(window, window->rect(), list->view()->window(), folder, name);
}

// The window with Find Part open and `words` typed into it.
bool saveFinder(QWidget *window, const QString &words, const QDir &folder, const char *name)
{
    // The finder has to be open already; without it the picture counts as failed.
    auto *finder = window->findChild<QWidget *>(QStringLiteral("partFinder"));
    if (!finder)
        return false;
    finder->findChild<QLineEdit *>(QStringLiteral("lineEditFindPart"))->setText(words);
    return saveWithPopup(window, window->rect(), finder, folder, name);
}

// A large enclosure with supplies, all three rails and both door halves filled.
void loadLargeEnclosure(MainWindow &window)
{
    const EnclosureTables tables = window.configurationTables().enclosure;
    // Builds the name of a numbered combo box, so "comboBoxPSU_" and 2 give "comboBoxPSU_2". The
    // numbers start at 1, the arrays below at 0, hence the k - 1 and p - 1.
    auto numbered = [&](const char *name, int n) {
        return window.findChild<QComboBox *>(QString::fromLatin1(name) + QString::number(n));
    };
    choose(widget<QComboBox>(&window, "comboBoxEnclosure"),
        rowOf(tables.enclosures.partNumber, "ARENC LRG VER"));
    const char *supplies[]
        = { "ARPWR DIN TERM 100W 24VDC", "ARPWR DIN TERM 100W 48VDC", "ARPWR DIN TERM 50W 24VDC" };
    for (int k = 1; k <= 3; ++k)
        choose(numbered("comboBoxPSU_", k), rowOf(tables.supplies.partNumber, supplies[k - 1]));
    const QStringList rails[3] = { { "ARGW DIN K CC16", "ARGW DIN CLK", "ARNX DIN P8",
                                       "ARREP DIN P4 RDM", "ARREP DIN P4 RDM" },
        { "ARSW DIN 12P F1", "ARACC RJPATCH Q4", "ARACC RJPATCH Q4", "ARNX DIN P4",
            "ARINF DIN NFP" },
        { "ARCTL DIN MQ1024", "ARINF DIN AI8", "ARINF DIN AO8", "ARINF DIN PWM4A" } };
    // For r = 2 and p = 3 the box is "comboBoxRail2_3" and the part is rails[1].at(2), "ARACC
    // RJPATCH Q4". The rails hold 5, 5 and 4 parts, so the third rail's loop stops at position 4.
    // The temporary byte array lives until the whole statement ends, which keeps its constData()
    // pointer valid.
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= rails[r - 1].size(); ++p)
            choose(numbered(("comboBoxRail" + QByteArray::number(r) + '_').constData(), p),
                int(tables.components.partNumber.indexOf(rails[r - 1].at(p - 1))));
    }
    choose(numbered("comboBoxDoorTop_", 1), rowOf(tables.doors.partNumber, "ARTS MARQUEL 10"));
    const char *bottom[] = { "ARFP G3", "ARWSI KPOE B4", "ARWSI LOC S1", "ARWSI LOC B2" };
    for (int p = 1; p <= 4; ++p)
        choose(numbered("comboBoxDoorBottom_", p), rowOf(tables.doors.partNumber, bottom[p - 1]));
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any widget. It also removes the options Qt knows, such as -platform
    // offscreen, from argc and argv, so the count checked next covers only the tool's own
    // argument.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder with any missing parents, and succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The pictures show no one's recent files.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    // Set before the first window is made, so that code reading the variable finds an empty
    // folder. The folder is deleted when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    // Gathers the results with &=, which does not short-circuit: after one failure the remaining
    // pictures are still taken, and the exit code is 1.
    bool ok = true;
    {
        // The window owns the prompts; this plain pointer is kept to arm the dialog picture and is
        // valid only while the window lives.
        auto *prompts = new ScreenshotPrompts;
        MainWindow window { std::unique_ptr<Prompts>(prompts) };
        window.show();
        widget<QLineEdit>(&window, "lineEditLocation")
            ->setText(QStringLiteral("Harbourfront Theatre"));
        // setText does not emit editingFinished, so it is emitted by hand for the slots that wait
        // for the end of typing.
        emit widget<QLineEdit>(&window, "lineEditLocation")->editingFinished();
        loadLargeEnclosure(window);
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(2);
        ok &= save(&window, folder, "enclosure.png");

        // A switch's PoE budget takes the small enclosure's supply above 80 %.
        submit(window, "ARSA 100W 24VDC SML HOR 1GWK 2SW12");
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(1);
        ok &= save(&window, folder, "power-load.png");

        // The PDF dialog starts in the folder printouts went to last.
        const QTemporaryDir jobs;
        QDir(jobs.path()).mkpath(QStringLiteral("Harbourfront Theatre/Printouts"));
        const QString printouts = jobs.filePath(QStringLiteral("Harbourfront Theatre/Printouts"));
        // Opening for writing creates each file empty, and the temporary QFile closes it at once.
        // They give the dialog something to list.
        for (const char *earlier : { "Lobby wallplate.pdf", "Stage left rack.pdf" })
            QFile(printouts + QLatin1Char('/') + QLatin1String(earlier)).open(QIODevice::WriteOnly);
        // The temporary QSettings writes its value out when it is destroyed at the end of the
        // statement, before Print is clicked.
        QSettings(UserSettings::path(), QSettings::IniFormat)
            .setValue(QStringLiteral("lastFolders/pdf"), printouts);
        // The path must be set before the click, since the dialog is asked for and grabbed while
        // click() runs.
        prompts->dialogShot = folder.filePath(QStringLiteral("remembered-folder.png"));
        widget<QPushButton>(&window, "buttonPrint")->click();
        ok &= prompts->dialogSaved;

        // Find Part over the medium enclosure's rails.
        submit(window, "ARSA 100W 24VDC MED HOR 1SW8 2GWK");
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(2);
        window.findChild<QAction *>(QStringLiteral("actionFindPart"))->trigger();
        ok &= saveFinder(&window, QStringLiteral("dmx"), folder, "find-part.png");

        widget<QRadioButton>(&window, "radioButtonStation")->click();
        submit(window, "ARWSK KPOE G4 1B4 2S1 3B2 4B1 WH");
        const char *labels[] = { "Stage scenes", "House lights", "Aisle", "Lobby" };
        for (int p = 1; p <= 4; ++p) {
            auto *function = window.findChild<QLineEdit *>(
                QStringLiteral("lineEditFunction_") + QString::number(p));
            function->setText(QString::fromLatin1(labels[p - 1]));
            emit function->editingFinished();
        }
        ok &= save(&window, folder, "wall-station.png");
        ok &= saveMenu(&window, "menuFile", folder, "menu-file.png");
        ok &= saveMenu(&window, "menuEdit", folder, "menu-edit.png");

        // The same kit in black, its labels engraved light, and its picture in the viewer.
        choose(widget<QComboBox>(&window, "comboBoxStationColor"), 0);
        ok &= save(&window, folder, "black-station.png");
        window.findChild<QAction *>(QStringLiteral("actionViewPicture"))->trigger();
        auto *viewer = widget<QWidget>(&window, "pictureViewer");
        // The check for null comes first, so a viewer that did not open counts as a failed picture
        // and save is not called.
        ok &= viewer && save(viewer, folder, "picture-viewer.png");
        if (viewer)
            viewer->close();

        widget<QRadioButton>(&window, "radioButtonWallplate")->click();
        choose(widget<QComboBox>(&window, "comboBoxStationFaceplate"), 2);
        const char *inserts[] = { "ARINS XLR5M 2XLR5F CSC5 2CSC5", "ARINS RJ45 2RJ45 RJ45 2RJ45",
            "ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL" };
        // The insert boxes run one behind the table's rows, hence the - 1: a part in row 5 is
        // chosen as index 4.
        for (int p = 1; p <= 3; ++p)
            choose(window.findChild<QComboBox *>(
                       QStringLiteral("comboBoxStationInsert_") + QString::number(p)),
                rowOf(window.configurationTables().station.wallplates.partNumber, inserts[p - 1])
                    - 1);
        ok &= save(&window, folder, "data-receptacles.png");
        ok &= savePopup(&window, widget<QComboBox>(&window, "comboBoxStationInsert_3"),
            QStringLiteral("female xlr5f"), folder, "list-search.png");

        submit(window, "QUIBBLE");
        submit(window, "ARINS XLR5M 2XLR5F CSC5 2IDC5 SS");
        ok &= save(&window, folder, "factory-insert.png");
        submit(window, "NORMAL");

        // Silent prompts answer Clear All's question yes.
        widget<QPushButton>(&window, "buttonClearAll")->click();
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(0);
        widget<QLineEdit>(&window, "lineEditLocation")
            ->setText(QStringLiteral("Harbourfront Theatre"));
        emit widget<QLineEdit>(&window, "lineEditLocation")->editingFinished();
        // The inputs are set quietly; the last change rebuilds the list once.
        const std::pair<const char *, int> counts[] = { { "spinBox_wizard_poeports", 20 },
            { "spinBox_wizard_kestrane_contacts", 24 }, { "spinBox_wizard_xdmx_outputs", 6 },
            { "spinBox_wizard_dmx_universes", 4 }, { "spinBox_wizard_dmx_ports", 2 },
            { "spinBox_wizard_interface_pwm_outputs", 12 } };
        for (const auto &[name, count] : counts) {
            auto *spin = widget<QSpinBox>(&window, name);
            // Blocks the box's signals for this pass of the loop only; they are restored when it
            // goes out of scope.
            const QSignalBlocker quiet(spin);
            spin->setValue(count);
        }
        auto *last = widget<QSpinBox>(&window, "spinBox_wizard_interface_pwm_outputs");
        // Setting the same value of 12 again would emit nothing, so the signal is sent by hand. By
        // now every count is in place.
        emit last->valueChanged(last->value());
        ok &= save(&window, folder, "wizard.png");

        // An order: the wizard's enclosures, a dozen wall stations and thirty wallplates.
        widget<QPushButton>(&window, "buttonWizardAddToOrder")->click();
        submit(window, "ARWSK KPOE G4 1B4 2S1 3B2 4B1 WH");
        window.findChild<QAction *>(QStringLiteral("actionAddToOrder"))->trigger();
        submit(window, "ARINS XLR5M 2XLR5F CSC5 2CSC5 BL");
        window.findChild<QAction *>(QStringLiteral("actionAddToOrder"))->trigger();
        // A quote's list pasted in, one of its assemblies loaded past its supply.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Qty\tCatalog\n2\tARSA 50W 24VDC SML HOR 1SW12 2DCDC5\n"));
        window.findChild<QAction *>(QStringLiteral("actionPasteOrderLines"))->trigger();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // The order window is found by its object name among all top-level windows, and hidden
            // ones are passed over.
            if (top->objectName() != QLatin1String("FormOrder") || !top->isVisible())
                continue;
            QAbstractItemModel *lines = widget<QTableView>(top, "tableViewOrderLines")->model();
            const int count = lines->rowCount();
            // Rows are counted from the end because the number of lines the wizard adds is not
            // fixed here. The pasted line is last, the wallplate before it and the wall station
            // before that: with 5 rows, the station is row 2 and gets 12, the plate is row 3 and
            // gets 30.
            lines->setData(lines->index(count - 3, 0), 12);
            lines->setData(lines->index(count - 2, 0), 30);
            // References and notes say where the lines go; the wall stations are on show.
            const std::pair<int, const char *> references[] = { { 0, "Rack A" }, { 1, "Rack B" },
                { count - 3, "FOH" }, { count - 2, "Dock 7" } };
            for (const auto &[row, reference] : references)
                lines->setData(lines->index(row, 1), QString::fromUtf8(reference));
            lines->setData(
                lines->index(count - 3, 4), QStringLiteral("Engraved, ship with the desk"));
            auto *linesView = widget<QTableView>(top, "tableViewOrderLines");
            linesView->setCurrentIndex(lines->index(count - 3, 2));
            ok &= save(top, folder, "order.png");
        }

        // The converter is a window of its own.
        QWidget *converter = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // Found by class, whether shown or not, since it is only shown below. This stays
            // inside the block, while the main window still exists.
            if (qobject_cast<FormSerialConverter *>(top))
                converter = top;
        }
        converter->show();
        widget<QSpinBox>(converter, "spinBoxSerial")->setValue(123456);
        widget<QPushButton>(converter, "buttonSerial")->click();
        ok &= save(converter, folder, "converter.png");
    }
    // The same window in French, as the program starts under a French (Canada) locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    // The locale is set before this and the window made after it, so that its texts are already
    // translated when its widgets are built.
    ok &= Translations::install(app);
    {
        MainWindow window(std::make_unique<SilentPrompts>());
        window.show();
        widget<QLineEdit>(&window, "lineEditLocation")
            ->setText(QStringLiteral("Théâtre Maisonneuve"));
        emit widget<QLineEdit>(&window, "lineEditLocation")->editingFinished();
        submit(window, "ARSA 100W 24VDC SML HOR 1GWK 2SW12");
        widget<QTabWidget>(&window, "tabWidget")->setCurrentIndex(1);
        ok &= save(&window, folder, "french.png");
    }
    return ok ? 0 : 1;
}
