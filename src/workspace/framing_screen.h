#pragma once
// FRAME_WORK, the framing screen "Aldervue Create": where the photo is framed. Holds the
// canvas as a child window.
#include "skin/skinned_screen.h"

namespace velmora {

class FramingScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit FramingScreen(QWidget* backWindow);
};

}  // namespace velmora
