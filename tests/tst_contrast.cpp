/*
 * Measures whether coloured and greyed text can be read against its background, using pixels
 * grabbed from the real window. The contrast formula is first checked on known colour pairs, since
 * the later test relies on it twice: to find the text colour in a grab and to judge it. That test
 * then sets a light or dark palette, builds the window under it, and grabs the power load label
 * and a disabled list entry.
 */
#include "configuration/contrast.h"
#include "tests/windowfixture.h"

#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyle>

#include <map>

namespace {

// A dark palette as desktops set one: light text on dark grey, greyed text mid-grey.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x2A, 0x2A, 0x2A), grey(0x7F, 0x7F, 0x7F);
    for (const auto &[role, color] :
        std::initializer_list<std::pair<QPalette::ColorRole, QColor>> {
            { QPalette::Window, window }, { QPalette::WindowText, Qt::white },
            { QPalette::Base, base }, { QPalette::AlternateBase, QColor(0x42, 0x42, 0x42) },
            { QPalette::Text, Qt::white }, { QPalette::Button, window },
            { QPalette::ButtonText, Qt::white }, { QPalette::Highlight, QColor(0x2A, 0x82, 0xDA) },
            { QPalette::HighlightedText, Qt::white }, { QPalette::Light, QColor(0x50, 0x50, 0x50) },
            { QPalette::Midlight, QColor(0x42, 0x42, 0x42) },
            { QPalette::Mid, QColor(0x25, 0x25, 0x25) },
            { QPalette::Dark, QColor(0x20, 0x20, 0x20) }, { QPalette::Shadow, Qt::black } })
        dark.setColor(role, color);
    // Must follow the loop above: setColor without a group writes the disabled group too, so in
    // the other order white would replace this grey.
    for (QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
        dark.setColor(QPalette::Disabled, role, grey);
    return dark;
}

// The colours of rendered text: its background, the colour most pixels have, and its ink, the
// pixel that stands out most from it.
struct Rendered
{
    QColor background, ink;
};

// Smoothed text has many in-between shades, so the strongest contrast is taken as the ink. The
// second pass needs the final background from the first. An image of a single colour gives that
// colour as both, with a ratio of 1, which fails a readability check.
Rendered colorsOf(const QImage &image)
{
    std::map<QRgb, int> counts;
    // Forcing the alpha bits on makes pixels that differ in alpha alone count as one colour.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    }
    Rendered r;
    int most = 0;
    for (const auto &[rgb, count] : counts) {
        if (count > most) {
            most = count;
            r.background = QColor::fromRgb(rgb);
        }
    }
    double best = 0;
    for (const auto &[rgb, count] : counts) {
        const double ratio = Contrast::ratio(QColor::fromRgb(rgb), r.background);
        if (ratio > best) {
            best = ratio;
            r.ink = QColor::fromRgb(rgb);
        }
    }
    return r;
}

// Grabbing through the window includes whatever the parents paint behind the part. The part must
// be a descendant of the window for mapTo to give its position there.
QImage shownPart(QWidget *window, QWidget *part)
{
    return window->grab(QRect(part->mapTo(window, QPoint()), part->size())).toImage();
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratios_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour")
            << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        QTest::newRow("grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }
    void ratios()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Compares to two decimals, so 4.48 is checked as 448. Swapping the colours must not
        // change the ratio.
        QCOMPARE(qRound(Contrast::ratio(a, b) * 100), qRound(ratio * 100));
        QCOMPARE(qRound(Contrast::ratio(b, a) * 100), qRound(ratio * 100));
    }

    // The load line's amber and red, and the greyed entries of a list, read on what they are
    // drawn on, in a light and a dark palette, measured in the window as drawn.
    void colourStatesRead_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }
    void colourStatesRead()
    {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        // Puts the palette back even when a check returns early. The window is declared later and
        // so is destroyed first, before the palette changes again.
        auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        WindowFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));

        // A high load, then one over capacity.
        auto *load = f.widget<QLabel>("labelPowerLoad");
        // The second value is the expected hue in degrees. With the tolerance of 12 used below,
        // amber may lie from 25 to 49.
        const std::pair<const char *, int> loads[]
            = { { "ARSA 100W 24VDC SML HOR 1SW12 2MQ512", 37 }, // amber
                  { "ARSA 50W 24VDC SML HOR 1SW12 2SW12", 0 } }; // red
        for (const auto &[number, hue] : loads) {
            f.submitCatalog(QString::fromLatin1(number));
            // A page that is not current is not painted, so its tab is brought forward before the
            // grab.
            f.widget<QTabWidget>("tabWidget")->setCurrentWidget(f.widget("tab_enclosure"));
            QCoreApplication::processEvents();
            const Rendered line = colorsOf(shownPart(&f.window, load));
            QVERIFY2(Contrast::ratio(line.ink, line.background) >= Contrast::readable,
                qPrintable(load->text()));
            // Grey has the hue -1, which is within 12 of red's 0, so the saturation check is what
            // keeps plain grey from passing as red.
            QVERIFY2(qAbs(line.ink.hslHue() - hue) <= 12 && line.ink.hslSaturationF() > 0.3,
                qPrintable(line.ink.name()));
        }

        // A greyed entry of an open list: a rail with too little space left for the largest
        // components.
        f.widget<QTabWidget>("tabWidget")->setCurrentWidget(f.widget("tab_rails"));
        QComboBox *list = nullptr;
        const QStandardItemModel *model = nullptr;
        int greyed = 0;
        // Searches the first rail as left by the last number submitted above. Row 0 is never
        // examined, so 0 can mean that nothing was found. Both loops stop at the first disabled
        // row, leaving list and model at the box that holds it.
        for (int p = 1; p <= 6 && !greyed; ++p) {
            list = f.railCombo(1, p);
            model = qobject_cast<QStandardItemModel *>(list->model());
            for (int row = 1; list->isVisible() && row < list->count() && !greyed; ++row)
                greyed = model->item(row)->isEnabled() ? 0 : row;
        }
        QVERIFY(greyed > 0);
        // The popup has to be open and scrolled to the entry before its rectangle is taken, or the
        // row could lie outside the visible area. The rectangle is in viewport coordinates, hence
        // the grab from the viewport.
        list->showPopup();
        QListView *view = qobject_cast<QListView *>(list->view());
        view->scrollTo(model->index(greyed, 0));
        QCoreApplication::processEvents();
        const QRect row = view->visualRect(model->index(greyed, 0));
        const Rendered entry = colorsOf(view->viewport()->grab(row).toImage());
        // Closed before the check, which returns on failure and would leave the popup open.
        list->hidePopup();
        QVERIFY2(Contrast::ratio(entry.ink, entry.background) >= Contrast::readable,
            qPrintable(entry.ink.name() + " on " + entry.background.name()));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
