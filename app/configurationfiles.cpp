#include "app/configurationfiles.h"

#include "app/documentpane.h"
#include "app/mainwindow_form.h"
#include "app/prompts.h"
#include "app/wizardpage.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "files/savefile.h"
#include "files/textfile.h"
#include "files/wizardexport.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>

ConfigurationFiles::ConfigurationFiles(const Ui::MainWindow &ui, const DocumentPane &pane,
    const WizardPage &wizard, const Configuration &configuration, const QString &assemblyCatalog,
    const Catalogs &catalogs, Prompts &prompts, QWidget *window)
    : QObject(window)
    , ui(ui)
    , pane(pane)
    , wizard(wizard)
    , configuration(configuration)
    , assemblyCatalog(assemblyCatalog)
    , catalogs(catalogs)
    , prompts(prompts)
    , window(window)
{
}

bool ConfigurationFiles::isModified() const
{
    return configuration != savedConfiguration;
}

void ConfigurationFiles::setFileName(const QString &path)
{
    currentFile = path;
    savedConfiguration = configuration;
    emit fileChanged();
}

bool ConfigurationFiles::mayDiscardChanges()
{
    // A configuration without a bill of materials cannot be saved, so there is nothing to ask.
    if (!isModified() || pane.rendering().bom.isEmpty())
        return true;
    const QString text = currentFile.isEmpty()
        ? tr("Do you want to save the changes to this configuration?")
        : tr("Do you want to save the changes to \"%1\"?").arg(QFileInfo(currentFile).fileName());
    switch (prompts.unsavedChanges(window, tr("Unsaved Changes"), text)) {
    case Prompts::SaveChoice::Save:
        return saveConfiguration(false);
    case Prompts::SaveChoice::Discard:
        return true;
    case Prompts::SaveChoice::Cancel:
        break;
    }
    return false;
}

void ConfigurationFiles::save(bool askForName)
{
    if (ui.tabWidget->currentIndex() == 0 && ui.radioButtonEnclosure->isChecked())
        saveWizardConfigFile();
    else
        saveConfiguration(askForName);
}

bool ConfigurationFiles::saveConfiguration(bool askForName)
{
    // Nothing to save: no name is asked for a file that would not be written.
    if (pane.rendering().bom.isEmpty())
        return false;
    QString fileName = currentFile;
    if (askForName || fileName.isEmpty()) {
        // The window's file is proposed where it is.
        QString proposed
            = currentFile.isEmpty() ? QString() : QFileInfo(currentFile).absoluteFilePath();
        if (proposed.isEmpty() && ui.radioButtonWallplate->isChecked()) {
            proposed = QStringLiteral("Wallplate.asa");
        } else if (proposed.isEmpty()) {
            if (assemblyCatalog.isEmpty())
                return false;
            proposed = assemblyCatalog + QStringLiteral(".asa");
        }
        fileName
            = prompts.saveFileName(window, tr("Save configuration"), Prompts::FileKind::Assembly,
                proposed, tr("Ardenic System Assembly files (*.asa)"), QStringLiteral("asa"));
        if (fileName.isEmpty())
            return false;
    }
    if (!writeAssemblyFile(fileName)) {
        prompts.warning(window, tr("File Error"),
            notWrittenMessage(tr("The configuration file \"%1\" could not be written."), fileName));
        return false;
    }
    setFileName(fileName);
    emit saved(fileName);
    return true;
}

bool ConfigurationFiles::writeAssemblyFile(const QString &fileName)
{
    if (pane.rendering().bom.isEmpty())
        return false;
    AssemblyFile file = assemblyFileData(configurationTablesWithFactory(catalogs), configuration);
    file.catalogLine
        = ui.radioButtonWallplate->isChecked() ? QStringLiteral("Wallplate") : assemblyCatalog;
    file.bomCatalogs = bomCatalogs(pane.rendering().bom);
    return writeFileAtomically(fileName, file.toText().toUtf8());
}

QString ConfigurationFiles::askToOpen()
{
    if (!mayDiscardChanges())
        return QString();
    // Patterns of a filter are separated by blanks; Qt's dialogs list nothing for "a;b".
    return prompts.openFileName(window, tr("Open Wizard or Assembly File"),
        Prompts::FileKind::Assembly, tr("Ardenic System Assembly files (*.asa *.asaw)"));
}

std::optional<AssemblyFile> ConfigurationFiles::read(const QString &fileName)
{
    std::optional<AssemblyFile> file = AssemblyFile::fromText(readChosenFile(fileName));
    if (!file)
        prompts.warning(window, tr("File Error"),
            tr("Ardenic Brindamar configuration file could not be read."));
    return file;
}

