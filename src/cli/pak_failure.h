#pragma once
// Why a pak file did not open, in the one line `pak` and `frames` give.
#include <QString>

#include "pack/pack_reader.h"

namespace velmora::cli {

// "PATH: no such file", or "PATH is not a pak file this program can read: REASON".
QString PakOpenFailure(const QString& path, PackOpenResult result);

}  // namespace velmora::cli
