/*
 * Renders the frames of the given packs in each format, encodes them as PNG and composes pack
 * labels. DrawAllFramePictures first lists empty entries in their final order, then worker threads
 * fill them in place, so the result order does not depend on which job ends first.
 */
#include "frame_pictures.h"

#include "encode_image.h"
#include "frame_parallel.h"
#include "packmaker/frame_formats.h"
#include "packmaker/pack_label.h"
#include "packmaker/pack_rules.h"

namespace velmora::art {

QImage DrawDefaultPackLabel(const FramePackDesign& pack) {
    // labelFrame is used unchecked, so it must be a valid index into a non-empty frame list.
    const QImage sample = RenderFrame(pack.frames[pack.labelFrame], kLabelWidth, kLabelHeight);
    return DrawPackLabel(pack.folderName, pack.motto, sample);
}

std::vector<FramePicture> DrawAllFramePictures(const std::vector<FramePackDesign>& packs,
                                               FrameSizes sizes, bool keepImages) {
    std::vector<FramePicture> pictures;
    for (const bool print : {false, true}) {
        if (print && sizes == FrameSizes::Output) break;
        for (size_t pack = 0; pack < packs.size(); ++pack) {
            for (size_t frame = 0; frame < packs[pack].frames.size(); ++frame) {
                for (size_t format = 0; format < kFrameFormats.size(); ++format) {
                    pictures.push_back({pack, frame, format, print, {}, {}});
                }
            }
        }
    }
    // The print pictures (the second half), nine times larger, are handed out first, so no core
    // is left drawing a large one while the others have finished.
    const size_t first = sizes == FrameSizes::Output ? 0 : pictures.size() / 2;
    ParallelFor(static_cast<int>(pictures.size()), [&](int i) {
        // Jobs write to separate elements, and the vector must not grow while they run. With ten
        // pictures and first = 5, job 0 takes picture 5 and job 5 wraps to picture 0.
        FramePicture& picture = pictures[(first + static_cast<size_t>(i)) % pictures.size()];
        const FrameFormat& format = kFrameFormats[picture.format];
        const int scale = picture.print ? kPrintFrameScale : 1;
        picture.image = WidenForPak(RenderFrame(packs[picture.pack].frames[picture.frame],
                                                format.width * scale, format.height * scale));
        picture.png = EncodeImage(picture.image, "png", picture.print ? kPrintPngQuality : -1);
        if (!keepImages) picture.image = QImage();
    });
    return pictures;
}

}  // namespace velmora::art
