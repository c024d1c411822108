#pragma once
// The interface's size, 800 x 600: the back window's client area and every screen window's,
// drawn scaled in full screen. The screens' backgrounds and the splash are drawn to it.
#include <QSize>

namespace velmora {

inline constexpr int kInterfaceWidth = 800;
inline constexpr int kInterfaceHeight = 600;
inline constexpr QSize kInterfaceSize(kInterfaceWidth, kInterfaceHeight);

}  // namespace velmora
