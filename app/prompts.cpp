/*
 * Puts questions to the user through modal Qt dialogs and hands back the answers as plain values,
 * with an empty name standing for a cancelled file dialog. A file choice takes three steps:
 * folder() gives the starting place, an overridable choose method shows the dialog, and
 * rememberFolder() keeps the folder for next time. Saving adds a fourth, completing the suffix and
 * asking again if that led to a different existing file. Settings are opened afresh for each
 * access, and when none can be had the choice still works without being remembered.
 */
#include "app/prompts.h"

#include "app/usersettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Messages carry file names and project texts as the user typed them, so they are shown as
// plain text: markup in a name shows as written, never as formatting.
QMessageBox::StandardButton plainBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
    const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Qt's default text format guesses, and would render a text that looks like markup.
    box.setTextFormat(Qt::PlainText);
    // The cast holds because the box has standard buttons only; for a custom button exec() returns
    // a value outside this enum.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// `name` completed with ".suffix" unless it ends in it already (in any letter case), is
// empty, or names a file that exists.
QString withSuffix(const QString &name, const QString &suffix)
{
    // With suffix "pdf", "PLAN.PDF" stays as it is and "plan" becomes "plan.pdf", but an existing
    // file called "plan" keeps its name.
    if (name.isEmpty() || name.endsWith(u'.' + suffix, Qt::CaseInsensitive)
        || QFileInfo::exists(name))
        return name;
    // A trailing dot is used rather than doubled: "plan." gives "plan.pdf", not "plan..pdf".
    return name + (name.endsWith(u'.') ? QString() : QStringLiteral(".")) + suffix;
}

QString folderKey(Prompts::FileKind kind)
{
    // Indexed by the enum's value, so the order must follow FileKind and a new kind needs its name
    // here: Pdf is 3 and gives "lastFolders/pdf". Changing a name orphans the folder stored under
    // it.
    static const char *const names[] = { "assembly", "wizard", "order", "pdf", "csv" };
    return QStringLiteral("lastFolders/") + QLatin1String(names[int(kind)]);
}

// A dialog answered (not cancelled) makes its folder the kind's; an unchanged folder writes
// nothing.
void rememberFolder(Prompts::FileKind kind, const QString &folder, const QString &chosen)
{
    // The test is on `chosen` because callers work out `folder` from it even after a cancel.
    if (chosen.isEmpty())
        return;
    const std::unique_ptr<QSettings> settings = UserSettings::open();
    if (settings && settings->value(folderKey(kind)).toString() != folder)
        settings->setValue(folderKey(kind), folder);
}

} // namespace

void Prompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    plainBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void Prompts::information(QWidget *parent, const QString &title, const QString &text)
{
    plainBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

bool Prompts::question(QWidget *parent, const QString &title, const QString &text)
{
    // Escape or closing the box counts as Cancel, so it gives false.
    return plainBox(
               parent, QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

bool Prompts::replaceAll(QWidget *parent, const QString &title, const QString &text)
{
    // Built here rather than by plainBox(), whose result can name standard buttons only. The added
    // button is recognised by its pointer instead.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *replace = box.addButton(QObject::tr("Replace All"), QMessageBox::AcceptRole);
    // Enter picks Cancel, so replacing takes a deliberate choice.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == replace;
}

Prompts::SaveChoice Prompts::unsavedChanges(
    QWidget *parent, const QString &title, const QString &text)
{
    switch (plainBox(parent, QMessageBox::Warning, title, text,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Escape and closing the box land here as well, so changes are discarded only on an explicit
    // Discard.
    default:
        return SaveChoice::Cancel;
    }
}

void Prompts::about(const QString &title, const QString &richText)
{
    QMessageBox box;
    box.setWindowTitle(title);
    // The text is read as markup, so a caller must escape any literal "<" or "&" in it.
    box.setTextFormat(Qt::RichText);
    box.setText(richText);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}

QString Prompts::folder(FileKind kind)
{
    const std::unique_ptr<QSettings> settings = UserSettings::open();
    const QString remembered = settings ? settings->value(folderKey(kind)).toString() : QString();
    // A folder that is gone is passed over but stays in the settings, so it is used again once it
    // is back, for example on a drive that was unplugged.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Prompts::saveFileName(QWidget *parent, const QString &caption, FileKind kind,
    const QString &proposed, const QString &filter, const QString &suffix)
{
    const QString path = QDir::isAbsolutePath(proposed) ? proposed : folder(kind) + u'/' + proposed;
    const QString chosen = chooseSaveFileName(parent, caption, path, filter, suffix);
    // Done before the question below, so the folder is remembered even if the user then declines
    // to replace the file.
    rememberFolder(kind, QFileInfo(chosen).absolutePath(), chosen);
    // A cancelled, empty choice passes through unchanged, so no question follows and the empty
    // name is returned.
    const QString name = withSuffix(chosen, suffix);
    // The dialog asked about the name it returned, not about the completed one.
    if (name != chosen && QFileInfo::exists(name)
        && !question(parent, caption,
            QObject::tr("%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(name).fileName())))
        return QString();
    return name;
}

QString Prompts::chooseSaveFileName(QWidget *parent, const QString &caption, const QString &path,
    const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, caption, path, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString Prompts::openFileName(
    QWidget *parent, const QString &caption, FileKind kind, const QString &filter)
{
    const QString chosen = chooseOpenFileName(parent, caption, folder(kind), filter);
    rememberFolder(kind, QFileInfo(chosen).absolutePath(), chosen);
    return chosen;
}

QString Prompts::existingDirectory(QWidget *parent, const QString &caption, FileKind kind)
{
    const QString chosen = chooseDirectory(parent, caption, folder(kind));
    // The choice is itself the folder, hence absoluteFilePath(): for "/jobs/north", absolutePath()
    // would remember "/jobs".
    rememberFolder(kind, QFileInfo(chosen).absoluteFilePath(), chosen);
    return chosen;
}

QString Prompts::chooseOpenFileName(
    QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString Prompts::chooseDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

bool Prompts::print(QWidget *parent, QPrinter &printer)
{
    // The dialog writes the user's choices into the caller's printer; the printing itself is left
    // to the caller after a true result.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool Prompts::pageSetup(QWidget *parent, QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void Prompts::preview(
    QWidget *parent, QPrinter &printer, const std::function<void(QPrinter *)> &paint)
{
    QPrintPreviewDialog dialog(&printer, parent);
    // Qt emits this whenever the preview has to be generated again, so `paint` can run several
    // times and must produce the whole document each time. What it captures has to live until
    // exec() returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, paint);
    dialog.exec();
}

std::unique_ptr<QProgressDialog> Prompts::progress(QWidget *parent, const QString &label)
{
    // Minimum and maximum of 0 show a busy bar until the caller sets a range. The dialog has both
    // a parent and an owning pointer, so that pointer must be released before the parent is
    // destroyed.
    auto dialog = std::make_unique<QProgressDialog>(label, QObject::tr("Cancel"), 0, 0, parent);
    // For a modal progress dialog setValue() processes events, which lets Cancel be noticed during
    // the work while the parent window takes no input.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(500);
    // Reaching the maximum neither resets nor hides the dialog; it stays until the caller ends it.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    return dialog;
}
