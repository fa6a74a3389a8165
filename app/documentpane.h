#pragma once

#include "configuration/configuration.h"
#include "files/temporaryfiles.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <memory>
#include <optional>

class Prompts;
class QTextBrowser;
class QWidget;

// The document view and what it shows: the rendering of the last rebuild, the temporary picture
// and document files written beside it, and a factory insert's document shown since.
class DocumentPane
{
    Q_DECLARE_TR_FUNCTIONS(DocumentPane)

public:
    DocumentPane(QTextBrowser *view, Prompts &prompts, QWidget *window);
    DocumentPane(const DocumentPane &) = delete;
    DocumentPane &operator=(const DocumentPane &) = delete;

    QString pictureFileName() const { return pictureFile.fileName(); }
    PictureCache *cache() { return &pictureCache; }
    // What the last rebuild showed. The factory insert mode leaves it: Copy BOM and Save go on
    // with the last page's bill of materials, Print with its document until an insert's factory
    // document is shown.
    const Rendering &rendering() const { return shown; }
    // Shows a rendering and writes its files; a blank one empties the view, so that a resize
    // does not bring the last document back.
    void show(Rendering rendering, bool blank);
    void showFactoryDocument(const QString &html);
    // Fills the view again, with the large variant in a window wider than 2000 pixels.
    void refresh();
    // The document on show and printed: the factory insert's, when one was shown after the
    // last rebuild.
    const QString &document() const;
    // The composed picture the view shows; null when it shows none.
    QImage picture() const;
    // The view's text larger or smaller by points from the form's size (Ctrl++, Ctrl+-), or
    // back to it (Ctrl+0); the printout keeps its own sizes.
    void zoom(int steps);
    void resetZoom();
    // Waits until the temporary files hold the last rendering shown (they are written after
    // the view is painted).
    void waitForFiles();

private:
    QTextBrowser *view;
    Prompts &prompts;
    QWidget *window;
    Rendering shown;
    QString factoryDocument;
    QTemporaryFile pictureFile;
    QTemporaryFile documentFile;
    PictureCache pictureCache;
    // The files of the last rendering shown, until they are handed to the writer once the view
    // is painted; a newer rendering takes the place of one still waiting.
    std::optional<Rendering> filesDue;
    bool filesScheduled = false;
    std::unique_ptr<TemporaryFilesWriter> filesWriter; // ends before the files are removed
    bool temporaryFileFailureTold = false;
    int zoomSteps = 0;

    void writeFiles();
    void filesWritten(bool written, const QString &failedName);
};
