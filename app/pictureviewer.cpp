/*
 * Shows a picture in a dialog that zooms by keys or wheel and scrolls by dragging. Zoom changes go
 * through setZoom, which bounds the factor, and then showZoom, which scales from the original
 * image, so repeated steps do not add up their blur. Wheel and mouse events are caught on the
 * scroll area's viewport by an event filter. A separate filter, put on a text browser by
 * openOnPictureClick, calls a given function when a picture there is clicked.
 */
#include "app/pictureviewer.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr double minZoom = 0.1;
constexpr double maxZoom = 8;
constexpr double zoomStep = 1.25;

// Forwards clicks on the document view's picture.
class PictureClickFilter : public QObject
{
public:
    // The view is also the parent, so the filter is deleted with it.
    PictureClickFilter(QTextBrowser *view, std::function<void()> open)
        : QObject(view)
        , view(view)
        , open(std::move(open))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && onPicture(static_cast<QMouseEvent *>(event)->position().toPoint()))
            open();
        // The event is passed on even after a hit, so the browser still handles its own clicks.
        return false;
    }

private:
    bool onPicture(QPoint at) const
    {
        // Mouse positions are relative to the viewport, so the scroll offsets are added: y 20 with
        // the bar at 300 is 320 in the document.
        const QPointF inDocument = at
            + QPointF(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
        const int position = view->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        if (position < 0)
            return false;
        // A cursor's format is that of the character before it.
        QTextCursor cursor(view->document());
        // For a picture at position 5 the cursor goes to 6, which makes the picture the character
        // before it.
        cursor.setPosition(position + 1);
        const QTextCharFormat format = cursor.charFormat();
        // Names starting with ":/" are Qt resources built into the program; clicks on those do not
        // count.
        return format.isImageFormat()
            && !format.toImageFormat().name().startsWith(QLatin1String(":/"));
    }

    QTextBrowser *view;
    std::function<void()> open;
};

} // namespace

PictureViewer::PictureViewer(const QImage &picture, QWidget *parent)
    : QDialog(parent)
    , image(picture)
{
    setObjectName(QStringLiteral("pictureViewer"));
    scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("pictureScrollArea"));
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    // Made without a parent, as setWidget hands it to the scroll area.
    view = new QLabel;
    view->setObjectName(QStringLiteral("pictureLabel"));
    scroll->setWidget(view);
    scroll->viewport()->installEventFilter(this);
    scroll->viewport()->setCursor(Qt::OpenHandCursor);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // An 800 by 600 picture opens at 840 by 640; large ones stop at 1400 by 900 and scroll.
    resize(qMin(image.width() + 40, 1400), qMin(image.height() + 40, 900));
    showZoom();
}

void PictureViewer::setZoom(double zoom)
{
    scale = qBound(minZoom, zoom, maxZoom);
    showZoom();
}

void PictureViewer::fitToWindow()
{
    // A null image has no width or height to divide by.
    if (image.isNull())
        return;
    const QSize room = scroll->viewport()->size();
    // The smaller ratio lets both sides fit: 800 by 400 of room for a 1600 by 1000 picture gives
    // 0.5 and 0.4, so 0.4.
    setZoom(qMin(double(room.width()) / image.width(), double(room.height()) / image.height()));
}

void PictureViewer::showZoom()
{
    const QSize size = image.size() * scale;
    view->setPixmap(QPixmap::fromImage(
        scale == 1 ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // The scroll area does not resize its widget by default, so the label has to take the new size
    // itself.
    view->resize(size);
    setWindowTitle(tr("Picture, %1 %").arg(qRound(scale * 100)));
}

void PictureViewer::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_0:
        if (control)
            return fitToWindow();
        // Without Control the digit goes on to QDialog below.
        break;
    case Qt::Key_1:
        if (control)
            return setZoom(1);
        break;
    case Qt::Key_2:
        if (control)
            return setZoom(2);
        break;
    case Qt::Key_Plus:
    // Plus shares a key with the equals sign on many keyboards, so zooming in works there without
    // Shift.
    case Qt::Key_Equal:
        return setZoom(scale * zoomStep);
    case Qt::Key_Minus:
        return setZoom(scale / zoomStep);
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

bool PictureViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != scroll->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel: {
        // Fine-grained wheels and touchpads send parts of a notch.
        const double notches = static_cast<QWheelEvent *>(event)->angleDelta().y() / 120.0;
        // Half a notch zooms by the square root of 1.25, about 1.118, so two halves make one full
        // step.
        if (notches != 0)
            setZoom(scale * std::pow(zoomStep, notches));
        // Consumed, so that the wheel does not scroll the picture as well.
        return true;
    }
    case QEvent::MouseButtonPress:
        dragFrom = static_cast<QMouseEvent *>(event)->position().toPoint();
        scroll->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QPoint moved = at - dragFrom;
        // The start moves along with the pointer, so each event scrolls by its own step. Moving 10
        // pixels right lowers the bar by 10, and the picture follows the hand.
        dragFrom = at;
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->value() - moved.x());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->value() - moved.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        scroll->viewport()->setCursor(Qt::OpenHandCursor);
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void openOnPictureClick(QTextBrowser *documentView, std::function<void()> open)
{
    // Installed on the viewport, since that is the widget of a scrolling view that receives the
    // mouse events.
    documentView->viewport()->installEventFilter(
        new PictureClickFilter(documentView, std::move(open)));
}
