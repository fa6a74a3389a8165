#include "app/mainwindow.h"

#include "app/configurationfiles.h"
#include "app/documentoutput.h"
#include "app/documentpane.h"
#include "app/enclosurepage.h"
#include "app/mainwindow_form.h"
#include "app/orderlink.h"
#include "app/ordermenu.h"
#include "app/pictureviewer.h"
#include "app/stationpage.h"
#include "app/undohistory.h"
#include "app/windowplace.h"
#include "app/wizardpage.h"
#include "configuration/settings.h"
#include "files/temporaryfiles.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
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
    auto *aboutAction = new QAction(tr("&About Brindamar..."), this);
    aboutAction->setObjectName(QStringLiteral("actionAbout"));
    aboutAction->setToolTip(tr("Brindamar legal information"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    // Without a parent the bar becomes the global application menu where the platform has one;
    // elsewhere it is installed as the window's own bar so that the About box stays reachable.
    helpMenuBar = new QMenuBar(nullptr);
    QMenu *viewMenu = helpMenuBar->addMenu(tr("&View"));
    QAction *pictureAction = viewMenu->addAction(tr("&Picture..."), this, &MainWindow::showPicture);
    pictureAction->setObjectName(QStringLiteral("actionViewPicture"));
    pictureAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    addAction(pictureAction);
    viewMenu->addSeparator();
    const struct
    {
        const char *name, *text;
        QKeySequence key;
        int steps;
    } zooms[] = { { "actionZoomIn", QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn, 1 },
        { "actionZoomOut", QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut, -1 },
        { "actionZoomReset", QT_TR_NOOP("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), 0 } };
    for (const auto &zoom : zooms) {
        QAction *action = viewMenu->addAction(tr(zoom.text), this, [this, steps = zoom.steps] {
            if (steps == 0)
                pane->resetZoom();
            else
                pane->zoom(steps);
        });
        action->setObjectName(QString::fromLatin1(zoom.name));
        action->setShortcut(zoom.key);
        addAction(action);
    }
    QMenu *helpMenu = helpMenuBar->addMenu(tr("&Help"));
    helpMenu->setToolTipsVisible(true);
    helpMenu->addAction(aboutAction);

    ui->setupUi(this);
    pane = std::make_unique<DocumentPane>(ui->textBrowser, *dialogs, this);
    output = std::make_unique<DocumentOutput>(
        *ui, *pane, current, assemblyCatalog, catalogs, *dialogs, this);
    // The frame's own widgets first, then the pages': each signal reaches its handler in the
    // order the form's connections by name once gave, and the undo steps (UndoHistory) last.
    connectFrame();
    enclosurePage = new EnclosurePage(*ui, catalogs, current.enclosure, *dialogs, this);
    connect(
        enclosurePage, &EnclosurePage::enclosureChosen, this, &MainWindow::showEnclosureButtons);
    connect(enclosurePage, &EnclosurePage::changed, this, &MainWindow::rebuild);
    stationPage = new StationPage(*ui, catalogs, current.station, this);
    connect(stationPage, &StationPage::changed, this, &MainWindow::rebuild);
    wizardPage = new WizardPage(*ui, this);
    auto showNumber = [this](const QString &catalog) {
        ui->lineEditCatalog->setText(catalog);
        showCatalogField();
    };
    connect(wizardPage, &WizardPage::assemblyChosen, this, showNumber);
    connect(wizardPage, &WizardPage::emptied, this, &MainWindow::clearAll);
    files = new ConfigurationFiles(
        *ui, *pane, *wizardPage, current, assemblyCatalog, catalogs, *dialogs, this);
    connect(files, &ConfigurationFiles::fileChanged, this, &MainWindow::updateWindowTitle);
    connect(files, &ConfigurationFiles::assemblyExported, this, showNumber);

    if (helpMenuBar->isNativeMenuBar())
        helpMenuBar->setParent(this);
    else
        setMenuBar(helpMenuBar);
    // The Order menu, and what the configurator puts into the order.
    orderMenu = std::make_unique<OrderMenu>(helpMenuBar, this, *dialogs, catalogs);
    new OrderLink(*ui, *orderMenu, *wizardPage, current, *pane, *dialogs, this);
    connect(orderMenu.get(), &OrderMenu::lineChosen, this, &MainWindow::showOrderLine);
    connect(orderMenu.get(), &OrderMenu::fileDropped, this, &MainWindow::openFromDesktop);

    ui->labelVersion->setText(QString::fromLatin1(Settings::version));
    ui->textBrowser->setOpenLinks(false);
    openOnPictureClick(ui->textBrowser, [this] { showPicture(); });
    ui->stackedWidget->setCurrentIndex(0);

    readCatalogs();

    ui->radioButtonInsert->hide();
    ui->buttonSerialConvert->hide();

    connect(ui->pushButtonAbout, &QPushButton::clicked, this, &MainWindow::showAbout);
    ui->pushButtonAbout->hide();

    ui->buttonPrint->setEnabled(false);

    // Keyboard shortcuts; a disabled button ignores its shortcut as it ignores a click.
    ui->buttonOpen->setShortcut(QKeySequence::Open);
    ui->buttonSave->setShortcut(QKeySequence::Save);
    // Print… has the platform's Print key; Print (PDF) keeps Ctrl+P where that is another key,
    // and has F11 where it is Ctrl+P.
    const QKeySequence ctrlP(Qt::CTRL | Qt::Key_P);
    ui->buttonPrint->setShortcut(QKeySequence::keyBindings(QKeySequence::Print).contains(ctrlP)
            ? QKeySequence(Qt::Key_F11)
            : ctrlP);
    ui->buttonCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    aboutAction->setShortcut(QKeySequence::HelpContents);
    addAction(aboutAction);
    auto *catalogShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(catalogShortcut, &QShortcut::activated, this, [this] {
        ui->lineEditCatalog->setFocus(Qt::ShortcutFocusReason);
        ui->lineEditCatalog->selectAll();
    });

    createMenus();
    files->setFileName(QString());

    // The converter opens over this window, then where the user leaves it.
    new WindowPlace(&serialConverter, this, QStringLiteral("converter"));
}

// The frame's widgets: the mode buttons, the catalog field, the location and the buttons.
void MainWindow::connectFrame()
{
    QRadioButton *const modes[] = { ui->radioButtonEnclosure, ui->radioButtonStation,
        ui->radioButtonWallplate, ui->radioButtonInsert };
    for (int m = 0; m < 4; ++m) {
        connect(modes[m], &QRadioButton::clicked, this,
            [this, m] { chooseMode(Configuration::Mode(m)); });
    }
    connect(
        ui->buttonAssemblyFromCatalog, &QPushButton::clicked, this, &MainWindow::showCatalogField);
    connect(ui->lineEditCatalog, &QLineEdit::returnPressed, this, &MainWindow::showCatalogField);
    connect(ui->lineEditLocation, &QLineEdit::editingFinished, this, [this] {
        current.location = ui->lineEditLocation->text();
        rebuild();
    });
    connect(ui->buttonClearAll, &QPushButton::clicked, this, [this] {
        if (dialogs->question(
                this, tr("Clear All"), tr("Are you sure you want to clear all entries?")))
            clearAll();
    });
    connect(ui->buttonOpen, &QPushButton::clicked, this, [this] {
        if (const QString fileName = files->askToOpen(); !fileName.isEmpty())
            openFile(fileName);
    });
    connect(ui->buttonSave, &QPushButton::clicked, this, [this] { files->save(false); });
    connect(ui->buttonPrint, &QPushButton::clicked, this, [this] { output->printDocument(); });
    connect(ui->buttonCopy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(assemblyCatalog);
        dialogs->information(this, tr("Clipboard Set"), tr("Catalog Number copied to clipboard."));
    });
    connect(ui->buttonCopyBOM, &QPushButton::clicked, this, &MainWindow::copyBom);
    // A converter window already open stays as it is.
    connect(ui->buttonSerialConvert, &QPushButton::clicked, &serialConverter,
        &FormSerialConverter::show);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0 && current.enclosure.enclosure() != 0)
            dialogs->warning(this, tr("Enclosure Mode"),
                tr("Changes made to Wizard will erase current Enclosure settings!"));
    });
}

