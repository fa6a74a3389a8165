/*
 * Restores and keeps a window's geometry by filtering its events. The first show applies the
 * stored rectangle or a centred one; each later hide writes the rectangle back if it changed.
 * Without settings, nothing is remembered between runs.
 */
#include "app/windowplace.h"

#include "app/usersettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

bool whollyOnAScreen(const QRect &place)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
        [&](const QScreen *screen) { return screen->availableGeometry().contains(place); });
}

} // namespace

WindowPlace::WindowPlace(QWidget *window, QWidget *mainWindow, const QString &name)
    : QObject(window)
    , window(window)
    , mainWindow(mainWindow)
    , key(QStringLiteral("windows/") + name)
{
    window->installEventFilter(this);
}

QRect WindowPlace::centred(QSize size, const QRect &over, const QRect &screen)
{
    // Shrinking first keeps the upper bounds below from falling under the lower ones.
    QRect place(QPoint(), size.boundedTo(screen.size()));
    place.moveCenter(over.center());
    // QRect::right() is left + width - 1, hence the + 1: on a screen 1000 wide from 0, a place 400
    // wide starts at 999 - 400 + 1 = 600 at most.
    place.moveLeft(qBound(screen.left(), place.left(), screen.right() - place.width() + 1));
    place.moveTop(qBound(screen.top(), place.top(), screen.bottom() - place.height() + 1));
    return place;
}

bool WindowPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window)
        return false;
    // The show event comes before the window is on screen, so it opens in its place.
    if (event->type() == QEvent::Show && !placed) {
        place();
        placed = true;
    } else if (event->type() == QEvent::Hide && placed) {
        const std::unique_ptr<QSettings> out = UserSettings::open();
        if (out && out->value(key).toRect() != window->geometry())
            out->setValue(key, window->geometry());
    }
    return false;
}

void WindowPlace::place()
{
    const std::unique_ptr<QSettings> settings = UserSettings::open();
    // A missing key gives a null rectangle, which fails isValid() and leads to centring.
    const QRect last = settings ? settings->value(key).toRect() : QRect();
    if (last.isValid() && whollyOnAScreen(last)) {
        window->setGeometry(last);
        return;
    }
    const QScreen *screen = mainWindow->screen();
    window->setGeometry(
        centred(window->size(), mainWindow->geometry(), screen->availableGeometry()));
}
