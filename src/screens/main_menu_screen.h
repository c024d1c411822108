#pragma once
// FRAME_MAIN, the main menu screen "Aldervue Main": the first screen and the hub between the
// others. Its first paint shows the splash; after four seconds the skin is loaded and the menu
// is shown: the background, six buttons and the preview of the project saved last, which a
// click reopens.
#include "skin/skinned_screen.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class OptionsScreen;
class OutputNotice;
class ProjectPreview;
class WebSite;
struct Creation;
struct LogFont;
struct PackReader;
struct ProjectNumber;
class Image;

namespace platform {
class SettingsStore;
}

// What the main menu works with, owned by the App and handed over once after the windows are
// made. The hooks stand for work of other screens; an empty hook does nothing (an empty
// loadProject means the project does not load).
struct MainMenuContext {
    ScreenKit kit;
    PackReader& packReader;
    const WebSite& webSite;
    const platform::SettingsStore& settings;
    const Image& splash;
    const LogFont& labelFont;
    Creation& creation;
    OptionsScreen& options;
    ProjectNumber& projectNumber;    // continued; a new creation has none of its own
    ProjectPreview& projectPreview;  // loaded with the skin, drawn in the preview box

    std::function<void()> listFramePacks;               // ListFramePacks into the App's pack list
    std::function<bool(const QString&)> loadProject;    // loads "frame_NNNNN.alv"; true if it did
    std::function<void()> fillProjectList;              // the project browser's list
    std::function<void()> resetFrameBrowser;            // back to the packs view
    std::function<void()> loadPhoto;                    // the framing screen's Load photo command
    std::function<void(const QString&)> loadPhotoFile;  // its loading part, for a named file
    std::function<void()> quit;                         // empty: platform::QuitProgram
};

inline constexpr uint32_t kSplashMilliseconds = 4000;
// VELMORA_VERSION is the project's version, defined for every target by the top-level build.
inline constexpr const char* kVersionLine = "Version " VELMORA_VERSION;

// The project preview's place: fitted into the 270 x 200 box at 118, 232 and centred on it.
QRect PreviewRect(int width, int height);

class MainMenuScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit MainMenuScreen(QWidget* backWindow);
    ~MainMenuScreen() override;

    // Hands over what the screen works with; the buttons are made here. Until then the screen
    // paints the splash and ignores clicks.
    void Attach(MainMenuContext context);

    // From start-up until the skin has loaded; clicks are ignored meanwhile.
    bool InSplash() const { return splash_; }
    // The splash wait's length; tests shorten it.
    void SetSplashMilliseconds(uint32_t ms) { splashMs_ = ms; }

    // Frame photo with a photo named from outside (the command line, a second start): as
    // Frame photo, with the file in place of the dialog's answer. During the splash it waits
    // for the splash to end.
    void FramePhotoFile(const QString& path);

    // A word for the user at start (a settings file that is not read), shown over the menu
    // for a while once the splash has passed, or at once when it has.
    void SayAtStart(const QString& text);
    // The notice over the menu; tests read it.
    const OutputNotice& Notice() const { return *notice_; }

protected:
    void PaintScreen(QPainter& painter) override;
    bool TakesClicks() const override { return !splash_; }

private:
    void PaintSplash(QPainter& painter);
    void PaintMenu(QPainter& painter);
    // The end of the splash, run from the event loop after the first paint.
    void FinishSplash();
    void MakeButtons();

    void OpenOptions();
    void ViewFrames();
    void ViewProjects();
    void FramePhoto();
    // What Frame photo does before the photo: a new creation on the framing screen.
    void StartFraming();
    void ContinueProject();
    void ForgetTexts();

    std::optional<MainMenuContext> context_;
    bool splash_ = true;
    bool splashQueued_ = false;
    std::optional<QString> photoAfterSplash_;
    QString wordAfterSplash_;
    OutputNotice* notice_ = nullptr;
    uint32_t splashMs_ = kSplashMilliseconds;
};

}  // namespace velmora
