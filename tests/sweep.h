#pragma once

// What the window produces for a sweep of configurations: the catalog field, the bill of
// materials, both document variants, the document view, the picture's pixels, the state of
// every position and the messages asked, one line per step. The expected lines were recorded
// from the program and are kept in tests/golden/; BRINDAMAR_WRITE_GOLDEN=1 records them again.
#include "app/mainwindow.h"
#include "builder/ardenicsystembuilder.h"
#include "catalog/tabdatafile.h"
#include "tests/testfiles.h"
#include "tests/testpart.h"
#include "tests/windowfixture.h"
#include "tests/wizardsweep.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>

namespace sweep {

// Called from each sweep's init(): the row runs in its part of the test, with the settings of
// the tests' own folders, and fails on a slot that is not connected by name.
inline void startRow()
{
    skipRowsOfOtherParts();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
    QStandardPaths::setTestModeEnabled(true);
}

inline QString shortHash(const QByteArray &bytes)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(10));
}

inline QString goldenPath(const QString &name)
{
    return QStringLiteral(BRINDAMAR_GOLDEN "/") + name + QStringLiteral(".txt");
}

inline QList<QByteArray> comboNames()
{
    QList<QByteArray> names { "comboBoxEnclosure" };
    for (int k = 1; k <= 8; ++k)
        names.append("comboBoxPSU_" + QByteArray::number(k));
    for (int r = 1; r <= 3; ++r) {
        for (int p = 1; p <= 6; ++p)
            names.append("comboBoxRail" + QByteArray::number(r) + '_' + QByteArray::number(p));
    }
    for (const char *half : { "comboBoxDoorTop_", "comboBoxDoorBottom_" }) {
        for (int p = 1; p <= 4; ++p)
            names.append(half + QByteArray::number(p));
    }
    names.append({ "comboBoxStationFaceplate", "comboBoxStationColor" });
    for (int p = 1; p <= 6; ++p)
        names.append("comboBoxStationInsert_" + QByteArray::number(p));
    return names;
}

struct Sweep : WindowFixture
{
    QStringList lines;
    qsizetype messagesSeen = 0;

    Sweep() { messagesSeen = prompts->messages.size(); }

    // The bill of materials of a rendering, one line per part.
    static QStringList bom(const Rendering &shown)
    {
        QStringList lines;
        for (const auto &[catalog, description] : shown.bom)
            lines.append(catalog + u'|' + description);
        return lines;
    }

    // Which positions are shown, what they hold and offer, and the page around them.
    QString pageState() const
    {
        QStringList state;
        for (const QByteArray &name : comboNames()) {
            QComboBox *box = combo(name.constData());
            auto *model = qobject_cast<QStandardItemModel *>(box->model());
            QString offered;
            for (int row = 0; row < box->count(); ++row)
                offered += model && !model->item(row)->isEnabled() ? u'0' : u'1';
            state.append(QString::number(box->isHidden()) + QString::number(box->currentIndex())
                + u':' + QString::number(box->count()) + u':' + offered);
        }
        for (const char *name : { "framePSU", "frameRail1", "frameRail2", "frameRail3",
                 "frameDoorTop", "frameDoorBottom", "label_9", "labelPSURailSpaceRemaining",
                 "labelWallplateInserts" })
            state.append(QString::number(widget(name)->isHidden()));
        for (const char *name : { "labelPSURailSpaceRemaining", "labelRail1SpaceRemaining",
                 "labelRail2SpaceRemaining", "labelRail3SpaceRemaining", "lineEditLocation" })
            state.append(widget<QLineEdit>(name)->text());
        for (int p = 1; p <= 6; ++p) {
            auto *edit
                = widget<QLineEdit>(("lineEditFunction_" + QByteArray::number(p)).constData());
            state.append(QString::number(edit->isHidden()) + edit->text());
        }
        for (const char *name : { "buttonPrint", "buttonCopy", "buttonCopyBOM" })
            state.append(QString::number(widget(name)->isEnabled()));
        for (const char *name : { "radioButtonEnclosure", "radioButtonStation",
                 "radioButtonWallplate", "radioButtonInsert" }) {
            auto *radio = widget<QRadioButton>(name);
            state.append(QString::number(radio->isChecked()) + QString::number(radio->isHidden()));
        }
        state.append(QString::number(widget<QStackedWidget>("stackedWidget")->currentIndex()));
        state.append(QString::number(widget<QTabWidget>("tabWidget")->currentIndex()));
        state.append(window.windowTitle());
        return state.join(u'~');
    }

