#include "skin/skin.h"

#include "pack/pack_layer.h"
#include "skin/skin_paths.h"

namespace velmora {

Skin::Skin() : pictures_(SkinTable().size()) {}

const SkinPicture& Skin::Get(SkinScreen screen, std::string_view normalName) const {
    const auto table = SkinTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].screen == screen && normalName == table[i].normal) return pictures_[i];
    }
    return missing_;
}

SkinPicture& Skin::Get(SkinScreen screen, std::string_view normalName) {
    return const_cast<SkinPicture&>(std::as_const(*this).Get(screen, normalName));
}

Image LoadSkinImage(PackLayer& layer, QByteArrayView name) {
    if (FindPackEntry(layer, name)) {
        Image fromPack = DecodePackImage(layer, name, kSkinScratchFile);
        if (fromPack.HasPicture()) return fromPack;
    }
    Image loose = DecodeImageFile(SkinFilePath(layer.installDirectory, QString::fromUtf8(name)));
    return loose.IsNone() ? Image::Failed() : loose;
}

void LoadSkin(Skin& skin, PackLayer& layer, const std::function<void()>& afterCommonRow) {
    OpenPackArchive(layer, kSkinFolder, kSkinArchive);
    const auto table = SkinTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const SkinTableEntry& entry = table[i];
        SkinPicture& slot = skin.Get(entry.screen, entry.normal);
        slot.normal = LoadSkinImage(layer, entry.normal);
        if (entry.pressed) slot.pressed = LoadSkinImage(layer, entry.pressed);
        if (i + 1 == kSkinCommonEntries && afterCommonRow) afterCommonRow();
    }
    ClosePackArchives(layer);
}

}  // namespace velmora
