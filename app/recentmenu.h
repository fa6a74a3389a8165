#pragma once

#include <QObject>

class QMenu;

// The File menu's Open Recent: the files RecentFiles keeps, numbered, filled again each time
// the File menu opens, and Clear Menu. Opening a file chosen is the window's: it says which one
// no longer opens, to be forgotten.
class RecentMenu : public QObject
{
    Q_OBJECT

public:
    // The submenu goes at the end of `file`.
    explicit RecentMenu(QMenu *file);

    // The file was opened or saved: it comes first.
    void remember(const QString &path);
    void forget(const QString &path);

signals:
    void chosen(const QString &path);

private:
    void fill();

    QMenu *menu;
};
