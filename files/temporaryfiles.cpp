#include "files/temporaryfiles.h"

#include "enclosure/picturefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace {

QRegularExpression templatePattern(const QString &fileTemplate)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileTemplate)
            .replace(QStringLiteral("XXXXXX"), QStringLiteral("[A-Za-z0-9]{6}"))));
}

} // namespace

void removeStaleTemporaryFiles(const QString &folder, const QDateTime &now)
{
    static const QRegularExpression picture = templatePattern(pictureFileTemplate);
    static const QRegularExpression document = templatePattern(documentFileTemplate);
    const QDateTime dayBefore = now.addDays(-1);
    const QFileInfoList entries = QDir(folder).entryInfoList(
        { QStringLiteral("assembly_*") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || entry.ownerId() != uint(::geteuid())
            || entry.lastModified() >= dayBefore)
            continue;
        if (picture.match(entry.fileName()).hasMatch()
            || document.match(entry.fileName()).hasMatch())
            QFile::remove(entry.filePath());
    }
}

namespace {

// Writes a file under a name of its own beside `name` (one the stale-file sweep knows) and
// renames it over `name`; false, and `name` as it was, when that fails.
bool replaceFile(
    const QString &name, const QString &fileTemplate, const std::function<bool(QIODevice *)> &write)
{
    QTemporaryFile file(QFileInfo(name).path() + QLatin1Char('/') + fileTemplate);
    if (!file.open() || !write(&file) || !file.flush())
        return false;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(),
        QFile::encodeName(name).toStdString(), error);
    if (error)
        return false;
    file.setAutoRemove(false);
    return true;
}

} // namespace

TemporaryFilesWriter::TemporaryFilesWriter(
    QString pictureName, QString documentName, Written written)
    : pictureName(std::move(pictureName))
    , documentName(std::move(documentName))
    , written(std::move(written))
{
}

TemporaryFilesWriter::~TemporaryFilesWriter()
{
    wait();
}

void TemporaryFilesWriter::write(const QImage &picture, const QString &document)
{
    const std::lock_guard<std::mutex> guard(lock);
    waiting = Pair { picture, document };
    if (writing)
        return; // the thread under way takes it next
    writing = true;
    if (thread.valid())
        thread.get();
    thread = std::async(std::launch::async, [this] { writeWaiting(); });
}

void TemporaryFilesWriter::writeWaiting()
{
    for (;;) {
        std::unique_lock<std::mutex> guard(lock);
        if (!waiting) {
            writing = false;
            idle.notify_all();
            return;
        }
        const Pair pair = std::move(*waiting);
        waiting.reset();
        guard.unlock();

        bool pictureWritten = true;
        if (pictureInFile.isNull() || pair.picture != pictureInFile) {
            pictureInFile = QImage();
            pictureWritten = replaceFile(pictureName, pictureFileTemplate,
                [&pair](QIODevice *file) { return PictureFile::write(pair.picture, file); });
            if (pictureWritten)
                pictureInFile = pair.picture;
        }
        bool documentWritten = true;
        if (documentInFile.isNull() || pair.document != documentInFile) {
            documentInFile.clear();
            const QByteArray bytes = pair.document.toUtf8();
            documentWritten = replaceFile(documentName, documentFileTemplate,
                [&bytes](QIODevice *file) { return file->write(bytes) == bytes.size(); });
            if (documentWritten)
                documentInFile = pair.document;
        }
        written(pictureWritten && documentWritten, documentWritten ? pictureName : documentName);
    }
}

void TemporaryFilesWriter::wait()
{
    std::unique_lock<std::mutex> guard(lock);
    idle.wait(guard, [this] { return !writing; });
}

void TemporaryFilesWriter::release()
{
    std::unique_lock<std::mutex> guard(lock);
    waiting.reset();
    idle.wait(guard, [this] { return !writing; });
    pictureInFile = QImage();
}
