// Regenerates the modular insert master list and the wallplate insert list from the
// compiled-in plate and connector catalogs, into a resources folder given as argument:
//     writeinsertlists <resources folder>
// Rebuild afterwards so that the new lists are compiled in.

#include "catalog/catalogtables.h"
#include "catalog/insertlists.h"
#include "catalog/tabdatafile.h"
#include "files/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// The compiled-in catalog files end their lines with LF, unlike the files the program writes.
bool writeList(const QString &path, QString text)
{
    return writeFileAtomically(
        path, text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "Usage: writeinsertlists <resources folder>\n";
        return 2;
    }
    const auto plates = InsertMetalTable::parse(TabDataFile::readText(CatalogPaths::insertMetal));
    const auto connectors
        = InsertConnectorTable::parse(TabDataFile::readText(CatalogPaths::insertConnectors));
    if (!plates || !connectors) {
        err << "The compiled-in plate or connector catalog could not be read.\n";
        return 1;
    }
    const QDir folder(QDir(args.at(1)).filePath(QStringLiteral("Insert Components")));
    if (!folder.exists()) {
        err << "No folder " << folder.path() << ".\n";
        return 1;
    }
    const QList<std::pair<QString, QString>> lists {
        { QStringLiteral("Modular Insert Master List.tab"),
            InsertLists::masterListText(*plates, *connectors) },
        { QStringLiteral("Wallplate Components.tab"),
            InsertLists::wallplateListText(*plates, *connectors) }
    };
    for (const auto &[name, text] : lists) {
        if (!writeList(folder.filePath(name), text)) {
            err << "Could not write " << folder.filePath(name) << ".\n";
            return 1;
        }
    }
    return 0;
}
