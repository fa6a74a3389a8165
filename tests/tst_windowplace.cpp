#include "app/usersettings.h"
#include "app/windowplace.h"
#include "tests/windowfixture.h"

#include <QAction>
#include <QScreen>

namespace {

QWidget *orderWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("FormOrder"))
            return top;
    }
    return nullptr;
}

// Opens the window of its own named in the row: the converter from factory mode, the order
// by Show Order.
QWidget *openWindow(WindowFixture &f, const QString &which)
{
    if (which == QLatin1String("converter")) {
        f.submitCatalog(QStringLiteral("QUIBBLE"));
        f.click("buttonSerialConvert");
        return f.converter();
    }
    f.window.findChild<QAction *>(QStringLiteral("actionShowOrder"))->trigger();
    return orderWindow();
}

QSettings settings()
{
    return QSettings(UserSettings::path(), QSettings::IniFormat);
}

QRect screenOf(const QRect &place)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(place))
            return screen->availableGeometry();
    }
    return {};
}

} // namespace

class TestWindowPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 2); }
    // The tests' own settings, without a remembered place.
    void init()
    {
        const TestSettings own;
        settings().remove(QStringLiteral("windows"));
    }

    void centring_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1920, 1200);
        QTest::newRow("room all round")
            << QSize(400, 300) << QRect(100, 100, 1600, 960) << screen << QRect(700, 430, 400, 300);
        QTest::newRow("over the right edge") << QSize(400, 300) << QRect(1700, 100, 1600, 960)
                                             << screen << QRect(1520, 430, 400, 300);
        QTest::newRow("above the top")
            << QSize(400, 300) << QRect(100, -900, 1600, 960) << screen << QRect(700, 0, 400, 300);
        QTest::newRow("taller than the screen")
            << QSize(760, 1500) << QRect(0, 0, 1600, 960) << screen << QRect(420, 0, 760, 1200);
        QTest::newRow("a second screen")
            << QSize(400, 300) << QRect(1920, 0, 1600, 960) << QRect(1920, 0, 1680, 1050)
            << QRect(2520, 330, 400, 300);
    }
    void centring()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, over);
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlace::centred(size, over, screen), placed);
    }

    // The window first opens centred over the main window, on its screen; the next session it
    // opens where it was left, unless that place is no longer wholly on a screen.
    void openedCentredThenWhereLeft_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("converter") << "converter";
        QTest::newRow("order") << "order";
    }
    void openedCentredThenWhereLeft()
    {
        QFETCH(QString, which);
        QRect left; // where the user leaves the window
        {
            WindowFixture f;
            f.window.move(1950, 40); // on the right screen
            f.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f.window));
            QWidget *window = openWindow(f, which);
            QVERIFY(window->isVisible());
            const QRect right = f.window.screen()->availableGeometry();
            QCOMPARE(right, QRect(1920, 0, 1680, 1050));
            QCOMPARE(window->geometry(),
                WindowPlace::centred(window->size(), f.window.geometry(), right));
            QVERIFY(right.contains(window->geometry()));
            QCOMPARE(screenOf(window->geometry()), right);

            // Shown again in the same session, it stays where the user put it.
            left = QRect(QPoint(300, 200), window->size());
            window->setGeometry(left);
            window->hide();
            window->show();
            QCOMPARE(window->geometry(), left);
            window->close();
        }
        {
            WindowFixture f;
            f.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f.window));
            QWidget *window = openWindow(f, which);
            QCOMPARE(window->geometry(), left);
            window->close();
        }
        // A place off every screen (a screen unplugged since) is not restored.
        settings().setValue("windows/" + which, left.translated(4000, 0));
        WindowFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QWidget *window = openWindow(f, which);
        QCOMPARE(window->geometry(),
            WindowPlace::centred(
                window->size(), f.window.geometry(), f.window.screen()->availableGeometry()));
        window->close();
    }
};

int main(int argc, char **argv)
{
    // Two screens side by side, of two sizes.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BRINDAMAR_FIXTURES "/twoscreens.json");
    QApplication app(argc, argv);
    TestWindowPlace test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplace.moc"
