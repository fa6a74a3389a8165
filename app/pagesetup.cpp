#include "app/pagesetup.h"

#include "enclosure/documentprinter.h"

#include <QPrinter>
#include <QSettings>

namespace PageSetup {

namespace {

const QString paperKey = QStringLiteral("printing/paper");
const QString orientationKey = QStringLiteral("printing/orientation");

QSettings settings()
{
    return QSettings(QStringLiteral("Ardenic"), QStringLiteral("Brindamar"));
}

} // namespace

QPageLayout stored(const QLocale &locale)
{
    QSettings in = settings();
    // The paper's size in points, upright; a size of a known paper gets its name.
    const QSizeF points = in.value(paperKey).toSizeF();
    const QString orientation = in.value(orientationKey).toString();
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
    QSettings out = settings();
    out.setValue(paperKey, layout.pageSize().size(QPageSize::Point));
    out.setValue(orientationKey,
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
