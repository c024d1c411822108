#pragma once
// FRAME_WORK, the framing screen "Aldervue Create": where the photo is framed. Twenty-three
// skin buttons around the canvas, each running one command on the creation or calling an
// output, the project save or another screen. Buttons show their pressed picture while held and
// make no sound; the current print format's button shows its "_over" picture. Every change to
// the creation is one step of its undo history; the keyboard has shortcuts for the commands
// used most (see the canvas for the keys that move and zoom).
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/output_result.h"
#include "skin/skinned_screen.h"

namespace velmora {

class CanvasWindow;
class CreationHistory;
class OutputNotice;
struct Creation;
struct FrameList;
struct PackReader;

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
// was made and where, or why not; the failure logged already), which the screen says in its
// notice (output_notice.h).
struct FramingContext {
    ScreenKit kit;
    Creation& creation;
    CanvasWindow& canvas;
    PackReader& packReader;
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
    std::function<void()> closeTextEditor;   // as its Cancel, when this screen is left
    std::function<void()> openFrameBrowser;  // shows the browser, noting it came from here
    // The creation's undo history, shared with the canvas and the text editor; without one
    // nothing is recorded.
    CreationHistory* history = nullptr;
};

class FramingScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit FramingScreen(QWidget* backWindow);
    ~FramingScreen() override;

    void Attach(FramingContext context);

    // Load photo: the open dialog (opening where photo_folders.h says), and the photo it gives
    // replaces the creation's, fitted to the frame's opening. The main menu runs it after
    // starting a new creation.
    void LoadPhoto();
    // The loading part of Load photo, for a file named from elsewhere (the command line, a
    // drop): the picture in the file replaces the creation's photo, unflipped and fitted to the
    // current frame's opening (FitPhotoToOpening). A file that is no picture changes nothing
    // and gives false.
    bool LoadPhotoFile(const QString& path);
    // Fit: the photo fitted to the current frame's opening again.
    void FitPhoto();
    // Undo and redo of the creation's last step; false when there is none.
    bool UndoStep();
    bool RedoStep();
    // While this screen shows: the project saved as Back saves it, before the program ends.
    // Ctrl+Q here does that and ends the program.
    void SaveBeforeQuit();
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
    void hideEvent(QHideEvent* event) override;
    // A file dropped on the screen or its canvas loads as Load photo would load it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void Released(int pressed) override;

private:
    void MakeButtons();
    // Ctrl+O, Ctrl+S, Ctrl+P and the undo keys, each the click of its button.
    void MakeShortcuts();
    // After an undo or redo: the canvas follows the restored layout and the buttons their look.
    void ShowRestoredCreation();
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
    // The save dialog (opening where photo_folders.h says); cancelled, the numbered file. It asks
    // first when the photo would look soft.
    void SaveAsJpeg();
    void SetWallpaper();
    void Print();
    void Email();
    void StepFrameBy(int direction);
    void Back();
    void LeaveForFrameBrowser();
    void RepaintCanvas();

    std::optional<FramingContext> context_;
    bool rotateHolding_ = false;
    bool photoFolderRead_ = false;
    // A step is open while the frame browser, opened from here, may choose another frame.
    bool frameBrowserStep_ = false;
    QString lastPhotoFolder_;  // of the last photo loaded this run
    QString lastSaveFolder_;   // of the last file chosen in the save dialog this run
    OutputNotice* notice_ = nullptr;
};

// Where a cancelled Save as JPG puts the creation: the first install directory + FRAME_n.jpg
// (n = 0, 1, ...) that does not exist yet.
QString FallbackJpegPath(const QString& installDirectory);

}  // namespace velmora
