#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace Translations {

namespace {

const QString folder = QStringLiteral(":/i18n");

// The translation for the locale's languages or, failing that, for its language as another
// country speaks it: French of France reads the French of Canada rather than English.
bool loadProgram(QTranslator &program, const QLocale &locale)
{
    if (program.load(locale, QStringLiteral("brindamar"), QStringLiteral("_"), folder))
        return true;
    const QStringList variants = QDir(folder).entryList(
        { QStringLiteral("brindamar_%1_*.qm").arg(QLocale::languageToCode(locale.language())) });
    return !variants.isEmpty() && program.load(variants.first(), folder);
}

} // namespace

bool install(QCoreApplication &application)
{
    const QLocale locale;
    auto *program = new QTranslator(&application);
    if (!loadProgram(*program, locale)) {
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
