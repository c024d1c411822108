#pragma once
// A pack named on the command line: a plain folder name of an installed pack.
#include <QString>

#include <optional>
#include <string>

namespace velmora::cli {

// The pack's name as the file system holds it, or none (with the reason printed) when the
// name is not a plain folder name or no such pack is installed under install + "6X4".
std::optional<std::string> InstalledPackArgument(const QString& install, const QString& name);

}  // namespace velmora::cli
