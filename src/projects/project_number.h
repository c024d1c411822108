#pragma once
// The numbering of projects. A project is saved as frame_NNNNN.jpg and frame_NNNNN.alv, N of
// five digits, so numbers run from 1 to 99999: choosing a frame starts a new project under the
// next free number, and after 99999 the count starts again at 1.
#include <QString>
#include <cstdint>
#include <optional>

namespace velmora {

namespace platform {
class SettingsStore;
}

inline constexpr int32_t kFirstProjectNumber = 1;
inline constexpr int32_t kLastProjectNumber = 99999;

// `ProjectNumber`: the number the current creation is saved under. `own` is false while the
// creation has no number of its own: started with Frame photo and no frame chosen yet, or opened
// from a file whose name holds no number (or that failed to open). Its first save then takes a
// fresh number, so it never replaces another project's files. `value` meanwhile still names the
// project the main menu shows and continues.
struct ProjectNumber {
    int32_t value = 0;
    bool own = false;
};

// Takes a new project number: the one after FrameCount (after currentNumber when the value is
// missing), 1 after 99999 or after a count outside 1..99999, skipping numbers whose JPEG or
// project file already exists in MyFrames, so a lost or edited settings file never makes a new
// project overwrite a saved one. The number is written back to FrameCount and returned; a
// failed write is ignored. Only when all 99999 numbers are taken is a taken one returned.
int32_t AllocateProjectNumber(platform::SettingsStore& settings, const QString& installDirectory,
                              int32_t currentNumber);

// The number in a project file's name: "frame_" followed by exactly five digits and ".alv"
// (frame_00042.alv gives 42). None for any other name (holiday.alv, frame_00042 copy.alv,
// frame_123456.alv), so such a file never stands for a numbered project.
std::optional<int32_t> ProjectNumberOfFileName(const QString& fileName);

}  // namespace velmora
