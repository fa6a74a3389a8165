#include "station/modularinsert.h"

#include "catalog/insertlists.h"

#include <QCoreApplication>

namespace ModularInsert {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ModularInsert)
};

const QString passThroughScrew = QStringLiteral("ARINS XLR5M 2XLR5F PASS CSC5 2CSC5 BL");
const QString passThroughIdc = QStringLiteral("ARINS XLR5M 2XLR5F PASS IDC5 2IDC5 BL");

// The templates hold %1, %2… where their labels go.
constexpr char header1[]
    = R"html(<html>   <head>   <meta http-equiv='Content-Language' content='en-us'>   <meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>   <meta name='GENERATOR' content='Microsoft FrontPage 4.0'>   <meta name='ProgId' content='FrontPage.Editor.Document'>   <title>Bill of Materials</title>   </head>   <body>   <div align='center'>     <center>     <table border='0' width='100%'>       <tr>         <td width='100%' align='center'>           <p align='center'><b><font face='Verdana' size='2'>&nbsp;</font></b></td>       </tr>       <tr>         <td width='100%' align='center'>           <p align='center'><b><font face='Verdana' size='2'>%1</font></b></td>       </tr>     </table>     </center>   </div>   <p align='left'><font face='Verdana' size='2'>&nbsp;&nbsp;</font></p>    <table border='1' width='100%' cellspacing='0' cellpadding='1'>     <tr>       <td width='33%' align='center' bgcolor='#C0C0C0'>         <p align='left'><font face='Verdana' size='2'>&nbsp;%2</font></td>       <td width='67%' align='center' bgcolor='#C0C0C0'>         <p align='left'><font face='Verdana' size='2'>&nbsp;%3</font></td>     </tr>     <tr>       <td width='33%' align='center'>         <p align='left'><font face='Verdana' size='2'>&nbsp;)html";
constexpr char header2[]
    = R"html(</font></td>       <td width='67%' align='center'>         <p align='left'><font face='Verdana' size='2'>&nbsp;)html";
constexpr char header3[]
    = R"html(</font></td>     </tr>   </table>   <p align='left'><font face='Verdana' size='2'>&nbsp;</font></p>   <p align='left'><font face='Verdana' size='2'>&nbsp;</font></p>    <table border='1' width='100%' cellspacing='0' cellpadding='1'>      <tr>        <td width='50%' align='center' bgcolor='#C0C0C0'>          <p align='left'><font face='Verdana' size='1'>&nbsp;%1</font></td>        <td width='50%' align='center' bgcolor='#C0C0C0'>          <p align='left'><font face='Verdana' size='1'>&nbsp;%2</font></td>      </tr>      <tr>        <td width='50%' align='center'>          <p align='left'><font face='Verdana' size='1'>&nbsp;$)html";
constexpr char header4[]
    = R"html(</font></td>        <td width='50%' align='center'>          <p align='left'><font face='Verdana' size='1'>&nbsp;$)html";
constexpr char header5[]
    = R"html(</font></td>      </tr>    </table>   <p align='left'><font face='Verdana' size='2'>&nbsp;</font></p>   <p align='left'><font face='Verdana' size='2'>&nbsp;</font></p>   <table border='0' width='100%'>     <tr>       <td width='100%' align='center'>         <p align='left'><font face='Verdana' size='2'>&nbsp;<b>%1</b></font></td>     </tr>   </table>   <table border='1' width='100%' cellspacing='0' cellpadding='1'>     <tr>       <td width='15%' align='center' bgcolor='#C0C0C0'>          <p align='left'><font face='Verdana' size='2'>&nbsp;%2</font></td>        <td width='70%' align='center' bgcolor='#C0C0C0'>          <p align='left'><font face='Verdana' size='2'>&nbsp;%3</font></td>        <td width='15%' align='left' bgcolor='#C0C0C0'><font face='Verdana' size='2'>&nbsp;%4</font></td>      </tr>)html";
constexpr char row1[]
    = R"html(<tr>       <td width='15%' align='center'>        <p align='left'><font face='Verdana' size='2'>&nbsp;)html";
constexpr char row2[]
    = R"html(</font></td>      <td width='70%' align='center'>        <p align='left'><font face='Verdana' size='2'>&nbsp;)html";
constexpr char row3[]
    = R"html(</font></td>      <td width='15%' align='left'><font face='Verdana' size='2'>&nbsp;)html";
