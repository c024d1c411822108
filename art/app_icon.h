#pragma once
// The application icon for the desktop's menus and file manager: the splash's framed dusk
// landscape in a walnut moulding, on a clear background, in the freedesktop hicolor sizes.
#include <QImage>
#include <QString>
#include <array>

namespace velmora::art {

inline constexpr std::array<int, 7> kAppIconSizes = {16, 24, 32, 48, 64, 128, 256};
// The icon's name in the icon theme; the launcher entry and the metainfo use the same.
inline constexpr const char* kAppIconName = "org.velmora.Velmora";

QImage DrawAppIcon(int size);  // size x size, premultiplied ARGB

// Writes DIR/hicolor/NxN/apps/NAME.png for every size.
bool WriteAppIcons(const QString& dir, QString* error);

}  // namespace velmora::art
