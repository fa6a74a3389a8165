#include "app/mainwindow.h"

#include "app/configurationfiles.h"
#include "app/documentoutput.h"
#include "app/documentpane.h"
#include "app/enclosurepage.h"
#include "app/filedrops.h"
#include "app/mainwindow_form.h"
#include "app/ordermenu.h"
#include "app/partfinder.h"
#include "app/recentmenu.h"
#include "app/stationpage.h"
#include "app/undohistory.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// Keeps a menu entry enabled exactly when the button it stands for is.
class EnabledMirror : public QObject
{
public:
    EnabledMirror(QAbstractButton *button, QAction *action)
        : QObject(action)
        , action(action)
    {
        action->setEnabled(button->isEnabled());
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            action->setEnabled(static_cast<QWidget *>(watched)->isEnabled());
        return false;
    }

private:
    QAction *action;
};

QAction *newAction(QObject *parent, const char *objectName, const QString &text)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

// The platform's keys for a standard command; not every platform binds Save As or Quit.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence &fallback)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    return keys.isEmpty() ? QList<QKeySequence> { fallback } : keys;
}

// The kinds of file the window opens, by their suffix.
enum class FileKind { Assembly, Wizard, Order, Other };

FileKind fileKind(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    if (suffix == QLatin1String("ASA"))
        return FileKind::Assembly;
    if (suffix == QLatin1String("ASAW"))
        return FileKind::Wizard;
    if (suffix == QLatin1String("ASAO"))
        return FileKind::Order;
    return FileKind::Other;
}

} // namespace

