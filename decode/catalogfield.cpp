#include "decode/catalogfield.h"

#include <QList>

#include <optional>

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

// Typed and pasted numbers are nearly always plain ASCII: their blanks are collapsed, letters
// upper-cased and dashes and underscores made blanks in one pass (a dash next to a blank makes
// a second blank, as it does on the general path).
std::optional<QString> normalizedAscii(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    QChar *const begin = out;
    bool blank = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return std::nullopt;
        if (u == u' ' || (u >= u'\t' && u <= u'\r')) {
            blank = out != begin;
            continue;
        }
        if (blank)
            *out++ = u' ';
        blank = false;
        if (u >= u'a' && u <= u'z')
            *out++ = QChar(u - u'a' + u'A');
        else if (u == u'-' || u == u'_')
            *out++ = u' ';
        else
            *out++ = c;
    }
    result.truncate(out - begin);
    return result;
}

} // namespace

QString normalize(const QString &text)
{
    if (std::optional<QString> ascii = normalizedAscii(text))
        return std::move(*ascii);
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
