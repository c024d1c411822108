#pragma once
// PROJECT_BROWSE, the project browser screen "Aldervue Project Browser": the saved projects,
// reopened with a click or deleted.
#include "platform/surface_window.h"

namespace velmora {

class ProjectBrowserScreen : public platform::SurfaceWindow {
    Q_OBJECT
public:
    explicit ProjectBrowserScreen(QWidget* backWindow);
};

}  // namespace velmora
