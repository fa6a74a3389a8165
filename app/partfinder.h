#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// Find Part: a field over the page that searches the lists of every position on show for the
// parts holding every typed word (number or description, letter case and accents aside), and
// names where each can go ("Rail 2, position 3") or why it goes nowhere ("does not fit: needs
// 6.25 in, 2.75 in left on rail 1"). Return puts the highlighted part into its position, as
// picking it in that position's list does.
class PartFinder : public QFrame
{
    Q_OBJECT

public:
    // A position on show: its name and its list.
    struct Place
    {
        QString name;
        QComboBox *list = nullptr;
    };
    // A part found: its entry and where it goes (the list and row to pick), or, when it fits
    // nowhere, why (no list).
    struct Found
    {
        QString entry;
        QString where;
        QComboBox *list = nullptr;
        int row = -1;
    };

    explicit PartFinder(QWidget *parent);

    // Opens the finder over `over` for `places`, with an empty field.
    void find(const QList<Place> &places, QWidget *over);
    // The parts of `places` holding `words`, each once, in the order of the lists: placed in
    // the first empty position that offers it; else told why the empty positions do not; else,
    // with no empty position, placed in the first that offers it (in place of what it holds).
    static QList<Found> search(const QList<Place> &places, const QString &words);

signals:
    // A part was put into `list`.
    void chosen(QComboBox *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showFound();
    void choose();

    QLineEdit *field;
    QListWidget *results;
    QLabel *status;
    QList<Place> places;
    QList<Found> found;
};
