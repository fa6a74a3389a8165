/*
 * Writes an assembly's bill of materials as two HTML documents side by side, one in small type and
 * one in large, by joining fixed markup with the caller's texts. The calls have to follow the
 * order of the page: header starts both strings afresh, one of the table headers opens the table,
 * the matching row function adds to it, and footer closes everything. enclosureHeading stands
 * apart and only looks up the title, label and catalog text that belong to an enclosure. No state
 * is kept between calls; the two strings carry it all.
 */
#include "enclosure/assemblydocument.h"

#include "configuration/settings.h"

#include <QCoreApplication>
#include <QFile>

namespace AssemblyDocument {

namespace {

// Gives the free functions below a tr() of their own. Its context has to stay the one named in the
// QT_TRANSLATE_NOOP entries of enclosureHeading, or their titles would not be found.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AssemblyDocument)
};

// The templates hold %1, %2… where their labels go.
constexpr char standardHeader1[]
    = R"html(<html><head><meta http-equiv='Content-Language' content='en-us'><meta http-equiv='Content-Type' content='text/html; charset=windows-1252'><meta name='GENERATOR' content='Microsoft FrontPage 4.0'><meta name='ProgId' content='FrontPage.Editor.Document'><title>System Assembly</title></head><body>   <table border='0' width='100%' cellspacing='0' cellpadding='0'>     <tr>       <td width='100%' align='center' colspan='5'><img border='0' src=':/ArdenicLogo.png' width='171' height='30'></td>    </tr>    <tr>      <td width='100%' align='center' colspan='5'>        <font face='Arial' size='1'>)html";
// The odd-numbered pieces are fixed markup and a value goes into each gap between them: address
// after 1, notice after 3, web link after 5, project after 7, title after 9, picture after 11,
// label after 13 and catalog after 15. Cutting a piece elsewhere moves its value into the wrong
// cell.
constexpr char standardHeader3[]
    = R"html(</font>      </td>    </tr>    <tr>      <td width='100%' align='center' colspan='5'>        <font face='Arial' size='1'>)html";
// The two empty cells push the web link into the third of five columns; the next piece fills the
// fourth and fifth with the project label and its value.
constexpr char standardHeader5[]
    = R"html(</font>      </td>    </tr>    <tr>      <td width='20%' align='center'>      </td>      <td width='20%' align='center'>      </td>      <td width='20%' align='center'>      <font face='Arial' size='1'> )html";
// arg() replaces only a percent sign followed by a digit, so the widths such as '20%' come through
// unchanged.
constexpr char standardHeader7[]
    = R"html(</font>      </td>      <td width='20%' align='center'>        <p align='right'><font face='Arial' size='2'>%1</font>      </td>      <td width='20%' align='center' bgcolor='#E0E0E0'>        <p align='left'><font face='Arial' size='2'>&nbsp;)html";
// Ends the five-column table and opens a second one, of a single column, for title, picture and
// catalog number.
constexpr char standardHeader9[]
    = R"html(</font>      </td>    </tr>    <tr>      <td width='100%' align='center' colspan='5'>        <hr noshade color='#000000'>      </td>    </tr>  </table><table border='0' width='100%' cellspacing='0' cellpadding='0'>   <tr>    <td width='100%' align='center'>     <font face='Arial' size='2'><b>)html";
// Stops inside the src attribute: the picture's file name follows directly, and the next piece
// begins with the closing quote.
constexpr char standardHeader11[]
    = R"html(</b></font></td> </tr>    <tr>      <td width='100%' align='center'>        &nbsp;      </td>    </tr>    <tr>      <td width='100%' align='center'>       <img border='0' src=')html";
constexpr char standardHeader13[]
    = R"html(' width='450'>      </td>    </tr>    <tr>      <td width='100%' align='center'>        &nbsp;      </td>    <tr>   <tr>     <td width='100%' align='center'>      <font face='Arial' size='1'><b>)html";
constexpr char standardHeader15[]
    = R"html(</b></font></td>   </tr>     <td width='100%' align='center'>      <font face='Arial' size='2'><b>)html";
// Closes the heading table, so the parts table that follows is a table of its own.
constexpr char standardHeader17[]
    = R"html(</b></font></td>    </tr>    <tr>      <td width='100%' align='center'>        &nbsp;      </td>    </tr>   <tr>     <td width='100%' align='left'>      <font face='Arial' size='1'><b>%1</b></font></td>   </tr>  </table>)html";
constexpr char largeHeader1[]
    = R"html(<html><head><meta http-equiv='Content-Language' content='en-us'><meta http-equiv='Content-Type' content='text/html; charset=windows-1252'><meta name='GENERATOR' content='Microsoft FrontPage 4.0'><meta name='ProgId' content='FrontPage.Editor.Document'><title>DIN Enclosure</title></head><body>   <table border='0' width='100%' cellspacing='0' cellpadding='0'>     <tr>       <td width='100%' align='center' colspan='5'><img border='0' src=':/ArdenicLogo.png' height='60'></td>    </tr>    <tr>      <td width='100%' align='center' colspan='5'>        <font face='Arial' size='1'>)html";
constexpr char largeHeader3[]
    = R"html(</font>      </td>    </tr>    <tr>      <td width='100%' align='center' colspan='5'>        <font face='Arial' size='1'>)html";
constexpr char largeHeader5[]
    = R"html(</font>      </td>    </tr>    <tr>      <td width='20%' align='center'>      </td>      <td width='20%' align='center'>      </td>      <td width='20%' align='center'>      <font face='Arial' size='1'> )html";
// The web link stays at size 1 in the large document as well, as do the address and the notice;
// the enlarged type begins with the project label.
constexpr char largeHeader7[]
    = R"html(</font>      </td>      <td width='20%' align='center'>        <p align='right'><font face='Arial' size='5'>%1</font>      </td>      <td width='20%' align='center' bgcolor='#E0E0E0'>        <p align='left'><font face='Arial' size='5'>&nbsp;)html";
constexpr char largeHeader9[]
    = R"html(</font>      </td>    </tr>    <tr>      <td width='100%' align='center' colspan='5'>        <hr noshade color='#000000'>      </td>    </tr>  </table><table border='0' width='100%' cellspacing='0' cellpadding='0'> <td width='100%' align='center'>   <tr>    <td width='100%' align='center'>     <h3>)html";
constexpr char largeHeader11[]
    = R"html(</h3>   </td> </tr>    <tr>      <td width='100%' align='center'>        &nbsp;      </td>    </tr>    <tr>      <td width='100%' align='center'>     <img border='0' src=')html";
// No width is given here, so the picture shows at its own size, where the standard document scales
// it to 450.
constexpr char largeHeader13[]
    = R"html('>      </td>    </tr>   <tr>    <tr>      <td width='100%' align='center'>        &nbsp;      </td>    </tr>     <td width='100%' align='center'>      <font face='Arial' size='5'><b>)html";
constexpr char largeHeader15[]
    = R"html(</b></font></td>   </tr>     <td width='100%' align='center'>      <font face='Arial' size='5'><b>)html";
constexpr char largeHeader17[]
    = R"html(</b></font></td>    </tr>    <tr>    <tr>      <td width='100%' align='center'>        &nbsp;      </td>    </tr>   <tr>     <td width='100%' align='left'>      <font face='Arial' size='5'><b>%1</b></font></td>   </tr>  </table>)html";
constexpr char standardTableHeader[]
    = R"html(<table border='1' width='100%' cellspacing='0' cellpadding='1'><tr><td width='25%' bgcolor='#C0C0C0'><font face='Arial' size='1'><b>&nbsp;%1</b></font></td><td width='75%' bgcolor='#C0C0C0'><font face='Arial' size='1'><b>&nbsp;%2</b></font></td></tr>)html";
// Differs from the standard table header in the font size alone, so a change to columns or colours
// has to be made in both.
constexpr char largeTableHeader[]
    = R"html(<table border='1' width='100%' cellspacing='0' cellpadding='1'><tr><td width='25%' bgcolor='#C0C0C0'><font face='Arial' size='5'><b>&nbsp;%1</b></font></td><td width='75%' bgcolor='#C0C0C0'><font face='Arial' size='5'><b>&nbsp;%2</b></font></td></tr>)html";

// The parts are escaped before they are joined, because escaping the finished line would turn each
// "&nbsp;" into visible text. The non-breaking spaces keep the gap before the telephone number,
// which ordinary blanks would lose in HTML.
QString letterheadAddress(const Letterhead &letterhead)
{
    return letterhead.postalAddress.toHtmlEscaped() + QStringLiteral(" ")
        + QStringLiteral("&nbsp;").repeated(8) + u' '
        + Text::tr("Phone: %1").arg(letterhead.telephone).toHtmlEscaped();
}

// The link leads to the full address but shows only the host.
QString webAnchor(const Letterhead &letterhead)
{
    return QStringLiteral("<a href='") + letterhead.webUrl.toHtmlEscaped() + QStringLiteral("'>")
        + letterhead.webHost.toHtmlEscaped() + QStringLiteral("</a>");
}

// Returns the template with each size='1' replaced, so size 5 gives size='5' while border='1' and
// cellpadding='1' stay. It depends on that exact spelling with single quotes. Callers pass it bare
// templates, before any text is added, so a catalog or description is never rewritten.
QString sized(const char *templateText, int size)
{
    return QString::fromUtf8(templateText)
        .replace(QStringLiteral("size='1'"), QStringLiteral("size='%1'").arg(size));
}

// The row pieces repeat the 25 and 75 percent columns of the table headers above. Their size='1'
// is also the mark that sized() replaces.
constexpr char enclosureRow1[] = "<tr><td width='25%'><font face='Arial' size='1'>&nbsp;";
constexpr char enclosureRow2[] = "</font></td><td width='75%'><font face='Arial' size='1'>&nbsp;";
// Holds no font size, so it is used directly and not passed through sized().
constexpr char rowEnd[] = "</font></td></tr>";
// One cell across both columns of the enclosure table.
constexpr char noteRow[] = "<tr><td width='100%' colspan='2'><font face='Arial' size='1'>&nbsp;";

// sized() leaves %1 to %3 in place for the column titles, which are filled in afterwards.
constexpr char stationHeader[]
    = "<table border='1' width='100%' cellspacing='0' cellpadding='1'><tr><td width='25%' "
      "bgcolor='#C0C0C0'><font face='Arial' size='1'><b>&nbsp;%1</b></font></td><td "
      "width='50%' bgcolor='#C0C0C0'><font face='Arial' size='1'><b>&nbsp;%2</b></font>"
      "</td><td width='25%' bgcolor='#C0C0C0'><font face='Arial' size='1'><b>&nbsp;%3</b>"
      "</font></td></tr>";
constexpr char stationRow1[] = "<tr><td width='25%'><font face='Arial' size='1'>&nbsp;";
constexpr char stationRow2[] = "</font></td><td width='50%'><font face='Arial' size='1'>&nbsp;";
// A position without a function gets a cell in the grey of the table header; apart from that
// colour the two variants are the same.
constexpr char stationRowEmptyFunction[]
    = "</font></td><td width='25%' bgcolor='#C0C0C0'><font face='Arial' size='1'>&nbsp;";
constexpr char stationRowFunction[]
    = "</font></td><td width='25%'><font face='Arial' size='1'>&nbsp;";

} // namespace

