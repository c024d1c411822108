#pragma once
// A CanvasGeometry that remembers every placement, standing in for the canvas window.
#include <QRect>

#include <vector>

#include "workspace/canvas_geometry.h"

namespace velmora::test {

class RecordingCanvas : public CanvasGeometry {
public:
    void Place(const QRect& rect) override { placements.push_back(rect); }
    std::vector<QRect> placements;
};

}  // namespace velmora::test
