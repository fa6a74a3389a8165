#pragma once

#include <QString>

// The assembly document: the HTML page beside the controls, built in a standard variant (small
// fonts, picture 450 pixels wide; written to the document file and printed) and a large
// variant (font size 5, picture at its natural size) for windows wider than 2000 pixels.
// Header and footer are shared by the enclosure and the wall station documents. Text the user
// typed (project, function labels) is escaped, so it shows as typed.
namespace AssemblyDocument {

struct Letterhead
{
    QString postalAddress, telephone, ownershipNotice, webHost, webUrl;

    static Letterhead fromSettings();
};

// Replaces both variants by their headers.
void header(QString &standard, QString &large, const Letterhead &letterhead, const QString &title,
    const QString &catalogLabel, const QString &catalog, const QString &location,
    const QString &pictureFileName);

void enclosureTableHeader(QString &standard, QString &large);
void enclosureTableRow(
    QString &standard, QString &large, const QString &catalog, const QString &description);

// The station table has a third column; an empty function cell is shaded like the headers.
void stationTableHeader(QString &standard, QString &large);
void stationTableRow(QString &standard, QString &large, const QString &catalog,
    const QString &description, const QString &function);

// Closes the table; a note (the enclosure's power load) goes in a last row across it.
void footer(QString &standard, QString &large, const QString &note = QString());

// Title, catalog label and catalog shown for an enclosure part number; nothing for a part
// number that has no document.
struct EnclosureHeading
{
    QString title, catalogLabel, catalog;
};
bool enclosureHeading(
    const QString &enclosurePartNumber, const QString &assemblyCatalog, EnclosureHeading &heading);

} // namespace AssemblyDocument
