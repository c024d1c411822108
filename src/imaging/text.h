#pragma once
// Measuring and drawing the program's 8-bit texts. Both lay the text out with the same
// rules, so a measured box holds exactly what is drawn:
//   - the bytes are Windows-1252 (see ansi.h);
//   - CR LF, CR and LF each break a line;
//   - words wrap at the layout rectangle's width (a word longer than a line breaks between
//     characters); a width of 0 or less means no limit;
//   - lines start at the top, left-aligned or centred;
//   - a height of 0 or less means no limit; otherwise lines below it are left out and what
//     crosses an edge of a limited rectangle is cut off.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

namespace velmora {

// The box the laid-out text covers, in the layout rectangle's coordinates.
QRectF MeasureString(const QFont& font, const QByteArray& ansiText, const QRectF& layout,
                     bool centre);

// Draws the text laid out in the rectangle in an opaque pen of the colour. The painter's own
// state (pen, font, clip) is left as it was.
void DrawString(QPainter& painter, const QFont& font, const QByteArray& ansiText,
                const QRectF& layout, const QColor& colour, bool centre);

// Anti-aliased shapes and text; call on each surface before drawing text.
void PrepareSmoothing(QPainter& painter);

}  // namespace velmora
