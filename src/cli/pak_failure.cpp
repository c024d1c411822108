/*
 * Words a failed open for the user, testing for a missing file first, whatever the result says.
 */
#include "cli/pak_failure.h"

#include <QFileInfo>

namespace velmora::cli {

QString PakOpenFailure(const QString& path, PackOpenResult result) {
    if (!QFileInfo::exists(path)) return path + ": no such file";
    return path + " is not a pak file this program can read: " + DescribePackOpenResult(result);
}

}  // namespace velmora::cli
