#pragma once
// What the framing screen says after each output, in one line, from the output's result: what
// was made and where, or why nothing was; and why a photo did not open.
#include <QString>

#include "platform/output_result.h"

namespace velmora {

// A folder as a person knows it: the name of a standard folder of theirs ("Pictures",
// "Desktop"), else its path with the home folder written "~".
QString FolderInWords(const QString& folder);

// Save as JPG: "Saved beach.jpg in Pictures"; the numbered file of a cancelled save: "Saved as
// FRAME_2.jpg in ~/.local/share/velmora".
QString SavedJpegWords(const OutputResult& result, bool numberedFile);
// "Set as the desktop picture"; on a desktop it cannot set, where the picture is instead.
QString WallpaperWords(const OutputResult& result);
// "Sent to PRINTER".
QString PrintWords(const OutputResult& result);
// Only a failure is said: the e-mail box explains a copy that was made.
QString ClipboardFailureWords(const OutputResult& result);
// A photo that does not open: "Photo not opened: beach.jpg: there is no such file".
QString PhotoNotOpenedWords(const QString& path, const QString& reason);

}  // namespace velmora
