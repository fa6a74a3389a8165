#include "decode/catalogfield.h"

#include <QList>

namespace CatalogField {

namespace {

// Pasted text can carry characters that show as nothing (zero-width spaces, soft hyphens, byte
// order marks) or as an ordinary blank (no-break and other Unicode spaces). Removed or made
// blanks before anything else, they can neither split a code nor glue two words together.
QString visibleText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        if (QChar::isSpace(c))
            result.append(u' ');
        else
            result.append(QStringView(QChar::fromUcs4(c)));
    }
    return result;
}

} // namespace

QString normalize(const QString &text)
{
    QString result = visibleText(text).simplified().toUpper();
    result.replace(u'-', u' ');
    result.replace(u'_', u' ');
    return result;
}

QString prefix(const QString &normalized)
{
    const qsizetype blank = normalized.indexOf(u' ');
    return blank < 0 ? normalized : normalized.left(blank);
}

} // namespace CatalogField
