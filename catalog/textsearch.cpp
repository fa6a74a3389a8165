/*
 * Folds text and words alike, then looks for each word as a substring, so "cafe" finds "Café" and
 * may also match inside a longer word.
 */
#include "catalog/textsearch.h"

#include <QStringList>

namespace TextSearch {

QString folded(const QString &text)
{
    // Decomposed, an accented letter is its base letter and a combining mark.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    return bare.toCaseFolded();
}

bool holdsEveryWord(const QString &text, const QString &words)
{
    const QString haystack = folded(text);
    // simplified() turns tabs and line ends into single blanks before the split.
    for (const QString &word : folded(words).simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (!haystack.contains(word))
            return false;
    }
    return true;
}

} // namespace TextSearch
