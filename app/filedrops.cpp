/*
 * Turns a window's drag and drop events into calls of a callback by filtering them before the
 * window sees them. A drag is accepted when its first URL is a local file.
 */
#include "app/filedrops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// The first file a drag carries, when it is a local one; empty otherwise.
QString firstLocalFile(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

} // namespace

FileDrops::FileDrops(QWidget *window, std::function<void(const QString &)> open)
    : QObject(window)
    , open(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDrops::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::DragEnter) {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        if (!firstLocalFile(enter->mimeData()).isEmpty())
            enter->acceptProposedAction();
        // Consumed even when refused, so the window's own handlers do not see it.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = firstLocalFile(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            // The path is copied because the event is gone by the time the call runs; with this as
            // context, the call is dropped if the object dies first.
            QMetaObject::invokeMethod(
                this, [this, path] { open(path); }, Qt::QueuedConnection);
        }
        return true;
    }
    return false;
}
