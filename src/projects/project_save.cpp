#include "projects/project_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pack/pack_reader.h"
#include "platform/log_categories.h"
#include "platform/safe_save.h"
#include "platform/settings.h"
#include "projects/photo_link.h"
#include "projects/project_companion.h"
#include "projects/project_file_io.h"
#include "projects/project_number.h"
#include "projects/project_paths.h"
#include "projects/project_preview.h"
#include "projects/project_state.h"
#include "projects/project_world.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

QString Aside(const QString& path) {
    return path + ".saving";
}

// The project's files are each written whole under a name the project browser does not list,
// and put in place only when all are: first the companion, then the project file, last the
// picture the browser lists, so a picture without its project file is never left.
struct ProjectFiles {
    QString jpeg;
    QString file;
    QString companion;
};

void RemoveAsides(const ProjectFiles& files) {
    for (const QString& path : {files.jpeg, files.file, files.companion}) {
        QFile::remove(Aside(path));
    }
}

OutputResult Renamed(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
        return OutputResult::Made("the file", to);
    }
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    return OutputResult::Failed("cannot rename " + from + " to " + to + ": " + why, to);
}

// The project file of the creation; a photo path longer than its field is kept through a
// short link in MyFrames, and where even that cannot be made the project is saved without its
// photo, saying why.
ProjectFile ProjectFileToSave(const Creation& creation, const QString& install, int number) {
    ProjectFile project = ProjectFileOfCreation(creation);
    std::string& photoPath = project.header.photoPath;
    if (photoPath.size() < kPhotoPathField) return project;
    QString why;
    const std::optional<std::string> kept = KeepPhotoThroughLink(install, number, photoPath, why);
    if (kept && kept->size() < kPhotoPathField) {
        photoPath = *kept;
    } else {
        qCWarning(lcProjects).noquote()
            << QString("project %1 is saved without its photo: its path is longer than %2 bytes%3")
                   .arg(number)
                   .arg(kPhotoPathField - 1)
                   .arg(why.isEmpty() ? QString() : ", " + why);
    }
    return project;
}

// Both files written aside; a failure removes what was written and is not logged yet, except
// the JPEG writer's, which logs its own (`logged` set).
OutputResult WriteAside(const CreationJpegWriter& writeJpeg, const Creation& creation,
                        const ProjectFiles& files, const ProjectFile& project, bool& logged) {
    for (const QString& path : {files.jpeg, files.file, files.companion}) {
        const QString refusal = platform::SaveRefusal(path);
        if (!refusal.isEmpty())
            return OutputResult::Failed("cannot write " + path + ": " + refusal, path);
    }
    const OutputResult jpeg = writeJpeg(creation, Aside(files.jpeg));
    if (!jpeg) {
        RemoveAsides(files);
        logged = true;
        return jpeg;
    }
    OutputResult written = WriteProjectFile(Aside(files.file), project);
    if (written) {
        const ProjectCompanion companion{
            .photoUpright = creation.photoUpright,
            .photoPath = creation.photoPath,
            .projectSha256 = ProjectFileDigest(EncodeProjectFile(project))};
        written =
            platform::SaveBytesSafely(Aside(files.companion), EncodeProjectCompanion(companion));
    }
    if (!written) {
        RemoveAsides(files);
        return written;
    }
    return OutputResult::Made("the project's files");
}

// The files put in place, the companion and the project file before the picture.
OutputResult PutInPlace(const ProjectFiles& files) {
    const bool wasListed = QFileInfo::exists(files.jpeg);
    for (const QString& path : {files.companion, files.file}) {
        const OutputResult renamed = Renamed(Aside(path), path);
        if (!renamed) {
            RemoveAsides(files);
            return renamed;
        }
    }
    const OutputResult jpeg = Renamed(Aside(files.jpeg), files.jpeg);
    if (!jpeg) {
        RemoveAsides(files);
        // A new project that cannot show its picture leaves no other file behind either.
        if (!wasListed) {
            QFile::remove(files.file);
            QFile::remove(files.companion);
        }
    }
    return jpeg;
}

// CurrentFrame set to the project's number, for the next start.
OutputResult SetCurrentFrame(platform::SettingsStore& settings, int32_t number) {
    const QString& path = settings.FilePath();
    if (settings.WriteNumber(platform::setting::kCurrentFrame, number)) {
        return OutputResult::Made("CurrentFrame", path);
    }
    return Logged(lcProjects(),
                  OutputResult::Failed(
                      QString("cannot set CurrentFrame to %1 in %2").arg(number).arg(path), path));
}

}  // namespace

OutputResult SaveProject(ProjectWorld& world, const CreationJpegWriter& writeJpeg) {
    const Creation& creation = world.creation;
    if (!creation.photo.HasPicture()) {
        return Logged(lcProjects(),
                      OutputResult::Failed("no project saved: the creation has no photo"));
    }
    const QString& install = world.packReader.installDirectory;
    ProjectNumber& number = world.projectNumber;
    if (!number.own) {
        number.value = AllocateProjectNumber(world.settings, install, number.value);
        number.own = true;
    }
    QDir().mkpath(ProjectFolderPath(install));
    const QString filePath = ProjectFilePath(install, number.value);
    const ProjectFiles files{ProjectJpegPath(install, number.value), filePath,
                             ProjectCompanionPath(filePath)};
    bool logged = false;
    world.preview.Release();
    const ProjectFile project = ProjectFileToSave(creation, install, number.value);
    OutputResult written = WriteAside(writeJpeg, creation, files, project, logged);
    if (written) written = PutInPlace(files);
    world.preview.Load(install, number.value);
    if (!written) return logged ? written : Logged(lcProjects(), std::move(written));
    const OutputResult current = SetCurrentFrame(world.settings, number.value);
    if (!current) return current;
    return OutputResult::Made(QString("project %1").arg(number.value), files.file);
}

}  // namespace velmora
