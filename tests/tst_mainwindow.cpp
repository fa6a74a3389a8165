/*
 * Checks the main window as a whole: its start-up state, catalog lists, layout, menus, shortcuts,
 * converter window and temporary files. Nearly every test builds its own WindowFixture, which
 * holds the window and records prompts instead of leaving them to a user, so message titles and
 * texts can be compared. Tests that alter the surroundings, such as the compiled-in resources or
 * the temporary folder, do so before the window is built, because the window reads its catalogs
 * and cleans up on construction. Scope guards put those surroundings back.
 */
#include "tests/windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <unistd.h>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function. Qt prints a warning with this name when an on_... slot
    // matches no object, for instance after a widget is renamed; here that warning fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName"))); }

    void startUpState()
    {
        // Declared before the window, so it is in place when the window is built and is destroyed
        // after it.
        const OwnTemporaryFolder temporary;
        WindowFixture f;
        QVERIFY(f.prompts->messages.isEmpty());
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Ardenic Brindamar"));
        QCOMPARE(f.window.size(), QSize(1600, 960));
        QVERIFY(f.widget<QRadioButton>("radioButtonEnclosure")->isChecked());
        QCOMPARE(f.widget<QStackedWidget>("stackedWidget")->currentIndex(), 0);
        QCOMPARE(f.widget<QTabWidget>("tabWidget")->currentIndex(), 0);
        QCOMPARE(f.widget<QTabWidget>("tabWidget")->tabText(3), QStringLiteral("Door"));
        for (const char *name : { "buttonCopy", "buttonCopyBOM", "buttonPrint" })
            QVERIFY2(!f.widget(name)->isEnabled(), name);
        // The window is not shown here, so isVisible() would be false for all its widgets.
        // isHidden() tells which ones were hidden on purpose.
        for (const char *name : { "radioButtonInsert", "buttonSerialConvert", "pushButtonAbout",
                 "buttonBuildAssemblies", "framePSU", "frameRail1", "frameRail2", "frameRail3",
                 "frameDoorTop", "frameDoorBottom", "comboBoxStationInsert_2",
                 "lineEditFunction_6" })
            QVERIFY2(f.widget(name)->isHidden(), name);
        QVERIFY(f.catalogField().isEmpty());
        QVERIFY(f.widget<QTextBrowser>("textBrowser")->toPlainText().isEmpty());
        QCOMPARE(f.widget<QListWidget>("listWidget_wizard_assemblies")->count(), 0);
        QCOMPARE(f.widget<QLineEdit>("lineEdit_wizard_total")->text(), QStringLiteral("0"));
        QCOMPARE(f.widget<QLabel>("labelVersion")->text(), QStringLiteral("5.1.0"));
        QCOMPARE(f.combo("comboBox_wizard_marquel_channels")->count(), 3);
        QCOMPARE(f.combo("comboBox_wizard_interface_pwm_capacity")->itemText(1),
            QStringLiteral("Capacity: 6 Amps"));
        QVERIFY(!f.converter()->isVisible());
        QSpinBox *spin = f.widget<QSpinBox>("spinBox_wizard_dmx_ports");
        QCOMPARE(spin->maximum(), 96);

        // The first document writes the picture and the document into the temporary folder.
        f.choose("comboBoxEnclosure", 1);
        QVERIFY(QFile::exists(temporary.file("assembly_*.png")));
        QVERIFY(QFile::exists(temporary.file("assembly_*.htm")));
        QCOMPARE(f.picturePath(), temporary.file("assembly_*.png"));
    }

    // Every list starts with its empty entry and lines its descriptions up in one column.
    void catalogListsAreFilledAndAligned()
    {
        WindowFixture f;
        QComboBox *enclosures = f.combo("comboBoxEnclosure");
        // One more than the table's count, because entry 0 is empty. From there on a list row and
        // its table index are the same number.
        QCOMPARE(enclosures->count(), f.tables().enclosure.enclosures.count + 1);
        QCOMPARE(enclosures->count(), 7);
        QVERIFY(enclosures->itemText(0).isEmpty());
        // The column at which the first description begins is the measure for the other rows.
        const int column
            = enclosures->itemText(1).indexOf(f.tables().enclosure.enclosures.description.at(1));
        for (int i = 1; i < enclosures->count(); ++i)
            QCOMPARE(
                enclosures->itemText(i).indexOf(f.tables().enclosure.enclosures.description.at(i)),
                column);
        QCOMPARE(column, 15 + 4); // longest part number "ARENC SHELF HOR" plus the gap

        QCOMPARE(f.combo("comboBoxPSU_8")->count(), 6);
        QCOMPARE(f.combo("comboBoxRail3_6")->count(), f.tables().enclosure.components.count + 1);
        QCOMPARE(f.combo("comboBoxDoorBottom_4")->count(), f.tables().enclosure.doors.count + 1);

        // The rail lists drop "DIN-mount, "; the table keeps the full description.
        const DinComponentTable &components = f.tables().enclosure.components;
        // Counts the descriptions that carry the words, so the test cannot pass merely because the
        // catalog no longer has one.
        int withMount = 0;
        for (int i = 1; i <= components.count; ++i) {
            if (!components.description.at(i).contains(QLatin1String("DIN-mount, ")))
                continue;
            ++withMount;
            QVERIFY(!f.combo("comboBoxRail1_1")->itemText(i).contains(QLatin1String("DIN-mount")));
        }
        QVERIFY(withMount > 0);
    }

    // The document view keeps the form's geometry whatever the lists hold: choosing the longest
    // entry of every list on show, in every mode and whichever mode comes first, neither
    // narrows nor moves it.
    void documentViewKeepsItsGeometry_data()
    {
        QTest::addColumn<QStringList>("modes");
        const QString enclosure = QStringLiteral("radioButtonEnclosure");
        const QString station = QStringLiteral("radioButtonStation");
        const QString wallplate = QStringLiteral("radioButtonWallplate");
        QTest::newRow("wallplate first") << QStringList { wallplate, station, enclosure };
        QTest::newRow("station first") << QStringList { station, wallplate, enclosure };
        QTest::newRow("enclosure first") << QStringList { enclosure, wallplate, station };
    }
    void documentViewKeepsItsGeometry()
    {
        QFETCH(QStringList, modes);
        WindowFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QWidget *view = f.widget("textBrowser");
        // Carries out the pending layout requests at once, so the geometry read next is current
        // without waiting for the event loop.
        auto laidOut = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
        laidOut();
        // Taken before a mode is clicked, this is the geometry that each later step is compared
        // with.
        const QRect form = view->geometry();
        QCOMPARE(form.width(), 572);

        // Chooses the longest entry the list offers, if it offers one.
        auto chooseLongest = [&](QComboBox *list) {
            const auto *model = qobject_cast<QStandardItemModel *>(list->model());
            // -1 means that no enabled entry was found, in which case nothing is chosen. Among
            // entries of equal length the first one stays, since a later one must be longer to
            // replace it.
            int longest = -1;
            for (int row = 0; row < list->count(); ++row) {
                if (model->item(row)->isEnabled()
                    && (longest < 0 || list->itemText(row).size() > list->itemText(longest).size()))
                    longest = row;
            }
            if (longest >= 0)
                WindowFixture::choose(list, longest);
        };
        // Gives the lists of one page that use a fixed-pitch font. Visibility is asked relative to
        // the page, so lists on a tab that is not in front count too, while those hidden within
        // the page are left out.
        auto listsOnShow = [&](const char *page) {
            QList<QComboBox *> lists;
            for (QComboBox *list : f.widget(page)->findChildren<QComboBox *>()) {
                if (list->isVisibleTo(f.widget(page)) && list->font().fixedPitch())
                    lists.append(list);
            }
            return lists;
        };
        for (const QString &mode : modes) {
            f.click(mode.toLatin1().constData());
            laidOut();
            QCOMPARE(view->geometry(), form);
            if (mode == QLatin1String("radioButtonEnclosure")) {
                // Row 0 is the empty entry, so the loop starts at 1. The lists are collected anew
                // for each enclosure, because the choice can change which of them are shown.
                for (int enclosure = 1; enclosure < f.combo("comboBoxEnclosure")->count();
                     ++enclosure) {
                    f.choose("comboBoxEnclosure", enclosure);
                    for (const char *tab : { "tab_enclosure", "tab_rails", "tab_door" }) {
                        for (QComboBox *list : listsOnShow(tab)) {
                            // Choosing here would replace the enclosure that the outer loop is
                            // working through.
                            if (list->objectName() == QLatin1String("comboBoxEnclosure"))
                                continue;
                            f.widget<QTabWidget>("tabWidget")->setCurrentWidget(f.widget(tab));
                            chooseLongest(list);
                            laidOut();
                            QVERIFY2(view->geometry() == form, qPrintable(list->objectName()));
                        }
                    }
                }
            } else {
                // Faceplates stand in gang order, so the last entry is the one with the most
                // gangs.
                f.choose(
                    "comboBoxStationFaceplate", f.combo("comboBoxStationFaceplate")->count() - 1);
                for (QComboBox *list : listsOnShow("frameStation")) {
                    chooseLongest(list);
                    laidOut();
                    QVERIFY2(view->geometry() == form, qPrintable(list->objectName()));
                }
            }
        }
    }

    // Without its catalogs the window still opens: each reader reports its file, in start-up
    // order, and its lists stay empty.
    void missingCatalogsAreReported()
    {
        // Takes the compiled-in files away, so the catalogs cannot be opened. The guard loads them
        // again even when a check fails and returns early; without it the tests that follow would
        // find no catalogs.
        Q_CLEANUP_RESOURCE(brindamar_resources);
        auto restore = qScopeGuard([] { Q_INIT_RESOURCE(brindamar_resources); });
        WindowFixture f;
        // Ten readers each give one message, so ten equal titles are expected; the texts below
        // tell them apart.
        QCOMPARE(f.prompts->titles(), QStringList(10, QStringLiteral("File Error")));
        QStringList texts;
        for (const auto &message : f.prompts->messages)
            texts.append(message.text);
        QCOMPARE(texts.first(), QStringLiteral("DIN Enclosures file could not be read."));
        QCOMPARE(texts.at(3), QStringLiteral("Door Components file could not be read."));
        QCOMPARE(
            texts.last(), QStringLiteral("Modular Insert Master List file could not be read."));
        // The count is 0 and not 1, so a list without its catalog lacks even the empty entry.
        QCOMPARE(f.combo("comboBoxEnclosure")->count(), 0);
        QCOMPARE(f.combo("comboBoxStationFaceplate")->count(), 0);
        QCOMPARE(f.tables().enclosure.components.count, 0);
        // The table still has its placeholder at index 0, which keeps the entries counted from 1
        // when there are none.
        QCOMPARE(f.tables().enclosure.components.partNumber, QStringList { QString() });
    }

    void aboutBoxFromTheHelpMenu()
    {
        WindowFixture f;
        QMenuBar *bar = f.window.findChild<QMenuBar *>();
        QVERIFY(bar);
        QAction *about = nullptr;
        for (QAction *menu : bar->actions()) {
            // value(0) gives null for a menu without entries, which the check after the loop
            // reports.
            if (menu->menu() && menu->text() == QStringLiteral("&Help"))
                about = menu->menu()->actions().value(0);
        }
        QVERIFY(about);
        QCOMPARE(about->text(), QStringLiteral("&About Brindamar..."));
        about->trigger();
        QCOMPARE(f.prompts->messages.size(), 1);
        const auto &box = f.prompts->messages.first();
        QCOMPARE(box.title, QStringLiteral("About Ardenic Brindamar"));
        QVERIFY(box.text.startsWith(QStringLiteral(
            "<img src=':/ArdenicLogo.png' width='400' /><br><b>Ardenic Brindamar</b><br>")));
        // The pattern takes the date as a three-letter month, a day and a year. A one-digit day is
        // padded with a blank, which is why the first character of the day may be one.
        QVERIFY(box.text.contains(QRegularExpression(
            QStringLiteral("Version 5\\.1\\.0  [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}<br>"))));
        // The Qt version is joined in at compile time, so the text must name the version this test
        // was built with.
        QVERIFY(box.text.contains(QStringLiteral("<b>Qt " QT_VERSION_STR "</b> ")));
    }

    void keyboardShortcuts()
    {
        WindowFixture f;
        f.window.show();
        // Shortcuts reach an active window only, so the test waits for that before it sends keys.
        QApplication::setActiveWindow(&f.window);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.prompts->messages.clear();

        QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::Key_L));
        QTRY_VERIFY(f.widget("lineEditCatalog")->hasFocus());
        QTest::keySequence(&f.window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        // There is no event to wait for when nothing should happen, so a short pause gives a
        // wrongly triggered action time to show itself.
        QTest::qWait(20);
        QVERIFY(f.prompts->messages.isEmpty()); // Copy Catalog is disabled: nothing happens
        QTest::keySequence(&f.window, QKeySequence(Qt::Key_F1));
        QTRY_COMPARE(
            f.prompts->titles(), QStringList { QStringLiteral("About Ardenic Brindamar") });
        // The platform's standard key for Open is used instead of a fixed combination. File
        // dialogs are recorded apart from messages, so the About message above does not get in the
        // way.
        QTest::keySequence(&f.window, QKeySequence::Open);
        QTRY_COMPARE(
            f.prompts->fileDialogs, QStringList { QStringLiteral("Open Wizard or Assembly File") });
    }

    // The rail space figures are the program's: they look read-only and Tab passes them by.
    void spaceFieldsAreReadOnly()
    {
        WindowFixture f;
        for (const char *name : { "labelPSURailSpaceRemaining", "labelRail1SpaceRemaining",
                 "labelRail2SpaceRemaining", "labelRail3SpaceRemaining" }) {
            const QLineEdit *field = f.widget<QLineEdit>(name);
            QVERIFY2(field->isReadOnly(), name);
            QCOMPARE(field->focusPolicy(), Qt::NoFocus);
            // A field normally has its own base colour; taking the window's colour is what makes
            // it look read-only.
            QCOMPARE(
                field->palette().color(QPalette::Base), field->palette().color(QPalette::Window));
        }
        // The catalog field is the counterpart: it must still be reached with Tab.
        QVERIFY(f.widget<QLineEdit>("lineEditCatalog")->focusPolicy() & Qt::TabFocus);
    }

    void closingTheWindowClosesTheConverter()
    {
        WindowFixture f;
        f.window.show();
        f.converter()->show();
        QVERIFY(f.converter()->isVisible());
        f.window.close();
        QVERIFY(!f.converter()->isVisible());
        QVERIFY(!f.window.isVisible());
    }

    // Factory mode shows the converter button; it opens the converter window, which stays as
    // it was when opened again.
    void converterOpensFromFactoryMode()
    {
        WindowFixture f;
        f.window.show();
        // Lower case and surrounding blanks are accepted; normalModeClosesTheConverter() submits
        // the same word in capitals and without blanks.
        f.submitCatalog(QStringLiteral(" quibble "));
        QPushButton *button = f.widget<QPushButton>("buttonSerialConvert");
        QVERIFY(button->isVisible());
        button->click();
        QVERIFY(f.converter()->isVisible());
        QSpinBox *serial = f.converter()->findChild<QSpinBox *>("spinBoxSerial");
        // The number is a mark: if the second click built the window anew or reset it, the field
        // would no longer hold it.
        serial->setValue(123456);
        button->click();
        QCOMPARE(serial->value(), 123456);
        QCOMPARE(f.converter()->windowTitle(), QStringLiteral("Serial Number Converter"));
    }

    // Leaving factory mode puts the converter away: its button is hidden, its window closed.
    void normalModeClosesTheConverter()
    {
        WindowFixture f;
        f.window.show();
        f.submitCatalog(QStringLiteral("QUIBBLE"));
        f.widget<QPushButton>("buttonSerialConvert")->click();
        QWidget *converter = nullptr;
        // Finds the converter by object name among the application's top-level windows, which also
        // shows that it is a window of its own and not a part of the main one.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("FormSerialConverter"))
                converter = window;
        }
        QVERIFY(converter);
        QVERIFY(converter->isVisible());
        f.submitCatalog(QStringLiteral("normal"));
        QVERIFY(!converter->isVisible());
        QVERIFY(f.widget("buttonSerialConvert")->isHidden());
        QCOMPARE(f.prompts->titles().last(), QStringLiteral("Normal Mode"));
    }

    // What an abnormal end left behind is removed at start-up: only files of the program's own
    // names, older than a day and the user's own.
    void staleTemporaryFilesAreRemovedAtStartUp()
    {
        // The second folder holds a link's target, so the test can see whether the clean-up
        // reaches outside the temporary folder.
        QTemporaryDir temp, elsewhere;
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        // The window is declared later and so is destroyed first, which means the variable is put
        // back after the window has done its own clean-up.
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", previous); });
        const QDateTime twoDaysAgo = QDateTime::currentDateTime().addDays(-2);
        // Creates a file and sets its modification time, on which the age test depends. It needs
        // the TMPDIR folder to exist, and a failed check returns from this lambda.
        auto make = [&](const QString &name, const QDateTime &changed) {
            QFile file(temp.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("left behind");
            file.flush(); // so that closing changes the time no more
            QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
        };
        // Both names have exactly six characters between "assembly_" and the ending .png or .htm.
        const QStringList stale { "assembly_AbC12x.png", "assembly_QwErTy.htm" };
        // Each name misses the pattern in one way: five characters instead of six, another ending,
        // something after the ending, another prefix, and a capital first letter.
        QStringList kept { "assembly_AbC12.png", "assembly_AbCdEf.txt", "assembly_AbCdEf.png.bak",
            "other_AbCdEf.png", "Assembly_AbCdEf.png" };
        for (const QString &name : stale + kept)
            make(name, twoDaysAgo);
        // The name fits, but the file is one hour old and so below the limit of a day.
        make("assembly_FrEsH1.png", QDateTime::currentDateTime().addSecs(-3600));
        kept << "assembly_FrEsH1.png";
        QVERIFY(QDir(temp.path()).mkdir("assembly_FoLdEr.htm"));
        kept << "assembly_FoLdEr.htm";
        const QString target = elsewhere.filePath("kept.png");
        QFile(temp.filePath("assembly_AbC12x.png")).copy(target);
        // The link's name fits the pattern, yet both the link and the file it points to must stay.
        QVERIFY(QFile::link(target, temp.filePath("assembly_LiNkEd.png")));
        kept << "assembly_LiNkEd.png";
        // Giving a file to another user takes root rights, so this case is left out for an
        // ordinary user.
        if (::geteuid() == 0) {
            make("assembly_NoBoDy.png", twoDaysAgo);
            QCOMPARE(
                ::chown(QFile::encodeName(temp.filePath("assembly_NoBoDy.png")), 65534, 65534), 0);
            kept << "assembly_NoBoDy.png";
        }

        // Building the window runs the clean-up, so the files have to be in place by now.
        WindowFixture f;
        // QDir::System also lists a link whose target is gone, so the check on the link does not
        // depend on the target.
        const QStringList left
            = QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : kept)
            QVERIFY2(left.contains(name), qPrintable(name));
        for (const QString &name : stale)
            QVERIFY2(!left.contains(name), qPrintable(name));
        QVERIFY(QFile::exists(target));
    }

    void temporaryFilesAreRemovedWithTheWindow()
    {
        const OwnTemporaryFolder temporary;
        QString picture, document;
        {
            WindowFixture f;
            f.choose("comboBoxEnclosure", 1);
            // The names are looked up while the window lives, since the patterns would find
            // nothing once the files are gone.
            picture = temporary.file("assembly_*.png");
            document = temporary.file("assembly_*.htm");
            // Making sure that both files exist here gives the checks after the block their
            // meaning. The end of the block destroys the window.
            QVERIFY(QFile::exists(picture) && QFile::exists(document));
        }
        QVERIFY(!QFile::exists(picture));
        QVERIFY(!QFile::exists(document));
    }
};

// The tests build real widgets, so this macro creates a full QApplication for them.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
