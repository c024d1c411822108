// The default frame packs: every design of every pack drawn natively in the four formats, at the
// output size into one frame.pak per format and at the print size into a print.pak beside it,
// and a label picture per pack.
#include "frame_art.h"

#include <QDir>

#include "frame_packs.h"
#include "frame_pictures.h"
#include "packmaker/frame_formats.h"
#include "packmaker/pack_label.h"
#include "pak_writer/pak_writer.h"
#include "pak_writer/write_file.h"
#include "style.h"

namespace velmora::art {

bool WriteFramePackArt(const QString& outDir, QString* error) {
    if (!LoadStyleFonts(error)) return false;
    const std::vector<FramePackDesign>& packs = DefaultFramePacks();
    const std::vector<FramePicture> pictures =
        DrawAllFramePictures(packs, FrameSizes::OutputAndPrint, false);
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        for (size_t format = 0; format < kFrameFormats.size(); ++format) {
            for (const bool print : {false, true}) {
                std::vector<PakFile> files;
                for (const FramePicture& picture : pictures) {
                    if (picture.pack != pack || picture.format != format || picture.print != print)
                        continue;
                    const QString& name = packs[pack].frames[picture.frame].fileName;
                    if (picture.png.isEmpty()) return Fail(error, "cannot encode " + name);
                    // Stored, not deflated: PNG is compressed already, and the readers of both
                    // entry kinds are then used by the program.
                    files.push_back({name, picture.png, false});
                }
                const QString path = QDir(outDir).filePath(
                    QString("%1/%2/%3")
                        .arg(kFrameFormats[format].folder, packs[pack].folderName,
                             print ? "print.pak" : "frame.pak"));
                if (const OutputResult pak = WritePak(path, files); !pak) {
                    return Fail(error, pak.reason);
                }
            }
        }
        const QString tagPath = QDir(outDir).filePath(
            QString("%1/%2/tag.bmp").arg(kLabelFormat, packs[pack].folderName));
        if (!WriteOutputFile(tagPath, EncodeBmp24(DrawDefaultPackLabel(packs[pack])), error)) {
            return false;
        }
    }
    return true;
}

}  // namespace velmora::art
