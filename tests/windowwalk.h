#pragma once

// Walks a main window as a user and a screen reader meet it: its states, its controls, their
// names and their Alt shortcuts.
#include "configuration/settings.h"
#include "tests/windowfixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>

#include <functional>

// Where a widget stands in its window: the object names, or the places among the siblings, of
// it and its parents. The same in two windows built alike.
inline QString placeOf(const QObject *object)
{
    QStringList steps;
    for (; object; object = object->parent()) {
        QString step = object->objectName();
        if (step.isEmpty() && object->parent())
            step = QString::number(object->parent()->children().indexOf(object));
        steps.prepend(QString::fromLatin1(object->metaObject()->className()) + u':' + step);
    }
    return steps.join(u'/');
}

// A control of its own that takes focus, not a part of a combo box, spin box or scroll area.
inline bool isControl(const QWidget *widget)
{
    if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<const QTabBar *>(widget)
        || widget->inherits("QScrollBar"))
        return false;
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox *>(up) || qobject_cast<const QAbstractSpinBox *>(up))
            return false;
    }
    return true;
}

// The window's states that show all its texts, and the messages the tests can raise, in the
// same order in every language. Each state is collected from every open window.
inline void visitWindow(const std::function<void(WindowFixture &, const QString &)> &at)
{
    WindowFixture f;
    f.window.resize(1600, 960);
    f.window.show();
    at(f, QStringLiteral("start"));
    // The large enclosure shows every group; a supply and two switches give tips and a load.
    f.choose(f.combo("comboBoxEnclosure"), f.enclosureRow(QStringLiteral("ARENC LRG VER")));
    f.choose(f.psuCombo(1), 1);
    f.choose(f.railCombo(1, 1), f.componentRow(QStringLiteral("ARSW DIN 12P")));
    f.choose(f.railCombo(1, 2), f.componentRow(QStringLiteral("ARSW DIN 12P")));
    for (int tab = 1; tab <= 3; ++tab) {
        f.widget<QTabWidget>("tabWidget")->setCurrentIndex(tab);
        at(f, QStringLiteral("large enclosure, tab %1").arg(tab));
    }
    f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"));
    at(f, QStringLiteral("small enclosure"));
    f.widget<QTabWidget>("tabWidget")->setCurrentIndex(2);
    f.window.findChild<QAction *>(QStringLiteral("actionFindPart"))->trigger();
    f.widget<QLineEdit>("lineEditFindPart")->setText(QStringLiteral("dmx"));
    at(f, QStringLiteral("find part"));
    f.widget("partFinder")->hide();
    f.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
    f.click("radioButtonStation");
    f.submitCatalog(QStringLiteral("ARWSK KPOE G3 1B2 2S1 3B4 WH"));
    at(f, QStringLiteral("wall station"));
    f.click("radioButtonWallplate");
    at(f, QStringLiteral("wallplate"));
    f.submitCatalog(QStringLiteral("ARWSK XYZ"));
    f.submitCatalog(QStringLiteral("ARINS RJ45 PD"));
    f.click("buttonCopy");
    f.click("buttonCopyBOM");
    f.submitCatalog(QString::fromUtf8(Settings::factoryAccessCode));
    f.submitCatalog(QStringLiteral("ARINS XLR5M 2XLR5F CSC5 2IDC5 SS"));
    f.click("buttonSerialConvert");
    at(f, QStringLiteral("factory insert"));
    f.submitCatalog(QStringLiteral("NORMAL"));
    f.submitCatalog(QStringLiteral("nothing"));
    f.window.findChild<QAction *>(QStringLiteral("actionViewPicture"))->trigger();
    f.submitCatalog(QStringLiteral("ARSA 100W 24VDC SML HOR 1GWK 2SW12"));
    f.window.findChild<QAction *>(QStringLiteral("actionAddToOrder"))->trigger();
    f.window.findChild<QAction *>(QStringLiteral("actionViewPicture"))->trigger();
    at(f, QStringLiteral("order and picture"));
    f.widget<QTabWidget>("tabWidget")->setCurrentIndex(0);
    f.click("buttonClearAll");
    f.window.findChild<QAction *>(QStringLiteral("actionAddToOrder"))->trigger();
    f.window.findChild<QAction *>(QStringLiteral("actionCopyOrderBom"))->trigger();
    f.window.findChild<QAction *>(QStringLiteral("actionAbout"))->trigger();
    QGuiApplication::clipboard()->setText(QStringLiteral("nothing to order"));
    f.window.findChild<QAction *>(QStringLiteral("actionPasteOrderLines"))->trigger();
    QGuiApplication::clipboard()->setText(QStringLiteral("2, ARWSK KPOE G3 1B2 2S1 3B4 WH\nfour"));
    f.window.findChild<QAction *>(QStringLiteral("actionPasteOrderLines"))->trigger();
    at(f, QStringLiteral("messages"));
}

// The controls of the window and of the windows it opens.
inline QList<QWidget *> controlsOf(WindowFixture &f)
{
    QList<QWidget *> controls;
    QList<QWidget *> windows { &f.window };
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &f.window && !windows.contains(top->window()))
            windows.append(top);
    }
    for (QWidget *window : windows) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (isControl(widget) && !widget->focusProxy() && !controls.contains(widget))
                controls.append(widget);
        }
    }
    return controls;
}

// Alt shortcuts taken twice among the widgets on show and the menu bar's.
inline QStringList mnemonicClashes(QWidget &window, const QString &state)
{
    QMap<QChar, QString> taken;
    QStringList clashes;
    auto take = [&](const QString &text, const QString &owner) {
        const QString marked = QString(text).replace(QLatin1String("&&"), QString());
        const qsizetype at = marked.indexOf(u'&');
        if (at < 0 || at + 1 >= marked.size())
            return;
        const QChar key = marked.at(at + 1).toLower();
        if (taken.contains(key))
            clashes.append(
                state + QStringLiteral(": ") + owner + QStringLiteral(" and ") + taken.value(key));
        taken.insert(key, owner);
    };
    for (QAction *menu : window.findChild<QMenuBar *>()->actions())
        take(menu->text(), menu->text());
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            take(label->text(), placeOf(label));
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            take(group->title(), placeOf(group));
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            take(button->text(), placeOf(button));
    }
    return clashes;
}

// Controls a screen reader cannot name, or names like another.
inline QStringList accessibleNameProblems(const QList<QWidget *> &controls)
{
    QMap<QString, QString> names;
    QStringList problems;
    for (QWidget *control : controls) {
        const QString name
            = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        if (name.isEmpty())
            problems.append(QStringLiteral("no name: ") + placeOf(control));
        else if (names.contains(name))
            problems.append(name + QStringLiteral(": ") + placeOf(control) + QStringLiteral(" and ")
                + names.value(name));
        names.insert(name, placeOf(control));
    }
    return problems;
}
