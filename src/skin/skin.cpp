/*
 * Loads the skin's pictures and keeps them in slots laid out like the layout table. LoadSkin opens
 * an archive, walks the load order and puts each result of LoadSkinImage where Skin::Slot points;
 * screens then read the same slots by screen and name. The scale picks the archive and the size
 * limit, and becomes the pictures' device pixel ratio.
 */
#include "skin/skin.h"

#include <utility>

#include "pack/pack_reader.h"
#include "skin/skin_paths.h"

namespace velmora {

namespace {
size_t IndexOf(SkinScreen screen) {
    return static_cast<size_t>(screen);
}
}  // namespace

// The button vectors get their full size here and are not resized again, which keeps the addresses
// of their elements stable.
Skin::Skin() {
    for (const ScreenLayout& layout : ScreenLayouts()) {
        buttons_[IndexOf(layout.screen)].resize(layout.buttons.size());
    }
}

const Image& Skin::Background(SkinScreen screen) const {
    return backgrounds_[IndexOf(screen)];
}

const Image& Skin::Single(std::string_view name) const {
    if (name == kDeletePicture) return delete_;
    if (name == kFrameCellPicture) return frameCell_;
    if (name == kProjectCellPicture) return projectCell_;
    return loading_;
}

const SkinPicture& Skin::Button(SkinScreen screen, std::string_view name) const {
    const int index = LayoutOf(screen).IndexOf(name);
    if (index < 0) return missing_;
    return buttons_[IndexOf(screen)][static_cast<size_t>(index)];
}

Image& Skin::Background(SkinScreen screen) {
    // Casting const away is sound because this overload runs only on a non-const Skin.
    return const_cast<Image&>(std::as_const(*this).Background(screen));
}

Image& Skin::Single(std::string_view name) {
    return const_cast<Image&>(std::as_const(*this).Single(name));
}

SkinPicture& Skin::Button(SkinScreen screen, std::string_view name) {
    return const_cast<SkinPicture&>(std::as_const(*this).Button(screen, name));
}

// For the Normal and Pressed roles, file.button must be a valid index into that screen's buttons;
// it is not checked here.
Image& Skin::Slot(const SkinFile& file) {
    std::vector<SkinPicture>& buttons = buttons_[IndexOf(file.screen)];
    switch (file.role) {
        case SkinFile::Role::Background:
            return Background(file.screen);
        case SkinFile::Role::Single:
            return Single(file.name.toStdString());
        case SkinFile::Role::Normal:
            return buttons[static_cast<size_t>(file.button)].normal;
        case SkinFile::Role::Pressed:
            return buttons[static_cast<size_t>(file.button)].pressed;
    }
    return missing_.normal;
}

// At scale 2 the side limit goes from 1024 to 2048 and the pixel limit from 786432 to 3145728,
// four times as many.
PictureBound SkinPictureBound(int scale) {
    PictureBound bound = kSkinPictureBound;
    bound.maxSide *= scale;
    bound.maxPixels *= static_cast<int64_t>(scale) * scale;
    return bound;
}

int SkinScaleFor(qreal devicePixelRatio) {
    // There are no steps between: a ratio of 1.5 gives 1, and a ratio of 3 gives kSkinHighScale.
    return devicePixelRatio >= kSkinHighScale ? kSkinHighScale : 1;
}

Image LoadSkinImage(PackReader& reader, QByteArrayView name, int scale) {
    if (FindPackEntry(reader, name)) {
        Image fromPack = DecodePackImage(reader, name, SkinPictureBound(scale));
        if (fromPack.HasPicture()) {
            // With a ratio of 2, a picture 200 pixels wide draws 100 units wide.
            fromPack.Picture().setDevicePixelRatio(scale);
            return fromPack;
        }
    }
    Image loose = DecodeImageFile(SkinFilePath(reader.installDirectory, QString::fromUtf8(name)),
                                  kSkinPictureBound);
    // Failed marks a picture that was tried and not found, so it differs from a slot not loaded
    // yet.
    return loose.IsNone() ? Image::Failed() : loose;
}

Image LoadSplash(const QString& installDirectory, int scale) {
    if (scale > 1) {
        Image scaled =
            DecodeImageFile(SkinFilePath(installDirectory, SkinFileAtScale(kSplashFile, scale)),
                            SkinPictureBound(scale));
        if (scaled.HasPicture()) {
            scaled.Picture().setDevicePixelRatio(scale);
            return scaled;
        }
    }
    return DecodeImageFile(SkinFilePath(installDirectory, kSplashFile), kSkinPictureBound);
}

void LoadSkin(Skin& skin, PackReader& reader, const std::function<void()>& afterCommonRow,
              int scale) {
    if (scale > 1 && OpenPackArchive(reader, kSkinFolder, SkinFileAtScale(kSkinArchive, scale)) !=
                         PackOpenResult::Opened) {
        // Lowering the scale here also makes the loop below load with the ordinary limit and
        // ratio.
        scale = 1;
    }
    // The result is not checked, because LoadSkinImage turns to the loose files for what no
    // archive gives.
    if (scale == 1) OpenPackArchive(reader, kSkinFolder, kSkinArchive);
    const std::vector<SkinFile> files = SkinLoadOrder();
    for (size_t i = 0; i < files.size(); ++i) {
        skin.Slot(files[i]) = LoadSkinImage(reader, files[i].name.toUtf8(), scale);
        // Runs once, when exactly kSkinCommonFiles pictures are in their slots and before the
        // archives are closed.
        if (i + 1 == kSkinCommonFiles && afterCommonRow) afterCommonRow();
    }
    ClosePackArchives(reader);
}

}  // namespace velmora
