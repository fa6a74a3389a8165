#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "app/wizardpage.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "files/savefile.h"
#include "files/wizardexport.h"

#include <QFileInfo>

void MainWindow::saveWizardConfigFile()
{
    const QStringList assemblies = wizardPage->assemblies();

    // Every listed assembly is exported into a folder the user chose; without a folder nothing
    // is exported, and the wizard file is still offered.
    QString folder;
    if (!assemblies.isEmpty())
        folder = dialogs->existingDirectory(
            this, tr("Choose Export Folder"), Prompts::FileKind::Assembly);
    QStringList paths;
    for (int i = 0; !folder.isEmpty() && i < assemblies.size(); ++i)
        paths.append(folder + QLatin1Char('/')
            + wizardExportFileName(current.location, i + 1, assemblies.at(i)));
    // Files of the same names are replaced only when the user says so, once for all of them.
    const QStringList occupied = occupiedPaths(paths);
    if (!occupied.isEmpty()) {
        const QString name = QFileInfo(occupied.first()).fileName();
        const QString text = occupied.size() == 1
            ? tr("The export folder \"%1\" already holds \"%2\". Replace it?").arg(folder, name)
            : tr("The export folder \"%1\" already holds \"%2\" and %3 more of the files to be "
                 "exported. Replace them all?")
                  .arg(folder, name)
                  .arg(occupied.size() - 1);
        if (!dialogs->replaceAll(this, tr("Replace Files"), text))
            folder.clear();
    }
    if (!folder.isEmpty()) {
        QStringList failed;
        for (int i = 0; i < assemblies.size(); ++i) {
            const std::variant<Decoded, Message> result = decodeConfiguration(
                configuration(), configurationTables(), CatalogField::normalize(assemblies.at(i)));
            if (const Message *refusal = std::get_if<Message>(&result)) {
                dialogs->warning(this, refusal->title, refusal->text);
                failed.append(paths.at(i));
                continue;
            }
            const AssemblyFile file
                = toAssemblyFile(configurationTables(), std::get<Decoded>(result).configuration);
            // A link standing under the name is replaced, never written through.
            if (file.bomCatalogs.isEmpty() || !removeSymbolicLink(paths.at(i))
                || !writeFileAtomically(paths.at(i), file.toText().toUtf8()))
                failed.append(paths.at(i));
        }
        // The first assembly is shown again, picture and document included.
        ui->lineEditCatalog->setText(assemblies.first());
        showCatalogField();
        if (failed.size() == 1)
            dialogs->warning(this, tr("File Error"),
                notWrittenMessage(
                    tr("The assembly file \"%1\" could not be written."), failed.first()));
        else if (failed.size() > 1)
            dialogs->warning(this, tr("File Error"),
                tr("The assembly file \"%1\" and %2 more could not be written.")
                    .arg(failed.first())
                    .arg(failed.size() - 1));
    }

    // The wizard file is proposed beside its assemblies, when they were exported.
    const QString name = wizardFileName(current.location);
    const QString fileName = dialogs->saveFileName(this, tr("Save Wizard configuration"),
        Prompts::FileKind::Wizard,
        folder.isEmpty() ? name : QFileInfo(folder).absoluteFilePath() + QLatin1Char('/') + name,
        tr("Ardenic System Assembly Wizard files (*.asaw)"), QStringLiteral("asaw"));
    if (fileName.isEmpty())
        return;
    if (!ArdenicSystemBuilder::saveConfiguration(
            fileName, current.location, wizardPage->requirements())) {
        dialogs->warning(this, tr("File Error"),
            notWrittenMessage(tr("The wizard file \"%1\" could not be written."), fileName));
        return;
    }
    rememberRecentFile(fileName);
}

bool MainWindow::openWizardConfigFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QStringList lines = ArdenicSystemBuilder::openConfiguration(path);
    if (lines.isEmpty()) {
        dialogs->warning(nullptr, tr("Wizard Configuration File"),
            tr("Valid Wizard configuration file not found!"));
        return false;
    }
    current.location = ArdenicSystemBuilder::valueOfLine(lines.first());
    ui->lineEditLocation->setText(current.location);
    wizardPage->showRequirements(ArdenicSystemBuilder::requirementsFromLines(lines));
    return true;
}
