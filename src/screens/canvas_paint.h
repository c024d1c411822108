#pragma once
// The canvas's picture of the creation: matte, photo, frame (at half opacity while the space
// bar is held, so the photo shows through the frame's border) and text layers, drawn by the one
// creation renderer at canvas scale. Every text box in use is refitted to its measured text.
class QPainter;

namespace velmora {

class ReducedPhotoCache;
struct Creation;

void PaintCanvas(QPainter& painter, Creation& creation, bool spaceHeld,
                 ReducedPhotoCache* photoCache);

}  // namespace velmora