// The values are matched by position and are all strings, so a swapped pair would still compile
// and merely print in the wrong place.
Letterhead Letterhead::fromSettings()
{
    return { QString::fromUtf8(Settings::postalAddress), QString::fromUtf8(Settings::telephone),
        QString::fromUtf8(Settings::ownershipNotice), QString::fromUtf8(Settings::webHost),
        QString::fromUtf8(Settings::webUrl) };
}

// Assigns both documents instead of appending, so whatever they held is dropped and this call has
// to come first. The same location text is labelled "Project:" in the standard document and
// "Location:" in the large one.
void header(QString &standard, QString &large, const Letterhead &letterhead, const QString &title,
    const QString &catalogLabel, const QString &catalog, const QString &location,
    const QString &pictureFileName)
{
    // Prepared once and used in both documents, which therefore differ only in markup and in the
    // project label.
    const QString address = letterheadAddress(letterhead);
    const QString notice = letterhead.ownershipNotice.toHtmlEscaped();
    const QString anchor = webAnchor(letterhead);
    const QString project = location.toHtmlEscaped();
    const QString picture = pictureFileName.toHtmlEscaped();
    const QString billOfMaterials = Text::tr("Field Assembly Bill Of Materials:");
    // arg() works on pieces 7 and 17 alone, before they are joined to the rest. A location or
    // address that happens to contain "%1" therefore stays as written.
    standard = QString::fromUtf8(standardHeader1) + address + QString::fromUtf8(standardHeader3)
        + notice + QString::fromUtf8(standardHeader5) + anchor
        + QString::fromUtf8(standardHeader7).arg(Text::tr("Project:")) + project
        + QString::fromUtf8(standardHeader9) + title + QString::fromUtf8(standardHeader11) + picture
        + QString::fromUtf8(standardHeader13) + catalogLabel + QString::fromUtf8(standardHeader15)
        + catalog + QString::fromUtf8(standardHeader17).arg(billOfMaterials);
    large = QString::fromUtf8(largeHeader1) + address + QString::fromUtf8(largeHeader3) + notice
        + QString::fromUtf8(largeHeader5) + anchor
        + QString::fromUtf8(largeHeader7).arg(Text::tr("Location:")) + project
        + QString::fromUtf8(largeHeader9) + title + QString::fromUtf8(largeHeader11) + picture
        + QString::fromUtf8(largeHeader13) + catalogLabel + QString::fromUtf8(largeHeader15)
        + catalog + QString::fromUtf8(largeHeader17).arg(billOfMaterials);
}

