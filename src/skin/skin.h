#pragma once
// The skin's pictures, loaded once at the end of the splash and kept for the whole run.
#include <QByteArrayView>

#include <functional>
#include <string_view>
#include <vector>

#include "imaging/image.h"
#include "skin/skin_table.h"

namespace velmora {

struct PackLayer;

// A table entry's Images: `pressed` stays none for a single picture.
struct SkinPicture {
    Image normal;
    Image pressed;
};

class Skin {
public:
    // One slot per table entry, every Image none until LoadSkin. Slots never move, so screens
    // may keep pointers to them from the start.
    Skin();

    // The entry of that screen whose normal picture has this name (as written in the table).
    // A name not in the table is a programming error; it gives an empty slot.
    const SkinPicture& Get(SkinScreen screen, std::string_view normalName) const;
    SkinPicture& Get(SkinScreen screen, std::string_view normalName);

private:
    std::vector<SkinPicture> pictures_;  // parallel to SkinTable()
    SkinPicture missing_;                // returned for unknown names
};

// A picture by name: from the open archives when one holds it (through the "temp.img"
// scratch file, so it loses its rightmost column), else the loose file in the GameArt folder.
// Never none: an Image without picture when neither gives one.
Image LoadSkinImage(PackLayer& layer, QByteArrayView name);

// Opens GameArt/Game.Pak, loads every table picture in order, runs afterCommonRow (when given)
// right after the common row, and closes the archives again. The main menu loads the project
// preview there: that is its place in the loading order.
void LoadSkin(Skin& skin, PackLayer& layer, const std::function<void()>& afterCommonRow = {});

}  // namespace velmora
