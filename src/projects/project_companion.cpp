/*
 * Keeps two facts about a project's photo as JSON next to the project file. Writing produces only
 * the bytes, while reading finds the file from the project's path and accepts it whole or not at
 * all.
 */
#include "projects/project_companion.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/regular_file.h"

namespace velmora {

namespace {

// Far more than a path and a flag take.
constexpr qint64 kMaxCompanionBytes = 64 * 1024;

}  // namespace

QString ProjectCompanionPath(const QString& projectFilePath) {
    const qsizetype dot = projectFilePath.lastIndexOf('.');
    const qsizetype slash = projectFilePath.lastIndexOf('/');
    // A dot counts only after the last slash: "/a.b/frame" becomes "/a.b/frame.json", not
    // "/a.json".
    return (dot > slash ? projectFilePath.left(dot) : projectFilePath) + ".json";
}

QByteArray EncodeProjectCompanion(const ProjectCompanion& companion) {
    QJsonObject object;
    object["photoUpright"] = companion.photoUpright;
    object["photoPath"] = QFile::decodeName(QByteArray::fromStdString(companion.photoPath));
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<ProjectCompanion> ReadProjectCompanion(const QString& projectFilePath) {
    const std::optional<QByteArray> bytes =
        platform::ReadRegularFile(ProjectCompanionPath(projectFilePath), kMaxCompanionBytes);
    if (!bytes) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    const QJsonObject object = document.object();
    // Types are checked first because toBool and toString would turn a missing or mistyped value
    // into false or an empty string. Text that is not JSON gives a null document, which fails
    // isObject.
    if (!document.isObject() || !object.value("photoUpright").isBool() ||
        !object.value("photoPath").isString()) {
        return std::nullopt;
    }
    return ProjectCompanion{
        .photoUpright = object.value("photoUpright").toBool(),
        .photoPath = QFile::encodeName(object.value("photoPath").toString()).toStdString()};
}

}  // namespace velmora
