#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "decode/configurationdecoder.h"

// The decoded page is shown and rebuilt once.
void MainWindow::assemblyFromCatalog(const QString &catalog)
{
    const std::variant<Decoded, Message> result
        = decodeConfiguration(configuration(), configurationTables(), catalog);
    if (const Message *refusal = std::get_if<Message>(&result)) {
        dialogs->warning(this, refusal->title, refusal->text);
        return;
    }
    const Decoded &decoded = std::get<Decoded>(result);
    current.enclosure = decoded.configuration.enclosure;
    showEnclosurePage();
    enclosureChosen();
    warnNoFactoryAssembly();
    if (decoded.warning)
        dialogs->warning(this, decoded.warning->title, decoded.warning->text);

    checkMode(Configuration::Mode::Enclosure);
    showModePage();
}

void MainWindow::stationFromCatalog(const QString &catalog)
{
    const std::variant<Decoded, Message> result
        = decodeConfiguration(configuration(), configurationTables(), catalog);
    if (const Message *refusal = std::get_if<Message>(&result)) {
        dialogs->warning(this, refusal->title, refusal->text);
        return;
    }
    checkMode(Configuration::Mode::Station);
    on_radioButtonStation_clicked();
    const Decoded &decoded = std::get<Decoded>(result);
    current.station = decoded.configuration.station;
    showStationPage();
    if (decoded.warning)
        dialogs->warning(this, decoded.warning->title, decoded.warning->text);
    rebuild();
}
