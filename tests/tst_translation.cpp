// The French (Canada) translation, tested as the program loads it: the default locale set to
// fr_CA and the translations installed. Everything English is recorded first, in the C locale,
// and every text a user reads in French is compared with its English one where it stands.
#include "app/translations.h"
#include "configuration/settings.h"
#include "tests/windowwalk.h"

#include <QAccessible>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTranslator>

namespace {

// The lists whose entries are the catalog's own data; those stay as the catalog files have them.
bool listsCatalogData(const QComboBox *combo)
{
    return combo->objectName().contains(QLatin1String("Enclosure"))
        || combo->objectName().contains(QLatin1String("PSU"))
        || combo->objectName().contains(QLatin1String("Rail"))
        || combo->objectName().contains(QLatin1String("Door"))
        || combo->objectName().contains(QLatin1String("Faceplate"))
        || combo->objectName().contains(QLatin1String("StationInsert"));
}

using Texts = QMap<QString, QString>;

// Every text a user reads or hears in a window and its menus, by where it stands.
void collect(QWidget *top, const QString &state, Texts &texts)
{
    auto add = [&](const QObject *object, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts.insert(state + u'|' + placeOf(object) + u'|' + what, text);
    };
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *widget : widgets) {
        if (widget->isWindow())
            add(widget, QStringLiteral("title"), widget->windowTitle());
        add(widget, QStringLiteral("tooltip"), widget->toolTip());
        add(widget, QStringLiteral("name"), widget->accessibleName());
        if (auto *label = qobject_cast<QLabel *>(widget);
            label && label->textFormat() != Qt::RichText)
            add(label, QStringLiteral("text"), label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, QStringLiteral("text"), button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, QStringLiteral("title"), group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        }
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(edit, QStringLiteral("placeholder"), edit->placeholderText());
            if (edit->isReadOnly())
                add(edit, QStringLiteral("text"), edit->text());
        }
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                add(list, QStringLiteral("entry %1").arg(i), list->item(i)->text());
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                add(combo, QStringLiteral("tip %1").arg(i),
                    combo->itemData(i, Qt::ToolTipRole).toString());
                if (!listsCatalogData(combo))
                    add(combo, QStringLiteral("item %1").arg(i), combo->itemText(i));
            }
        }
        if (auto *table = qobject_cast<QTableView *>(widget)) {
            for (int c = 0; c < table->model()->columnCount(); ++c)
                add(table, QStringLiteral("column %1").arg(c),
                    table->model()->headerData(c, Qt::Horizontal).toString());
        }
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            add(menu, QStringLiteral("menu"), menu->title());
            const QList<QAction *> actions = menu->actions();
            for (int i = 0; i < actions.size(); ++i) {
                add(menu, QStringLiteral("action %1").arg(i), actions.at(i)->text());
                // A tooltip of its own; Qt's default is the text without '&' (and "...").
                const QString bare = actions.at(i)->text().remove(u'&');
                const QString tip = actions.at(i)->toolTip();
                if (tip != bare && tip != QString(bare).remove(QStringLiteral("...")))
                    add(menu, QStringLiteral("action tip %1").arg(i), actions.at(i)->toolTip());
            }
        }
    }
}

Texts textsOfAllStates()
{
    Texts texts;
    visitWindow([&texts](WindowFixture &f, const QString &state) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() || top == &f.window)
                collect(top, state, texts);
        }
        for (qsizetype i = 0; i < f.prompts->messages.size(); ++i) {
            const ScriptedPrompts::Message &message = f.prompts->messages.at(i);
            texts.insert(state + QStringLiteral("|message %1|title").arg(i), message.title);
            texts.insert(state + QStringLiteral("|message %1|text").arg(i), message.text);
        }
        texts.insert(state + QStringLiteral("|document"),
            f.widget<QTextBrowser>("textBrowser")->toPlainText());
    });
    return texts;
}

// Texts that read the same in both languages: names, numbers and words French shares.
bool sameInFrench(const QString &text)
{
    static const QRegularExpression shared(QStringLiteral(
        "^(Ardenic Brindamar|tOrvex Tavlo|Kestrane 485|HXB 485|Rails|Rail &?[1-3]|Note|"
        "Rail [1-3], position [1-6]|Description|Document|Page 1|[0-9A-F]{2}|[^A-Za-z]*|ARSA .*|"
        "ARWSK .*|ARINS .*)$"));
    return shared.match(text).hasMatch();
}

// The labels of the documents, which French replaces.
const char *const englishDocumentLabels[]
    = { "Project:", "Location:", "Phone:", "Field Assembly Bill Of Materials:", "Catalog:",
          "Description:", "Function:", "Pre-Assembled Catalog:", "Factory Assembly Not Available",
          "Modular Insert", "Item ID:", "Name:", "Quantity", "Wall Station Kit", "Load ", "Rails" };

// Looks texts up as the program's translation does and notes those of the program's own
// contexts (not Qt's) that it does not hold: a text shown under another context than the one
// it was translated in, or one that never reaches the translation.
class MissedLookups : public QTranslator
{
public:
    QTranslator french;
    mutable QStringList missed;

