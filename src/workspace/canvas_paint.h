#pragma once
// The canvas's picture of the creation: matte, photo, frame (at half opacity while the space
// bar is held) and text layers, drawn by the one creation renderer at canvas scale. The text
// boxes in use are then refitted to their measured text.
class QPainter;

namespace velmora {

struct Creation;

void PaintCanvas(QPainter& painter, Creation& creation, bool spaceHeld);

}  // namespace velmora
