/*
 * Holds pointers to the main window's widgets, so the window and its pages can reach each control
 * by member name instead of searching the object tree. It stores no configuration of its own: what
 * the user has entered lives in the widgets. The menu code clicks the buttons declared here and
 * copies their enabled state, and the part search uses the tabs to bring a chosen list into view.
 * All of that needs the widgets to exist first.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

// The main window's widget tree, built in code. Every widget carries its object name; the window
// and its pages connect to the widgets themselves.
namespace Ui {

// The members are plain pointers without initialisers or a destructor. They mean nothing until
// assigned, and destroying this object deletes no widget.
class MainWindow
{
    // Supplies a static tr() in the context "MainWindow" without making this a QObject.
    // Translations are looked up by that context, so renaming it loses them. The macro ends in
    // private access, which is why the public label must follow.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The buttons must exist before MainWindow::createMenus runs, because it dereferences them to
    // read shortcuts and enabled states.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
    void connectLabels();

    QWidget *centralWidget;
    QGridLayout *gridLayout;
    QHBoxLayout *topButtonLayout;
    // The Open and Save menu entries click these buttons. Their shortcut is copied once, when the
    // menu is created, so a key changed later does not reach the entry, while enabling and
    // disabling does.
    QPushButton *buttonClearAll, *buttonOpen, *buttonSave;
    QLineEdit *lineEditCatalog;
    // buttonPrint governs more than itself: PDF printing, paper printing, preview, bill of
    // materials export and the table copy all follow its enabled state. Page setup does not.
    QPushButton *buttonAssemblyFromCatalog, *buttonSerialConvert, *buttonCopy, *buttonCopyBOM,
        *buttonPrint;
    QFrame *line;
    QTextBrowser *textBrowser;
    QHBoxLayout *locationLayout;
    QGroupBox *groupBoxTool;
    QHBoxLayout *horizontalLayout_3;
    // Radio buttons sharing a parent exclude one another by default, so moving one to another
    // parent lets two be checked at once.
    QRadioButton *radioButtonEnclosure, *radioButtonStation, *radioButtonWallplate,
        *radioButtonInsert;
    QLabel *label_10;
    QLineEdit *lineEditLocation;
    QVBoxLayout *verticalLayout_16;
    // Indexes start at 0, so page_2 is index 1 and page_3 is index 2.
    QStackedWidget *stackedWidget;
    QHBoxLayout *versionAboutLayout;
    QLabel *labelVersion;
    QPushButton *pushButtonAbout;

    // Page 0: the tabs.
    QWidget *page;
    QHBoxLayout *horizontalLayout_6;
    QTabWidget *tabWidget;
    // After a part is chosen, findPart tests the last three tabs with isAncestorOf. For
    // comboBoxRail2_3 only tab_rails matches and comes to the front; a list outside these tabs
    // leaves the current tab alone. Each list must therefore stay a descendant of its tab.
    QWidget *tab_wizard, *tab_enclosure, *tab_rails, *tab_door;

    // Enclosure tab.
    QVBoxLayout *verticalLayout_5;
    QGroupBox *frameEnclosure;
    QVBoxLayout *verticalLayout_2;
    QComboBox *comboBoxEnclosure;
    QGroupBox *framePSU;
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout;
    QLabel *label_9;
    // A QLineEdit despite its prefix, as are the rail counterparts below.
    QLineEdit *labelPSURailSpaceRemaining;
    QComboBox *comboBoxPSU_1, *comboBoxPSU_2, *comboBoxPSU_3, *comboBoxPSU_4, *comboBoxPSU_5,
        *comboBoxPSU_6, *comboBoxPSU_7, *comboBoxPSU_8;
    QLabel *labelPowerLoad;

    // Rails tab.
    QVBoxLayout *verticalLayout_10;
    QGroupBox *frameRail1, *frameRail2, *frameRail3;
    QVBoxLayout *verticalLayout_6, *verticalLayout_7, *verticalLayout_9;
    QHBoxLayout *horizontalLayout_5, *horizontalLayout_7, *horizontalLayout_8;
    QLabel *label_13, *label_16, *label_17;
    QLineEdit *labelRail1SpaceRemaining, *labelRail2SpaceRemaining, *labelRail3SpaceRemaining;
    QComboBox *comboBoxRail1_1, *comboBoxRail1_2, *comboBoxRail1_3, *comboBoxRail1_4,
        *comboBoxRail1_5, *comboBoxRail1_6;
    QComboBox *comboBoxRail2_1, *comboBoxRail2_2, *comboBoxRail2_3, *comboBoxRail2_4,
        *comboBoxRail2_5, *comboBoxRail2_6;
    QComboBox *comboBoxRail3_1, *comboBoxRail3_2, *comboBoxRail3_3, *comboBoxRail3_4,
        *comboBoxRail3_5, *comboBoxRail3_6;

    // Door tab.
    QVBoxLayout *verticalLayout_15;
    QGroupBox *frameDoorTop, *frameDoorBottom;
    QVBoxLayout *verticalLayout_8, *verticalLayout_4;
    QComboBox *comboBoxDoorTop_1, *comboBoxDoorTop_2, *comboBoxDoorTop_3, *comboBoxDoorTop_4;
    QComboBox *comboBoxDoorBottom_1, *comboBoxDoorBottom_2, *comboBoxDoorBottom_3,
        *comboBoxDoorBottom_4;

    // Page 1: the station page.
    QWidget *page_2;
    QHBoxLayout *horizontalLayout_9;
    QFrame *frameStation;
    QVBoxLayout *verticalLayout_11;
    QGroupBox *frameStationFaceplate, *frameStationColor, *frameStationInserts;
    QVBoxLayout *verticalLayout_13, *verticalLayout_14;
    QComboBox *comboBoxStationFaceplate, *comboBoxStationColor;
    QGridLayout *gridLayout_2;
    QLabel *labelWallplateInserts, *label_11;
    QComboBox *comboBoxStationInsert_1, *comboBoxStationInsert_2, *comboBoxStationInsert_3,
        *comboBoxStationInsert_4, *comboBoxStationInsert_5, *comboBoxStationInsert_6;
    QLineEdit *lineEditFunction_1, *lineEditFunction_2, *lineEditFunction_3, *lineEditFunction_4,
        *lineEditFunction_5, *lineEditFunction_6;

    // Page 2: the insert page (empty).
    QWidget *page_3;

    // Wizard tab.
    QHBoxLayout *horizontalLayout_2;
    QVBoxLayout *verticalLayout, *verticalLayout_12;
    QGroupBox *groupBox, *groupBox_2, *groupBox_wizard_network_dmx, *groupBox_wizard_dmx,
        *groupBox_wizard_interfaces;
    QGridLayout *gridLayout_3, *gridLayout_4, *gridLayout_5, *gridLayout_6, *gridLayout_7;
    // The numbers only tell labels apart: they follow no order and have gaps, such as 4, 15 and
    // 20.
    QLabel *labelWizard_5, *labelWizard_27, *labelWizard_10, *labelWizard_11;
    QSpinBox *spinBox_wizard_poeports;
    QCheckBox *checkBox_wizard_rj45patch, *checkBox_wizard_copper_1gb;
    QRadioButton *radioButton_wizard_fiber_none, *radioButton_wizard_fiber_1gb,
        *radioButton_wizard_fiber_10gb;
    QLabel *labelWizard_3, *labelWizard_6, *labelWizard_7, *labelWizard_8, *labelWizard_9,
        *labelWizard_1, *labelWizard_2;
    QComboBox *comboBox_wizard_marquel_channels;
    QCheckBox *checkBox_wizard_tOrvex, *checkBox_wizard_kestrane_clock,
        *checkBox_wizard_kestrane485, *checkBox_wizard_hxb485;
    QHBoxLayout *horizontalLayout_12, *horizontalLayout_13;
    QSpinBox *spinBox_wizard_kestrane_contacts, *spinBox_wizard_hxb_contacts;
    QLabel *labelWizard_13, *labelWizard_14;
    QSpinBox *spinBox_wizard_xdmx_inputs, *spinBox_wizard_xdmx_outputs;
    QLabel *labelWizard_16, *labelWizard_17, *labelWizard_19, *labelWizard_18, *label;
    QCheckBox *checkBox_wizard_dmx_rdm, *checkBox_wizard_dmx_merge;
    QSpinBox *spinBox_wizard_dmx_universes, *spinBox_wizard_dmx_ports;
    QLabel *labelWizard_28, *labelWizard_29, *labelWizard_21, *labelWizard_23, *labelWizard_22,
        *labelWizard_24, *labelWizard_25, *labelWizard_26;
    // A QSpinBox starts with the range 0 to 99 and clamps what it is given: setValue(120) yields
    // 99 unless the maximum was raised first.
    QSpinBox *spinBox_wizard_interface_udp_dmx_ports, *spinBox_wizard_interface_analog_inputs,
        *spinBox_wizard_interface_analog_outputs, *spinBox_wizard_interface_contacts,
        *spinBox_wizard_interface_pwm_outputs;
    QComboBox *comboBox_wizard_interface_pwm_capacity;
    QHBoxLayout *horizontalLayout_11, *horizontalLayout_4, *horizontalLayout_10;
    QLabel *labelWizard_30, *labelWizard_12;
    QLineEdit *lineEdit_wizard_total;
    // The list owns its items, so clear() deletes them and any item pointer kept elsewhere
    // dangles.
    QListWidget *listWidget_wizard_assemblies;
    QPushButton *buttonBuildAssemblies;
};

} // namespace Ui
