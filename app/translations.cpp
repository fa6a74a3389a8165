#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

bool install(QCoreApplication &application)
{
    const QLocale locale;
    auto *program = new QTranslator(&application);
    if (!program->load(
            locale, QStringLiteral("brindamar"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete program;
        keepEnglish();
        return false;
    }
    // Qt's texts only in a language the program speaks, so that no window mixes two of them;
    // installed first, so that the program's own texts are looked up before them.
    auto *qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(program);
    return true;
}

void keepEnglish()
{
    const QLocale locale;
    if (locale.language() != QLocale::C && locale.language() != QLocale::English)
        QLocale::setDefault(QLocale(QLocale::English, locale.territory()));
}

} // namespace Translations
