/*
 * Drives the picture viewer dialog through a full window built by WindowFixture. The tests open it
 * by the menu action or by a click in the document view, then look it up by object name. Zoom is
 * judged by the size of the pixmap in the dialog's label, compared with the PNG file that the
 * document names. Each test builds its own fixture, so none depends on another's window.
 */
#include "tests/windowfixture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// The picture the document view shows, read from the file it names.
QImage shownPicture(const WindowFixture &f)
{
    // The document only names the picture's file, so the file must be finished before it is
    // loaded.
    f.window.waitForTemporaryFiles();
    // The first character of the name may not be a colon, which passes over Qt resource paths such
    // as ":/x.png" and captures the first PNG given by a file path.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("<img src=\"([^:\"][^\"]*\\.png)\""))
              .match(f.document());
    return match.hasMatch() ? QImage(match.captured(1)) : QImage();
}

// A hidden dialog is still found, so null means that it was destroyed or never made.
QDialog *viewer(const WindowFixture &f)
{
    return f.window.findChild<QDialog *>(QStringLiteral("pictureViewer"));
}

QSize shownSize(const QDialog *viewer)
{
    return viewer->findChild<QLabel *>(QStringLiteral("pictureLabel"))->pixmap().size();
}

// Where the composed picture sits in the document view, in the view's viewport.
QPoint pictureInView(QTextBrowser *view)
{
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && !format.toImageFormat().name().startsWith(u":/")) {
                QTextCursor cursor(view->document());
                cursor.setPosition(it.fragment().position());
                const QRect at = view->cursorRect(cursor);
                // The cursor rectangle stands at the picture's left edge, so 30 right and 20 up
                // from its bottom lands inside the picture: left 10 and bottom 300 give (40, 280).
                return QPoint(at.left() + 30, at.bottom() - 20);
            }
        }
    }
    return {};
}

} // namespace

class TestPictureViewer : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so a warning about automatic slot connection fails whichever
    // test builds the window.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName"))); }

    // View > Picture opens the composed picture at 100 %; the keys and the wheel zoom it and
    // Escape closes it.
    void opensZoomsAndCloses()
    {
        WindowFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.submitCatalog(QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 BL"));
        const QImage picture = shownPicture(f);
        QCOMPARE(picture.size(), QSize(1282, 479));

        QAction *action = f.window.findChild<QAction *>(QStringLiteral("actionViewPicture"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        action->trigger();
        QDialog *shown = viewer(f);
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        const QLabel *label = shown->findChild<QLabel *>(QStringLiteral("pictureLabel"));
        // Comparing two QImages takes in their formats, which the trip through a pixmap can
        // change, so both are converted first.
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
            picture.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(shown->windowTitle(), QStringLiteral("Picture, 100 %"));

        QTest::keyClick(shown, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(shownSize(shown), QSize(2564, 958));
        QTest::keyClick(shown, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(shownSize(shown), picture.size());
        // One step out and one step in must cancel exactly, with no rounding left over.
        QTest::keyClick(shown, Qt::Key_Minus);
        QVERIFY(shownSize(shown).width() < picture.width());
        QTest::keyClick(shown, Qt::Key_Plus);
        QCOMPARE(shownSize(shown), picture.size());

        // Fit: the whole picture in the window, touching it on one side.
        shown->resize(700, 500);
        QTest::keyClick(shown, Qt::Key_0, Qt::ControlModifier);
        // Measured after the fit, because scroll bars needed at a larger size take space from the
        // viewport.
        const QSize room = shown->findChild<QScrollArea *>()->viewport()->size();
        const QSize fitted = shownSize(shown);
        QVERIFY(fitted.width() <= room.width() && fitted.height() <= room.height());
        QVERIFY(fitted.width() >= room.width() - 1 || fitted.height() >= room.height() - 1);

        QWidget *viewport = shown->findChild<QScrollArea *>()->viewport();
        // An angle delta of 120 is one notch of a common wheel; with no modifier held it must zoom
        // in.
        QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(),
            QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QVERIFY(shownSize(shown).width() > fitted.width());

        QTest::keyClick(shown, Qt::Key_Escape);
        // Closing must remove the dialog, not just hide it; the retry lets the event loop finish a
        // deferred deletion.
        QTRY_VERIFY(!viewer(f));
    }

    // Clicking the picture in the document view opens it; clicking beside it does not.
    void opensFromTheDocumentView()
    {
        WindowFixture f;
        f.window.resize(1400, 900);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.submitCatalog(QStringLiteral("ARWSK HPOE G1 1B3 WH"));
        QVERIFY(f.prompts->messages.isEmpty());
        auto *view = f.widget<QTextBrowser>("textBrowser");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!viewer(f));
        const QPoint at = pictureInView(view);
        QVERIFY(!at.isNull());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(viewer(f));
        QCOMPARE(viewer(f)->findChild<QLabel *>(QStringLiteral("pictureLabel"))->pixmap().size(),
            shownPicture(f).size());
    }

    // Before anything is drawn there is no picture to show, and the user is told so.
    void nothingToShowIsSaid()
    {
        WindowFixture f;
        // Drops messages from building the window, so the list compared below holds just the one
        // the action causes.
        f.prompts->messages.clear();
        f.window.findChild<QAction *>(QStringLiteral("actionViewPicture"))->trigger();
        QVERIFY(!viewer(f));
        QCOMPARE(f.prompts->titles(), QStringList { QStringLiteral("Picture") });
    }
};

QTEST_MAIN(TestPictureViewer)
#include "tst_pictureviewer.moc"
