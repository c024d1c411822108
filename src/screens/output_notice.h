#pragma once
// The word the framing screen says after an output: a line on a light plate over the top of
// the canvas, in the skin's notice look, for kNoticeMilliseconds. Screen readers are told it
// as an alert: the notice is an alert message named by its text.
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "imaging/log_font.h"

namespace velmora {

inline constexpr int kNoticeMilliseconds = 3000;
// A word the user needs time to read (a file named with its path and what follows).
inline constexpr int kLongNoticeMilliseconds = 12000;
// The plate's widest place, centred over the canvas's top edge; it grows downwards to hold
// the text.
inline constexpr QRect kOutputNoticeArea(150, 90, 530, 0);

class OutputNotice : public QWidget {
    Q_OBJECT
public:
    explicit OutputNotice(QWidget* screen);

    // Shows the text above everything on the screen, replacing any notice still up, until
    // the time has passed. An empty text shows nothing.
    void Say(const QString& text, int milliseconds = kNoticeMilliseconds);
    QString Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LogFont font_;
    QString text_;
    QTimer timer_;
};

}  // namespace velmora
