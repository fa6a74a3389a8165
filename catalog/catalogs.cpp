#include "catalog/catalogs.h"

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
        || !c.insertMasterList.check())
        return std::nullopt;
    return c;
}
