#include "projects/project_number.h"

#include <QFileInfo>

#include <limits>
#include <optional>

#include "platform/settings.h"
#include "projects/project_paths.h"

namespace velmora {

namespace {

constexpr int kMaxProjectNumberTries = 100000;

bool ProjectExists(const QString& installDirectory, int32_t number) {
    return QFileInfo::exists(ProjectJpegPath(installDirectory, number)) ||
           QFileInfo::exists(ProjectFilePath(installDirectory, number));
}

}  // namespace

int32_t AllocateProjectNumber(platform::SettingsStore& settings, const QString& installDirectory,
                              int32_t currentNumber) {
    const std::optional<int32_t> frameCount = settings.ReadNumber(platform::setting::kFrameCount);
    int32_t number = frameCount.value_or(currentNumber);
    // The counter is a 32-bit value; past its largest value it starts again at 0. The search
    // for a free number is bounded; MyFrames never holds that many projects.
    int tries = 0;
    do {
        number = number == std::numeric_limits<int32_t>::max() ? 0 : number + 1;
    } while (++tries < kMaxProjectNumberTries && ProjectExists(installDirectory, number));
    settings.WriteNumber(platform::setting::kFrameCount, number);
    return number;
}

}  // namespace velmora
