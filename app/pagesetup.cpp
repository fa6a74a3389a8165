/*
 * Keeps the chosen paper and orientation as two settings values and turns them back into a page
 * layout, which setUp puts on a printer. Reading falls back to the locale's paper when the
 * settings cannot be opened or either value is unusable.
 */
#include "app/pagesetup.h"

#include "app/usersettings.h"
#include "enclosure/documentprinter.h"

#include <QPrinter>

namespace PageSetup {

namespace {

const QString paperKey = QStringLiteral("printing/paper");
const QString orientationKey = QStringLiteral("printing/orientation");

} // namespace

QPageLayout stored(const QLocale &locale)
{
    const std::unique_ptr<QSettings> in = UserSettings::open();
    // The paper's size in points, upright; a size of a known paper gets its name.
    const QSizeF points = in ? in->value(paperKey).toSizeF() : QSizeF();
    const QString orientation = in ? in->value(orientationKey).toString() : QString();
    // A missing size fails here too, as a default QSizeF is -1 by -1. At 72 points an inch the
    // sides may run from 1 to 200 inches. One bad value discards both.
    const bool readable = points.width() >= 72 && points.height() >= 72 && points.width() <= 14400
        && points.height() <= 14400
        && (orientation == QLatin1String("portrait") || orientation == QLatin1String("landscape"));
    if (!readable)
        return QPageLayout(DocumentPrinter::pageSizeFor(locale), QPageLayout::Portrait, {});
    return QPageLayout(QPageSize(points, QPageSize::Point),
        orientation == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait,
        {});
}

void store(const QPageLayout &layout)
{
    const std::unique_ptr<QSettings> out = UserSettings::open();
    if (!out)
        return;
    // The size is upright whatever the orientation: A4 landscape is kept as 595 by 842 plus
    // "landscape".
    out->setValue(paperKey, layout.pageSize().size(QPageSize::Point));
    out->setValue(orientationKey,
        layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                       : QStringLiteral("portrait"));
}

void setUp(QPrinter &printer, const QString &title)
{
    const QPageLayout layout = stored(QLocale());
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    printer.setDocName(title);
    printer.setCreator(DocumentPrinter::creator());
}

} // namespace PageSetup
