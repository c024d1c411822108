#pragma once
// The two overlays drawn at 65 % opacity over a clicked box or cell: "loading.png" while a
// project or pack opens, "delete.png" while a deletion is being confirmed.
#include <QImage>

namespace velmora::art {

// kOverlaySize times `scale`, plus the pak's extra (transparent) column.
QImage DrawLoadingOverlay(int scale = 1);
QImage DrawDeleteOverlay(int scale = 1);

}  // namespace velmora::art
