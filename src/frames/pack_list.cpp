/*
 * Finds the installed packs by reading one folder. PackFolderNames filters, sorts and caps the
 * entry names, then ListFramePacks makes a label for each name that is left. Names are kept as
 * file system bytes and converted only to build a path.
 */
#include "frames/pack_list.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include "frames/frame_names.h"
#include "pack/pack_names.h"
#include "platform/data_path.h"
#include "platform/file_names.h"

namespace velmora {

namespace {

// Entry names of the folder that can be packs, in the order the packs are shown.
std::vector<std::string> PackFolderNames(const QString& folder) {
    // Hidden and system entries are asked for too, so IsPackName alone decides; it also drops "."
    // and "..".
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    std::vector<std::string> names;
    for (const QString& entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        if (!IsPackName(name)) continue;
        names.push_back(name.toStdString());
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ComparePackNames(QByteArrayView(a), QByteArrayView(b)) < 0;
    });
    // Cut after sorting: of 130 names the first 100 in display order stay, not the first 100 the
    // folder returned.
    if (names.size() > static_cast<size_t>(kMaxPacks)) names.resize(kMaxPacks);
    return names;
}

Image MakeLabel(const QString& installDirectory, const std::string& packName) {
    const QString path = platform::DataPath(
        installDirectory, {kPackListFolder, PathComponent(QByteArrayView(packName)), "tag.bmp"});
    const Image tag = DecodeImageFile(path);
    Image label = MakeThumbnail(tag, kThumbnailWidth, kThumbnailHeight);
    // A tag.bmp that gives no picture ends as an empty label, and the pack is still listed.
    return label.HasPicture() ? std::move(label) : Image();
}

}  // namespace

bool IsPackName(QByteArrayView name) {
    // The limit counts bytes, so a name with multi-byte characters reaches it in fewer than 255
    // characters.
    return IsPlainFileName(name) && !name.startsWith('.') && name.size() <= kMaxPackNameBytes &&
           !platform::HasControlCharacter(QString::fromUtf8(name));
}

void ListFramePacks(PackList& list, const QString& installDirectory) {
    list.packs.clear();
    const QString folder = platform::DataPath(installDirectory, {kPackListFolder});
    for (std::string& name : PackFolderNames(folder)) {
        // Needs the name, so it runs before the move below takes it.
        Image label = MakeLabel(installDirectory, name);
        list.packs.push_back({std::move(name), std::move(label)});
    }
}

}  // namespace velmora
