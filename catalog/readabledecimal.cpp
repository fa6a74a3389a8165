/*
 * Writes a number with at most six significant digits: 12.3456789 reads 12.3457 in English.
 */
#include "catalog/readabledecimal.h"

#include <QLocale>

QString readableDecimal(double value)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}
