#pragma once

#include "app/formorder.h"
#include "app/formserialconverter.h"
#include "app/prompts.h"
#include "builder/ardenicsystembuilder.h"
#include "catalog/catalogs.h"
#include "configuration/configuration.h"
#include "enclosure/picturefile.h"
#include "files/orderfile.h"
#include "order/orderlines.h"

#include <QImage>
#include <QMainWindow>
#include <QTemporaryFile>

#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;
class QUndoStack;

namespace Ui {
class MainWindow;
}

// The configurator's one window and the owner of all its state. Each group of members below is
// implemented by the mainwindow_<area>.cpp file of the folder named in its heading; the work
// that needs no widget lives beside it in widget-free files.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    // Tests pass Prompts of their own, which answer the program's dialogs (start-up included).
    explicit MainWindow(std::unique_ptr<Prompts> prompts, QWidget *parent = nullptr);
    ~MainWindow() override;

    Prompts &prompts() const { return *dialogs; }
    // The configuration the window shows, as a value.
    Configuration configuration() const;
    ConfigurationTables configurationTables() const;

    // ---- app/: start-up, form, common actions (mainwindow.cpp, mainwindow_actions.cpp) ----
private slots:
    void on_buttonClearAll_clicked();
    void clearAll();
    void on_tabWidget_currentChanged(int index);
    void on_buttonPrint_clicked();
    void aboutBoxTriggered();
    void on_buttonCopy_clicked();
    void on_buttonCopyBOM_clicked();
    void on_radioButtonEnclosure_clicked();
    void on_radioButtonStation_clicked();
    void on_radioButtonWallplate_clicked();
    void on_radioButtonInsert_clicked();
    void on_lineEditLocation_editingFinished();
    void on_buttonAssemblyFromCatalog_clicked();
    void on_lineEditCatalog_returnPressed();

private:
    // Checks the mode's button; the mode slots are the user's choice of it.
    void checkMode(Configuration::Mode mode);
    // Shows the page of the mode on show, rebuilt once, and the buttons the mode allows: an
    // enclosure page without enclosure has nothing to print or copy, a wallplate no number to
    // copy.
    void showModePage();
    // The composed picture the document view shows (empty when it shows none), and the viewer
    // that zooms it.
    QImage shownPicture() const;
    void showPicture();

    // Catalog readers and lookups (app/mainwindow_catalogs.cpp).
    void readDinEnclosuresDataFile();
    void readDinPsuDataFile();
    void readDinComponentsDataFile();
    void readDoorComponentsDataFile();
    void readStationComponentsDataFile();
    void readInsertMetalDataFile();
    void readInsertComponentsDataFile();
    void readInsertAssemblyDataFile();
    void readWallplateComponentsDataFile();
    void checkInsertMasterList();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // ---- app/: menus, the window's file, recent files, files from the desktop ----
    // (mainwindow_menus.cpp)
public:
    // Opens an assembly or wizard file with the reader and messages of Open; the command line
    // and the desktop come in here. True when the file was read.
    bool openFile(const QString &path);

    // What undo goes back to: the configuration and the wizard's inputs.
    struct WindowState
    {
        Configuration configuration;
        SbRequirements wizard;
        bool operator==(const WindowState &) const = default;
    };

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createMenus();
    void addButtonAction(
        QMenu *menu, const char *objectName, const QString &text, QAbstractButton *button);
    void fillRecentMenu();
    void rememberRecentFile(const QString &path);
    void openRecentFile(const QString &path);
    void newConfiguration();
    // Save and Save As: on the Wizard tab in enclosure mode they save the wizard (which always
    // asks for its names), elsewhere the configuration.
    void save(bool askForName);
    // Writes the configuration to the window's file, asking for a name when there is none or
    // askForName is set. True when it was written.
    bool saveConfiguration(bool askForName);
    // Tells that a file was not written: `message`, naming the file as %1, or that the file is
    // no ordinary file (a device, a pipe), which is never replaced.
    void warnNotWritten(const QString &message, const QString &fileName);
    // Asks Save / Discard / Cancel when the configuration has unsaved changes; true when the
    // caller may go on.
    bool mayDiscardChanges();
    bool isModified() const;
    // The window's file becomes `path` (empty for none) and counts as saved.
    void setCurrentFile(const QString &path);
    void updateWindowTitle();
    void exportBillOfMaterials();
    void copyBillOfMaterialsTable();
    QString billOfMaterialsTable(bool csv) const;
    // The proposed path of a file written from the current configuration, in the documents
    // folder, named by the catalog number (or "Wallplate").
    QString proposedPath(const QString &suffix) const;

    QMenu *recentMenu = nullptr;
    QString currentFile;
    Configuration savedConfiguration;

    // Undo and redo (mainwindow_undo.cpp): every change is a step between two states.
    void createUndo(QMenu *edit);
    WindowState windowState() const;
    // Records the user's last change as one step, when it changed anything.
    void recordStep();
    void showState(const WindowState &state);
    void showConfiguration(const Configuration &shown);

    static constexpr int undoSteps = 200;
    QUndoStack *undoStack = nullptr;
    WindowState recordedState;
    bool restoring = false;

    // ---- enclosure/: cascades, rail space, number, BOM, picture, document ----
