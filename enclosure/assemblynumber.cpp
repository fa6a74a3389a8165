#include "enclosure/assemblynumber.h"

bool isFieldAssembledOnly(const QString &enclosureCode)
{
    return enclosureCode == QLatin1String("ARENC SHELF HOR")
        || enclosureCode == QLatin1String("ARENC LRG VER");
}

QString encodeAssemblyNumber(
    const QString &supplyCode, const QString &enclosureCode, const QStringList &railCodes)
{
    if (isFieldAssembledOnly(enclosureCode))
        return enclosureCode;
    // Written into one string made large enough at once: checking a long list composes a
    // number for every line.
    QString number;
    number.reserve(96);
    number += QLatin1String("ARSA ");
    number += supplyCode;
    number += u' ';
    number += enclosureCode;
    number += u' ';
    int place = 1;
    for (const QString &code : railCodes) {
        if (code.isEmpty())
            continue;
        if (place > 1)
            number += u' ';
        number += QString::number(place++);
        number += code;
    }
    return number;
}
