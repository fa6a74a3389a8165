#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/configurationdecoder.h"
#include "enclosure/assemblydocument.h"

#include <QPixmap>
#include <QScrollBar>
#include <QTextDocument>
#include <QUrl>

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

// The buttons follow the enclosure choice; an enclosure that is not assembled at the factory
// has no number to copy.
void MainWindow::showEnclosureButtons()
{
    const bool chosen = current.enclosure.enclosure() > 0;
    const bool factory
        = !current.enclosure.noFactoryAssembly(::configurationTables(catalogs).enclosure);
    ui->buttonPrint->setEnabled(chosen);
    ui->buttonCopy->setEnabled(chosen && factory);
    ui->buttonCopyBOM->setEnabled(chosen && factory);
}

void MainWindow::rebuild()
{
    if (current.mode == Configuration::Mode::Insert)
        return;
    // QWidget::render() would hide the free function.
    Rendering next
        = ::render(configurationTables(), current, pictureFile.fileName(), &pictureCache);
    factoryDocument.clear();
    if (current.mode == Configuration::Mode::Enclosure) {
        assemblyCatalog = next.catalog;
        // "ARSA" and three blanks: nothing is chosen at all.
        ui->lineEditCatalog->setText(assemblyCatalog.size() < 8 ? QString() : assemblyCatalog);
    } else if (current.mode == Configuration::Mode::Station) {
        assemblyCatalog = next.catalog;
        ui->lineEditCatalog->setText(assemblyCatalog);
    } else {
        ui->lineEditCatalog->clear();
    }
    rendering = std::move(next);
    if (current.mode == Configuration::Mode::Enclosure && current.enclosure.enclosure() == 0) {
        // Nothing to show any more: a resize must not bring the last document back.
        ui->textBrowser->clear();
        return;
    }

    // The picture file is written while the document is laid out; a temporary file that could
    // not be written is told once.
    pictureWriter.start(rendering.picture, pictureFile.fileName());
    const bool documentWritten
        = AssemblyDocument::writeDocumentFile(documentFile.fileName(), rendering.document);
    showDocument();
    const bool pictureWritten = pictureWriter.finish();
    if (documentWritten && pictureWritten) {
        temporaryFileFailureTold = false;
    } else if (!temporaryFileFailureTold) {
        temporaryFileFailureTold = true;
        dialogs->warning(this, tr("File Error"),
            tr("The temporary file \"%1\" could not be written; the temporary folder may be "
               "full. The document is still shown and printed.")
                .arg(documentWritten ? pictureFile.fileName() : documentFile.fileName()));
    }
    if (rendering.blackOnly) {
        const Message warning = blackOnlyWarning();
        dialogs->warning(this, warning.title, warning.text);
    }
}

void MainWindow::showDocument()
{
    // Emptying the view drops its resources; the picture and the letterhead's logo are then
    // handed over from memory, so the view never reads back and decodes the file just written,
    // nor the logo at every rebuild.
    const QString &shown = width() > 2000 ? rendering.documentLarge : shownDocument();
    const ScrollBarHeld held(ui->textBrowser);
    ui->textBrowser->setHtml(QString());
    if (shown.isEmpty()) // a window just opened, say: nothing to hand over
        return;
    static const QString logoName = QStringLiteral(":/ArdenicLogo.png");
    static const QPixmap logo(logoName);
    ui->textBrowser->document()->addResource(QTextDocument::ImageResource,
        QUrl(pictureFile.fileName()), QPixmap::fromImage(rendering.picture));
    ui->textBrowser->document()->addResource(QTextDocument::ImageResource, QUrl(logoName), logo);
    ui->textBrowser->setHtml(shown);
}

const QString &MainWindow::shownDocument() const
{
    return factoryDocument.isEmpty() ? rendering.document : factoryDocument;
}
