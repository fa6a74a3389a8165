#include "app/mainwindow.h"
#include "app/prompts.h"
#include "tests/testfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

struct Seen
{
    QString title, text;
    Qt::TextFormat format;
    QStringList buttons;
};

// A user in front of the real dialogs: reads every message box that opens and clicks the button
// named `answer` (the first button when there is none of that name); gives a file dialog the
// name `fileAnswer` in its name field.
class User
{
public:
    QList<Seen> seen;
    QString answer;
    QString fileAnswer;
    QStringList fileDialogs; // caption, proposed name and default suffix of each

    User()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start(10);
    }

private:
    void look()
    {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            fileDialogs.append(dialog->windowTitle() + " | " + dialog->selectedFiles().value(0)
                + " | " + dialog->defaultSuffix());
            // Typed into the name field, as a user does: selectFile() leaves the field alone
            // once the dialog has given it the focus.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(fileAnswer);
            static_cast<QDialog *>(dialog)->accept(); // as the Save button does
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        Seen s { box->windowTitle(), box->text(), box->textFormat(), {} };
        QAbstractButton *chosen = box->buttons().value(0);
        for (QAbstractButton *button : box->buttons()) {
            s.buttons.append(button->text().remove(u'&'));
            if (s.buttons.last() == answer)
                chosen = button;
        }
        s.buttons.sort();
        seen.append(s);
        chosen->click();
    }

    QTimer timer;
};

// The real boxes, with the save dialog itself answered from a list.
class RealBoxes : public Prompts
{
public:
    QStringList saveAnswers;

protected:
    QString chooseSaveFileName(
        QWidget *, const QString &, const QString &, const QString &, const QString &) override
    {
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
};

const QString markup = QStringLiteral("<b>Hall</b> <img src=\"x.png\"> &amp; <i>north");

} // namespace

class TestPrompts : public QObject
{
    Q_OBJECT

    QTemporaryDir settings;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The window reads its recent files from settings of the test's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    }

