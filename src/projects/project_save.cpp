#include "projects/project_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <span>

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

// The project's files are each written whole under a temporary name of the one save
// (platform/safe_save.h), which the project browser does not list, and put in place only when
// all are: first the companion, then the project file, last the picture the browser lists, so
// a picture without its project file is never left. What is not put in place is removed when
// its AsideFile goes.
struct ProjectFiles {
    QString jpeg;
    QString file;
    QString companion;
};

struct AsideFiles {
    platform::AsideFile jpeg;
    platform::AsideFile file;
    platform::AsideFile companion;
};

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

// The files written aside into `aside`; a failure is not logged yet, except the JPEG writer's,
// which logs its own (`logged` set).
OutputResult WriteAside(const CreationJpegWriter& writeJpeg, const Creation& creation,
                        const ProjectFiles& files, const ProjectFile& project, AsideFiles& aside,
                        bool& logged) {
    for (const QString& path : {files.jpeg, files.file, files.companion}) {
        const QString refusal = platform::SaveRefusal(path);
        if (!refusal.isEmpty())
            return OutputResult::Failed("cannot write " + path + ": " + refusal, path);
    }
    // The JPEG writer saves the one way at the path it is given: its picture replaces the
    // empty temporary reserved for it.
    OutputResult written = platform::ReserveAside(files.jpeg, aside.jpeg);
    if (!written) return written;
    const OutputResult jpeg = writeJpeg(creation, aside.jpeg.Temporary());
    if (!jpeg) {
        logged = true;
        return jpeg;
    }
    const QByteArray content = ProjectFileContent(project);
    written = platform::WriteAside(files.file, platform::BytesWriter(content), aside.file);
    if (written) {
        const std::span bytes(reinterpret_cast<const uint8_t*>(content.constData()),
                              static_cast<size_t>(content.size()));
        const ProjectCompanion companion{.photoUpright = creation.photoUpright,
                                         .photoPath = creation.photoPath,
                                         .projectSha256 = ProjectFileDigest(bytes)};
        written = platform::WriteAside(files.companion,
                                       platform::BytesWriter(EncodeProjectCompanion(companion)),
                                       aside.companion);
    }
    if (!written) return written;
    return OutputResult::Made("the project's files");
}

// The files put in place, the companion and the project file before the picture.
OutputResult PutInPlace(AsideFiles& aside) {
    const bool wasListed = QFileInfo::exists(aside.jpeg.Path());
    for (platform::AsideFile* file : {&aside.companion, &aside.file}) {
        const OutputResult renamed = file->PutInPlace();
        if (!renamed) return renamed;
    }
    const OutputResult jpeg = aside.jpeg.PutInPlace();
    // A new project that cannot show its picture leaves no other file behind either.
    if (!jpeg && !wasListed) {
        QFile::remove(aside.file.Path());
        QFile::remove(aside.companion.Path());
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
    AsideFiles aside;
    OutputResult written = WriteAside(writeJpeg, creation, files, project, aside, logged);
    if (written) written = PutInPlace(aside);
    world.preview.Load(install, number.value);
    if (!written) return logged ? written : Logged(lcProjects(), std::move(written));
    const OutputResult current = SetCurrentFrame(world.settings, number.value);
    if (!current) return current;
    return OutputResult::Made(QString("project %1").arg(number.value), files.file);
}

}  // namespace velmora
