#pragma once
// The two overlays drawn at 65 % opacity over a clicked box or cell: "loading.png" while a
// project or pack opens, "delete.png" while a deletion is being confirmed.
#include <QImage>

namespace velmora::art {

// kOverlaySize times `scale`, plus the pak's extra (transparent) column.
QImage DrawLoadingOverlay(int scale = 1);
QImage DrawDeleteOverlay(int scale = 1);

// The browsers' cell pictures on a transparent ground, plus the pak's extra column: a frame
// browser cell's well and brass nameplate, a project browser cell's well (skin_layout.h places
// them).
QImage DrawFrameCell(int scale = 1);
QImage DrawProjectCell(int scale = 1);

}  // namespace velmora::art
