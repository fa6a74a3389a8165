#pragma once

#include <QString>
#include <QStringList>

// The assembly catalog number of a factory-assembled enclosure: "ARSA", the code of the first
// power supply (two words, or nothing), the enclosure's code (size and "HOR" or "VER"), then one
// token per filled rail position in rail order, token k being the number k joined to the
// component's code. `railCodes` holds the component code of every rail position in that
// order, empty for an empty position. The shelf and the large enclosure cannot be assembled
// at the factory: their code is their full part number and is the whole number.
QString encodeAssemblyNumber(
    const QString &supplyCode, const QString &enclosureCode, const QStringList &railCodes);

// True for the enclosures whose number is their part number alone.
bool isFieldAssembledOnly(const QString &enclosureCode);
