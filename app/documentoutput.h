#pragma once

#include "catalog/catalogs.h"
#include "configuration/configuration.h"
#include "enclosure/documentprinter.h"

#include <QCoreApplication>

class DocumentPane;
class Prompts;
class QWidget;

namespace Ui {
class MainWindow;
}

// The document on show as it leaves the window: printed to a PDF file or on paper, previewed,
// its pages set up, its bill of materials exported as CSV or copied as a table. It reads what
// the window shows (the mode's button, the configuration, the pane's document) when asked.
class DocumentOutput
{
    Q_DECLARE_TR_FUNCTIONS(DocumentOutput)

public:
    DocumentOutput(const Ui::MainWindow &ui, const DocumentPane &pane,
        const Configuration &configuration, const QString &assemblyCatalog,
        const Catalogs &catalogs, Prompts &prompts, QWidget *window);

    void printDocument();
    void printOnPaper();
    void previewPrint();
    void setUpPages();
    void exportBillOfMaterials();
    void copyBillOfMaterialsTable();

private:
    // The name of the document on show: its catalog number, "Wallplate" or the insert's number;
    // the printout's title and the name its file is proposed under.
    QString documentTitle() const;
    QString proposedName(const QString &suffix) const;
    DocumentPrinter::Printout shownPrintout() const;
    QString billOfMaterialsTable(bool csv) const;

    const Ui::MainWindow &ui;
    const DocumentPane &pane;
    const Configuration &configuration;
    const QString &assemblyCatalog; // the last enclosure or wall station shown
    const Catalogs &catalogs;
    Prompts &prompts;
    QWidget *window;
};
