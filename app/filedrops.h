#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Lets a window take files dropped on it: the first dropped file goes to `open` (any others are
// ignored) once the drop is over, so that the program dragged from is not kept waiting by a
// question.
class FileDrops : public QObject
{
public:
    FileDrops(QWidget *window, std::function<void(const QString &)> open);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(const QString &)> open;
};
