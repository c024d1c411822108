#pragma once
// The project browser's list: the project pictures in MyFrames, and its pages of six.
#include <QString>
#include <QStringList>

namespace velmora {

inline constexpr int kProjectPageCells = 6;

// The names of the files matching "*.jpg" in MyFrames (letter case aside) that have their
// project file beside them (of a project file's size, so one that would be refused for its
// size is not listed either), sorted by name so projects come in number order. Every one is
// listed: numbers run to 99999, and a list cut short would drop the newest projects. Empty
// when the folder is missing or cannot be listed.
QStringList ListProjectPictures(const QString& installDirectory);

// The names in folder that end in ".jpg" or ".alv" (letter case aside), in the directory's
// own order, folders left out; empty when it cannot be listed. One pass over the directory,
// looking at no file but a link, so that a MyFrames of many thousand projects lists quickly.
QStringList ProjectFileNamesIn(const QString& folder);

// The project file that goes with a listed picture: its extension replaced by "alv"
// (frame_00042.jpg gives frame_00042.alv, holiday.jpg holiday.alv).
QString ProjectFileNameOfPicture(const QString& pictureName);

// Next page: six further on; at or past the end, the last six (0 when there are fewer).
int NextProjectPageStart(int pageStart, int count);

}  // namespace velmora
