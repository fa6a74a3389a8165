#pragma once

#include <QColor>
#include <QList>

// Colours that read on their background: the contrast ratio of two colours as the Web Content
// Accessibility Guidelines measure it (1 to 21), and a colour moved just far enough towards
// black or white, keeping its hue, to reach a ratio.
namespace Contrast {

// The level AA asks of text: 4.5 : 1.
constexpr double readable = 4.5;

double ratio(const QColor &a, const QColor &b);
// `color` itself when it reads on every one of `backgrounds` (shades of one lightness, light
// or dark); otherwise the same hue darker on light backgrounds or lighter on dark ones, the
// first that does.
QColor readableOn(const QColor &color, const QList<QColor> &backgrounds, double wanted = readable);
// The shades a style paints panels in, from a palette's window, base and button colours:
// Fusion lightens the button colour of a dark palette by up to a fifth for tab pages.
QList<QColor> panelShades(
    const QColor &window, const QColor &base, const QColor &button, const QColor &alternate);

} // namespace Contrast
