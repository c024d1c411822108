/*
 * Turns the small JSON record kept beside a project file into a ProjectCompanion and back, and
 * judges whether that record still applies. The project's path yields the record's path, and a
 * parsed record is only a claim until CompanionBelongsTo has compared it with the header and
 * digest of the project file as read. Encoding returns bytes and leaves the saving to the caller.
 * The functions share no state.
 */
#include "projects/project_companion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/regular_file.h"
#include "projects/photo_link.h"

namespace velmora {

namespace {

// Far more than a path, a flag and a digest take.
constexpr qint64 kMaxCompanionBytes = 64 * 1024;

QString DecodedPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Whether path is a photo link of the project at projectFilePath (photo_link.h):
// MyFrames/photos/frame_NNNNN plus a suffix.
bool IsOwnPhotoLink(const std::string& path, const QString& projectFilePath) {
    // Only the parent folder's name and the base name are compared, so the place of MyFrames does
    // not matter: /a/MyFrames/photos/frame_00042.jpg matches /b/MyFrames/frame_00042.alv.
    const QFileInfo project(projectFilePath);
    const QFileInfo photo(DecodedPath(path));
    return photo.dir().dirName() == kProjectPhotoFolder &&
           photo.completeBaseName() == project.completeBaseName();
}

}  // namespace

QString ProjectCompanionPath(const QString& projectFilePath) {
    const qsizetype dot = projectFilePath.lastIndexOf('.');
    // A dot counts only after the last slash: "/data.old/frame" gives "/data.old/frame.json", not
    // "/data.json".
    const qsizetype slash = projectFilePath.lastIndexOf('/');
    return (dot > slash ? projectFilePath.left(dot) : projectFilePath) + ".json";
}

std::string ProjectFileDigest(std::span<const uint8_t> projectFileBytes) {
    const QByteArrayView bytes(projectFileBytes.data(),
                               static_cast<qsizetype>(projectFileBytes.size()));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

QByteArray EncodeProjectCompanion(const ProjectCompanion& companion) {
    QJsonObject object;
    object["photoUpright"] = companion.photoUpright;
    // JSON holds text, so the path's bytes are decoded here and ReadProjectCompanion encodes them
    // again.
    object["photoPath"] = DecodedPath(companion.photoPath);
    object["projectSha256"] = QString::fromStdString(companion.projectSha256);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<ProjectCompanion> ReadProjectCompanion(const QString& projectFilePath) {
    const std::optional<QByteArray> bytes =
        platform::ReadRegularFile(ProjectCompanionPath(projectFilePath), kMaxCompanionBytes);
    if (!bytes) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    // Bytes that do not parse, or hold an array, give an empty object here, and the check below
    // then refuses them.
    const QJsonObject object = document.object();
    const QJsonValue digest = object.value("projectSha256");
    // A missing digest is accepted and becomes an empty string, which sends CompanionBelongsTo to
    // the photo path; a digest of another type, null included, refuses the whole record.
    if (!document.isObject() || !object.value("photoUpright").isBool() ||
        !object.value("photoPath").isString() || !(digest.isUndefined() || digest.isString())) {
        return std::nullopt;
    }
    return ProjectCompanion{
        .photoUpright = object.value("photoUpright").toBool(),
        .photoPath = QFile::encodeName(object.value("photoPath").toString()).toStdString(),
        .projectSha256 = digest.toString().toStdString()};
}

bool CompanionBelongsTo(const ProjectCompanion& companion, const QString& projectFilePath,
                        const ProjectHeader& header, const std::string& projectSha256,
                        QString& why) {
    // A digest decides alone: a matching photo path cannot rescue a record whose digest differs.
    if (!companion.projectSha256.empty()) {
        if (companion.projectSha256 == projectSha256) return true;
        why = "it was written with another version of the project file";
        return false;
    }
    // A project saved without its photo (a path no link could stand for) kept it here alone.
    if (header.photoPath.empty() || header.photoPath == companion.photoPath ||
        IsOwnPhotoLink(header.photoPath, projectFilePath)) {
        return true;
    }
    why = "it names another photo than the project file";
    return false;
}

bool PhotoPathDrawnUpright(const std::string& photoPath) {
    return photoPath.starts_with('/');
}

}  // namespace velmora
