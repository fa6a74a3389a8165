#include "app/listsearch.h"

#include "catalog/textsearch.h"
#include "configuration/contrast.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>

void ListSearch::attach(QComboBox *list)
{
    new ListSearch(list);
}

ListSearch::ListSearch(QComboBox *list)
    : QObject(list)
    , list(list)
{
    list->installEventFilter(this);
}

void ListSearch::watchPopup()
{
    list->removeEventFilter(this);
    view = qobject_cast<QListView *>(list->view());
    if (!view)
        return;
    frame = view->parentWidget();
    // The greyed entries stay readable on the popup's background, light or dark.
    QPalette palette = view->palette();
    for (QPalette::ColorRole role : { QPalette::Text, QPalette::WindowText, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role,
            Contrast::readableOn(palette.color(QPalette::Disabled, role),
                Contrast::panelShades(palette.color(QPalette::Window),
                    palette.color(QPalette::Base), palette.color(QPalette::Button),
                    palette.color(QPalette::AlternateBase))));
    view->setPalette(palette);
    // Installed after the popup's own filter, so this one sees the keys first.
    view->installEventFilter(this);
    frame->installEventFilter(this);
}

bool ListSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list) {
        if (event->type() == QEvent::Show)
            watchPopup();
        return false;
    }
    // The popup closed: the next one shows every entry again. Only the popup's own parts are
    // used here, as the list may be on its way out when its popup goes.
    if (watched == frame) {
        if (event->type() == QEvent::Hide && !words.isEmpty()) {
            words.clear();
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                view->setRowHidden(row, false);
            if (line)
                line->hide();
        }
        return false;
    }
    if (watched != view)
        return false;
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Escape would close the popup; with words typed it clears them instead.
        if (key->matches(QKeySequence::Cancel) && !words.isEmpty()) {
            search(QString());
            escapeTaken = true;
            key->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (key->key() == Qt::Key_Escape && escapeTaken) {
            escapeTaken = false;
            return true;
        }
        if (key->key() == Qt::Key_Backspace && !words.isEmpty()) {
            search(words.chopped(1));
            return true;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        return typed(key->text());
    default:
        return false;
    }
}

bool ListSearch::typed(const QString &text)
{
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    // A blank only separates words.
    if (words.isEmpty() && text.front().isSpace())
        return true;
    search(words + text);
    return true;
}

void ListSearch::search(const QString &typedWords)
{
    words = typedWords;
    int shown = 0;
    QModelIndex first;
    for (int row = 0; row < list->count(); ++row) {
        const bool match = TextSearch::holdsEveryWord(list->itemText(row), words);
        view->setRowHidden(row, !match);
        if (!match)
            continue;
        ++shown;
        const QModelIndex index
            = list->model()->index(row, list->modelColumn(), list->rootModelIndex());
        if (!first.isValid() && (index.flags() & Qt::ItemIsEnabled))
            first = index;
    }
    // Return picks the first entry shown that can be picked; the popup picks only entries
    // that can.
    const QModelIndex current = view->currentIndex();
    if (!current.isValid() || view->isRowHidden(current.row()) || !words.isEmpty())
        view->setCurrentIndex(words.isEmpty() ? list->model()->index(
                                  list->currentIndex(), list->modelColumn(), list->rootModelIndex())
                                              : first);
    if (view->currentIndex().isValid())
        view->scrollTo(view->currentIndex());

    if (!line) {
        auto *layout = qobject_cast<QBoxLayout *>(frame->layout());
        if (!layout)
            return;
        line = new QLabel(frame);
        line->setObjectName(QStringLiteral("listSearchWords"));
        line->setContentsMargins(6, 3, 6, 3);
        line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->insertWidget(layout->indexOf(view), line);
    }
    line->setText(tr("Search: %1 (%2 of %n entries)", nullptr, list->count())
                      .arg(words, QString::number(shown)));
    line->setVisible(!words.isEmpty());
}