private slots:
    void on_comboBoxEnclosure_activated(int index);
    void on_comboBoxPSU_1_activated(int index);
    void on_comboBoxPSU_2_activated(int index);
    void on_comboBoxPSU_3_activated(int index);
    void on_comboBoxPSU_4_activated(int index);
    void on_comboBoxPSU_5_activated(int index);
    void on_comboBoxPSU_6_activated(int index);
    void on_comboBoxPSU_7_activated(int index);
    void on_comboBoxPSU_8_activated(int index);
    void on_comboBoxRail1_1_activated(int index);
    void on_comboBoxRail1_2_activated(int index);
    void on_comboBoxRail1_3_activated(int index);
    void on_comboBoxRail1_4_activated(int index);
    void on_comboBoxRail1_5_activated(int index);
    void on_comboBoxRail1_6_activated(int index);
    void on_comboBoxRail2_1_activated(int index);
    void on_comboBoxRail2_2_activated(int index);
    void on_comboBoxRail2_3_activated(int index);
    void on_comboBoxRail2_4_activated(int index);
    void on_comboBoxRail2_5_activated(int index);
    void on_comboBoxRail2_6_activated(int index);
    void on_comboBoxRail3_1_activated(int index);
    void on_comboBoxRail3_2_activated(int index);
    void on_comboBoxRail3_3_activated(int index);
    void on_comboBoxRail3_4_activated(int index);
    void on_comboBoxRail3_5_activated(int index);
    void on_comboBoxRail3_6_activated(int index);
    void on_comboBoxDoorTop_1_activated(int index);
    void on_comboBoxDoorTop_2_activated(int index);
    void on_comboBoxDoorTop_3_activated(int index);
    void on_comboBoxDoorTop_4_activated(int index);
    void on_comboBoxDoorBottom_1_activated(int index);
    void on_comboBoxDoorBottom_2_activated(int index);
    void on_comboBoxDoorBottom_3_activated(int index);
    void on_comboBoxDoorBottom_4_activated(int index);

private:
    // Renders the configuration of the mode on show (the factory insert mode has no page to
    // rebuild) and shows it: the catalog field, the document view, the document and picture
    // files, and the warnings of the wallplate and of temporary files.
    void rebuild();
    // Shows the document in the view, the large variant in a window wider than 2000 pixels.
    void showDocument();
    // The document on show and printed: the factory insert's, when one was shown after the
    // last rebuild.
    const QString &shownDocument() const;

private:
    // The cascades behind the position slots, one for each kind of position.
    void psuChosen(int position, int index);
    void railChosen(int rail, int position, int index);
    void doorChosen(bool top, int position, int index);
    void enclosureChosen();
    void warnNoFactoryAssembly();
    EnclosureTables enclosureTables() const;
    // Writes the enclosure page's widgets from its model.
    void showEnclosurePage();

    // ---- station/: station and wallplate modes, kit number, BOMs, picture, document, insert ----
private slots:
    void on_comboBoxStationFaceplate_activated(int index);
    void on_comboBoxStationColor_activated(int index);
    void on_comboBoxStationInsert_1_activated(int index);
    void on_comboBoxStationInsert_2_activated(int index);
    void on_comboBoxStationInsert_3_activated(int index);
    void on_comboBoxStationInsert_4_activated(int index);
    void on_comboBoxStationInsert_5_activated(int index);
    void on_comboBoxStationInsert_6_activated(int index);
    void on_lineEditFunction_1_editingFinished();
    void on_lineEditFunction_2_editingFinished();
    void on_lineEditFunction_3_editingFinished();
    void on_lineEditFunction_4_editingFinished();
    void on_lineEditFunction_5_editingFinished();
    void on_lineEditFunction_6_editingFinished();

private:
    void setStationMode();
    void setWallplateMode();
    void insertFromCatalog(const QString &catalog);
    void showFactoryInsert(const QString &catalog);

private:
    StationTables stationTables() const;
    void fillStationLists(StationModel::Kind kind);
    // Writes the station page's widgets from its model.
    void showStationPage();
    void insertChosen(int position, int index);
    void functionEdited(int position);