    QString translate(
        const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QString found = french.translate(context, source, disambiguation, n);
        const bool qtOwn = context[0] == 'Q' && QChar::fromLatin1(context[1]).isUpper();
        const QString entry
            = QString::fromUtf8(context) + QStringLiteral(": ") + QString::fromUtf8(source);
        if (found.isEmpty() && !qtOwn && !missed.contains(entry))
            missed.append(entry);
        return found;
    }
    bool isEmpty() const override { return false; }
};

QString runProgram(
    const QStringList &arguments, const QString &language, const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BRINDAMAR_EXECUTABLE), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return QString::fromUtf8(
               process.readAllStandardOutput() + "\n--\n" + process.readAllStandardError())
        + QStringLiteral("\nexit %1").arg(process.exitCode());
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

    Texts english;
    MissedLookups lookups;

private slots:
    void initTestCase()
    {
        english = textsOfAllStates();
        QVERIFY(english.size() > 300);
        // An English locale of a territory loads nothing and reads as the source does.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(!Translations::install(*qApp));
        QCOMPARE(textsOfAllStates(), english);
        // The program's start under fr_CA: the locale chooses the translation.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        QVERIFY(Translations::install(*qApp));
        // French of another country reads the same translation.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QVERIFY(Translations::install(*qApp));
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        QVERIFY(lookups.french.load(QStringLiteral(":/i18n/brindamar_fr_CA.qm")));
        QCoreApplication::installTranslator(&lookups);
    }

    // Every text the window, its menus, the order window, the converter, the picture viewer
    // and the messages show is French, but for names and shared words.
    void noEnglishLeft()
    {
        const Texts french = textsOfAllStates();
        QStringList unmatched;
        for (const QString &key : english.keys()) {
            if (!french.contains(key))
                unmatched.append(QStringLiteral("only in English: ") + key);
        }
        for (const QString &key : french.keys()) {
            if (!english.contains(key))
                unmatched.append(QStringLiteral("only in French: ") + key);
        }
        QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join(u'\n')));
        QStringList left;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (it.key().endsWith(QLatin1String("|document")))
                continue;
            if (french.value(it.key()) == it.value() && !sameInFrench(it.value()))
                left.append(it.key() + QStringLiteral(": ") + it.value());
        }
        for (const QString &text : left)
            qWarning().noquote() << "left in English:" << text;
        QVERIFY(left.isEmpty());
    }

    // The documents' labels and headings are French; the catalog's descriptions stay as the
    // catalog files have them.
    void documentsInFrench()
    {
        const Texts french = textsOfAllStates();
        for (auto it = french.cbegin(); it != french.cend(); ++it) {
            if (!it.key().endsWith(QLatin1String("|document")) || it.value().isEmpty())
                continue;
            // A label starts its line or cell; the catalog's descriptions hold some of the words.
            for (QString line : it.value().split(u'\n')) {
                line = line.trimmed().remove(u'\u00a0');
                for (const char *label : englishDocumentLabels)
                    QVERIFY2(!line.startsWith(QLatin1String(label)),
                        qPrintable(it.key() + QStringLiteral(": ") + line));
            }
        }
        QVERIFY(french.value(QStringLiteral("small enclosure|document"))
                    .contains(QStringLiteral("Ethernet Switch, DIN-mount, 12 PoE+ Ports")));
    }

    // Numbers read with a decimal comma, lengths in inches as "po", the load in French.
    void numbersFollowTheLocale()
    {
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"));
        QCOMPARE(f.widget<QLabel>("labelPowerLoad")->text(),
            QStringLiteral("Charge de 81\u00a0W sur 100\u00a0W, 81\u00a0%"));
        QCOMPARE(
            f.widget<QLineEdit>("labelPSURailSpaceRemaining")->text(), QStringLiteral("0,42″"));
        QStringList tips;
        for (int row = 1; row < f.psuCombo(1)->count(); ++row)
            tips.append(f.psuCombo(1)->itemData(row, Qt::ToolTipRole).toString());
        QVERIFY2(tips.contains(QStringLiteral("2,67 po")), qPrintable(tips.join(u'|')));
        QVERIFY2(tips.contains(QStringLiteral(
                     "22 po, blocs d’alimentation de table sur la tablette seulement")),
            qPrintable(tips.join(u'|')));
    }

    // The printout's footer: the date in the same language as its words.
    void printoutFooterInFrench()
    {
        QTemporaryDir folder;
        WindowFixture f;
        f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"));
        const QString pdf = folder.filePath(QStringLiteral("a.pdf"));
        f.prompts->fileAnswers = { pdf };
        f.click("buttonPrint");
        QProcess text;
        text.start(
            QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
        QVERIFY(text.waitForFinished(60000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
        QVERIFY2(printed.contains(QStringLiteral("Imprimé le ") + date), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Page 1 de 1")), qPrintable(printed));
        QVERIFY(!printed.contains(QLatin1String("Printed")));
    }

    // The form's geometry is fixed: every French text fits the widget that shows it.
    void frenchTextsFit()
    {
        QStringList tooWide;
        visitWindow([&tooWide](WindowFixture &f, const QString &state) {
            // The window and those it opened: the order window, the converter, the viewer.
            QList<QWidget *> windows { &f.window };
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top != &f.window && !top->inherits("QMenu") && !top->inherits("PartFinder"))
                    windows.append(top);
            }
            for (QWidget *window : windows) {
                if (!window->isVisible())
                    continue;
                QCoreApplication::processEvents();
                if (window->minimumSizeHint().width() > window->width()
                    || window->minimumSizeHint().height() > window->height())
                    tooWide.append(state + QStringLiteral(": the window needs ")
                        + QString::number(window->minimumSizeHint().width()));
                for (QWidget *widget : window->findChildren<QWidget *>()) {
                    if (!widget->isVisible())
                        continue;
                    const QFontMetrics metrics(widget->font());
                    auto check = [&](const QString &text, int needed, int room) {
                        if (needed > room)
                            tooWide.append(state + u' ' + placeOf(widget) + QStringLiteral(": \"")
                                + text
                                + QStringLiteral("\" needs %1, has %2").arg(needed).arg(room));
                    };
                    if (auto *label = qobject_cast<QLabel *>(widget); label && !label->wordWrap()
                        && label->textFormat() != Qt::RichText && label->pixmap().isNull()) {
                        const QString text = QString(label->text()).remove(u'&');
                        check(text, metrics.horizontalAdvance(text), label->contentsRect().width());
                    } else if (auto *button = qobject_cast<QAbstractButton *>(widget);
                               button && !button->text().isEmpty()) {
                        check(button->text(), button->sizeHint().width(), button->width());
                    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                        // The frame and the text margins take 4 pixels on each side.
                        const QString shown
                            = edit->isReadOnly() ? edit->text() : edit->placeholderText();
                        check(shown, metrics.horizontalAdvance(shown), edit->width() - 8);
                    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
                        const QString title = QString(group->title()).remove(u'&');
                        check(title, QFontMetrics(group->font()).horizontalAdvance(title),
                            group->width());
                    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                        for (int i = 0; i < tabs->count(); ++i)
                            check(tabs->tabText(i), metrics.horizontalAdvance(tabs->tabText(i)),
                                tabs->tabRect(i).width());
                    }
                }
            }
        });
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(u'\n')));
    }

    // Alt shortcuts: one widget each on a page, none taken from the menu bar's.
    void frenchMnemonicsDoNotClash()
    {
        QStringList clashes;
        visitWindow([&clashes](WindowFixture &f, const QString &state) {
            clashes += mnemonicClashes(f.window, state);
        });
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

    // A screen reader tells every control apart in French too.
    void frenchAccessibleNamesUnique()
    {
        WindowFixture f;
        f.window.findChild<QAction *>(QStringLiteral("actionShowOrder"))->trigger();
        const QStringList problems = accessibleNameProblems(controlsOf(f));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The help is for a person: it speaks French, Qt's lines of it too; the command stays
    // English.
    void helpInFrench()
    {
        const QString help = runProgram(
            { QStringLiteral("bom"), QStringLiteral("--help") }, QStringLiteral("fr_CA.UTF-8"));
        QVERIFY2(
            help.startsWith(QStringLiteral("Utilisation : brindamar bom [options] NUMBER...|-\n"
                                           "Affiche la nomenclature de chaque numéro")),
            qPrintable(help));
        QVERIFY2(help.contains(
                     QStringLiteral("Afficher l’aide sur les options de la ligne de commande.")),
            qPrintable(help));
        QVERIFY(help.endsWith(QStringLiteral("exit 0")));
    }

    // Every text the window looked up in the states above is in the translation under the
    // context it is looked up in.
    void noTextMissesItsTranslation()
    {
        textsOfAllStates();
        QVERIFY2(lookups.missed.isEmpty(), qPrintable(lookups.missed.join(u'\n')));
    }

    // What scripts read is the same in every locale: the command line's results, messages
    // and CSV, run as the program under LANG=fr_CA.UTF-8 and under LANG=C.
    void commandLineUnchangedInFrench_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("check")
            << QStringList { QStringLiteral("check") }
            << QByteArray("ARSA 100W 24VDC SML HOR 1GWK 2SW12\nARWSK XYZ\nARSA 50W 24VDC SML HOR "
                          "1SW12 2SW12 3SW12 4SW12 5SW12 6SW12\narins rj45 pd\n");
        QTest::newRow("bom text") << QStringList { QStringLiteral("bom"),
            QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"),
            QStringLiteral("ARINS RJ45 PD WH") }
                                  << QByteArray();
        QTest::newRow("bom csv") << QStringList { QStringLiteral("bom"), QStringLiteral("--format"),
            QStringLiteral("csv"), QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH") }
                                 << QByteArray();
        QTest::newRow("bad number")
            << QStringList { QStringLiteral("bom"), QStringLiteral("ARWSK XYZ") } << QByteArray();
    }
    void commandLineUnchangedInFrench()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QCOMPARE(runProgram(arguments, QStringLiteral("fr_CA.UTF-8"), input),
            runProgram(arguments, QStringLiteral("C"), input));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
