#pragma once
// FRAME_BROWSE, the frame browser screen "Aldervue Frame Browser": the installed frame packs
// and the frames of one pack, from which a frame is chosen for the creation.
#include "platform/surface_window.h"

namespace velmora {

class FrameBrowserScreen : public platform::SurfaceWindow {
    Q_OBJECT
public:
    explicit FrameBrowserScreen(QWidget* backWindow);
};

}  // namespace velmora
