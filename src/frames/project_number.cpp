#include "frames/project_number.h"

#include <QFileInfo>

#include <limits>
#include <optional>

#include "pack/install_path.h"
#include "platform/settings.h"

namespace velmora {

namespace {

constexpr int kMaxProjectNumberTries = 100000;

bool ProjectExists(const QString& installDirectory, int32_t number) {
    return QFileInfo::exists(ProjectFilePath(installDirectory, number, ".jpg")) ||
           QFileInfo::exists(ProjectFilePath(installDirectory, number, ".alv"));
}

}  // namespace

QString ProjectFilePath(const QString& installDirectory, int32_t number, const char* extension) {
    const QString name = QString::asprintf("frame_%.5d", number) + QString::fromLatin1(extension);
    return JoinInstallPath(installDirectory, {"MyFrames", name});
}

void AllocateProjectNumber(platform::SettingsStore& settings, const QString& installDirectory,
                           int32_t& projectNumber) {
    const std::optional<int32_t> frameCount =
        settings.ReadNumber(platform::setting::kFrameCount);
    int32_t number = frameCount.value_or(projectNumber);
    // The counter is a 32-bit value; past its end it wraps as the stored value would. The
    // search for a free number is bounded; MyFrames never holds that many projects.
    int tries = 0;
    do {
        number = number == std::numeric_limits<int32_t>::max() ? 0 : number + 1;
    } while (++tries < kMaxProjectNumberTries && ProjectExists(installDirectory, number));
    projectNumber = number;
    settings.WriteNumber(platform::setting::kFrameCount, number);
}

}  // namespace velmora
