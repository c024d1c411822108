#pragma once
// Every frame of the default packs drawn in every format, ready to store.
#include <QByteArray>
#include <QImage>

#include <vector>

#include "frame_design.h"
#include "frame_render.h"

namespace velmora::art {

struct FramePicture {
    size_t pack = 0;
    size_t frame = 0;
    size_t format = 0;  // index into kFrameFormats
    QImage image;    // the format's output size plus one column (see WidenForPak); kept on request
    QByteArray png;  // empty if it could not be encoded
};

// All pictures, in pack, frame, format order; drawn on all cores. The decoded images are
// kept only when asked for (the review sheets), as all of them take some 300 MB.
std::vector<FramePicture> DrawAllFramePictures(const std::vector<FramePackDesign>& packs,
                                               bool keepImages);

// The program drops a pak picture's rightmost column when it reads it, so a frame is stored
// one column wider than it shows: the last column is repeated.
QImage WidenForPak(const QImage& frame);

// A default pack's label: its label frame drawn at the label's size around the pack's name.
QImage DrawDefaultPackLabel(const FramePackDesign& pack);

}  // namespace velmora::art
