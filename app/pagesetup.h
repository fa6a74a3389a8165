#pragma once

#include <QLocale>
#include <QPageLayout>

// The paper and orientation of every printout, on paper and in PDF files, as Page Setup chose
// them; kept in the user's settings.
namespace PageSetup {

// What was chosen last; the locale's paper, upright, when nothing (or nothing readable) was.
QPageLayout stored(const QLocale &locale);
void store(const QPageLayout &layout);

} // namespace PageSetup
