#include "app/prompts.h"

#include <QFileDialog>
#include <QMessageBox>

void Prompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

void Prompts::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

bool Prompts::question(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

Prompts::SaveChoice Prompts::unsavedChanges(
    QWidget *parent, const QString &title, const QString &text)
{
    switch (QMessageBox::warning(parent, title, text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

void Prompts::about(const QString &title, const QString &richText)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setTextFormat(Qt::RichText);
    box.setText(richText);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}

QString Prompts::saveFileName(
    QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

QString Prompts::openFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompts::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}
