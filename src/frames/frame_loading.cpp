#include "frames/frame_loading.h"

#include "frames/frame_archive.h"
#include "frames/frame_list.h"
#include "pack/pack_layer.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

Image LoadFrameImage(PackLayer& layer, Creation& creation, const QString& formatFolder,
                     const std::string& packName, QByteArrayView frameName) {
    creation.frameName = frameName.toByteArray().toStdString();
    Image frame;
    if (OpenFrameArchive(layer, formatFolder, packName) == PackOpenResult::Opened) {
        frame = DecodePackImage(layer, frameName, kFrameScratchFile);
    }
    ClosePackArchives(layer);
    return frame;
}

int LoadFrameFormats(PackLayer& layer, const FrameList& frames, Creation& creation) {
    if (!frames.Contains(creation.framePosition)) return 0;
    const QByteArrayView name = frames.Name(creation.framePosition);
    int replaced = 0;
    for (const int32_t code : kFrameLoadOrder) {
        const PrintSizeInfo* format = FindPrintSize(code);
        Image frame = LoadFrameImage(layer, creation, QString::fromLatin1(format->name),
                                     creation.packName, name);
        if (!frame.HasPicture()) continue;
        if (code == creation.printSize) {
            creation.canvasFrame.Reset();
            creation.canvasFrame = MakeCanvasFrame(creation, frame);
        }
        Image& slot = *FrameImageOf(creation, code);
        slot.Reset();
        slot = std::move(frame);
        ++replaced;
    }
    return replaced;
}

int ChooseFrame(PackLayer& layer, const FrameList& frames, Creation& creation,
                int32_t newProjectNumber, int32_t& projectNumber) {
    if (!frames.Contains(creation.framePosition)) return 0;
    ApplyCanvasLayout(creation, creation.printSize);
    const int replaced = LoadFrameFormats(layer, frames, creation);
    projectNumber = newProjectNumber;
    return replaced;
}

int StepFrame(PackLayer& layer, const FrameList& frames, Creation& creation, int direction) {
    // 64 bits: a position read from a damaged project file may sit at either end of int32.
    const int64_t moved = int64_t{creation.framePosition} + (direction > 0 ? 1 : -1);
    if (moved < 0) {
        creation.framePosition = 0;
        return 0;
    }
    if (moved >= frames.Count()) {
        creation.framePosition = frames.Count() - 1;
        return 0;
    }
    creation.framePosition = static_cast<int32_t>(moved);
    return LoadFrameFormats(layer, frames, creation);
}

}  // namespace velmora
