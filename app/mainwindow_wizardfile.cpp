#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "app/recentmenu.h"
#include "app/wizardpage.h"
#include "decode/catalogfield.h"
#include "decode/configurationdecoder.h"
#include "files/savefile.h"
#include "files/wizardexport.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QTemporaryDir>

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
            : tr("The export folder \"%1\" already holds \"%2\" and %n more of the files to be "
                 "exported. Replace them all?",
                nullptr, int(occupied.size() - 1))
                  .arg(folder, name);
        if (!dialogs->replaceAll(this, tr("Replace Files"), text))
            folder.clear();
    }
    if (!folder.isEmpty()) {
        // The files are written into a hidden folder of the export folder and moved to their
        // names once every one is written, so that Cancel in the progress leaves no file and
        // the earlier ones as they were; it saves no wizard file either.
        const QTemporaryDir staging(folder + QStringLiteral("/.brindamar-export-XXXXXX"));
        const std::unique_ptr<QProgressDialog> progress
            = dialogs->progress(this, tr("Exporting the assemblies..."));
        progress->setMaximum(int(assemblies.size()));
        QStringList failed;
        QList<int> written;
        for (int i = 0; i < assemblies.size(); ++i) {
            const std::variant<Decoded, Message> result = decodeConfiguration(
                configuration(), configurationTables(), CatalogField::normalize(assemblies.at(i)));
            if (const Message *refusal = std::get_if<Message>(&result)) {
                dialogs->warning(this, refusal->title, refusal->text);
                failed.append(paths.at(i));
            } else {
                const AssemblyFile file = toAssemblyFile(
                    configurationTables(), std::get<Decoded>(result).configuration);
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
        ui->lineEditCatalog->setText(assemblies.first());
        showCatalogField();
        if (failed.size() == 1)
            dialogs->warning(this, tr("File Error"),
                notWrittenMessage(
                    tr("The assembly file \"%1\" could not be written."), failed.first()));
        else if (failed.size() > 1)
            dialogs->warning(this, tr("File Error"),
                tr("The assembly file \"%1\" and %n more could not be written.", nullptr,
                    int(failed.size() - 1))
                    .arg(failed.first()));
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
    recentMenu->remember(fileName);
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
