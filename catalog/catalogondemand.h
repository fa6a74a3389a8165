#pragma once

#include "catalog/tabdatafile.h"

#include <optional>

// A catalog file that is checked at once and read when first needed. A table's parse judges a
// file by its title line alone (the rows a file holds are taken as they come), so the check
// reads that line and gives the answer reading the whole file would give. A file that fails
// the check stays an empty table.
template <typename Table> class CatalogOnDemand
{
public:
    explicit CatalogOnDemand(const char *path)
        : path(QString::fromUtf8(path))
    {
    }

    // Whether the file can be read as the table; a later `table()` reads it afresh.
    bool check()
    {
        readable = Table::parse(TabDataFile::readFirstLine(path)).has_value();
        rows.reset();
        return readable;
    }

    const Table &table() const
    {
        if (!rows)
            rows = readable ? Table::parse(TabDataFile::readText(path)).value_or(Table()) : Table();
        return *rows;
    }

private:
    QString path;
    bool readable = false;
    mutable std::optional<Table> rows;
};