private:
    // ---- app/mainwindow_decode.cpp: decoded catalog numbers shown ----
    void assemblyFromCatalog(const QString &catalog);
    void stationFromCatalog(const QString &catalog);

    // ---- app/mainwindow_assemblyfile.cpp, app/mainwindow_wizardfile.cpp: the files ----
private slots:
    void on_buttonOpen_clicked();
    void on_buttonSave_clicked();

private:
    bool writeAssemblyFile(const QString &fileName);
    // Each reader tells what is wrong with a file it refuses and returns false.
    bool readAssemblyFile(const QString &fileName);
    // Shows a configuration read from a file.
    void restoreAssemblyFile(const AssemblyFile &file);
    void saveWizardConfigFile();
    bool openWizardConfigFile(const QString &path);

    // ---- builder/: the wizard tab ----
private slots:
    void on_buttonBuildAssemblies_clicked();
    void on_listWidget_wizard_assemblies_itemClicked(QListWidgetItem *item);
    void on_spinBox_wizard_kestrane_contacts_valueChanged(int arg1);
    void on_spinBox_wizard_hxb_contacts_valueChanged(int arg1);
    void on_spinBox_wizard_dmx_universes_valueChanged(int arg1);
    void on_spinBox_wizard_dmx_ports_valueChanged(int arg1);

private:
    SbRequirements wizardRequirements() const;
    // Sets the 25 wizard inputs; the caller holds wizardInputsLocked.
    void setWizardInputs(const SbRequirements &requirements);

private:
    void connectWizardInputs();
    QList<QWidget *> wizardWidgets; // the inputs' widgets, in the order of wizardInputs()

    // ---- order/: the order window and the Order menu ----
private:
    void buildOrderMenu();
    void updateOrderActions();
    // The configuration on show as an order line; nothing when there is none.
    std::optional<Order::Line> currentOrderLine() const;
    ModularInsert::FactoryTables insertTables() const;
    void showOrderWindow();
    void addToOrder();
    void addWizardAssembliesToOrder();
    void updateOrderLine();
    void showOrderLine(int row);
    void saveOrder();
    void openOrder();
    void printOrder();
    void copyOrderBom();
    void exportOrderBom();

    FormOrder orderWindow;
    QAction *addToOrderAction = nullptr, *updateLineAction = nullptr, *removeLineAction = nullptr,
            *moveUpAction = nullptr, *moveDownAction = nullptr, *saveOrderAction = nullptr,
            *openOrderAction = nullptr, *printOrderAction = nullptr, *copyOrderBomAction = nullptr,
            *exportOrderBomAction = nullptr, *showOrderAction = nullptr;
    QPushButton *wizardAddToOrder = nullptr;

    // ---- serial/: the converter window ----
private slots:
    void on_buttonSerialConvert_clicked();

private:
    // ---- state (the folder that owns each group in brackets) ----
    // Converter window and system builder come first: they are built before the form.
    FormSerialConverter serialConverter; // [serial]
    ArdenicSystemBuilder systemBuilder; // [builder]

    Ui::MainWindow *ui = nullptr; // [app]
    QAction *aboutAction = nullptr; // [app]
    QMenuBar *helpMenuBar = nullptr; // [app]
    std::unique_ptr<Prompts> dialogs; // [app]
    bool factoryMode = false; // [app]
    bool wizardInputsLocked = false; // [builder, files, app]
    // [app, enclosure, station] what the window shows: the mode, the location, both pages and
    // the factory insert
    Configuration current;

    // Positional access to the repeated widgets, numbered from 1 as their names are.
    QComboBox *psuCombo(int position) const;
    QComboBox *railCombo(int rail, int position) const;
    QComboBox *doorCombo(bool top, int position) const;
    QComboBox *stationInsertCombo(int position) const;
    QLineEdit *functionEdit(int position) const;

    // [app] catalogs, read once at start-up, each file on its own; the master list, large and
    // for the factory mode alone, is checked at start-up and read when first needed
    Catalogs catalogs;

    // [enclosure, station] what the last rebuild showed: the catalog number, the bill of
    // materials, the picture file's pixels (the view and the printout take them from here) and
    // the document in its two variants. The factory insert mode leaves it: Copy BOM and Save go
    // on with the last page's bill of materials, Print with its document until an insert's
    // factory document is shown.
    Rendering rendering;
    // The number of the last enclosure or wall station shown: a wallplate has none and keeps
    // it. Copy and the proposed file names go by it, and the wizard's list keeps its selection
    // while it matches.
    QString assemblyCatalog;
    QString factoryDocument; // shown since the last rebuild, if any
    QTemporaryFile pictureFile;
    QTemporaryFile documentFile;
    PictureCache pictureCache;
    PictureFile::Writer pictureWriter;
    bool temporaryFileFailureTold = false;
};
