#pragma once

#include "catalog/catalogs.h"
#include "enclosure/enclosuremodel.h"
#include "files/assemblyfile.h"
#include "station/modularinsert.h"
#include "station/stationmodel.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// Every catalog a configuration is rendered from.
struct ConfigurationTables
{
    EnclosureTables enclosure;
    StationTables station;
    std::optional<ModularInsert::FactoryTables> factory; // for the factory insert mode alone
};

// The tables of `catalogs` a configuration is rendered from.
ConfigurationTables configurationTables(const Catalogs &catalogs);
// The same with the factory insert tables, as the window and the order render from.
ConfigurationTables configurationTablesWithFactory(const Catalogs &catalogs);

// The configuration as a value: the mode, the project location and both pages (the enclosure
// page keeps its choices while a station mode is on, as the assembly file does).
struct Configuration
{
    enum class Mode { Enclosure, Station, Wallplate, Insert };

    Mode mode = Mode::Enclosure;
    QString location;
    EnclosureModel enclosure;
    StationModel station;
    QString factoryInsert; // the insert whose factory bill of materials the insert mode shows

    bool operator==(const Configuration &) const = default;
};

// What a configuration shows: the catalog number (empty for a wallplate), the bill of
// materials (catalog number, description), the picture and both document variants; the
// documents show the picture from `pictureFileName`. The factory insert mode renders its
// insert's factory document alone.
struct Rendering
{
    QString catalog;
    QList<std::pair<QString, QString>> bom;
    QImage picture;
    QString document, documentLarge;
    bool blackOnly = false; // a black-only wallplate insert meets another colour
};

// What the picture of a configuration shows: the mode and the rows, entries, colour and labels
// chosen; two configurations with the same inputs have the same picture. Empty when the
// configuration has no picture (no enclosure chosen, the factory insert mode).
QStringList pictureInputs(const ConfigurationTables &tables, const Configuration &configuration);

// The picture last composed and the inputs it shows, kept by a caller that renders one
// configuration after another (the window), so that render() need not compose every time.
struct PictureCache
{
    QStringList inputs;
    QImage picture;
    // Called before a new picture is composed: the caller lets go of every copy of `picture`
    // it holds, so that the last picture is never held beside the new one and its pixels can
    // take it.
    std::function<void()> release;
};

// With a cache, a configuration whose picture inputs are the cached ones gets the cached
// picture itself; any other is composed anew, painted in the cached picture's pixels where its
// size and format fit and nothing else holds them, and kept in the cache. A configuration
// without picture leaves the cache as it is.
Rendering render(const ConfigurationTables &tables, const Configuration &configuration,
    const QString &pictureFileName, PictureCache *cache = nullptr);

// The picture alone, as render() composes it without a cache; empty where it has none.
QImage picture(const ConfigurationTables &tables, const Configuration &configuration);

// The catalog numbers of a bill of materials, line 1 first.
QStringList bomCatalogs(const QList<std::pair<QString, QString>> &bom);

// The bill of materials alone, as render() gives it, without composing the picture.
QList<std::pair<QString, QString>> bomLines(
    const ConfigurationTables &tables, const Configuration &configuration, bool &blackOnly);

// The assembly file's application data section (location and both pages) of a configuration;
// the summary lines are left to the caller.
AssemblyFile assemblyFileData(
    const ConfigurationTables &tables, const Configuration &configuration);

// The assembly file's catalog line: the assembly or kit number, "Wallplate" for a wallplate.
QString catalogLine(const ConfigurationTables &tables, const Configuration &configuration);

// The whole assembly file of a configuration: the summary (the catalog number, or "Wallplate",
// and the bill of materials' catalog numbers) and the data section.
AssemblyFile toAssemblyFile(const ConfigurationTables &tables, const Configuration &configuration);

// The configuration a file's application data section restores, on `current` as the window
// holds it: the file's mode (a station mode fills its lists again), its location, the
// enclosure page chosen as a user would choose it, then the station page; a part the catalogs
// no longer hold restores as an empty position or the first entry, and those of the page the
// file's mode shows are added to `unknown`. The part numbers of the supplies and components
// that do not fit are left out and added to `leftOut`.
Configuration restoredFromFile(Configuration current, const ConfigurationTables &tables,
    const AssemblyFile &file, QStringList *leftOut = nullptr, QStringList *unknown = nullptr);

// What a restored file was told to leave out, as the window shows it, one fault a line: the
// part numbers no catalog holds, and the parts that do not fit; empty when nothing was.
QString leftOutMessage(const QStringList &unknown, const QStringList &notFitting);