    // The same picture comes back often: its pixels are hashed once per file content.
    QHash<QByteArray, QString> pixelHashes;

    // The pixels of the picture file the view shows, or of the rendered picture as that file
    // would hold them when the view shows none.
    QString pictureHash(const Rendering &shown)
    {
        if (!shown.document.contains(QStringLiteral("src='PICTURE'")))
            return QStringLiteral("-");
        QByteArray file;
        if (const QString path = picturePath(); !path.isEmpty()) {
            file = fileBytes(path);
        } else {
            QBuffer buffer(&file);
            buffer.open(QIODevice::WriteOnly);
            shown.picture.save(&buffer, "PNG");
        }
        const QByteArray key = QCryptographicHash::hash(file, QCryptographicHash::Sha1);
        if (const auto known = pixelHashes.constFind(key); known != pixelHashes.constEnd())
            return *known;
        const QImage image = QImage::fromData(file).convertToFormat(QImage::Format_ARGB32);
        QByteArray bytes
            = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height());
        for (int y = 0; y < image.height(); ++y)
            bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
        return pixelHashes[key] = shortHash(bytes);
    }

    void record(const QString &name)
    {
        QStringList asked;
        for (qsizetype i = messagesSeen; i < prompts->messages.size(); ++i) {
            const ScriptedPrompts::Message &m = prompts->messages.at(i);
            asked.append(m.kind + u'|' + m.title + u'|' + m.text);
        }
        messagesSeen = prompts->messages.size();
        // The documents are rendered with the picture's temporary name replaced.
        const Rendering shown = rendering(QStringLiteral("PICTURE"));
        const QStringList docs { shown.document, shown.documentLarge };
        const QString picture = pictureHash(shown);
        QString view = document();
        if (const QString path = picturePath(); !path.isEmpty())
            view.replace(path, QStringLiteral("PICTURE"));
        lines.append(QStringList { name, catalogField(),
            QString::number(bom(shown).size()) + u'/' + shortHash(bom(shown).join(u'\n').toUtf8()),
            shortHash(docs.at(0).toUtf8()), shortHash(docs.at(1).toUtf8()),
            shortHash(view.toUtf8()), picture, shortHash(pageState().toUtf8()),
            asked.isEmpty() ? QStringLiteral("-") : asked.join(u'/') }
                         .join(u'\t')
                         .replace(u'\n', QStringLiteral("\\n"))
                         .replace(u'\r', QStringLiteral("\\r")));
    }

    void chooseAndRecord(const QByteArray &comboName, int index, const QString &prefix)
    {
        choose(comboName.constData(), index);
        record(prefix + u' ' + QString::fromLatin1(comboName) + u'=' + QString::number(index));
    }

    void clickAndRecord(const char *buttonName, const QString &name)
    {
        click(buttonName);
        record(name);
    }
};

inline void compareWithGolden(const QString &name, const QStringList &lines)
{
    const QString path = goldenPath(name);
    if (qEnvironmentVariableIsSet("BRINDAMAR_WRITE_GOLDEN")) {
        writeBytes(path, (lines.join(u'\n') + u'\n').toUtf8());
        return;
    }
    const QStringList expected
        = QString::fromUtf8(fileBytes(path)).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < qMin(expected.size(), lines.size()); ++i) {
        if (lines.at(i) != expected.at(i))
            QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  now  %2\n  was  %3")
                                 .arg(i + 1)
                                 .arg(lines.at(i), expected.at(i))));
    }
    QCOMPARE(lines.size(), expected.size());
}

inline QStringList filesIn(const QString &folder, const QStringList &patterns)
{
    QStringList paths;
    for (const QFileInfo &info : QDir(folder).entryInfoList(patterns, QDir::Files, QDir::Name))
        paths.append(info.absoluteFilePath());
    return paths;
}

} // namespace sweep
