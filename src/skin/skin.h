#pragma once
// The skin's pictures, loaded once at the end of the splash and kept for the whole run.
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

#include <array>

#include "imaging/image.h"
#include "skin_layout/skin_layout.h"

namespace velmora {

struct PackReader;

// A table entry's Images: `pressed` stays none for a single picture.
struct SkinPicture {
    Image normal;
    Image pressed;
};

class Skin {
public:
    // Every Image none until LoadSkin. Slots never move, so screens may keep pointers to them
    // from the start.
    Skin();

    const Image& Background(SkinScreen screen) const;
    Image& Background(SkinScreen screen);
    // A single picture: loading, delete or a browser cell (kLoadingPicture, kDeletePicture,
    // kFrameCellPicture, kProjectCellPicture); any other name gives the loading picture.
    const Image& Single(std::string_view name) const;
    Image& Single(std::string_view name);
    // The pictures of the screen's button of that name (as written in the layout table). A
    // name not in the table is a programming error; it gives an empty pair.
    const SkinPicture& Button(SkinScreen screen, std::string_view name) const;
    SkinPicture& Button(SkinScreen screen, std::string_view name);
    // Where the loader puts a file of the load order.
    Image& Slot(const SkinFile& file);

private:
    static constexpr size_t kScreens = 6;
    std::array<Image, kScreens> backgrounds_;
    Image loading_;
    Image delete_;
    Image frameCell_;
    Image projectCell_;
    std::array<std::vector<SkinPicture>, kScreens> buttons_;  // parallel to the layout table
    SkinPicture missing_;                                     // returned for unknown names
};

// The largest skin picture (the splash too). Screens are at most 800 x 600 and draw pictures at
// their own size, so a larger picture shows nothing more: a side over 1024, more pixels than
// 1024 x 768 or a file over 16 MiB is not decoded but treated as unreadable. The whole skin,
// 136 pictures and the splash, thus holds at most 411 MiB of pixels, whatever Game.Pak holds.
inline constexpr PictureBound kSkinPictureBound{
    .maxSide = 1024, .maxPixels = 1024 * 768, .maxBytes = 16 * 1024 * 1024};
// The same bound for the files of a scale (skin_layout.h): the side and the pixels grow with
// the scale, the file bytes stay.
PictureBound SkinPictureBound(int scale);

// The skin's scale for a screen of that device pixel ratio: kSkinHighScale from 2 on, else 1.
int SkinScaleFor(qreal devicePixelRatio);

// A picture by name: from the open archives when one holds it (decoded from memory, so it
// loses its rightmost column), else the loose file in the GameArt folder.
// Never none: an Image without picture when neither gives one, or when both are larger than
// their bound. `scale` is that of the open archive: its pictures get it as their device pixel
// ratio, so they draw at their shown size; a loose file is always of scale 1.
Image LoadSkinImage(PackReader& reader, QByteArrayView name, int scale = 1);

// The splash picture: shown before Game.Pak is opened, so always the loose file
// GameArt/SplashScreen.jpg; without picture when it is missing, unreadable or larger than
// kSkinPictureBound. At scale 2 GameArt/SplashScreen@2x.jpg comes first, as above.
Image LoadSplash(const QString& installDirectory, int scale = 1);

// Opens GameArt/Game.Pak, loads every picture of the load order, runs afterCommonRow (when
// given) right after the common row, and closes the archives again. The main menu loads the
// project preview there: that is its place in the loading order. At scale 2 it opens
// GameArt/Game@2x.Pak instead, and Game.Pak when that cannot be opened.
void LoadSkin(Skin& skin, PackReader& reader, const std::function<void()>& afterCommonRow = {},
              int scale = 1);

}  // namespace velmora
