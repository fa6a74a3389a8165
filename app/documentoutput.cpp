/*
 * Each output gathers what it needs at the moment it is asked for, so no copy of the document is
 * kept here between calls. The PDF, paper and preview paths all draw from shownPrintout(), and the
 * CSV file and the clipboard share billOfMaterialsTable(). Page settings accepted in setUpPages()
 * are stored through PageSetup, and printDocument() reads the stored ones back. A dialog that is
 * cancelled ends its method without a message.
 */
#include "app/documentoutput.h"

#include "app/documentpane.h"
#include "app/mainwindow_form.h"
#include "app/pagesetup.h"
#include "app/prompts.h"
#include "files/bomtable.h"
#include "files/savefile.h"
#include "station/modularinsert.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>

// All but the window pointer are held as references, so the objects passed in must outlive this
// one; a temporary string as assemblyCatalog would dangle.
DocumentOutput::DocumentOutput(const Ui::MainWindow &ui, const DocumentPane &pane,
    const Configuration &configuration, const QString &assemblyCatalog, const Catalogs &catalogs,
    Prompts &prompts, QWidget *window)
    : ui(ui)
    , pane(pane)
    , configuration(configuration)
    , assemblyCatalog(assemblyCatalog)
    , catalogs(catalogs)
    , prompts(prompts)
    , window(window)
{
}

// The PDF is rendered only after a name is chosen, so cancelling costs no rendering.
void DocumentOutput::printDocument()
{
    const QString fileName
        = prompts.saveFileName(window, tr("Save PDF printout"), Prompts::FileKind::Pdf,
            proposedName(QStringLiteral(".pdf")), tr("PDF files (*.pdf*)"), QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;

    // Printed from the document in memory, the one the document file holds, so a temporary folder
    // that could not be written does not blank the printout; written whole or not at all.
    const QByteArray pdf = DocumentPrinter::pdf(shownPrintout(), PageSetup::stored(QLocale()));
    if (!writeFileAtomically(fileName, pdf))
        prompts.warning(window, tr("File Error"),
            notWrittenMessage(tr("The PDF file \"%1\" could not be written."), fileName));
}

void DocumentOutput::printOnPaper()
{
    // One printout supplies both the printer's title and the pages.
    const DocumentPrinter::Printout printout = shownPrintout();
    QPrinter printer(QPrinter::HighResolution);
    PageSetup::setUp(printer, printout.title);
    if (!prompts.print(window, printer))
        return;
    if (!DocumentPrinter::print(&printer, printout))
        prompts.warning(window, tr("Print Error"), tr("The document could not be printed."));
}

void DocumentOutput::previewPrint()
{
    const DocumentPrinter::Printout printout = shownPrintout();
    QPrinter printer(QPrinter::HighResolution);
    PageSetup::setUp(printer, printout.title);
    // The callback holds the local printout by reference, so it may run only until this method
    // returns. It paints on the printer handed to it.
    prompts.preview(window, printer, [this, &printout](QPrinter *shown) {
        if (!DocumentPrinter::print(shown, printout))
            prompts.warning(window, tr("Print Error"), tr("The document could not be printed."));
    });
}

void DocumentOutput::setUpPages()
{
    // This printer only carries the page layout into the dialog and back; nothing is printed,
    // hence the empty title.
    QPrinter printer(QPrinter::HighResolution);
    PageSetup::setUp(printer, QString());
    if (prompts.pageSetup(window, printer))
        PageSetup::store(printer.pageLayout());
}

QString DocumentOutput::proposedName(const QString &suffix) const
{
    return documentTitle() + suffix;
}

QString DocumentOutput::documentTitle() const
{
    // The modes are tested first because assemblyCatalog still names the last enclosure or wall
    // station while a wallplate or an insert is on show.
    if (ui.radioButtonWallplate->isChecked())
        return QStringLiteral("Wallplate");
    if (ui.radioButtonInsert->isChecked())
        return configuration.factoryInsert;
    return assemblyCatalog;
}

DocumentPrinter::Printout DocumentOutput::shownPrintout() const
{
    // The picture travels from memory along with the file name under which the document refers to
    // it.
    return { pane.document(), pane.pictureFileName(), pane.rendering().picture, QLocale(),
        QDate::currentDate(), documentTitle() };
}

QString DocumentOutput::billOfMaterialsTable(bool csv) const
{
    // The station page's documents carry a function label for each gang after the faceplate.
    const bool withFunction
        = ui.radioButtonStation->isChecked() || ui.radioButtonWallplate->isChecked();
    QList<BomTable::Line> lines;
    if (ui.radioButtonInsert->isChecked()) {
        // An insert's lines come from the factory tables with their own quantities, not from the
        // pane's rendering; without a factory bill the table gets no lines.
        const std::optional<ModularInsert::FactoryBom> bom = ModularInsert::factoryBom(
            ModularInsert::factoryTables(catalogs), configuration.factoryInsert);
        for (const ModularInsert::BomLine &line :
            bom ? bom->lines : QList<ModularInsert::BomLine>())
            lines.append({ line.itemId, line.name, QString(), line.quantity });
    } else {
        // Each entry counts as 1. With three entries and withFunction set, entry 0, the faceplate,
        // gets no label, while entries 1 and 2 get function(1) and function(2).
        for (qsizetype k = 0; k < pane.rendering().bom.size(); ++k)
            lines.append({ pane.rendering().bom.at(k).first, pane.rendering().bom.at(k).second,
                withFunction && k > 0 ? configuration.station.function(int(k)) : QString(), 1 });
    }
    const QList<BomTable::Row> rows = BomTable::merge(lines);
    return csv ? BomTable::toCsv(rows, withFunction) : BomTable::toTabSeparated(rows, withFunction);
}

void DocumentOutput::exportBillOfMaterials()
{
    const QString fileName
        = prompts.saveFileName(window, tr("Export Bill of Materials"), Prompts::FileKind::Csv,
            proposedName(QStringLiteral(".csv")), tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (fileName.isEmpty())
        return;
    // The table is built without regard to the chosen name, and written as UTF-8.
    if (!writeFileAtomically(fileName, billOfMaterialsTable(true).toUtf8()))
        prompts.warning(window, tr("File Error"),
            notWrittenMessage(
                tr("The bill of materials file \"%1\" could not be written."), fileName));
}

void DocumentOutput::copyBillOfMaterialsTable()
{
    QGuiApplication::clipboard()->setText(billOfMaterialsTable(false));
    prompts.information(
        window, tr("Clipboard Set"), tr("Bill of Materials table copied to clipboard."));
}