void MainWindow::createMenus()
{
    // File and Edit come first, before the window's other menus, as on every desktop.
    QAction *first = helpMenuBar->actions().value(0);
    QMenu *file = new QMenu(tr("&File"), helpMenuBar);
    file->setObjectName(QStringLiteral("menuFile"));
    QMenu *edit = new QMenu(tr("&Edit"), helpMenuBar);
    edit->setObjectName(QStringLiteral("menuEdit"));
    helpMenuBar->insertMenu(first, file);
    helpMenuBar->insertMenu(first, edit);

    // Entries without a button own their keys; every window-wide key is added to the window
    // so that it works also when the menu bar is the platform's.
    QAction *newFile = newAction(this, "actionNew", tr("&New"));
    newFile->setShortcuts(standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    connect(newFile, &QAction::triggered, this, &MainWindow::newConfiguration);
    file->addAction(newFile);
    addAction(newFile);
    addButtonAction(file, "actionOpen", tr("&Open…"), ui->buttonOpen);
    recentMenu = new RecentMenu(file);
    connect(recentMenu, &RecentMenu::chosen, this, [this](const QString &path) {
        // The question is about the document the file replaces. A file that can no longer be
        // read is forgotten once its reader has said why.
        if ((fileKind(path) == FileKind::Order ? orderMenu->mayDiscardChanges()
                                               : files->mayDiscardChanges())
            && !openFile(path))
            recentMenu->forget(path);
    });
    connect(orderMenu.get(), &OrderMenu::fileUsed, recentMenu, &RecentMenu::remember);
    connect(files, &ConfigurationFiles::saved, recentMenu, &RecentMenu::remember);
    file->addSeparator();
    addButtonAction(file, "actionSave", tr("&Save"), ui->buttonSave);
    QAction *saveAs = newAction(this, "actionSaveAs", tr("Save &As…"));
    saveAs->setShortcuts(standardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAs, &QAction::triggered, this, [this] { files->save(true); });
    file->addAction(saveAs);
    addAction(saveAs);
    file->addSeparator();
    QAction *exportBom = newAction(this, "actionExportBom", tr("&Export Bill of Materials…"));
    connect(exportBom, &QAction::triggered, this, [this] { output->exportBillOfMaterials(); });
    // There is a bill of materials exactly when there is a document to print.
    new EnabledMirror(ui->buttonPrint, exportBom);
    file->addAction(exportBom);
    addButtonAction(file, "actionPrint", tr("&Print (PDF)…"), ui->buttonPrint);
    QAction *paper = newAction(this, "actionPrintPaper", tr("P&rint…"));
    paper->setShortcuts(QKeySequence::Print);
    connect(paper, &QAction::triggered, this, [this] { output->printOnPaper(); });
    QAction *preview = newAction(this, "actionPrintPreview", tr("Print Pre&view…"));
    connect(preview, &QAction::triggered, this, [this] { output->previewPrint(); });
    QAction *pageSetup = newAction(this, "actionPageSetup", tr("Page Set&up…"));
    connect(pageSetup, &QAction::triggered, this, [this] { output->setUpPages(); });
    for (QAction *action : { paper, preview }) {
        new EnabledMirror(ui->buttonPrint, action);
        addAction(action);
    }
    file->addSeparator();
    file->addActions({ pageSetup, preview, paper });
    file->addSeparator();
    QAction *quit = newAction(this, "actionQuit", tr("&Quit"));
    quit->setShortcuts(standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    file->addAction(quit);
    addAction(quit);

    addButtonAction(edit, "actionCopyCatalog", tr("Copy &Catalog"), ui->buttonCopy);
    addButtonAction(edit, "actionCopyBom", tr("Copy &BOM"), ui->buttonCopyBOM);
    QAction *copyTable = newAction(this, "actionCopyBomTable", tr("Copy BOM as &Table"));
    connect(copyTable, &QAction::triggered, this, [this] { output->copyBillOfMaterialsTable(); });
    new EnabledMirror(ui->buttonPrint, copyTable);
    edit->addAction(copyTable);
    edit->addSeparator();
    QAction *find = newAction(this, "actionFindPart", tr("Find &Part…"));
    find->setShortcuts(standardKeys(QKeySequence::Find, Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, &MainWindow::findPart);
    edit->addAction(find);
    addAction(find);

    history = new UndoHistory(
        *ui, edit, *wizardPage, *orderMenu, current,
        [this](const Configuration &shown) { showConfiguration(shown); }, this);
    connect(history, &UndoHistory::stepped, this, &MainWindow::updateWindowTitle);
    // The first dropped file opens as Open would open it.
    new FileDrops(this, [this](const QString &path) { openFromDesktop(path); });
}

// The entry stands for the button: it clicks it, shows the button's key and is enabled with
// it. The button keeps the key, so that one key never means two actions.
void MainWindow::addButtonAction(
    QMenu *menu, const char *objectName, const QString &text, QAbstractButton *button)
{
    QAction *action = newAction(this, objectName, text);
    action->setShortcut(button->shortcut());
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, button, &QAbstractButton::click);
    new EnabledMirror(button, action);
    menu->addAction(action);
}

void MainWindow::findPart()
{
    if (!partFinder) {
        partFinder = new PartFinder(this);
        // A part put on another tab's position brings that tab to the front.
        connect(partFinder, &PartFinder::chosen, this, [this](QComboBox *list) {
            for (QWidget *tab : { ui->tab_enclosure, ui->tab_rails, ui->tab_door }) {
                if (tab->isAncestorOf(list))
                    ui->tabWidget->setCurrentWidget(tab);
            }
        });
    }
    QList<PartFinder::Place> places;
    if (current.mode == Configuration::Mode::Enclosure)
        places = enclosurePage->places();
    else if (current.mode != Configuration::Mode::Insert)
        places = stationPage->places();
    partFinder->find(places, ui->stackedWidget);
}

bool MainWindow::openFile(const QString &path)
{
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Order)
        return orderMenu->openFile(path);
    const bool wizard = kind == FileKind::Wizard;
    if (wizard) {
        if (!openWizardConfigFile(path))
            return false;
    } else {
        const std::optional<AssemblyFile> file = files->read(path);
        if (!file)
            return false;
        restoreAssemblyFile(*file);
    }
    history->record(tr("Open %1").arg(QFileInfo(path).fileName()));
    // A wizard file fills the wizard's inputs; the window's file stays the assembly file.
    if (!wizard)
        files->setFileName(path);
    recentMenu->remember(path);
    return true;
}

void MainWindow::newConfiguration()
{
    if (!files->mayDiscardChanges())
        return;
    clearAll();
    history->record(tr("New"));
    files->setFileName(QString());
}

void MainWindow::updateWindowTitle()
{
    const QString title
        = factoryMode ? tr("Ardenic Brindamar  **FACTORY MODE**") : tr("Ardenic Brindamar");
    // Without a file the title stays the program's; a file's name and its marker come first.
    if (files->fileName().isEmpty()) {
        setWindowModified(false);
        setWindowTitle(title);
        return;
    }
    setWindowTitle(QFileInfo(files->fileName()).fileName() + QStringLiteral("[*] - ") + title);
    setWindowModified(files->isModified());
}

bool MainWindow::openFromDesktop(const QString &path)
{
    switch (fileKind(path)) {
    case FileKind::Order:
        // The order reader names the file it refuses, whatever it is.
        return orderMenu->mayDiscardChanges() && openFile(path);
    case FileKind::Other:
        dialogs->warning(this, tr("File Error"),
            tr("The file \"%1\" is not an Ardenic Brindamar assembly, wizard or order file.")
                .arg(path));
        return false;
    case FileKind::Assembly:
    case FileKind::Wizard:
        break;
    }
    if (!QFileInfo(path).isFile()) {
        dialogs->warning(
            this, tr("File Error"), tr("Ardenic Brindamar configuration file could not be read."));
        return false;
    }
    return files->mayDiscardChanges() && openFile(path);
}