constexpr char row4[] = R"html(</font></td>    </tr>)html";
constexpr char footer[]
    = R"html(</table>   <p align='left'><font face='Verdana' size='1'>&nbsp;</font> </p>     <p align='left'>&nbsp;</p>     </body>     </html>)html";

} // namespace

std::optional<WallplateInsert> findWallplateInsert(
    const WallplateComponentTable &wallplates, const QString &catalog)
{
    const QString color = catalog.right(2);
    const int colorIndex
        = QStringList { QStringLiteral("BL"), QStringLiteral("WH"), QStringLiteral("SS") }.indexOf(
            color);
    QString colourless = catalog;
    if (colorIndex >= 0 && catalog != passThroughScrew && catalog != passThroughIdc)
        colourless.chop(3);
    const int row = TabDataFile::lastIndexOf(wallplates.partNumber, colourless);
    if (row == 0)
        return std::nullopt;
    return WallplateInsert { row, qMax(colorIndex, 0) };
}

std::optional<FactoryBom> factoryBom(const ModularInsertMasterTable &masterList,
    const InsertMetalTable &plates, const InsertConnectorTable &connectors,
    const InsertAssemblyTable &assembly, const QString &catalog)
{
    const int m = TabDataFile::lastIndexOf(masterList.catalog, catalog);
    if (m == 0)
        return std::nullopt;
    const int plate = TabDataFile::lastIndexOf(plates.partNumber, masterList.metalPartNumber.at(m));
    const int first
        = TabDataFile::lastIndexOf(connectors.erpPartNumber, masterList.connector1PartNumber.at(m));
    const int second
        = TabDataFile::lastIndexOf(connectors.erpPartNumber, masterList.connector2PartNumber.at(m));

    FactoryBom bom { masterList.catalog.at(m), masterList.description.at(m),
        InsertLists::formatPrice(masterList.msrpUsd.at(m)),
        InsertLists::formatPrice(masterList.msrpCad.at(m)), {} };
    bom.lines.append({ plates.partNumber.value(plate), plates.bomDescription.value(plate), 1 });
    bom.lines.append({ connectors.erpPartNumber.value(first),
        connectors.factoryBomDescription.value(first), second != 0 && second == first ? 2 : 1 });
    if (second != 0 && second != first)
        bom.lines.append({ connectors.erpPartNumber.value(second),
            connectors.factoryBomDescription.value(second), 1 });
    const int screws = second == 0 ? 2 : 4;
    const int assemblyQuantities[] = { screws, 1, 1 };
    for (int row = 1; row <= 3; ++row)
        bom.lines.append({ assembly.erpPartNumber.value(row), assembly.erpDescription.value(row),
            assemblyQuantities[row - 1] });
    return bom;
}

QString documentHeader(const QString &catalog, const QString &description, const QString &priceUsd,
    const QString &priceCad)
{
    return QString::fromUtf8(header1).arg(
               Text::tr("Modular Insert"), Text::tr("Catalog:"), Text::tr("Description:"))
        + catalog + QString::fromUtf8(header2) + description
        + QString::fromUtf8(header3).arg(Text::tr("MSRP USD$:"), Text::tr("MSRP CAD$:")) + priceUsd
        + QString::fromUtf8(header4) + priceCad
        + QString::fromUtf8(header5).arg(Text::tr("Bill of Materials:"), Text::tr("Item ID:"),
            Text::tr("Name:"), Text::tr("Quantity          Per:"));
}

QString documentRow(const QString &itemId, const QString &name, const QString &quantity)
{
    return QString::fromUtf8(row1) + itemId + QString::fromUtf8(row2) + name
        + QString::fromUtf8(row3) + quantity + QString::fromUtf8(row4);
}

QString documentFooter()
{
    return QString::fromUtf8(footer);
}

FactoryTables factoryTables(const Catalogs &catalogs)
{
    return { catalogs.insertMasterList, catalogs.insertMetal, catalogs.insertConnectors,
        catalogs.insertAssembly };
}

std::optional<FactoryBom> factoryBom(const FactoryTables &tables, const QString &catalog)
{
    return factoryBom(
        tables.masterList.table(), tables.plates, tables.connectors, tables.assembly, catalog);
}

QString document(const FactoryBom &bom)
{
    QString html = documentHeader(bom.catalog, bom.description, bom.priceUsd, bom.priceCad);
    for (const BomLine &line : bom.lines)
        html += documentRow(line.itemId, line.name, QString::number(line.quantity));
    return html + documentFooter();
}

} // namespace ModularInsert
