/*
 * Sets up the framing screen entirely through the SkinnedScreen constructor.
 */
#include "workspace/framing_screen.h"

namespace velmora {

FramingScreen::FramingScreen(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::Framing, "FRAME_WORK", "Aldervue Create", backWindow) {}

}  // namespace velmora
