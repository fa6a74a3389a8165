#include "app/mainwindow.h"

#include "app/documentpane.h"
#include "app/mainwindow_form.h"
#include "decode/configurationdecoder.h"

#include <utility>

// The buttons follow the enclosure choice; an enclosure that is not assembled at the factory
// has no number to copy.
void MainWindow::showEnclosureButtons()
{
    const bool chosen = current.enclosure.enclosure() > 0;
    const bool factory
        = !current.enclosure.noFactoryAssembly(::configurationTables(catalogs).enclosure);
    ui->buttonPrint->setEnabled(chosen);
    ui->buttonCopy->setEnabled(chosen && factory);
    ui->buttonCopyBOM->setEnabled(chosen && factory);
}

// Renders the configuration of the mode on show (the factory insert mode has no page to
// rebuild) and shows it: the catalog field, the document pane, and the wallplate's warning.
void MainWindow::rebuild()
{
    if (current.mode == Configuration::Mode::Insert)
        return;
    // QWidget::render() would hide the free function.
    Rendering next
        = ::render(configurationTables(), current, pane->pictureFileName(), pane->cache());
    if (current.mode == Configuration::Mode::Enclosure) {
        assemblyCatalog = next.catalog;
        // "ARSA" and three blanks: nothing is chosen at all.
        ui->lineEditCatalog->setText(assemblyCatalog.size() < 8 ? QString() : assemblyCatalog);
    } else if (current.mode == Configuration::Mode::Station) {
        assemblyCatalog = next.catalog;
        ui->lineEditCatalog->setText(assemblyCatalog);
    } else {
        ui->lineEditCatalog->clear();
    }
    // Nothing to show any more without an enclosure.
    const bool blank
        = current.mode == Configuration::Mode::Enclosure && current.enclosure.enclosure() == 0;
    pane->show(std::move(next), blank);
    if (!blank && pane->rendering().blackOnly) {
        const Message warning = blackOnlyWarning();
        dialogs->warning(this, warning.title, warning.text);
    }
}

void MainWindow::waitForTemporaryFiles() const
{
    pane->waitForFiles();
}
