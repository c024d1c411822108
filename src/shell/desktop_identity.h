#pragma once
// How the program names itself to the desktop: its name (on X11 also its window class, which the
// launcher entry's StartupWMClass repeats), the launcher entry it belongs to (on Wayland its app
// id) and its window icon, the pictures velmora-art draws for the icon theme, built in.
#include <QIcon>

namespace velmora {

inline constexpr const char* kProgramName = "velmora";
// VELMORA_APP_ID is the launcher entry's name without .desktop, defined by the top-level build.
inline constexpr const char* kDesktopFileName = VELMORA_APP_ID;

// The application icon in every size the build drew.
QIcon ProgramIcon();

// Names the running QApplication and gives every window of it the program's icon.
void SetDesktopIdentity();

}  // namespace velmora
