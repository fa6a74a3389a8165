#include "app/documentpane.h"

#include "app/prompts.h"
#include "enclosure/assemblydocument.h"
#include "files/temporaryfiles.h"

#include <QDir>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

// Emptying the view and filling it again would hide its scroll bar for a moment, and a long
// document would then be laid out twice, once at each width. A scroll bar on show stays on while
// the view is refilled; afterwards the new document decides again.
class ScrollBarHeld
{
public:
    explicit ScrollBarHeld(QAbstractScrollArea *view)
        : view(view)
        , policy(view->verticalScrollBarPolicy())
        , held(view->verticalScrollBar()->isVisible() && policy != Qt::ScrollBarAlwaysOn)
    {
        if (held)
            view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    ~ScrollBarHeld()
    {
        if (held)
            view->setVerticalScrollBarPolicy(policy);
    }
    ScrollBarHeld(const ScrollBarHeld &) = delete;
    ScrollBarHeld &operator=(const ScrollBarHeld &) = delete;

private:
    QAbstractScrollArea *view;
    Qt::ScrollBarPolicy policy;
    bool held;
};

} // namespace

DocumentPane::DocumentPane(QTextBrowser *view, Prompts &prompts, QWidget *window)
    : view(view)
    , prompts(prompts)
    , window(window)
{
    removeStaleTemporaryFiles(QDir::tempPath(), QDateTime::currentDateTime());
    pictureFile.setFileTemplate(QDir::tempPath() + QLatin1Char('/') + pictureFileTemplate);
    pictureFile.open();
    documentFile.setFileTemplate(QDir::tempPath() + QLatin1Char('/') + documentFileTemplate);
    documentFile.open();
    filesWriter = std::make_unique<TemporaryFilesWriter>(pictureFile.fileName(),
        documentFile.fileName(), [this](bool written, const QString &failedName) {
            // Told on the window's thread.
            QMetaObject::invokeMethod(
                this->window, [this, written, failedName] { filesWritten(written, failedName); },
                Qt::QueuedConnection);
        });
    // The next picture is composed without the last one alive: the writer's, the view's and the
    // pane's holds on it are let go. The view keeps its document, laid out, until the next
    // showing, which hands the new picture over.
    pictureCache.release = [this] {
        filesDue.reset();
        filesWriter->release();
        this->view->document()->addResource(
            QTextDocument::ImageResource, QUrl(pictureFile.fileName()), QVariant());
        shown.picture = QImage();
    };
}

void DocumentPane::show(Rendering rendering, bool blank)
{
    factoryDocument.clear();
    shown = std::move(rendering);
    if (blank) {
        view->clear();
        return;
    }
    refresh();
    // The files wait until the view is painted: a zero timer runs after the paint the refill
    // asked for. Clicks faster than that write only the newest.
    filesDue = shown;
    if (!filesScheduled) {
        filesScheduled = true;
        QTimer::singleShot(0, window, [this] { writeFiles(); });
    }
}

void DocumentPane::writeFiles()
{
    filesScheduled = false;
    if (!filesDue)
        return;
    filesWriter->write(filesDue->picture, filesDue->document);
    filesDue.reset();
}

void DocumentPane::waitForFiles()
{
    writeFiles();
    filesWriter->wait();
}

// A temporary file that could not be written is told once, until both are written again.
void DocumentPane::filesWritten(bool written, const QString &failedName)
{
    if (written) {
        temporaryFileFailureTold = false;
    } else if (!temporaryFileFailureTold) {
        temporaryFileFailureTold = true;
        prompts.warning(window, tr("File Error"),
            tr("The temporary file \"%1\" could not be written; the temporary folder may be "
               "full. The document is still shown and printed.")
                .arg(failedName));
    }
}

void DocumentPane::showFactoryDocument(const QString &html)
{
    factoryDocument = html;
    view->clear();
    view->setHtml(factoryDocument);
}

void DocumentPane::refresh()
{
    // Emptying the view drops its resources; the picture and the letterhead's logo are then
    // handed over from memory, so the view never reads back and decodes the file just written,
    // nor the logo at every rebuild.
    const QString &html = window->width() > 2000 ? shown.documentLarge : document();
    const ScrollBarHeld held(view);
    view->setHtml(QString());
    if (html.isEmpty()) // a window just opened, say: nothing to hand over
        return;
    static const QString logoName = QStringLiteral(":/ArdenicLogo.png");
    static const QPixmap logo(logoName);
    view->document()->addResource(QTextDocument::ImageResource, QUrl(pictureFile.fileName()),
        QPixmap::fromImage(shown.picture));
    view->document()->addResource(QTextDocument::ImageResource, QUrl(logoName), logo);
    view->setHtml(html);
}

const QString &DocumentPane::document() const
{
    return factoryDocument.isEmpty() ? shown.document : factoryDocument;
}

QImage DocumentPane::picture() const
{
    if (!view->toHtml().contains(pictureFile.fileName()))
        return {};
    return shown.picture;
}

void DocumentPane::zoom(int steps)
{
    // From a third of the form's 11 points up to three times them.
    const int next = std::clamp(zoomSteps + steps, -7, 22);
    view->zoomIn(next - zoomSteps);
    zoomSteps = next;
}

void DocumentPane::resetZoom()
{
    zoom(-zoomSteps);
}
