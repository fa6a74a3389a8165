/*
 * Searches the combo boxes of the positions on show and lists where each matching part can go.
 * find keeps the positions and opens the popup, typing runs showFound, and Return or activating an
 * item runs choose. showFound fills `found` and the list widget row for row, and choose uses the
 * widget's current row as an index into `found`, so the two must stay in step. The combo boxes are
 * held by plain pointer and must outlive their use here.
 */
#include "app/partfinder.h"

#include "catalog/textsearch.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// A disabled item is an entry that is listed but cannot be picked. With another kind of model, or
// no item in the row, the entry counts as offered.
bool offered(const QComboBox *list, int row)
{
    const auto *model = qobject_cast<const QStandardItemModel *>(list->model());
    return !model || !model->item(row) || model->item(row)->isEnabled();
}

// An enclosure's position holds nothing while its empty entry is chosen.
bool empty(const QComboBox *list)
{
    return list->currentText().isEmpty();
}

} // namespace

PartFinder::PartFinder(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , field(new QLineEdit(this))
    , results(new QListWidget(this))
    , status(new QLabel(this))
{
    setObjectName(QStringLiteral("partFinder"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    field->setObjectName(QStringLiteral("lineEditFindPart"));
    field->setPlaceholderText(tr("Find a part by its number or description"));
    field->setClearButtonEnabled(true);
    results->setObjectName(QStringLiteral("listFoundParts"));
    // The keyboard stays with the field, so typing goes on while eventFilter passes the moving
    // keys to the list.
    results->setFocusPolicy(Qt::NoFocus);
    status->setObjectName(QStringLiteral("labelFoundParts"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(field);
    layout->addWidget(results);
    layout->addWidget(status);
    resize(760, 340);
    connect(field, &QLineEdit::textChanged, this, &PartFinder::showFound);
    connect(field, &QLineEdit::returnPressed, this, &PartFinder::choose);
    connect(results, &QListWidget::itemActivated, this, &PartFinder::choose);
    field->installEventFilter(this);
}

void PartFinder::find(const QList<Place> &onShow, QWidget *over)
{
    places = onShow;
    field->clear();
    // Needed besides clear, which emits textChanged only if the field held text; otherwise the
    // status could still speak of the earlier positions.
    showFound();
    move(over->mapToGlobal(QPoint(0, 0)));
    show();
    field->setFocus(Qt::PopupFocusReason);
}

QList<PartFinder::Found> PartFinder::search(const QList<Place> &places, const QString &words)
{
    QList<Found> found;
    if (words.trimmed().isEmpty())
        return found;
    // Parts are told apart by their text alone, so one offered in several lists is found once.
    QStringList entries; // in the order first met
    for (const Place &place : places) {
        for (int row = 0; row < place.list->count(); ++row) {
            const QString entry = place.list->itemText(row);
            if (!entries.contains(entry) && TextSearch::holdsEveryWord(entry, words))
                entries.append(entry);
        }
    }
    for (const QString &entry : entries) {
        // The first position that offers it, and the first that does not, among the empty ones
        // and among those holding a part already.
        struct Choice
        {
            // Null while no position has been met for this case; the loop below fills a slot once
            // and so keeps the first.
            const Place *place = nullptr;
            int row = -1;
        } offers[2], refuses[2]; // [0] empty, [1] holding a part
        for (const Place &place : places) {
            const int row = place.list->findText(entry, Qt::MatchExactly);
            if (row < 0)
                continue;
            Choice &slot = (offered(place.list, row) ? offers : refuses)[empty(place.list) ? 0 : 1];
            if (!slot.place)
                slot = { &place, row };
        }
        // An empty position that takes it; else why the empty ones do not; else one that holds
        // a part already (the station's positions always do).
        const QString shown = entry.simplified();
        // Each entry came from one of these lists, so at least one slot is filled. The last branch
        // runs when an empty position refuses the part or nothing offers it, and in both cases
        // `refused` has a place.
        const Choice *refused = refuses[0].place ? &refuses[0] : &refuses[1];
        if (offers[0].place) {
            found.append({ shown, offers[0].place->name, offers[0].place->list, offers[0].row });
        } else if (!refuses[0].place && offers[1].place) {
            // Filled positions count only when no empty one refuses: if an empty rail refuses a
            // part that a filled one offers, the refusal is told and no exchange is proposed.
            found.append({ shown, offers[1].place->name, offers[1].place->list, offers[1].row });
        } else {
            const QString why
                = refused->place->list->itemData(refused->row, Qt::ToolTipRole).toString();
            // Two values leave `list` null, which marks the part as one that cannot be placed;
            // showFound and choose test for that.
            found.append({ shown,
                why.isEmpty() ? tr("not offered in %1").arg(refused->place->name)
                              : tr("does not fit: %1").arg(why) });
        }
    }
    return found;
}

void PartFinder::showFound()
{
    found = search(places, field->text());
    results->clear();
    for (const Found &part : found) {
        auto *item = new QListWidgetItem(tr("%1 \u2014 %2").arg(part.where, part.entry), results);
        if (!part.list)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // Highlights the first part that can be placed, so that Return skips refused ones listed above
    // it.
    for (int row = 0; row < found.size(); ++row) {
        if (found.at(row).list) {
            results->setCurrentRow(row);
            break;
        }
    }
    if (places.isEmpty())
        status->setText(tr("No position on show takes parts yet."));
    else if (field->text().trimmed().isEmpty())
        status->setText(tr("Type words of a part's number or description."));
    else
        status->setText(found.size() == 1
                ? tr("1 part found; Return puts it in its place.")
                : tr("%n parts found; Return puts the highlighted one in its place.", nullptr,
                    int(found.size())));
}

void PartFinder::choose()
{
    const int row = results->currentRow();
    if (row < 0 || row >= found.size() || !found.at(row).list)
        return;
    // A copy, since a slot run by the signals below could start another search, which replaces
    // `found`.
    const Found part = found.at(row);
    hide();
    part.list->setCurrentIndex(part.row);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own picks. Emitting
    // it here runs the same slots as a pick from the list.
    emit part.list->activated(part.row);
    emit chosen(part.list);
}

bool PartFinder::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the field move through the parts found.
    if (watched == field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown) {
            // The list moves its highlight although the field has the focus; returning true keeps
            // the field from handling the key as well.
            QCoreApplication::sendEvent(results, event);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
