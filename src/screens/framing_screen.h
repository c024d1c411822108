#pragma once
// FRAME_WORK, the framing screen "Aldervue Create": where the photo is framed. Twenty skin
// buttons around the canvas, each running one command on the creation or calling an output,
// the project save or another screen. Buttons show their pressed picture while held and make no
// sound; the current print format's button shows its "_over" picture.
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/output_result.h"
#include "skin/skinned_screen.h"

namespace velmora {

class CanvasWindow;
struct Creation;
struct FrameList;
struct PackLayer;

namespace platform {
class Dialogs;
class SettingsStore;
struct StartupSettings;
}  // namespace platform

inline constexpr uint32_t kRotateStepMilliseconds = 100;
inline constexpr const char* kEmailCaption = "Velmora Copy to Clipboard";
// The two paragraphs the E-mail button explains the copy with.
extern const char* const kEmailMessage;

// What the framing screen works with, owned by the App. The hooks stand for work of other
// parts of the program; an empty hook does nothing. The outputs' hooks give their result (what
// was made and where, or why not; the failure logged already), which the screen does not show.
struct FramingContext {
    ScreenKit kit;
    Creation& creation;
    CanvasWindow& canvas;
    PackLayer& packLayer;
    const FrameList& frames;
    platform::Dialogs& dialogs;
    const platform::SettingsStore& store;       // PhotoPath, read at the first photo of a run
    const platform::StartupSettings& settings;  // GrowStep, RotStep and OutputResolution in effect
    QString installDirectory;                   // ends with "/"

    // The creation as a JPEG at path, at the OutputResolution in effect.
    std::function<OutputResult(const QString& path)> saveJpeg;
    std::function<OutputResult()> saveProject;  // Back: the project under its number
    std::function<OutputResult()> setWallpaper;
    std::function<OutputResult()> copyToClipboard;
    std::function<OutputResult()> print;
    std::function<void()> openTextEditor;
    std::function<void()> openFrameBrowser;  // shows the browser, noting it came from here
};

class FramingScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit FramingScreen(QWidget* backWindow);
    ~FramingScreen() override;

    void Attach(FramingContext context);

    // Load photo: the open dialog, and the photo it gives replaces the creation's with its
    // placement reset. The main menu runs it after starting a new creation.
    void LoadPhoto();
    // The loading part of Load photo, for a file named from elsewhere (the command line, a
    // drop): the picture in the file replaces the creation's photo, its placement reset. A file
    // that is no picture changes nothing and gives false.
    bool LoadPhotoFile(const QString& path);
    // While a held Rotate button turns the photo.
    bool RotateHolding() const { return rotateHolding_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Every way onto this screen may have changed the layout (a new creation, a chosen frame,
    // an opened project): the canvas follows it whenever the screen is shown.
    void showEvent(QShowEvent* event) override;
    // A file dropped on the screen or its canvas loads as Load photo would load it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void Released(int pressed) override;

private:
    void MakeButtons();
    bool IsButton(int index, const char* name) const;
    // Turns the photo by `step` degrees every kRotateStepMilliseconds until a button comes up.
    void RotateHold(double step);
    // Grow and Shrink: the selected text's font while a text is active, else the photo's zoom.
    void Resize(int fontStep, double zoomStep);
    void ChooseFormat(int32_t printSizeCode);
    void ChooseMatteColour();
    // A photo too coarse for the print is named in a box; true when the person goes on
    // (or the photo is fine), false when they cancel.
    bool SoftPhotoAccepted();
    // Save as JPG and Print each ask first when the photo would look soft.
    void SaveAsJpeg();
    void Print();
    void Email();
    void StepFrameBy(int direction);
    void Back();
    void LeaveForFrameBrowser();
    void RepaintCanvas();

    std::optional<FramingContext> context_;
    bool rotateHolding_ = false;
    bool photoFolderRead_ = false;
};

// Where a cancelled Save as JPG puts the creation: the first install directory + FRAME_n.jpg
// (n = 0, 1, ...) that does not exist yet.
QString FallbackJpegPath(const QString& installDirectory);

}  // namespace velmora