MainWindow::~MainWindow()
{
    // The widgets go after the window's members; a field losing its focus on the way reports
    // an edit that nothing of the window may answer any more. The undo history and the pages go
    // first, and with them their connections.
    delete history;
    delete enclosurePage;
    delete stationPage;
    delete wizardPage;
    for (QWidget *widget : ui->centralWidget->findChildren<QWidget *>())
        widget->disconnect(this);
    delete ui;
    if (!helpMenuBar->parent())
        delete helpMenuBar;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Each document is asked about in turn; Cancel in either keeps both.
    if (!files->mayDiscardChanges() || !orderMenu->mayDiscardChanges()) {
        event->ignore();
        return;
    }
    serialConverter.close();
    orderMenu->closeWindow();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The factory bill of materials is not an assembly document: keep showing it.
    if (factoryMode && ui->radioButtonInsert->isChecked()) {
        ui->textBrowser->clear();
        ui->textBrowser->setHtml(pane->document());
    } else {
        pane->refresh();
    }
}

void MainWindow::copyBom()
{
    QGuiApplication::clipboard()->setText(
        bomCatalogs(pane->rendering().bom).join(QStringLiteral("\r\n")));
    dialogs->information(
        this, tr("Clipboard Set"), tr("Bill of Materials catalog numbers copied to clipboard."));
}

namespace {

// The day the program was built, as the compiler writes it ("Dec  9 2026") among English words
// and in the locale's own long form among a translation's.
QString buildDate()
{
    const QString date = QStringLiteral(__DATE__);
    const QLocale locale;
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return date;
    return locale.toString(
        QLocale::c().toDate(date.simplified(), QStringLiteral("MMM d yyyy")), QLocale::LongFormat);
}

} // namespace

void MainWindow::showAbout()
{
    const QString text = QStringLiteral("<img src=':/ArdenicLogo.png' width='400' /><br>")
        + QStringLiteral("<b>Ardenic Brindamar</b><br>")
        + QString::fromUtf8(Settings::ownershipNotice) + QStringLiteral("<br><br>")
        + tr("Version %1  %2").arg(QString::fromLatin1(Settings::version), buildDate())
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

void MainWindow::checkMode(Configuration::Mode mode)
{
    current.mode = mode;
    QRadioButton *const buttons[] = { ui->radioButtonEnclosure, ui->radioButtonStation,
        ui->radioButtonWallplate, ui->radioButtonInsert };
    buttons[int(mode)]->setChecked(true);
}

ConfigurationTables MainWindow::configurationTables() const
{
    return configurationTablesWithFactory(catalogs);
}
