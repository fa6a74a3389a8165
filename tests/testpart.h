#pragma once

#include <QTest>

// ctest runs a long test in parts at the same time: with BRINDAMAR_TEST_PART=k/n a run keeps
// the rows k, k + n, k + 2n, … of the test (counted from 0 in the order they run) and skips
// the others. Called first in init(); without the variable every row runs.
inline void skipRowsOfOtherParts()
{
    static const QList<QByteArray> part = qgetenv("BRINDAMAR_TEST_PART").split('/');
    static int row = -1;
    ++row;
    const int count = part.value(1).toInt();
    if (count > 1 && row % count != part.value(0).toInt())
        QSKIP("this row runs in another part of the test");
}
