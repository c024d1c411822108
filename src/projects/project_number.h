#pragma once
// The numbering of projects: choosing a frame starts a new project under a new number.
#include <QString>

#include <cstdint>

namespace velmora {

namespace platform {
class SettingsStore;
}

// Takes a new project number: FrameCount (currentNumber when the value is missing) + 1,
// skipping numbers whose JPEG or project file already exists in MyFrames, so a lost or edited
// settings file never makes a new project overwrite a saved one. The number is written back to
// FrameCount and returned; a failed write is ignored.
int32_t AllocateProjectNumber(platform::SettingsStore& settings, const QString& installDirectory,
                              int32_t currentNumber);

}  // namespace velmora