// Opens the table that footer closes, so it is called once, after header and before the first row.
void enclosureTableHeader(QString &standard, QString &large)
{
    const QString catalog = Text::tr("Catalog:"), description = Text::tr("Description:");
    standard += QString::fromUtf8(standardTableHeader).arg(catalog, description);
    large += QString::fromUtf8(largeTableHeader).arg(catalog, description);
}

void enclosureTableRow(
    QString &standard, QString &large, const QString &catalog, const QString &description)
{
    // Each pair couples a document with its font size, so one statement writes the row to both and
    // they cannot drift apart. The pointer is copied, but the string it points to is the caller's.
    for (auto [document, size] : { std::pair<QString *, int> { &standard, 1 }, { &large, 5 } })
        *document += sized(enclosureRow1, size) + catalog + sized(enclosureRow2, size) + description
            + QString::fromUtf8(rowEnd);
}

// The three-column counterpart of enclosureTableHeader. Large type is size 4 here, not 5, and
// stationTableRow has to use the same sizes.
void stationTableHeader(QString &standard, QString &large)
{
    for (auto [document, size] : { std::pair<QString *, int> { &standard, 1 }, { &large, 4 } })
        *document
            += sized(stationHeader, size)
                   .arg(Text::tr("Catalog:"), Text::tr("Description:"), Text::tr("Function:"));
}

