#pragma once
// What a frame pack must satisfy to work in the program. Used by `velmora-cli make-pack` and by
// the art generator's tests of the default packs.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora {

// A frame name becomes a thumbnail file name (its last three characters replaced) and is
// looked up by at most its first 128 bytes, so it must be a plain file name.
inline constexpr int kMaxFrameNameBytes = 128;
// The pack list holds names of up to 255 characters.
inline constexpr int kMaxPackNameLength = 255;
// The frame list holds 1000 names.
inline constexpr int kMaxFramesPerPack = 1000;
// Bigger files are refused before they are read.
inline constexpr qint64 kMaxFrameFileBytes = 64 * 1024 * 1024;

// Empty when the name can be a frame name, else why not (one phrase, e.g.
// "must end in .png"). Rules: no "/" or "\", no "..", no NUL or other control character
// (platform/file_names.h), does not start with ".", ends in ".png" (any case), at least 5
// characters, at most 128 bytes as UTF-8.
QString FrameNameProblem(const QString& name);
// Empty when the name can be a pack folder name: not empty, no "/" or "\", no "..", no NUL or
// other control character, does not start with ".", at most 255 characters.
QString PackNameProblem(const QString& name);

// Decodes a frame file's bytes and checks them: a PNG, within the decoder's size limits, at
// least 2 pixels wide (the program drops the rightmost column), and transparent at the centre
// of the part the program shows. Empty when fine, else why not; *decoded gets the picture.
QString FrameImageProblem(const QByteArray& bytes, QImage* decoded = nullptr);

// The program drops a pak picture's rightmost column when it reads it, so a frame is stored
// one column wider than it shows: the last column is repeated. ARGB32.
QImage WidenForPak(const QImage& frame);

}  // namespace velmora
