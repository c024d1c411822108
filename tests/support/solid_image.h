#pragma once
// A picture of one colour, for the tests of screens and buttons drawn from skin pictures.
#include <QColor>
#include <QImage>

#include "imaging/image.h"

namespace velmora::test {

inline Image SolidImage(int width, int height, QColor colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return Image(picture);
}

}  // namespace velmora::test
