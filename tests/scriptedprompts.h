#pragma once

#include "app/prompts.h"

#include <QList>
#include <QStringList>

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
    QStringList fileAnswers; // taken in order; empty text once they run out (cancel)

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
        return unsavedChangesAnswer;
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
