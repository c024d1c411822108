/*
 * Brings one frame of the pack into the creation in each print format, and moves from frame to
 * frame. ChooseFrame and StepFrame settle the position first, then both go through
 * LoadFrameFormats, which calls LoadFrameImage once per format. The result counts formats
 * replaced, so 0 means that the pictures held before are still in place.
 */
#include "frames/frame_loading.h"

#include "frames/frame_archive.h"
#include "frames/frame_list.h"
#include "pack/pack_reader.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

Image LoadFrameImage(PackReader& reader, Creation& creation, const QString& formatFolder,
                     const std::string& packName, QByteArrayView frameName) {
    creation.frameName = frameName.toByteArray().toStdString();
    Image frame;
    if (OpenFrameArchive(reader, formatFolder, packName) == PackOpenResult::Opened) {
        frame = DecodePackImage(reader, frameName);
    }
    ClosePackArchives(reader);
    return frame;
}

int LoadFrameFormats(PackReader& reader, const FrameList& frames, Creation& creation) {
    if (!frames.Contains(creation.framePosition)) return 0;
    // Taken from the list, not from creation.frameName, which every LoadFrameImage call below
    // assigns anew.
    const QByteArrayView name = frames.Name(creation.framePosition);
    int replaced = 0;
    for (const int32_t code : kFrameLoadOrder) {
        const PrintSizeInfo* format = FindPrintSize(code);
        Image frame = LoadFrameImage(reader, creation, QString::fromLatin1(format->name),
                                     creation.packName, name);
        if (!frame.HasPicture()) continue;
        // The canvas frame is made while frame still holds its picture; the move into the slot
        // below empties it.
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

int ChooseFrame(PackReader& reader, const FrameList& frames, Creation& creation,
                int32_t newProjectNumber, int32_t& projectNumber) {
    if (!frames.Contains(creation.framePosition)) return 0;
    ApplyCanvasLayout(creation, creation.printSize);
    const int replaced = LoadFrameFormats(reader, frames, creation);
    projectNumber = newProjectNumber;
    return replaced;
}

// Any direction that is not positive steps back, 0 included. With 5 frames, position 4 and +1 give
// 5, so the position stays 4 and nothing loads; a stale position 40 and -1 give 39, which also
// ends at 4.
int StepFrame(PackReader& reader, const FrameList& frames, Creation& creation, int direction) {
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
    return LoadFrameFormats(reader, frames, creation);
}

}  // namespace velmora
