#pragma once

#include <QString>

class QWidget;

// Every message box and file dialog of the program goes through one Prompts object, so tests
// can answer them. The default shows the real Qt dialogs.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    // OK and Cancel; true for OK.
    virtual bool question(QWidget *parent, const QString &title, const QString &text);
    // Save, Discard and Cancel, asked before unsaved changes would be lost.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice unsavedChanges(QWidget *parent, const QString &title, const QString &text);
    // Rich text, no icon, no parent window.
    virtual void about(const QString &title, const QString &richText);

    // Each returns the empty text when the user cancels.
    virtual QString saveFileName(
        QWidget *parent, const QString &caption, const QString &path, const QString &filter);
    virtual QString openFileName(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir);
};

// Prompts for programs that run without a user (screenshots, benchmarks): messages are
// dropped, questions answered OK, unsaved changes discarded, file dialogs cancelled.
class SilentPrompts : public Prompts
{
public:
    void warning(QWidget *, const QString &, const QString &) override { }
    void information(QWidget *, const QString &, const QString &) override { }
    bool question(QWidget *, const QString &, const QString &) override { return true; }
    SaveChoice unsavedChanges(QWidget *, const QString &, const QString &) override
    {
        return SaveChoice::Discard;
    }
    void about(const QString &, const QString &) override { }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString existingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
};
