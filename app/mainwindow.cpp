#include "app/mainwindow.h"

#include "app/mainwindow_form.h"
#include "app/pictureviewer.h"
#include "app/settings.h"
#include "files/temporaryfiles.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenuBar>
#include <QShortcut>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

MainWindow::MainWindow(QWidget *parent)
    : MainWindow(std::make_unique<Prompts>(), parent)
{
}

MainWindow::MainWindow(std::unique_ptr<Prompts> prompts, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , dialogs(std::move(prompts))
{
    aboutAction = new QAction(tr("&About Brindamar..."), this);
    aboutAction->setToolTip(tr("Brindamar legal information"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::aboutBoxTriggered);

    // Without a parent the bar becomes the global application menu where the platform has one;
    // elsewhere it is installed as the window's own bar so that the About box stays reachable.
    helpMenuBar = new QMenuBar(nullptr);
    QMenu *viewMenu = helpMenuBar->addMenu(tr("&View"));
    QAction *pictureAction = viewMenu->addAction(tr("&Picture..."), this, &MainWindow::showPicture);
    pictureAction->setObjectName(QStringLiteral("actionViewPicture"));
    pictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    addAction(pictureAction);
    QMenu *helpMenu = helpMenuBar->addMenu(tr("&Help"));
    helpMenu->setToolTipsVisible(true);
    helpMenu->addAction(aboutAction);

    ui->setupUi(this);
    if (helpMenuBar->isNativeMenuBar())
        helpMenuBar->setParent(this);
    else
        setMenuBar(helpMenuBar);
    buildOrderMenu();

    ui->labelVersion->setText(QString::fromLatin1(Settings::version));
    ui->textBrowser->setOpenLinks(false);
    openOnPictureClick(ui->textBrowser, [this] { showPicture(); });
    ui->stackedWidget->setCurrentIndex(0);

    readDinEnclosuresDataFile();
    readDinPsuDataFile();
    readDinComponentsDataFile();
    readDoorComponentsDataFile();
    readStationComponentsDataFile();
    readInsertMetalDataFile();
    readInsertComponentsDataFile();
    readInsertAssemblyDataFile();
    readWallplateComponentsDataFile();
    checkInsertMasterList();

    ui->radioButtonInsert->hide();
    ui->buttonSerialConvert->hide();
    for (int p = 2; p <= 6; ++p) {
        stationInsertCombo(p)->hide();
        functionEdit(p)->hide();
    }
    for (QWidget *frame : { ui->framePSU, ui->frameRail1, ui->frameRail2, ui->frameRail3,
             ui->frameDoorTop, ui->frameDoorBottom })
        frame->hide();
    ui->buttonBuildAssemblies->hide();

    ui->comboBox_wizard_marquel_channels->addItems({ tr("none"), tr("512"), tr("1024") });
    ui->comboBox_wizard_interface_pwm_capacity->addItems(
        { tr("Capacity: 4 Amps"), tr("Capacity: 6 Amps") });

    connectWizardInputs();

    connect(ui->pushButtonAbout, &QPushButton::clicked, this, &MainWindow::aboutBoxTriggered);
    ui->pushButtonAbout->hide();

    removeStaleTemporaryFiles(QDir::tempPath(), QDateTime::currentDateTime());
    pictureFile.setFileTemplate(QDir::tempPath() + QLatin1Char('/') + pictureFileTemplate);
    pictureFile.open();
    documentFile.setFileTemplate(QDir::tempPath() + QLatin1Char('/') + documentFileTemplate);
    documentFile.open();
    // The next picture is composed without the last one alive: the writer's, the view's and the
    // window's holds on it are let go. The view keeps its document, laid out, until the next
    // showing, which hands the new picture over.
    pictureCache.release = [this] {
        pictureWriter.release();
        ui->textBrowser->document()->addResource(
            QTextDocument::ImageResource, QUrl(pictureFile.fileName()), QVariant());
        rendering.picture = QImage();
    };

    ui->buttonPrint->setEnabled(false);

    // Keyboard shortcuts; a disabled button ignores its shortcut as it ignores a click.
    ui->buttonOpen->setShortcut(QKeySequence::Open);
    ui->buttonSave->setShortcut(QKeySequence::Save);
    ui->buttonPrint->setShortcut(QKeySequence::Print);
    ui->buttonCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    aboutAction->setShortcut(QKeySequence::HelpContents);
    addAction(aboutAction);
    auto *catalogShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(catalogShortcut, &QShortcut::activated, this, [this] {
        ui->lineEditCatalog->setFocus(Qt::ShortcutFocusReason);
        ui->lineEditCatalog->selectAll();
    });

    createMenus();
    setCurrentFile(QString());
}

MainWindow::~MainWindow()
{
    // The widgets go after the window's members; a field losing its focus on the way reports
    // an edit that nothing of the window may answer any more.
    for (QWidget *widget : ui->centralWidget->findChildren<QWidget *>())
        widget->disconnect(this);
    delete ui;
    if (!helpMenuBar->parent())
        delete helpMenuBar;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!mayDiscardChanges()) {
        event->ignore();
        return;
    }
    serialConverter.close();
    orderWindow.close();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The factory bill of materials is not an assembly document: keep showing it.
    if (factoryMode && ui->radioButtonInsert->isChecked()) {
        ui->textBrowser->clear();
        ui->textBrowser->setHtml(shownDocument());
    } else {
        showDocument();
    }
}

void MainWindow::aboutBoxTriggered()
{
    const QString text = QStringLiteral("<img src=':/ArdenicLogo.png' width='400' /><br>")
        + QStringLiteral("<b>Ardenic Brindamar</b><br>")
        + QString::fromUtf8(Settings::ownershipNotice) + QStringLiteral("<br><br>") + tr("Version ")
        + QString::fromLatin1(Settings::version) + QStringLiteral("  ") + QStringLiteral(__DATE__)
        + QStringLiteral("<br>") + QStringLiteral("<br>")
        + tr("Ardenic Brindamar also uses the following software:") + QStringLiteral("<br>")
        + QStringLiteral("<br>") + QStringLiteral("<b>Qt ") + QStringLiteral(QT_VERSION_STR)
        + QStringLiteral("</b> ") + QChar(0x00A9) + QStringLiteral(" The Qt Company<br>")
        + tr("Qt is available from <a href='https://www.qt.io'>www.qt.io</a> and is licensed "
             "under the terms and conditions of the <a "
             "href='https://www.gnu.org/licenses/lgpl-3.0.html'>GNU Lesser General Public "
             "License v.3</a>.<br>")
        + QStringLiteral("<br>");
    dialogs->about(tr("About Ardenic Brindamar"), text);
}

QComboBox *MainWindow::psuCombo(int position) const
{
    QComboBox *const combos[]
        = { ui->comboBoxPSU_1, ui->comboBoxPSU_2, ui->comboBoxPSU_3, ui->comboBoxPSU_4,
              ui->comboBoxPSU_5, ui->comboBoxPSU_6, ui->comboBoxPSU_7, ui->comboBoxPSU_8 };
    return combos[position - 1];
}

QComboBox *MainWindow::railCombo(int rail, int position) const
{
    QComboBox *const combos[] = { ui->comboBoxRail1_1, ui->comboBoxRail1_2, ui->comboBoxRail1_3,
        ui->comboBoxRail1_4, ui->comboBoxRail1_5, ui->comboBoxRail1_6, ui->comboBoxRail2_1,
        ui->comboBoxRail2_2, ui->comboBoxRail2_3, ui->comboBoxRail2_4, ui->comboBoxRail2_5,
        ui->comboBoxRail2_6, ui->comboBoxRail3_1, ui->comboBoxRail3_2, ui->comboBoxRail3_3,
        ui->comboBoxRail3_4, ui->comboBoxRail3_5, ui->comboBoxRail3_6 };
    return combos[(rail - 1) * 6 + position - 1];
}

QComboBox *MainWindow::doorCombo(bool top, int position) const
{
    QComboBox *const combos[] = { ui->comboBoxDoorTop_1, ui->comboBoxDoorTop_2,
        ui->comboBoxDoorTop_3, ui->comboBoxDoorTop_4, ui->comboBoxDoorBottom_1,
        ui->comboBoxDoorBottom_2, ui->comboBoxDoorBottom_3, ui->comboBoxDoorBottom_4 };
    return combos[(top ? 0 : 4) + position - 1];
}

QComboBox *MainWindow::stationInsertCombo(int position) const
{
    QComboBox *const combos[] = { ui->comboBoxStationInsert_1, ui->comboBoxStationInsert_2,
        ui->comboBoxStationInsert_3, ui->comboBoxStationInsert_4, ui->comboBoxStationInsert_5,
        ui->comboBoxStationInsert_6 };
    return combos[position - 1];
}

QLineEdit *MainWindow::functionEdit(int position) const
{
    QLineEdit *const edits[]
        = { ui->lineEditFunction_1, ui->lineEditFunction_2, ui->lineEditFunction_3,
              ui->lineEditFunction_4, ui->lineEditFunction_5, ui->lineEditFunction_6 };
    return edits[position - 1];
}

Configuration MainWindow::configuration() const
{
    return current;
}

void MainWindow::checkMode(Configuration::Mode mode)
{
    current.mode = mode;
    QRadioButton *const buttons[] = { ui->radioButtonEnclosure, ui->radioButtonStation,
        ui->radioButtonWallplate, ui->radioButtonInsert };
    buttons[int(mode)]->setChecked(true);
}

ConfigurationTables MainWindow::configurationTables() const
{
    return { enclosureTables(), stationTables(), insertTables() };
}