void stationTableRow(QString &standard, QString &large, const QString &catalog,
    const QString &description, const QString &function)
{
    // Chosen by the text as passed in: a function made of blanks is not empty and gets the plain
    // cell.
    const char *functionCell = function.isEmpty() ? stationRowEmptyFunction : stationRowFunction;
    for (auto [document, size] : { std::pair<QString *, int> { &standard, 1 }, { &large, 4 } })
        *document += sized(stationRow1, size) + catalog + sized(stationRow2, size) + description
            + sized(functionCell, size) + function.toHtmlEscaped() + QString::fromUtf8(rowEnd);
}

// Ends the table, body and document opened by the earlier calls, so nothing may be appended
// afterwards. The large note is written at size 5 even below station rows of size 4.
void footer(QString &standard, QString &large, const QString &note)
{
    for (auto [document, size] : { std::pair<QString *, int> { &standard, 1 }, { &large, 5 } }) {
        // An empty note adds no row, not a blank one.
        if (!note.isEmpty())
            *document += sized(noteRow, size) + note.toHtmlEscaped() + QString::fromUtf8(rowEnd);
        *document += QStringLiteral("</table></body></html>");
    }
}

// Looks the part number up by exact text, case and blanks included. Returns false for one that is
// not in the table and leaves `heading` as it was, so the caller must check the result before
// using it.
bool enclosureHeading(
    const QString &enclosurePartNumber, const QString &assemblyCatalog, EnclosureHeading &heading)
{
    const QString preAssembled = Text::tr("Pre-Assembled Catalog:");
    const QString notAvailable = Text::tr("** Factory Assembly Not Available **");
    struct Row
    {
        const char *partNumber;
        const char *title;
        bool factoryAssembled;
    };
    // Built once and kept, so it holds the untranslated titles. QT_TRANSLATE_NOOP only marks them
    // for extraction; the lookup happens at each call, in the language then in use.
    static const Row rows[] = {
        { "ARENC SML HOR",
            QT_TRANSLATE_NOOP("AssemblyDocument", "DIN System Enclosure, Small, Horizontal Rails"),
            true },
        { "ARENC SML VER",
            QT_TRANSLATE_NOOP("AssemblyDocument", "DIN System Enclosure, Small, Vertical Rails"),
            true },
        { "ARENC MED HOR",
            QT_TRANSLATE_NOOP("AssemblyDocument", "DIN System Enclosure, Medium, Horizontal Rails"),
            true },
        { "ARENC MED VER",
            QT_TRANSLATE_NOOP("AssemblyDocument", "DIN System Enclosure, Medium, Vertical Rails"),
            true },
        { "ARENC SHELF HOR",
            QT_TRANSLATE_NOOP(
                "AssemblyDocument", "DIN System Enclosure, 2-RU Shelf unit, Horizontal Rails"),
            false },
        { "ARENC LRG VER",
            QT_TRANSLATE_NOOP("AssemblyDocument", "DIN System Enclosure, Large, Vertical Rails"),
            false },
    };
    for (const Row &row : rows) {
        if (enclosurePartNumber == QLatin1String(row.partNumber)) {
            heading.title = Text::tr(row.title);
            // "ARENC SML HOR" gets the pre-assembled label and the assembly catalog; "ARENC LRG
            // VER" gets no label, and the notice takes the place of the catalog number.
            heading.catalogLabel = row.factoryAssembled ? preAssembled : QString();
            heading.catalog = row.factoryAssembled ? assemblyCatalog : notAvailable;
            return true;
        }
    }
    return false;
}

} // namespace AssemblyDocument
