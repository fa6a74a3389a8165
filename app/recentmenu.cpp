/*
 * Rebuilds the submenu from the stored list after each change and whenever the parent menu is
 * about to open, so it also picks up files that have since appeared or vanished.
 */
#include "app/recentmenu.h"

#include "app/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

RecentMenu::RecentMenu(QMenu *file)
    : QObject(file)
    , menu(file->addMenu(tr("Open &Recent")))
{
    menu->setObjectName(QStringLiteral("menuRecent"));
    menu->setToolTipsVisible(true);
    connect(file, &QMenu::aboutToShow, this, &RecentMenu::fill);
    // Filled at once so that the enabled state is right from the start.
    fill();
}

void RecentMenu::remember(const QString &path)
{
    RecentFiles::add(path);
    fill();
}

void RecentMenu::forget(const QString &path)
{
    RecentFiles::remove(path);
    fill();
}

void RecentMenu::fill()
{
    menu->clear();
    const QStringList files = RecentFiles::list();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // Mnemonics 1 to 9, then 0 for the tenth.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        // A doubled "&" shows as one; a single one in a file name would become a second mnemonic.
        QAction *entry = menu->addAction(number + QLatin1Char(' ')
            + QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setData(path);
        entry->setToolTip(QDir::toNativeSeparators(path));
        // The path is captured by value, as the local one is gone when the entry is clicked.
        connect(entry, &QAction::triggered, this, [this, path] { emit chosen(path); });
    }
    menu->addSeparator();
    QAction *clear = menu->addAction(tr("Clear Menu"));
    clear->setObjectName(QStringLiteral("actionClearRecent"));
    connect(clear, &QAction::triggered, this, [this] {
        RecentFiles::clear();
        fill();
    });
    menu->setEnabled(!files.isEmpty());
}
