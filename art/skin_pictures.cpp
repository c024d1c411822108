#include "skin_pictures.h"

#include <map>

#include "skin_backgrounds.h"
#include "skin_buttons.h"
#include "skin_overlays.h"
#include "skin_table.h"

namespace velmora::art {

std::vector<SkinPicture> DrawSkinPictures() {
    std::map<QString, QImage> drawn;
    std::map<SkinScreen, QImage> backgrounds;
    for (const SkinScreenLayout& layout : SkinScreens()) {
        QImage background = DrawBackground(layout.screen);
        drawn[layout.background] =
            background.copy(0, 0, layout.size.width() + 1, layout.size.height());
        backgrounds[layout.screen] = std::move(background);
    }
    drawn["loading.png"] = DrawLoadingOverlay();
    drawn["delete.png"] = DrawDeleteOverlay();
    for (const QString& name : ButtonNames()) {
        SkinScreen screen;
        const SkinButtonEntry& entry = FirstEntry(name, &screen);
        ButtonPictures pair = DrawButtonPictures(name, backgrounds[screen]);
        drawn[NormalPicture(entry)] = std::move(pair.normal);
        drawn[OverPicture(entry)] = std::move(pair.over);
    }
    std::vector<SkinPicture> pictures;
    for (const QString& name : SkinLoadOrder()) {
        auto found = drawn.find(name);
        if (found == drawn.end()) continue;  // a repeat, already taken
        pictures.push_back({name, std::move(found->second)});
        drawn.erase(found);
    }
    return pictures;
}

QImage AsReadFromPak(const QImage& stored) {
    return stored.copy(0, 0, stored.width() - 1, stored.height());
}

}  // namespace velmora::art
