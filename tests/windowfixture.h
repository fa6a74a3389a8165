#pragma once

#include "app/mainwindow.h"
#include "tests/scriptedprompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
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
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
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
    QComboBox *combo(const char *name) const { return widget<QComboBox>(name); }
    QString catalogField() const { return widget<QLineEdit>("lineEditCatalog")->text(); }
    QString document() const { return widget<QTextBrowser>("textBrowser")->toHtml(); }

    // Sets a combo box as the user's choice would and runs its slot.
    void choose(const char *comboName, int index)
    {
        QComboBox *box = combo(comboName);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void submitCatalog(const QString &text)
    {
        widget<QLineEdit>("lineEditCatalog")->setText(text);
        window.on_buttonAssemblyFromCatalog_clicked();
    }
};
