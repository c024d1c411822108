#pragma once
// A picture of one colour, for the tests of screens and buttons drawn from skin pictures, and a
// frame picture: an opaque border around a see-through opening.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "imaging/image.h"

namespace velmora::test {

inline Image SolidImage(int width, int height, QColor colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return Image(picture);
}

inline Image FrameWithOpening(QSize size, QRect opening, QColor border = QColor(120, 80, 40)) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(border);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(opening, Qt::transparent);
    painter.end();
    return Image(picture);
}

}  // namespace velmora::test
