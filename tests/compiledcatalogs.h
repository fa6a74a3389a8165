#pragma once

#include "catalog/catalogs.h"

#include <QtGlobal>

// The compiled-in catalogs for the tests and the fuzzers, read on first use: the resources are
// registered by static initialisers of their own, which may run after a caller's. A run stops
// when they cannot be read.
inline const Catalogs &compiledCatalogs()
{
    static const Catalogs catalogs = [] {
        std::optional<Catalogs> read = Catalogs::compiledIn();
        if (!read)
            qFatal("the compiled-in catalogs could not be read");
        return std::move(*read);
    }();
    return catalogs;
}
