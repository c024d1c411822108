#include "imaging/text.h"

#include "imaging/ansi.h"

#include <QTextLayout>

#include <algorithm>

namespace velmora {
namespace {

// Stands in for "no width limit": far beyond any surface the program draws.
constexpr qreal kUnlimitedWidth = 1.0e6;

QString LayoutText(const QByteArray& ansiText) {
    QString text = DecodeAnsi(ansiText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar::LineSeparator);
    text.replace(QChar('\n'), QChar::LineSeparator);
    return text;
}

bool WidthLimited(const QRectF& layout) {
    return layout.width() > 0;
}
bool HeightLimited(const QRectF& layout) {
    return layout.height() > 0;
}

// Lays the text out in lines, positioned relative to the layout's top-left corner, and
// returns the box they cover in the layout's coordinates. Measure and draw both use it.
// Words wrap at the width; a word longer than a line breaks between characters. Design
// metrics keep the layout the same on every device resolution.
QRectF LayOut(QTextLayout& textLayout, const QRectF& layout, bool centre) {
    if (textLayout.text().isEmpty()) return QRectF(layout.topLeft(), QSizeF(0, 0));
    QTextOption option;
    option.setWrapMode(WidthLimited(layout) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                            : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    textLayout.setTextOption(option);

    const qreal lineWidth = WidthLimited(layout) ? layout.width() : kUnlimitedWidth;
    qreal y = 0;
    qreal widest = 0;
    textLayout.beginLayout();
    while (!HeightLimited(layout) || y < layout.height()) {
        QTextLine line = textLayout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        line.setLeadingIncluded(true);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    textLayout.endLayout();

    const qreal boxWidth = WidthLimited(layout) ? layout.width() : widest;
    qreal left = boxWidth;
    qreal right = 0;
    for (int i = 0; i < textLayout.lineCount(); ++i) {
        QTextLine line = textLayout.lineAt(i);
        const qreal x = centre ? (boxWidth - line.naturalTextWidth()) / 2 : 0;
        line.setPosition(QPointF(x, line.y()));
        left = std::min(left, x);
        right = std::max(right, x + line.naturalTextWidth());
    }
    const qreal bottom = HeightLimited(layout) ? std::min(y, layout.height()) : y;
    return QRectF(layout.left() + left, layout.top(), right - left, bottom);
}

}  // namespace

QRectF MeasureString(const QFont& font, const QByteArray& ansiText, const QRectF& layout,
                     bool centre) {
    QTextLayout textLayout(LayoutText(ansiText), font);
    return LayOut(textLayout, layout, centre);
}

void DrawString(QPainter& painter, const QFont& font, const QByteArray& ansiText,
                const QRectF& layout, const QColor& colour, bool centre) {
    QTextLayout textLayout(LayoutText(ansiText), font);
    if (LayOut(textLayout, layout, centre).isEmpty()) return;
    painter.save();
    painter.setPen(QColor(colour.red(), colour.green(), colour.blue()));
    // What falls outside a limited layout rectangle is cut off.
    if (WidthLimited(layout) || HeightLimited(layout)) {
        QRectF clip = layout;
        if (!WidthLimited(layout)) clip.setWidth(kUnlimitedWidth);
        if (!HeightLimited(layout)) clip.setHeight(kUnlimitedWidth);
        painter.setClipRect(clip, Qt::IntersectClip);
    }
    textLayout.draw(&painter, layout.topLeft());
    painter.restore();
}

void PrepareSmoothing(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

}  // namespace velmora
