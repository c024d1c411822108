#pragma once
// What a save may meet at the path it writes, made by the test: a symbolic link to a file
// outside, a link to a device, a named pipe, a directory, a read-only folder, a full file
// system. The full and read-only file systems are small tmpfs mounts over the path's folder
// (made as root; a test skips with the reason where mounting is refused).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace velmora::test {

enum class SaveHazard {
    kLinkToOutsideFile,
    kLinkToDevice,
    kNamedPipe,
    kDirectory,
    kReadOnly,
    kFull
};

struct SaveHazardCase {
    const char* name;
    SaveHazard hazard;
    const char* reason;  // what the failure's reason holds; null when the save is to succeed
};

// Every hazard, with the reason a save gives for it.
const std::vector<SaveHazardCase>& SaveHazardCases();

class SaveHazardScene {
public:
    SaveHazardScene() = default;
    SaveHazardScene(const SaveHazardScene&) = delete;
    SaveHazardScene& operator=(const SaveHazardScene&) = delete;
    ~SaveHazardScene();

    // Puts the hazard at path, its folder made when missing; a read-only folder or full file
    // system holds kPrevious at path first. False, with "skipped NAME: why" printed, when the
    // hazard cannot be made here: the caller goes on to the next one.
    bool Arrange(const SaveHazardCase& hazard, const QString& path);

    // Checks, as test expectations, what a save at the path left: a link replaced by a
    // regular file and its target untouched, or a failure whose reason holds `reason`, the
    // previous file or thing as it was, and in the folder no name that was not there before;
    // after a success no temporary file.
    void ExpectSafe(const SaveHazardCase& hazard, bool ok, const QString& reason) const;

    static inline const QByteArray kPrevious = "the previous file";
    static inline const QByteArray kOutside = "a file outside the program's folders";

private:
    // Empty when the hazard is in place, else why it cannot be here.
    QString Place(SaveHazard hazard, const QString& path);

    QString path_;
    QString folder_;
    QString mount_;
    QStringList before_;
    QStringList devBefore_;
    QTemporaryDir outside_;
};

}  // namespace velmora::test
