#pragma once

#include <QString>

// A length or a wattage as a person reads it: with the default locale's decimal sign (a comma
// in French) and without group separators, so that in English it reads as QString::number
// writes it.
QString readableDecimal(double value);
