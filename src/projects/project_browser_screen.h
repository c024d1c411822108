#pragma once
// PROJECT_BROWSE, the project browser screen "Aldervue Project Browser": the saved projects,
// reopened with a click or deleted.
#include "skin/skinned_screen.h"

namespace velmora {

class ProjectBrowserScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit ProjectBrowserScreen(QWidget* backWindow);
};

}  // namespace velmora
