#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>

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

} // namespace DocumentPrinter
