#pragma once
// The projects of MyFrames as `projects` names them, and a project file named on the command
// line.
#include <QString>

#include <map>

#include "projects/project_file.h"

namespace velmora::cli {

// What MyFrames holds of one project: its picture, its project file or both.
struct ProjectFiles {
    bool jpeg = false;
    QString projectFile;  // its name as found; empty when there is none
};

// The projects in folder by name without extension (the name `projects` prints), every one.
// Only names are read, no file is looked at.
std::map<QString, ProjectFiles> ProjectsIn(const QString& folder);

// The path of the project file: as given when it holds a "/" or names a file here, else in
// MyFrames of the resolved install directory, where the program keeps projects: the file of
// that name, or the project file of the project of that name (frame_00001 for
// frame_00001.alv).
QString ProjectFileArgument(const QString& file);

// Reads the project file at path and names on stderr each value the reader made safe, or the
// reason the file was refused.
ProjectFileReading ReadReportedProjectFile(const QString& path);

}  // namespace velmora::cli
