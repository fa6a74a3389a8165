#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <optional>

// Names of the program's temporary files (the picture and the document), each XXXXXX replaced
// by letters and digits when the file is made.
inline const QString pictureFileTemplate = QStringLiteral("assembly_XXXXXX.png");
inline const QString documentFileTemplate = QStringLiteral("assembly_XXXXXX.htm");

// Removes the temporary files an abnormal end of the program left in `folder`: regular files
// named after one of the templates, owned by the user and last changed more than a day before
// `now`. Anything else there, links included, is left alone.
void removeStaleTemporaryFiles(const QString &folder, const QDateTime &now);

// Writes the document's temporary picture and document files on a thread of its own, so that
// no click waits for them. Only the newest pair handed over is written: a pair still waiting
// when a newer one comes is dropped. Each file is written under a name of its own beside it,
// then renamed over it, so whoever reads it finds a whole file (the last one or the one
// before); a picture or document already in its file is not written again.
class TemporaryFilesWriter
{
public:
    // Called on the writing thread after each pair: whether both files were written, and the
    // name of the one that was not.
    using Written = std::function<void(bool written, const QString &failedName)>;

    TemporaryFilesWriter(QString pictureName, QString documentName, Written written);
    ~TemporaryFilesWriter();
    TemporaryFilesWriter(const TemporaryFilesWriter &) = delete;
    TemporaryFilesWriter &operator=(const TemporaryFilesWriter &) = delete;

    // Hands over the newest picture and document and starts writing them.
    void write(const QImage &picture, const QString &document);
    // Blocks until every pair handed over is written or dropped.
    void wait();
    // Drops a pair still waiting, waits for the write under way and lets go of every picture
    // held, so that the next picture can be painted in the last one's pixels.
    void release();

private:
    struct Pair
    {
        QImage picture;
        QString document;
    };
    void writeWaiting();

    const QString pictureName;
    const QString documentName;
    const Written written;
    std::mutex lock;
    std::condition_variable idle;
    std::optional<Pair> waiting;
    bool writing = false;
    std::future<void> thread;
    // What the files hold; read and written by the writing thread alone, or under `lock` while
    // nothing is written.
    QImage pictureInFile;
    QString documentInFile;
};
