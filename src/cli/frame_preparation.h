#pragma once
// velmora-cli frame: the creation every photo of the batch is framed in, made as the program
// makes it: the format's canvas layout, the matte, the frame loaded from the pack as choosing
// it in the frame browser loads it, and a text layer placed as the text editor places one.
#include <functional>
#include <optional>

#include "cli/frame_arguments.h"
#include "output/large_frame.h"
#include "workspace/creation.h"

namespace velmora::cli {

// The creation in the format's canvas layout, with the matte and the zoom: enough to read the
// photos for it (DecodePhotoForSavedPicture) before the frame is loaded.
Creation LaidOutCreation(const FrameRequest& request);

// The laid-out creation with the frame, still without photo or text, or none with the reason
// printed: the pack is not installed, it has no such frame, or the frame cannot be read for the
// format. Enough to fit the photos to the frame's opening (DecodeFittedPhotoForSavedPicture).
// `named`, when given, is called with the creation as soon as it names its pack and frame, before
// the frame's picture is decoded.
std::optional<Creation> FramedCreation(const FrameRequest& request,
                                       const std::function<void(const Creation&)>& named = nullptr);

// Completes the framed creation for saving: the text layer, if asked for, and no selection.
void AddTextAndDeselect(Creation& creation, const FrameRequest& request);

// The frame drawn for the print resolution, for the batch's pictures larger than the frame.pak
// picture: read from the pack's print.pak once, by the first picture that wants it, and shared
// by every photo (frames/print_frame.h).
LargeFrameSource BatchPrintFrames();

}  // namespace velmora::cli
