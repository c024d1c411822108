/*
 * Draws the complete set of skin pictures and hands it back in the skin's load order. The pictures
 * are first gathered by file name, backgrounds before buttons, because each button is drawn with
 * its screen's background at hand. They are then moved out one by one in the order SkinFileNames
 * gives, so a picture it does not list is left out.
 */
#include "skin_pictures.h"

#include <map>

#include "button_art.h"
#include "skin_backgrounds.h"
#include "skin_buttons.h"
#include "skin_overlays.h"

namespace velmora::art {

std::vector<SkinPicture> DrawSkinPictures(int scale) {
    std::map<QString, QImage> drawn;
    std::map<SkinScreen, QImage> backgrounds;
    for (const ScreenLayout& layout : ScreenLayouts()) {
        QImage background = DrawBackground(layout.screen, scale);
        drawn[layout.background] =
            background.copy(0, 0, layout.size.width() * scale + 1, layout.size.height() * scale);
        backgrounds[layout.screen] = std::move(background);
    }
    drawn[kLoadingPicture] = DrawLoadingOverlay(scale);
    drawn[kDeletePicture] = DrawDeleteOverlay(scale);
    drawn[kFrameCellPicture] = DrawFrameCell(scale);
    drawn[kProjectCellPicture] = DrawProjectCell(scale);
    for (const QString& name : ButtonNames()) {
        SkinScreen screen;
        // A name used on several screens is drawn once, against the background of the screen
        // FirstButton reports.
        const ButtonLayout& button = FirstButton(name, &screen);
        ButtonPictures pair = DrawButtonPictures(name, backgrounds[screen], scale);
        drawn[NormalPicture(button)] = std::move(pair.normal);
        drawn[PressedPicture(button)] = std::move(pair.over);
    }
    std::vector<SkinPicture> pictures;
    for (const QString& name : SkinFileNames()) {
        auto found = drawn.find(name);
        if (found == drawn.end()) continue;  // a repeat, already taken
        pictures.push_back({name, std::move(found->second)});
        // Erasing the entry makes a repeated name miss next time, so the moved-from image is not
        // handed out again.
        drawn.erase(found);
    }
    return pictures;
}

QImage AsReadFromPak(const QImage& stored) {
    return stored.copy(0, 0, stored.width() - 1, stored.height());
}

}  // namespace velmora::art
