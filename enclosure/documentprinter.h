#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <memory>

class QIODevice;

// The printout of a document: a PDF made from the document's HTML and its picture, both in
// memory. Every page has a footer with the date printed and its page number; a table whose
// first row is shaded (the bills of materials) repeats that row at the top of every page, and
// no row is split between pages.
namespace DocumentPrinter {

// Letter where the locale measures in US units or its country prints on Letter, A4 elsewhere.
QPageSize pageSizeFor(const QLocale &locale);

struct Printout
{
    QString html;
    QString pictureName; // the picture's name as the HTML's image refers to it
    QImage picture;
    QLocale locale; // page size and the date's form
    QDate printed;
};

QByteArray pdf(const Printout &printout);

// Several documents in one PDF, one after another, each starting on a new page, every page with
// the footer; the pages are numbered through the whole PDF ("Page 7"), since its last page is
// not known while the first are printed.
class Writer
{
public:
    Writer(QIODevice *device, const QLocale &locale, const QDate &printed);
    ~Writer();

    // `pictureName` and `picture` are empty for a document without a picture.
    void add(const QString &html, const QString &pictureName, const QImage &picture);
    // Ends the PDF; false when the device did not take it whole.
    bool finish();

private:
    friend QByteArray pdf(const Printout &printout);
    void add(
        const QString &html, const QString &pictureName, const QImage &picture, bool pageTotal);

    struct State;
    std::unique_ptr<State> state;
};

} // namespace DocumentPrinter
