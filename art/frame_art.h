#pragma once
// The default frame packs: OUTDIR/{8X10,10X8,4X6,6X4}/PACK/frame.pak, print.pak beside it (the
// same frames drawn for the print resolution) and 6X4/PACK/tag.bmp.
#include <QString>

namespace velmora::art {

bool WriteFramePackArt(const QString& outDir, QString* error);
// Review sheets: every frame in 6X4 and 8X10.
bool WriteFrameSheets(const QString& sheetDir, QString* error);

}  // namespace velmora::art
