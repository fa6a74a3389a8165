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
    QString components;
    int number = 1;
    for (const QString &code : railCodes) {
        if (code.isEmpty())
            continue;
        if (!components.isEmpty())
            components += u' ';
        components += QString::number(number++) + code;
    }
    return QStringLiteral("ARSA ") + supplyCode + u' ' + enclosureCode + u' ' + components;
}
