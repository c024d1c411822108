#pragma once
// The application icon for the desktop's menus and file manager: the splash's framed dusk
// landscape in a walnut moulding, on a clear background, in the freedesktop hicolor sizes.
#include <QImage>
#include <QString>
#include <array>

namespace velmora::art {

// The sizes and the name come from the top-level build, which builds the same files into the
// program; the launcher entry and the metainfo use the same name.
inline constexpr std::array kAppIconSizes = {VELMORA_APP_ICON_SIZES};
inline constexpr const char* kAppIconName = VELMORA_APP_ID;

QImage DrawAppIcon(int size);  // size x size, premultiplied ARGB

// Writes DIR/hicolor/NxN/apps/NAME.png for every size.
bool WriteAppIcons(const QString& dir, QString* error);

}  // namespace velmora::art
