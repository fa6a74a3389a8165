/*
 * Measures contrast from relative luminance, and uses that one measure both to pick the direction
 * a colour moves in and to decide when it has moved far enough.
 */
#include "configuration/contrast.h"

#include <QtMath>

#include <algorithm>

namespace Contrast {

namespace {

double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}

} // namespace

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, equal colours
    // give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor readableOn(const QColor &color, const QList<QColor> &backgrounds, double wanted)
{
    if (backgrounds.isEmpty())
        return color;
    // Towards whichever end reads better on the backgrounds.
    const QColor &first = backgrounds.first();
    // The first background alone sets the direction, so a list mixing light and dark shades may
    // never be satisfied.
    const bool darker = ratio(first, Qt::black) >= ratio(first, Qt::white);
    auto reads = [&](const QColor &c) {
        return std::all_of(backgrounds.cbegin(), backgrounds.cend(),
            [&](const QColor &background) { return ratio(c, background) >= wanted; });
    };
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    color.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    QColor moved = color;
    // At 0.01 a step, 101 steps cross the whole lightness range, so an unreachable ratio still
    // ends, with the last colour tried.
    for (int step = 0; step <= 100 && !reads(moved); ++step) {
        lightness = qBound(0.0f, lightness + (darker ? -0.01f : 0.01f), 1.0f);
        // Rounded to 8 bits a channel, so the colour tested is exactly the one returned.
        moved = QColor::fromRgba(QColor::fromHslF(hue, saturation, lightness, alpha).rgba());
    }
    return moved;
}

QList<QColor> panelShades(
    const QColor &window, const QColor &base, const QColor &button, const QColor &alternate)
{
    QList<QColor> shades { window, base, button, alternate };
    if (ratio(button, Qt::black) < ratio(button, Qt::white))
        shades.append(button.lighter(125));
    return shades;
}

} // namespace Contrast