void ConfigurationFiles::saveWizardConfigFile()
{
    const QStringList assemblies = wizard.assemblies();

    // Every listed assembly is exported into a folder the user chose; without a folder nothing
    // is exported, and the wizard file is still offered.
    QString folder;
    if (!assemblies.isEmpty())
        folder = prompts.existingDirectory(
            window, tr("Choose Export Folder"), Prompts::FileKind::Assembly);
    QStringList paths;
    for (int i = 0; !folder.isEmpty() && i < assemblies.size(); ++i)
        paths.append(folder + QLatin1Char('/')
            + wizardExportFileName(configuration.location, i + 1, assemblies.at(i)));
    // Files of the same names are replaced only when the user says so, once for all of them.
    const QStringList occupied = occupiedPaths(paths);
    if (!occupied.isEmpty()) {
        const QString name = QFileInfo(occupied.first()).fileName();
        const QString text = occupied.size() == 1
            ? tr("The export folder \"%1\" already holds \"%2\". Replace it?").arg(folder, name)
            : tr("The export folder \"%1\" already holds \"%2\" and %n more of the files to be "
                 "exported. Replace them all?",
                nullptr, int(occupied.size() - 1))
                  .arg(folder, name);
        if (!prompts.replaceAll(window, tr("Replace Files"), text))
            folder.clear();
    }
    if (!folder.isEmpty()) {
        // The files are written into a hidden folder of the export folder and moved to their
        // names once every one is written, so that Cancel in the progress leaves no file and
        // the earlier ones as they were; it saves no wizard file either.
        const QTemporaryDir staging(folder + QStringLiteral("/.brindamar-export-XXXXXX"));
        const std::unique_ptr<QProgressDialog> progress
            = prompts.progress(window, tr("Exporting the assemblies..."));
        progress->setMaximum(int(assemblies.size()));
        QStringList failed;
        QList<int> written;
        for (int i = 0; i < assemblies.size(); ++i) {
            const std::variant<Decoded, Message> result
                = decodeConfiguration(configuration, configurationTablesWithFactory(catalogs),
                    CatalogField::normalize(assemblies.at(i)));
            if (const Message *refusal = std::get_if<Message>(&result)) {
                prompts.warning(window, refusal->title, refusal->text);
                failed.append(paths.at(i));
            } else {
                const AssemblyFile file = toAssemblyFile(configurationTablesWithFactory(catalogs),
                    std::get<Decoded>(result).configuration);
                if (file.bomCatalogs.isEmpty() || !staging.isValid()
                    || !writeFileAtomically(
                        staging.filePath(QString::number(i)), file.toText().toUtf8()))
                    failed.append(paths.at(i));
                else
                    written.append(i);
            }
            progress->setValue(i + 1);
            if (progress->wasCanceled())
                return;
        }
        // A link standing under the name is replaced, never written through.
        for (int i : written) {
            if (!removeSymbolicLink(paths.at(i))
                || !moveOver(staging.filePath(QString::number(i)), paths.at(i)))
                failed.append(paths.at(i));
        }
        // The first assembly is shown again, picture and document included.
        emit assemblyExported(assemblies.first());
        if (failed.size() == 1)
            prompts.warning(window, tr("File Error"),
                notWrittenMessage(
                    tr("The assembly file \"%1\" could not be written."), failed.first()));
        else if (failed.size() > 1)
            prompts.warning(window, tr("File Error"),
                tr("The assembly file \"%1\" and %n more could not be written.", nullptr,
                    int(failed.size() - 1))
                    .arg(failed.first()));
    }

    // The wizard file is proposed beside its assemblies, when they were exported.
    const QString name = wizardFileName(configuration.location);
    const QString fileName = prompts.saveFileName(window, tr("Save Wizard configuration"),
        Prompts::FileKind::Wizard,
        folder.isEmpty() ? name : QFileInfo(folder).absoluteFilePath() + QLatin1Char('/') + name,
        tr("Ardenic System Assembly Wizard files (*.asaw)"), QStringLiteral("asaw"));
    if (fileName.isEmpty())
        return;
    if (!ArdenicSystemBuilder::saveConfiguration(
            fileName, configuration.location, wizard.requirements())) {
        prompts.warning(window, tr("File Error"),
            notWrittenMessage(tr("The wizard file \"%1\" could not be written."), fileName));
        return;
    }
    emit saved(fileName);
}
