#pragma once
// A project's picture as a project browser cell shows it: fitted into the cell's 220 x 132 box
// and decoded at that size, so a page of six never decodes the full pictures.
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

#include "imaging/image.h"

namespace velmora {

inline constexpr QSize kProjectCellBox(220, 132);

// The drawn size of a picture of the given size: the 10X8 output (1000 x 800) 160 x 128; any
// other landscape picture 196 wide, a portrait one 122 high, the other side in proportion
// (truncated). A square one is 122 x 122, fitted like every other shape. Empty for an empty
// size.
QSize ProjectCellPictureSize(QSize picture);

// The picture at path at its drawn size: a JPEG decoded at the smallest of libjpeg's reduced
// scales that still covers it, other formats decoded whole, then scaled. Without picture when
// it cannot be decoded.
Image DecodeProjectCellPicture(const QString& path);

// The pictures of a page, one for each path (none for an empty path), decoded side by side on
// threads of their own; the call returns when all are done.
std::vector<Image> DecodeProjectCellPictures(const QStringList& paths);

}  // namespace velmora
