#pragma once
// Every frame of the default packs drawn in every format, ready to store: at the format's output
// size for frame.pak and, on request, natively at the print size for print.pak.
#include <QByteArray>
#include <QImage>

#include <vector>

#include "frame_design.h"
#include "frame_render.h"

namespace velmora::art {

struct FramePicture {
    size_t pack = 0;
    size_t frame = 0;
    size_t format = 0;   // index into kFrameFormats
    bool print = false;  // drawn at kPrintFrameScale times the output size, for print.pak
    QImage image;        // the drawn size plus one column (see WidenForPak); kept on request
    QByteArray png;      // empty if it could not be encoded
};

// Which pictures are drawn: those of frame.pak only, or those of print.pak too.
enum class FrameSizes { Output, OutputAndPrint };

// All pictures, in pack, frame, format order (the print pictures after those of frame.pak);
// drawn on all cores. The decoded images are kept only when asked for (the review sheets), as
// those of frame.pak alone take some 300 MB.
std::vector<FramePicture> DrawAllFramePictures(const std::vector<FramePackDesign>& packs,
                                               FrameSizes sizes, bool keepImages);

// A default pack's label: its label frame drawn at the label's size around the pack's name.
QImage DrawDefaultPackLabel(const FramePackDesign& pack);

}  // namespace velmora::art