    // Names and project texts in a message show as written: mark-up is not rendered.
    void messagesShowTextAsWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("result");
        QTest::newRow("warning") << "warning"
                                 << "OK" << QStringList { "OK" } << true;
        QTest::newRow("information") << "information"
                                     << "OK" << QStringList { "OK" } << true;
        QTest::newRow("question, OK") << "question"
                                      << "OK" << QStringList { "Cancel", "OK" } << true;
        QTest::newRow("question, Cancel") << "question"
                                          << "Cancel" << QStringList { "Cancel", "OK" } << false;
        QTest::newRow("replace, Replace All")
            << "replace"
            << "Replace All" << QStringList { "Cancel", "Replace All" } << true;
        QTest::newRow("replace, Cancel")
            << "replace"
            << "Cancel" << QStringList { "Cancel", "Replace All" } << false;
    }
    void messagesShowTextAsWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QString, answer);
        QFETCH(QStringList, buttons);
        QFETCH(bool, result);
        User user;
        user.answer = answer;
        Prompts prompts;
        const QString text = "The file \"" + markup + ".asa\" could not be written.";
        bool answered = true;
        if (kind == "warning")
            prompts.warning(nullptr, "File Error", text);
        else if (kind == "information")
            prompts.information(nullptr, "File Error", text);
        else if (kind == "question")
            answered = prompts.question(nullptr, "File Error", text);
        else
            answered = prompts.replaceAll(nullptr, "File Error", text);
        QCOMPARE(user.seen.size(), 1);
        QCOMPARE(user.seen[0].title, QStringLiteral("File Error"));
        QCOMPARE(user.seen[0].text, text);
        QCOMPARE(user.seen[0].format, Qt::PlainText);
        QCOMPARE(user.seen[0].buttons, buttons);
        QCOMPARE(answered, result);
    }

    // The About box alone is written as rich text, its link included.
    void aboutIsRichText()
    {
        User user;
        Prompts().about("About", "<a href=\"https://example.com/\">Site</a>");
        QCOMPARE(user.seen.size(), 1);
        QCOMPARE(user.seen[0].format, Qt::RichText);
    }

    // A save dialog's name gets the suffix unless it has it or names a file that exists; a
    // completed name that exists is replaced only when the user says so.
    void saveDialogsAddTheSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer"); // to the replace question, if one is asked
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("questions");
        QTest::newRow("no suffix") << "job42"
                                   << ""
                                   << "job42.asa" << 0;
        QTest::newRow("suffix in capitals") << "JOB42.ASA"
                                            << ""
                                            << "JOB42.ASA" << 0;
        QTest::newRow("a dot is no suffix") << "Hall 2.5"
                                            << ""
                                            << "Hall 2.5.asa" << 0;
        QTest::newRow("a final dot") << "job42."
                                     << ""
                                     << "job42.asa" << 0;
        QTest::newRow("an existing file keeps its name") << "notes"
                                                         << ""
                                                         << "notes" << 0;
        QTest::newRow("completed name exists, replace") << "kept"
                                                        << "OK"
                                                        << "kept.asa" << 1;
        QTest::newRow("completed name exists, cancel") << "kept"
                                                       << "Cancel"
                                                       << "" << 1;
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << "" << 0;
    }
    void saveDialogsAddTheSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, chosen);
        QFETCH(int, questions);
        QTemporaryDir dir;
        writeBytes(dir.filePath("notes"), "earlier");
        writeBytes(dir.filePath("kept.asa"), "earlier");
        User user;
        user.answer = answer;
        RealBoxes prompts;
        prompts.saveAnswers = QStringList { typed.isEmpty() ? QString() : dir.filePath(typed) };
        const QString name
            = prompts.saveFileName(nullptr, "Save configuration", Prompts::FileKind::Assembly,
                dir.filePath("proposed.asa"), "Ardenic System Assembly files (*.asa)", "asa");
        QCOMPARE(name, chosen.isEmpty() ? QString() : dir.filePath(chosen));
        QCOMPARE(user.seen.size(), questions);
        if (questions > 0) {
            QCOMPARE(user.seen[0].title, QStringLiteral("Save configuration"));
            QCOMPARE(user.seen[0].text, "kept.asa already exists.\nDo you want to replace it?");
        }
    }

    // Qt's own save dialog completes the name and asks before replacing by itself.
    void saveDialogIsAskedWithItsSuffix()
    {
        QTemporaryDir dir;
        User user;
        user.fileAnswer = dir.filePath("job42");
        const QString name = Prompts().saveFileName(nullptr, "Save PDF printout",
            Prompts::FileKind::Pdf, dir.filePath("Wallplate.pdf"), "PDF files (*.pdf*)", "pdf");
        QCOMPARE(name, dir.filePath("job42.pdf"));
        QCOMPARE(user.fileDialogs,
            QStringList { "Save PDF printout | " + dir.filePath("Wallplate.pdf") + " | pdf" });
        QCOMPARE(user.seen.size(), 0);
    }

    // Through the window: a save that fails names the file, mark-up and all, as text.
    void failedSaveNamesTheFileAsText()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
        QTemporaryDir dir;
        auto *prompts = new RealBoxes;
        MainWindow window { std::unique_ptr<Prompts>(prompts) };
        window.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(1);
        auto *enclosure = window.findChild<QComboBox *>("comboBoxEnclosure");
        enclosure->setCurrentIndex(1);
        emit enclosure->activated(1);
        User user;
        const QString typed = dir.filePath("missing/" + markup);
        prompts->saveAnswers = QStringList { typed };
        window.findChild<QAbstractButton *>("buttonSave")->click();
        QCOMPARE(user.seen.size(), 1);
        QCOMPARE(user.seen[0].title, QStringLiteral("File Error"));
        QCOMPARE(user.seen[0].text,
            "The configuration file \"" + typed + ".asa\" could not be written.");
        QCOMPARE(user.seen[0].format, Qt::PlainText);
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
