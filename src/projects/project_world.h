#pragma once
// What saving and opening a project works with, all owned by the App (or by velmora-cli):
// the creation, the frame library's state, the settings and the main menu's preview.
namespace velmora {

namespace platform {
class SettingsStore;
}
class IndexFeedback;
class ProjectPreview;
struct Creation;
struct FrameList;
struct PackReader;
struct ProjectNumber;

struct ProjectWorld {
    PackReader& packReader;  // its installDirectory is the one of MyFrames too
    FrameList& frames;
    Creation& creation;
    platform::SettingsStore& settings;
    ProjectNumber& projectNumber;
    ProjectPreview& preview;
    IndexFeedback* indexFeedback = nullptr;  // shown when opening the pack builds its index
};

}  // namespace velmora
