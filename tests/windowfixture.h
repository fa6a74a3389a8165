#pragma once

#include "app/formserialconverter.h"
#include "app/mainwindow.h"
#include "builder/wizardinputs.h"
#include "catalog/tabdatafile.h"
#include "tests/scriptedprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// Settings and standard folders of tests are their own, never the user's, and each test
// program has its settings to itself, so that tests run side by side do not share their recent
// files.
struct TestSettings
{
    TestSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        static const QTemporaryDir folder;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    }
};

// A temporary folder of the process's own while it lives, so that the window's temporary
// files are found there by their names; made before the window.
struct OwnTemporaryFolder
{
    QTemporaryDir folder;
    QByteArray before = qgetenv("TMPDIR");
    OwnTemporaryFolder() { qputenv("TMPDIR", folder.path().toLocal8Bit()); }
    ~OwnTemporaryFolder() { qputenv("TMPDIR", before); }
    // The one file of the folder named after `pattern`; empty when there is none or several.
    QString file(const QString &pattern) const
    {
        const QStringList names = QDir(folder.path()).entryList({ pattern }, QDir::Files);
        return names.size() == 1 ? folder.filePath(names.first()) : QString();
    }
};

// A fresh main window answering its dialogs through ScriptedPrompts.
struct WindowFixture : private TestSettings
{
    ScriptedPrompts *prompts = new ScriptedPrompts;
    MainWindow window { std::unique_ptr<Prompts>(prompts) };

    template <typename T = QWidget> T *widget(const char *name) const
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget named %s", name);
        return found;
    }
    template <typename T = QWidget> T *widget(const QByteArray &name) const
    {
        return widget<T>(name.constData());
    }
    QComboBox *combo(const char *name) const { return widget<QComboBox>(name); }
    QString catalogField() const { return widget<QLineEdit>("lineEditCatalog")->text(); }
    QString document() const { return widget<QTextBrowser>("textBrowser")->toHtml(); }

    // The repeated positions, numbered from 1 as their names are.
    QComboBox *psuCombo(int k) const
    {
        return widget<QComboBox>("comboBoxPSU_" + QByteArray::number(k));
    }
    QComboBox *railCombo(int rail, int p) const
    {
        return widget<QComboBox>(
            "comboBoxRail" + QByteArray::number(rail) + '_' + QByteArray::number(p));
    }
    QComboBox *doorCombo(bool top, int p) const
    {
        return widget<QComboBox>(
            (top ? "comboBoxDoorTop_" : "comboBoxDoorBottom_") + QByteArray::number(p));
    }
    QComboBox *stationInsertCombo(int p) const
    {
        return widget<QComboBox>("comboBoxStationInsert_" + QByteArray::number(p));
    }
    QLineEdit *functionEdit(int p) const
    {
        return widget<QLineEdit>("lineEditFunction_" + QByteArray::number(p));
    }

    // The serial number converter's window, a window of its own.
    QWidget *converter() const
    {
        QWidget *found = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<FormSerialConverter *>(top)) {
                if (found)
                    qFatal("more than one converter window");
                found = top;
            }
        }
        if (!found)
            qFatal("no converter window");
        return found;
    }

    // The catalogs the window read, and rows of them by part number.
    ConfigurationTables tables() const { return window.configurationTables(); }
    int enclosureRow(const QString &partNumber) const
    {
        return TabDataFile::lastIndexOf(tables().enclosure.enclosures.partNumber, partNumber);
    }
    int componentRow(const QString &partNumber) const
    {
        return TabDataFile::lastIndexOf(tables().enclosure.components.partNumber, partNumber);
    }

    // What the window's configuration renders, its documents showing the picture the view
    // shows (or `pictureName`).
    Rendering rendering() const { return rendering(picturePath()); }
    Rendering rendering(const QString &pictureName) const
    {
        return render(window.configurationTables(), window.configuration(), pictureName);
    }
    QStringList bomCatalogs() const
    {
        QStringList catalogs;
        for (const auto &line : rendering().bom)
            catalogs.append(line.first);
        return catalogs;
    }
    QStringList bomDescriptions() const
    {
        QStringList descriptions;
        for (const auto &line : rendering().bom)
            descriptions.append(line.second);
        return descriptions;
    }
    // The wizard's inputs as the user sees them.
    SbRequirements wizardInputsShown() const
    {
        SbRequirements r;
        for (const WizardInput &input : wizardInputs()) {
            QWidget *shown = widget(input.objectName);
            if (auto *button = qobject_cast<QAbstractButton *>(shown)) {
                if (input.flag)
                    r.*input.flag = button->isChecked();
            } else if (auto *spin = qobject_cast<QSpinBox *>(shown)) {
                r.*input.count = spin->value();
            } else if (input.kind == WizardInput::Kind::Channels) {
                auto *channels = static_cast<QComboBox *>(shown);
                r.*input.count = channels->currentIndex() < 1 ? 0 : channels->currentText().toInt();
            } else {
                r.*input.count = static_cast<QComboBox *>(shown)->currentIndex() == 1 ? 6 : 4;
            }
        }
        return r;
    }
    // Saves the wizard file (and the export) as Save does on the wizard tab.
    void saveWizard() const
    {
        if (widget<QTabWidget>("tabWidget")->currentIndex() != 0
            || !widget<QAbstractButton>("radioButtonEnclosure")->isChecked())
            qFatal("the wizard is saved from its tab in Enclosure mode");
        click("buttonSave");
    }
    QString location() const { return window.configuration().location; }

    // The picture file the document view shows, once it holds the last rebuild; empty when the
    // view shows none.
    QString picturePath() const
    {
        window.waitForTemporaryFiles();
        static const QRegularExpression image(
            QStringLiteral("<img src=\"([^\"]*assembly_[^\"/]*\\.png)\""));
        return image.match(document()).captured(1);
    }

    // Sets a combo box as the user's choice would and runs its slot.
    void choose(const char *comboName, int index) { choose(combo(comboName), index); }
    static void choose(QComboBox *box, int index)
    {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void click(const char *buttonName) const { widget<QAbstractButton>(buttonName)->click(); }
    void submitCatalog(const QString &text)
    {
        widget<QLineEdit>("lineEditCatalog")->setText(text);
        click("buttonAssemblyFromCatalog");
    }
    // Types into a line edit and leaves it.
    void type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
    // Opens a file through the Open button, the file dialog answering `path`.
    void open(const QString &path)
    {
        prompts->fileAnswers.append(path);
        click("buttonOpen");
    }
};
