#pragma once
// Project files on disk. Every read of a project file goes through ReadProjectFile, which opens
// it the program's one way (platform/regular_file.h).
#include <QByteArray>
#include <QString>
#include <string>

#include "platform/output_result.h"
#include "projects/project_file.h"

namespace velmora {

// Reads and decodes the file at path; refused (with the reason) when it is missing, not a
// regular file (never waiting on a named pipe), cannot be read or is not a project file.
// With sha256, a project read also gives the digest of its bytes (ProjectFileDigest), which
// only the companion's check needs.
ProjectFileReading ReadProjectFile(const QString& path, std::string* sha256 = nullptr);

// Saves the project at path the program's one way (platform/safe_save.h): the previous file
// stays whole until the new one is complete, and a link at path is replaced, not followed. A
// failure names the path and is not logged (the project save logs it).
OutputResult WriteProjectFile(const QString& path, const ProjectFile& project);

// The bytes WriteProjectFile saves.
QByteArray ProjectFileContent(const ProjectFile& project);

}  // namespace velmora
