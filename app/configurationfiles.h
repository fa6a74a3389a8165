#pragma once

#include "catalog/catalogs.h"
#include "configuration/configuration.h"

#include <QObject>

#include <optional>

class DocumentPane;
class Prompts;
class QWidget;
class WizardPage;

namespace Ui {
class MainWindow;
}

// The configurator's files: the assembly file the window shows (the name it was last saved or
// opened under and the configuration it then held, Save and Save As, the question before unsaved
// changes are lost, Open's dialog and reader) and Save on the Wizard tab, which exports every
// listed assembly and then writes the wizard file. The window shows what a file holds.
class ConfigurationFiles : public QObject
{
    Q_OBJECT

public:
    ConfigurationFiles(const Ui::MainWindow &ui, const DocumentPane &pane, const WizardPage &wizard,
        const Configuration &configuration, const QString &assemblyCatalog,
        const Catalogs &catalogs, Prompts &prompts, QWidget *window);

    const QString &fileName() const { return currentFile; }
    bool isModified() const;
    // The configuration on show is now the one the file `path` holds; empty for no file.
    void setFileName(const QString &path);
    // Asks Save / Discard / Cancel when the configuration has unsaved changes; true when the
    // caller may go on.
    bool mayDiscardChanges();
    // The wizard's files on the Wizard tab of the enclosure mode, elsewhere the assembly file,
    // under its name unless there is none or askForName is set.
    void save(bool askForName);
    // The file the user chose to open, after the question about unsaved changes; empty for none.
    QString askToOpen();
    // The assembly file read, or nothing once a message has told why.
    std::optional<AssemblyFile> read(const QString &fileName);

signals:
    // The file's name changed, or the configuration it holds.
    void fileChanged();
    void saved(const QString &path);
    // The wizard's first assembly is to be shown again, once its files are exported.
    void assemblyExported(const QString &catalog);

private:
    bool saveConfiguration(bool askForName);
    bool writeAssemblyFile(const QString &fileName);
    void saveWizardConfigFile();

    const Ui::MainWindow &ui;
    const DocumentPane &pane;
    const WizardPage &wizard;
    const Configuration &configuration;
    const QString &assemblyCatalog; // the last enclosure or wall station shown
    const Catalogs &catalogs;
    Prompts &prompts;
    QWidget *window;
    QString currentFile;
    Configuration savedConfiguration;
};
