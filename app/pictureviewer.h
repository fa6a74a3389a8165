#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <functional>

class QLabel;
class QScrollArea;
class QTextBrowser;

// Shows the composed picture at its own size, so that dimension text and labels can be read:
// the wheel and +/- zoom, Ctrl+0 fits the window, Ctrl+1 shows 100 %, Ctrl+2 200 %; dragging
// pans; Escape closes.
class PictureViewer : public QDialog
{
    Q_OBJECT

public:
    explicit PictureViewer(const QImage &picture, QWidget *parent = nullptr);

    double zoom() const { return scale; }
    void setZoom(double zoom);
    void fitToWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showZoom();

    QImage image;
    double scale = 1;
    QScrollArea *scroll = nullptr;
    QLabel *view = nullptr;
    QPoint dragFrom;
};

// Calls `open` when the user clicks the composed picture in the document view (the letterhead's
// logo, a compiled-in image, is not it).
void openOnPictureClick(QTextBrowser *documentView, std::function<void()> open);
