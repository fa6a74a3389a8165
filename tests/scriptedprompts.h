#pragma once

#include "app/prompts.h"

#include <QList>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QStringList>

#include <optional>

// Prompts for tests: records every message and dialog, answers from a script.
class ScriptedPrompts : public Prompts
{
public:
    struct Message
    {
        QString kind; // "warning", "information", "question", "replace", "about"
        QString title;
        QString text;
    };

    QList<Message> messages;
    QStringList fileDialogs; // captions of the file dialogs asked
    QStringList proposedPaths;
    QStringList suffixes; // default suffixes of the save dialogs asked

    bool questionAnswer = true;
    bool replaceAnswer = true; // Replace All
    // The Save / Discard / Cancel questions asked, apart from the other messages; the changes
    // are discarded unless a test says otherwise.
    QStringList unsavedChangesAsked;
    SaveChoice unsavedChangesAnswer = SaveChoice::Discard;
    // Answers taken in order before unsavedChangesAnswer, for questions asked in turn.
    QList<SaveChoice> unsavedChangesAnswers;
    QStringList fileAnswers; // taken in order; empty text once they run out (cancel)

    // The print dialog prints to this PDF file, as its "Print to File" does; cancelled when
    // empty.
    QString printAnswer;
    // Page Setup's choice; cancelled when none.
    std::optional<QPageLayout> pageSetupAnswer;
    QStringList printDialogs; // "print", "page setup", "preview", "progress LABEL"
    int previewPages = -1; // the pages the last preview showed
    // Progress dialogs shown at once, not after half a second, so that a test can press Cancel.
    bool progressAtOnce = false;

    void warning(QWidget *, const QString &title, const QString &text) override
    {
        messages.append({ QStringLiteral("warning"), title, text });
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        messages.append({ QStringLiteral("information"), title, text });
    }
    bool question(QWidget *, const QString &title, const QString &text) override
    {
        messages.append({ QStringLiteral("question"), title, text });
        return questionAnswer;
    }
    bool replaceAll(QWidget *, const QString &title, const QString &text) override
    {
        messages.append({ QStringLiteral("replace"), title, text });
        return replaceAnswer;
    }
    SaveChoice unsavedChanges(QWidget *, const QString &title, const QString &text) override
    {
        unsavedChangesAsked.append(title + QStringLiteral(": ") + text);
        return unsavedChangesAnswers.isEmpty() ? unsavedChangesAnswer
                                               : unsavedChangesAnswers.takeFirst();
    }
    void about(const QString &title, const QString &richText) override
    {
        messages.append({ QStringLiteral("about"), title, richText });
    }
    QString chooseSaveFileName(QWidget *, const QString &caption, const QString &path,
        const QString &, const QString &suffix) override
    {
        suffixes.append(suffix);
        return answerFile(caption, path);
    }
    QString chooseOpenFileName(
        QWidget *, const QString &caption, const QString &dir, const QString &) override
    {
        return answerFile(caption, dir);
    }
    QString chooseDirectory(QWidget *, const QString &caption, const QString &dir) override
    {
        return answerFile(caption, dir);
    }

    bool print(QWidget *, QPrinter &printer) override
    {
        printDialogs.append(QStringLiteral("print"));
        if (printAnswer.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printAnswer);
        return true;
    }
    bool pageSetup(QWidget *, QPrinter &printer) override
    {
        printDialogs.append(QStringLiteral("page setup"));
        if (pageSetupAnswer) {
            printer.setPageSize(pageSetupAnswer->pageSize());
            printer.setPageOrientation(pageSetupAnswer->orientation());
        }
        return pageSetupAnswer.has_value();
    }
    // The real preview, laid out without being shown.
    void preview(
        QWidget *parent, QPrinter &printer, const std::function<void(QPrinter *)> &paint) override
    {
        printDialogs.append(QStringLiteral("preview"));
        QPrintPreviewDialog dialog(&printer, parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, paint);
        auto *widget = dialog.findChild<QPrintPreviewWidget *>();
        widget->updatePreview();
        previewPages = widget->pageCount();
    }
    std::unique_ptr<QProgressDialog> progress(QWidget *parent, const QString &label) override
    {
        printDialogs.append(QStringLiteral("progress ") + label);
        std::unique_ptr<QProgressDialog> dialog = Prompts::progress(parent, label);
        if (progressAtOnce)
            dialog->setMinimumDuration(0);
        return dialog;
    }

    QStringList titles() const
    {
        QStringList result;
        for (const Message &message : messages)
            result.append(message.title);
        return result;
    }

private:
    QString answerFile(const QString &caption, const QString &path)
    {
        fileDialogs.append(caption);
        proposedPaths.append(path);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
};
