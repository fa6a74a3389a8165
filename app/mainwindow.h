#pragma once

#include "app/formserialconverter.h"
#include "app/prompts.h"
#include "catalog/catalogs.h"
#include "configuration/configuration.h"

#include <QMainWindow>

#include <memory>

class ConfigurationFiles;
class DocumentOutput;
class DocumentPane;
class EnclosurePage;
class OrderMenu;
class PartFinder;
class QAbstractButton;
class QMenu;
class QMenuBar;
class RecentMenu;
class StationPage;
class UndoHistory;
class WizardPage;
struct AssemblyFile;

namespace Ui {
class MainWindow;
}

// The configurator's window: a frame. It holds the form, the mode buttons, the document pane and
// its rebuild, the menus and the prompts, and composes the pages and the classes that keep the
// files, undo, Open Recent, the printouts and what goes into the order.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    // Tests pass Prompts of their own, which answer the program's dialogs (start-up included).
    explicit MainWindow(std::unique_ptr<Prompts> prompts, QWidget *parent = nullptr);
    ~MainWindow() override;

    Prompts &prompts() const { return *dialogs; }
    // The configuration the window shows, as a value, and the catalogs it is rendered from.
    Configuration configuration() const { return current; }
    ConfigurationTables configurationTables() const;
    // Opens an assembly or wizard file with the reader and messages of Open, an order file as
    // Open Order does. True when the file was read.
    bool openFile(const QString &path);
    // A file named on the command line or dropped on either window: opened by its kind, after
    // the question about the document it replaces; a file of another kind is refused by name.
    bool openFromDesktop(const QString &path);
    // The temporary picture and document files are written after the view is painted; this
    // waits until they hold the last rebuild, for whoever reads them.
    void waitForTemporaryFiles() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // A slot, so that a test can run it while its button is disabled.
    void copyBom();

private:
    void readCatalogs();
    void connectFrame();
    void showAbout();
    void chooseMode(Configuration::Mode mode);
    void checkMode(Configuration::Mode mode);
    void showModePage();
    void showPicture();
    void showCatalogField();
    void assemblyFromCatalog(const QString &catalog);
    void stationFromCatalog(const QString &catalog);
    void insertFromCatalog(const QString &catalog);
    void showFactoryInsert(const QString &catalog);
    void clearAll();
    void rebuild();
    void showEnclosureButtons();

    void createMenus();
    // Find Part over the page of the mode on show.
    void findPart();
    void addButtonAction(
        QMenu *menu, const char *objectName, const QString &text, QAbstractButton *button);
    void newConfiguration();
    void updateWindowTitle();

    // What a file read, an undo step or a line of the order holds, shown.
    void restoreAssemblyFile(const AssemblyFile &file);
    bool openWizardConfigFile(const QString &path);
    void showConfiguration(const Configuration &shown);
    void showOrderLine(int row);

    std::unique_ptr<OrderMenu> orderMenu; // first, so that the order window goes last
    // Built before the form.
    FormSerialConverter serialConverter;

    Ui::MainWindow *ui = nullptr;
    EnclosurePage *enclosurePage = nullptr;
    StationPage *stationPage = nullptr;
    PartFinder *partFinder = nullptr; // made when first asked for
    WizardPage *wizardPage = nullptr;
    QMenuBar *helpMenuBar = nullptr;
    RecentMenu *recentMenu = nullptr;
    std::unique_ptr<Prompts> dialogs;
    bool factoryMode = false;
    Configuration current; // what the window shows: the mode, the location, both pages, the insert
    Catalogs catalogs; // read once at start-up; the master list checked, read when first needed

    std::unique_ptr<DocumentPane> pane;
    std::unique_ptr<DocumentOutput> output;
    QString assemblyCatalog; // the last enclosure or wall station shown; a wallplate keeps it

    ConfigurationFiles *files = nullptr;
    UndoHistory *history = nullptr;
};
