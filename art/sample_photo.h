#pragma once
// The photo of the review sheets: the frames are judged over it, and the frame browser's mock-up
// shows it in its thumbnails.
#include <QPainter>
#include <QRectF>

namespace velmora::art {

// A photo-like picture painted into the box: sky, a low sun, hills; neutral enough to judge the
// frames by.
void PaintSamplePhoto(QPainter& p, const QRectF& box);

}  // namespace velmora::art
