#pragma once
// FRAME_WORK, the framing screen "Aldervue Create": where the photo is framed. Holds the
// canvas as a child window.
#include "platform/surface_window.h"

namespace velmora {

class FramingScreen : public platform::SurfaceWindow {
    Q_OBJECT
public:
    explicit FramingScreen(QWidget* backWindow);
};

}  // namespace velmora
