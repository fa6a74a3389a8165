#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QObject;
class QTextDocument;

// The printout of a document, on paper or in a PDF: the document's HTML and its picture, both in
// memory, laid out once in the pages of the device printed on. Every page has a footer with the
// date printed and "Page k of N"; a table whose first row is shaded (the bills of materials)
// repeats that row at the top of every page it runs on, and no row is split between pages. The
// text is set in one typeface the program depends on, so that lines and pages break alike on
// every machine that has it.
namespace DocumentPrinter {

// Letter where the locale measures in US units or its country prints on Letter, A4 elsewhere.
QPageSize pageSizeFor(const QLocale &locale);

// The typeface of every printed text.
inline constexpr char typeface[] = "Liberation Sans";

// The title of a configuration's printout: its catalog number, or "Wallplate" for a wallplate,
// which has none.
QString titleFor(const QString &catalog);

// The PDF's title and its creator, this program and its version.
void describe(QPdfWriter &writer, const QString &title);
QString creator();

struct Printout
{
    QString html;
    QString pictureName; // the picture's name as the HTML's image refers to it
    QImage picture;
    QLocale locale; // the date's form
    QDate printed;
    QString title; // the PDF's title
};

// A PDF on the paper and orientation of `page` (its margins are the PDF's own).
QByteArray pdf(const Printout &printout, const QPageLayout &page);
// Prints on a device whose page layout is set; false when the device failed.
bool print(QPagedPaintDevice *device, const Printout &printout);

// A document laid out in the pages of the device it is printed on.
class Document
{
public:
    ~Document();
    int pageCount() const;
    // The memory its picture takes.
    qsizetype pictureBytes() const;

private:
    friend class Writer;
    Document();
    void cutPages(qreal bodyHeight);
    struct Page;
    QList<Page> pages;
    qsizetype pictureSize = 0;
    std::unique_ptr<QObject> images; // draws the document's images
    std::unique_ptr<QTextDocument> text;
};

// Several documents printed one after another on one device, each starting on a new page; the
// pages are numbered through the whole printout. Pages go to the device as they are printed.
class Writer
{
public:
    explicit Writer(QPagedPaintDevice *device, const QLocale &locale, const QDate &printed);
    ~Writer();

    // Lays a document out. Its picture is embedded no larger than its printed size at 300 dots
    // an inch, losslessly where that takes at most twice the space of JPEG. A document printed
    // again embeds its picture once for both.
    std::unique_ptr<Document> layOut(
        const QString &html, const QString &pictureName = {}, const QImage &picture = {});

    // Prints a document on pages of its own, numbered on from those printed before, out of
    // `pageTotal` pages in all.
    void print(const Document &document, int pageTotal);
    // Ends the printout; false when the device did not take it whole.
    bool finish();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace DocumentPrinter
