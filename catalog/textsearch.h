#pragma once

#include <QString>

// How the program's searches compare a user's words with catalog texts: each word must appear
// somewhere in the text, whatever its letter case and accents.
namespace TextSearch {

// The text as a search compares it: letters case-folded, accents dropped.
QString folded(const QString &text);
// True when `text` holds every blank-separated word of `words`; no words at all hold.
bool holdsEveryWord(const QString &text, const QString &words);

} // namespace TextSearch
