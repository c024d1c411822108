/*
 * Shows one line of text on a rounded plate that hides itself when a single-shot timer runs out.
 * Say stores the text, measures it to set the plate's height, then shows the plate and starts the
 * timer. paintEvent lays the text out again with the same font, encoding and padding, so a change
 * to one must be made in the other.
 */
#include "screens/output_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "imaging/ansi.h"
#include "imaging/text.h"

namespace velmora {

namespace {

const QColor kPlate(244, 238, 226);
const QColor kPlateBorder(120, 100, 70);
constexpr qreal kPlateRadius = 6;
constexpr int kPadding = 8;

// The notice's accessible side: an alert message, named by the widget's accessible name.
QAccessibleInterface* NoticeAccessible(const QString& className, QObject* object) {
    // A null result leaves the object to Qt's other accessibility factories.
    if (className != QLatin1String("velmora::OutputNotice") || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
}

}  // namespace

OutputNotice::OutputNotice(QWidget* screen) : QWidget(screen), font_(NoticeFont()) {
    // The static's initializer runs once, so further notices do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(NoticeAccessible);
        return true;
    }();
    (void)installed;
    setObjectName("outputNotice");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void OutputNotice::Say(const QString& text, int milliseconds) {
    text_ = text;
    if (text.isEmpty()) {
        timer_.stop();
        hide();
        return;
    }
    const QRectF layout(kPadding, kPadding, kOutputNoticeArea.width() - 2 * kPadding, 0);
    const QRectF measured = MeasureString(FontFromLogFont(font_), EncodeAnsi(text), layout, true);
    // The layout starts at kPadding, so the measured bottom already includes the top padding: a
    // bottom of 30.2 gives 31 + 8 = 39 pixels.
    setGeometry(kOutputNoticeArea.x(), kOutputNoticeArea.y(), kOutputNoticeArea.width(),
                qCeil(measured.bottom()) + kPadding);
    setAccessibleName(text);
    show();
    raise();
    update();
    // Starting a running timer restarts it, so a replacing text gets its full time.
    timer_.start(milliseconds);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void OutputNotice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PrepareSmoothing(painter);
    painter.setPen(kPlateBorder);
    painter.setBrush(kPlate);
    // The half-pixel inset keeps the one-pixel border inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPlateRadius,
                            kPlateRadius);
    const QRectF layout(kPadding, kPadding, width() - 2 * kPadding, height() - 2 * kPadding);
    DrawString(painter, FontFromLogFont(font_), EncodeAnsi(text_), layout, Qt::black, true);
}

}  // namespace velmora
