#pragma once
// The button pictures. Each is cut from its screen's background at the button's drawing
// position, with the plate drawn on it, so it is fully opaque: pressing, lighting and
// releasing a button never leaves a trace, and no screen needs to redraw its background.
#include <QImage>
#include <QString>

namespace velmora::art {

struct ButtonPictures {
    QImage normal;
    QImage over;
};

// Both pictures of the named button, one column wider than they show (the pak reader drops
// the rightmost column). `background` is the background of the button's first screen as
// DrawBackground gives it at the same `scale`.
ButtonPictures DrawButtonPictures(const QString& name, const QImage& background, int scale = 1);

}  // namespace velmora::art
