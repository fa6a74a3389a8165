#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QProgressDialog;
class QWidget;

// Every message box and file dialog of the program goes through one Prompts object, so tests
// can answer them. The default shows the real Qt dialogs; message texts show as plain text.
class Prompts
{
public:
    virtual ~Prompts() = default;

    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);
    // OK and Cancel; true for OK.
    virtual bool question(QWidget *parent, const QString &title, const QString &text);
    // Replace All and Cancel; true for Replace All.
    virtual bool replaceAll(QWidget *parent, const QString &title, const QString &text);
    // Save, Discard and Cancel, asked before unsaved changes would be lost.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice unsavedChanges(QWidget *parent, const QString &title, const QString &text);
    // Rich text, no icon, no parent window.
    virtual void about(const QString &title, const QString &richText);

    // The kinds of file asked for. Each kind's dialogs start in the folder last chosen for it,
    // kept in the user's settings; the documents folder until one is chosen, or when the one
    // chosen is gone.
    enum class FileKind { Assembly, Wizard, Order, Pdf, Csv };
    static QString folder(FileKind kind);

    // The file a save dialog chose. `proposed` is a file name, proposed in the kind's folder,
    // or an absolute path, proposed as it is. A name given without `suffix` gets it, unless it
    // names a file that exists; when a file of the completed name exists, the user is asked whether
    // to replace it. Empty when the user cancels.
    QString saveFileName(QWidget *parent, const QString &caption, FileKind kind,
        const QString &proposed, const QString &filter, const QString &suffix);

    // Each returns the empty text when the user cancels.
    QString openFileName(
        QWidget *parent, const QString &caption, FileKind kind, const QString &filter);
    // A folder for files of `kind`.
    QString existingDirectory(QWidget *parent, const QString &caption, FileKind kind);

    // The print dialog for `printer`; true when the user chose to print.
    virtual bool print(QWidget *parent, QPrinter &printer);
    // Page Setup for `printer`'s paper and orientation; true when the user accepted.
    virtual bool pageSetup(QWidget *parent, QPrinter &printer);
    // The print preview of what `paint` prints on `printer`, which may also print from it.
    virtual void preview(
        QWidget *parent, QPrinter &printer, const std::function<void(QPrinter *)> &paint);
    // The progress of a long write, shown once it has taken half a second, with Cancel.
    virtual std::unique_ptr<QProgressDialog> progress(QWidget *parent, const QString &label);

protected:
    // The dialogs as the user answered them. Qt's own save dialog adds the suffix itself and
    // asks before replacing; a native one may do neither, which saveFileName makes up for.
    virtual QString chooseSaveFileName(QWidget *parent, const QString &caption, const QString &path,
        const QString &filter, const QString &suffix);
    virtual QString chooseOpenFileName(
        QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    virtual QString chooseDirectory(QWidget *parent, const QString &caption, const QString &dir);
};

// Prompts for programs that run without a user (screenshots, benchmarks): messages are
// dropped, questions answered OK, unsaved changes discarded, file dialogs cancelled.
class SilentPrompts : public Prompts
{
public:
    void warning(QWidget *, const QString &, const QString &) override { }
    void information(QWidget *, const QString &, const QString &) override { }
    bool question(QWidget *, const QString &, const QString &) override { return true; }
    bool replaceAll(QWidget *, const QString &, const QString &) override { return true; }
    SaveChoice unsavedChanges(QWidget *, const QString &, const QString &) override
    {
        return SaveChoice::Discard;
    }
    void about(const QString &, const QString &) override { }
    bool print(QWidget *, QPrinter &) override { return false; }
    bool pageSetup(QWidget *, QPrinter &) override { return false; }
    void preview(QWidget *, QPrinter &, const std::function<void(QPrinter *)> &) override { }

protected:
    QString chooseSaveFileName(
        QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString chooseOpenFileName(
        QWidget *, const QString &, const QString &, const QString &) override
    {
        return {};
    }
    QString chooseDirectory(QWidget *, const QString &, const QString &) override { return {}; }
};
