#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// Where a window of its own (the converter, the order) opens: where the user last left it,
// kept in the settings under its name, while that place is still wholly on a screen; otherwise
// centred over the main window and wholly on the main window's screen. Once placed, the window
// keeps its place while it is hidden and shown again.
class WindowPlace : public QObject
{
public:
    WindowPlace(QWidget *window, QWidget *mainWindow, const QString &name);

    // `size` centred over `over` and moved, and shrunk if need be, to lie wholly in `screen`.
    static QRect centred(QSize size, const QRect &over, const QRect &screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *window;
    QWidget *mainWindow;
    QString key;
    bool placed = false;
};
