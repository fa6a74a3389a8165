#pragma once

#include <QString>

// What the catalog field does to its text before it is dispatched: invisible format characters
// removed and every kind of space made a blank, white space simplified, upper case, and every
// "-" and "_" turned into a blank (those blanks are not collapsed again, so a " - " reaches the
// decoders as three blanks).
namespace CatalogField {

QString normalize(const QString &text);
// The text before the first blank, or the whole text.
QString prefix(const QString &normalized);

} // namespace CatalogField
