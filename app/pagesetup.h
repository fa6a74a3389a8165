#pragma once

#include <QLocale>
#include <QPageLayout>

class QPrinter;

// The paper and orientation of every printout, on paper and in PDF files, as Page Setup chose
// them; kept in the user's settings.
namespace PageSetup {

// What was chosen last; the locale's paper, upright, when nothing (or nothing readable) was.
QPageLayout stored(const QLocale &locale);
void store(const QPageLayout &layout);

// A printer set up as printouts are: the stored paper and orientation, the document's title and
// this program as its creator.
void setUp(QPrinter &printer, const QString &title);

} // namespace PageSetup
