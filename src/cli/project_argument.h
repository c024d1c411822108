#pragma once
// A project file named on the command line.
#include <QString>

#include "projects/project_file.h"

namespace velmora::cli {

// The path of the project file: as given when it holds a "/" or names a file here, else the
// bare name in MyFrames of the resolved install directory, where the program keeps projects.
QString ProjectFileArgument(const QString& file);

// Reads the project file at path and names on stderr each value the reader made safe, or the
// reason the file was refused.
ProjectFileReading ReadReportedProjectFile(const QString& path);

}  // namespace velmora::cli
