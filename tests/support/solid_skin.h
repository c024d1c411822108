#pragma once
// One-colour skin pictures for the screen tests: each screen's background and every button of
// its layout-table rows, normal and pressed, so a test can tell them apart by a pixel.
#include <QColor>
#include <QSize>

#include "skin/skin.h"
#include "support/solid_image.h"

namespace velmora::test {

inline constexpr QColor kSkinBackground(40, 40, 90);
inline constexpr QColor kSkinNormal(0, 160, 0);
inline constexpr QColor kSkinPressed(220, 0, 0);

inline void FillSkinScreen(Skin& skin, SkinScreen screen, QSize buttonSize = {30, 30}) {
    const ScreenLayout& layout = LayoutOf(screen);
    skin.Background(screen) =
        SolidImage(layout.size.width(), layout.size.height(), kSkinBackground);
    for (const ButtonLayout& button : layout.buttons) {
        SkinPicture& pictures = skin.Button(screen, button.name);
        pictures.normal = SolidImage(buttonSize.width(), buttonSize.height(), kSkinNormal);
        pictures.pressed = SolidImage(buttonSize.width(), buttonSize.height(), kSkinPressed);
    }
}

}  // namespace velmora::test
