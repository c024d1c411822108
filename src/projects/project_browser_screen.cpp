/*
 * Adds no behaviour of its own: the constructor only hands fixed arguments to SkinnedScreen.
 */
#include "projects/project_browser_screen.h"

namespace velmora {

ProjectBrowserScreen::ProjectBrowserScreen(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::ProjectBrowser, "PROJECT_BROWSE", "Aldervue Project Browser",
                    backWindow) {}

}  // namespace velmora
