#pragma once

#include <QLocale>

class QCoreApplication;

namespace Translations {

// Installs the program's translation for the default locale's languages and, with it, Qt's
// own texts in the same language (the standard dialogs' buttons). English is the source and
// the fallback: where no translation matches, keepEnglish(). True when one was installed.
bool install(QCoreApplication &application);

// Makes the default locale English of the same territory unless it is English or C already,
// so that the numbers and dates among English words (a command's, or where the program has no
// translation) never read in another language.
void keepEnglish();

} // namespace Translations
