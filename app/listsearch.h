#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QListView;

// Typing while a list's popup is open shows only the entries that hold every typed word,
// whatever the letter case and accents; a line at the top of the popup shows the words.
// Backspace takes a letter back, Escape clears the words (a second Escape closes the popup),
// and closing the popup forgets them. Entries that cannot be picked stay greyed. The list, its
// entries and its signals are untouched: picking a shown entry is the same choice as without
// the search. The greyed entries are drawn dark (or light) enough to read on the popup.
class ListSearch : public QObject
{
    Q_OBJECT

public:
    // Makes `list` searchable from its first showing on; the search belongs to the list.
    static void attach(QComboBox *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ListSearch(QComboBox *list);
    // The popup's view and frame exist once asked for; they are asked for when the list is
    // first shown, not when it is made.
    void watchPopup();
    bool typed(const QString &text);
    void search(const QString &words);

    QComboBox *list;
    QListView *view = nullptr; // the popup's list and its frame, from the list's first showing
    QWidget *frame = nullptr;
    QLabel *line = nullptr; // null until the first search
    QString words;
    bool escapeTaken = false;
};
