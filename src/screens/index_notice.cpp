/*
 * Draws the feedback of an index build directly into the window, one DrawNow call per step.
 * BuildStarted has to come before BuildProgress: it lays down the plate and text, while later
 * steps repaint only the bar lying on them.
 */
#include "screens/index_notice.h"

#include <QPainter>

#include "imaging/ansi.h"
#include "imaging/text.h"
#include "platform_ui/surface_window.h"

namespace velmora {

namespace {
const QColor kBarBorder(0, 0, 0);
const QColor kBarTrack(235, 231, 222);
const QColor kBarFill(70, 62, 52);
const QColor kPlate(244, 238, 226);
const QColor kPlateBorder(120, 100, 70);
constexpr qreal kPlateRadius = 6;
}  // namespace

IndexNotice::IndexNotice(platform::SurfaceWindow& window, const LogFont& font, QString aniPath)
    : window_(window), font_(font), aniPath_(std::move(aniPath)) {}

// The optional owns the cursor, so a second call replaces the one held, and EndWait without one
// does nothing.
void IndexNotice::BeginWait() {
    cursor_.emplace(aniPath_);
}

void IndexNotice::EndWait() {
    cursor_.reset();
}

void IndexNotice::BuildStarted(int frameCount) {
    window_.DrawNow(kNoticePlate, [&](QPainter& painter) {
        PrepareSmoothing(painter);
        painter.setPen(kPlateBorder);
        painter.setBrush(kPlate);
        // The half-pixel inset keeps the one-pixel outline, centred on its path, inside
        // kNoticePlate.
        painter.drawRoundedRect(QRectF(kNoticePlate).adjusted(0.5, 0.5, -0.5, -0.5), kPlateRadius,
                                kPlateRadius);
        DrawString(painter, FontFromLogFont(font_), EncodeAnsi(kIndexNotice), kNoticeRect,
                   Qt::black, true);
    });
    DrawProgress(0, frameCount);
}

void IndexNotice::BuildProgress(int done, int frameCount) {
    DrawProgress(done, frameCount);
}

void IndexNotice::DrawProgress(int done, int frameCount) {
    window_.DrawNow(kProgressRect, [&](QPainter& painter) {
        painter.fillRect(kProgressRect, kBarBorder);
        const QRect inner = kProgressRect.adjusted(1, 1, -1, -1);
        painter.fillRect(inner, kBarTrack);
        // No frames leaves an empty track and avoids dividing by zero.
        if (frameCount <= 0) return;
        // Multiplies before dividing, in 64 bits: 50 of 200 frames on the 298-pixel inner width
        // gives 74.
        const int filled =
            static_cast<int>(static_cast<long long>(inner.width()) * done / frameCount);
        painter.fillRect(QRect(inner.topLeft(), QSize(filled, inner.height())), kBarFill);
    });
}

}  // namespace velmora
