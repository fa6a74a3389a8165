#include "catalog/catalogs.h"

namespace {

template <typename Table> bool read(Table &table, const char *path)
{
    std::optional<Table> read = Table::parse(TabDataFile::readText(QString::fromUtf8(path)));
    if (read)
        table = std::move(*read);
    return read.has_value();
}

} // namespace

std::optional<Catalogs> Catalogs::compiledIn()
{
    Catalogs c;
    if (!read(c.dinEnclosures, CatalogPaths::enclosures)
        || !read(c.dinPowerSupplies, CatalogPaths::powerSupplies)
        || !read(c.dinComponents, CatalogPaths::components)
        || !read(c.doorComponents, CatalogPaths::doorComponents)
        || !read(c.stationComponents, CatalogPaths::stationComponents)
        || !read(c.insertMetal, CatalogPaths::insertMetal)
        || !read(c.insertConnectors, CatalogPaths::insertConnectors)
        || !read(c.insertAssembly, CatalogPaths::insertAssembly)
        || !read(c.wallplateComponents, CatalogPaths::wallplateComponents)
        || !read(c.insertMasterList, CatalogPaths::insertMasterList))
        return std::nullopt;
    return c;
}
