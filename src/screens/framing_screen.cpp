/*
 * Runs the framing screen: button clicks, shortcuts, mouse holds, the wheel and file drops become
 * commands on one shared creation, after which the canvas is told to repaint or to follow a
 * changed layout. Attach has to come first, since the buttons and commands work through the
 * context it stores. Changes to the creation go through RecordStep, or between BeginStep and
 * EndStep when they spread over many events or over a visit to the frame browser. Outputs such as
 * saving, printing and wallpaper are hooks in the context, tested before each call, and their
 * results are put into words for the notice.
 */
#include "screens/framing_screen.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include "frames/frame_loading.h"
#include "imaging/image.h"
#include "output/photo_resolution.h"
#include "platform/data_path.h"
#include "platform/log_categories.h"
#include "platform/pump.h"
#include "platform/settings.h"
#include "platform_ui/dialogs.h"
#include "screens/canvas_window.h"
#include "screens/output_notice.h"
#include "screens/output_words.h"
#include "screens/photo_folders.h"
#include "skin/skin.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"
#include "workspace/photo_fit.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {

// The extern declaration in the header gives this const pointer external linkage, so it has to
// stay outside the unnamed namespace below. The text holds typographic quotes, which is why Email
// reads it with fromUtf8.
const char* const kEmailMessage =
    "   There are two ways to email your Velmora Photo Creations. By clicking on the "
    "Email button, you have copied your Velmora Photo Creation to the computer’s "
    "clipboard.  You can now run your email program and select the Paste function "
    "from the Edit menu to paste the image into the body of your email message.  "
    "Some email programs do not support pasting images inside of email messages, so "
    "you may need to use the method described below. \n \n   A second option, one that "
    "we recommend, is to use the Save as JPG button to save a copy of your Velmora "
    "Photo Creation to your computer’s storage.  Once stored as a file on your "
    "computer, you can then “attach” or “insert” the files into your email message "
    "for sending.  This method has several benefits.  Most importantly, some email "
    "programs do not allow you to paste images from the computer’s clipboard into "
    "email message.  Saving your Velmora Photo Creation as a JPG file also has the "
    "benefit of you being able to attach several creations to a single email "
    "message.  And lastly, you can adjust the size of your saved creations by "
    "changing the JPG compression ratio on the Options page.";

namespace {

// The one local file of a drop; a drop of several files or of anything else is not taken.
std::optional<QString> DroppedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    // The size is tested first, so front() is not reached on an empty list, which is what a drop
    // of plain text gives.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    return urls.front().toLocalFile();
}

constexpr const char* kOpenPhotoTitle = "Load photo";
// The open dialog's filter pairs, the first one chosen.
constexpr const char* kPhotoFilter =
    "All (*.*);;JPEG (*jpg);;Bitmap (*.bmp);;Tiff (*.tif);;PNG (*.png)";
constexpr const char* kSaveJpegTitle = "Save as JPG";
constexpr const char* kSoftPhotoTitle = "Photo resolution";
// Names are case-sensitive here: each spelling a JPEG is commonly given.
constexpr const char* kJpegFilter = "JPG files (*.JPG *.jpg *.jpeg)";
constexpr const char* kJpegSuffix = "JPG";
// Far more numbered files than anyone makes; the search stops there rather than run forever.
constexpr int kMaxFallbackFiles = 100000;

// Zoom changes are counted in hundredths: a growStep of 5 adds 5 * 0.01 = 0.05 to the zoom per
// left click, and a right click adds 0.01 whatever the setting.
constexpr double kZoomStepUnit = 0.01;
constexpr int kFontGrowStep = 2;
constexpr int kFontFineStep = 1;

// Ties a skin button's name to the print size code it chooses; the same code decides whether the
// button shows lit.
struct FormatButton {
    const char* name;
    int32_t code;
};
struct ButtonShortcut {
    QKeyCombination keys;
    const char* button;
};
// The names must match those given to AddButton in MakeButtons, because the key runs the button by
// name. Redo has two keys and so two rows.
constexpr ButtonShortcut kButtonShortcuts[] = {
    {Qt::CTRL | Qt::Key_O, "load_photo"},
    {Qt::CTRL | Qt::Key_S, "save_as"},
    {Qt::CTRL | Qt::Key_P, "print"},
    {Qt::CTRL | Qt::Key_Z, "undo"},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "redo"},
    {Qt::CTRL | Qt::Key_Y, "redo"},
};

constexpr FormatButton kFormatButtons[] = {{"8x10", kPrintSize8x10},
                                           {"10x8", kPrintSize10x8},
                                           {"4x6", kPrintSize4x6},
                                           {"6x4", kPrintSize6x4}};

}  // namespace

// Takes the lowest free number, so gaps are filled: with FRAME_0.jpg and FRAME_2.jpg present the
// result is FRAME_1.jpg.
QString FallbackJpegPath(const QString& installDirectory) {
    // An existing file is never replaced, even one that cannot be read.
    for (int n = 0; n < kMaxFallbackFiles; ++n) {
        const QString path = platform::DataPath(installDirectory, {QString("FRAME_%1.jpg").arg(n)});
        if (!QFileInfo::exists(path)) return path;
    }
    // Reached when FRAME_0.jpg to FRAME_99999.jpg all exist. SaveAsJpeg takes the empty path as a
    // sign to save nothing.
    return {};
}

// Only what needs no context is set up here. Until Attach fills context_, the event handlers
// return early or test for it.
FramingScreen::FramingScreen(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::Framing, "FRAME_WORK", "Aldervue Create", backWindow) {
    setAcceptDrops(true);
    notice_ = new OutputNotice(this);
    // Also while the canvas has the keyboard.
    AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
        // The save has to come before the quit. It does nothing when the screen is hidden or not
        // yet attached, so the shortcut needs no test of its own.
        SaveBeforeQuit();
        platform::QuitProgram();
    });
}

FramingScreen::~FramingScreen() = default;

// The context is stored first because MakeButtons reads the kit and the creation from it, and the
// button commands go on using it at every click.
void FramingScreen::Attach(FramingContext context) {
    context_.emplace(std::move(context));
    MakeButtons();
    MakeShortcuts();
}

void FramingScreen::MakeButtons() {
    AttachSkin(context_->kit, PressFeedback::PictureOnly);
    Creation& creation = context_->creation;
    // Wraps a context hook as a button command. It keeps a reference to the std::function inside
    // context_, not a copy, so whether the hook is empty is tested at the click, and the context
    // must stay in place as long as the buttons.
    const auto hook = [](const auto& work) {
        return [&work] {
            if (work) work();
        };
    };
    AddButton("Back", [this] { Back(); });
    for (const FormatButton& format : kFormatButtons) {
        const int32_t code = format.code;
        // The look is a function that compares against the creation's current print size, so a
        // redraw is enough to move the light to another format, whether a click, an undo or a redo
        // changed it.
        AddButton(format.name, [this, code] { ChooseFormat(code); }, {.look = [&creation, code] {
                      return creation.printSize == code ? ButtonLook::Lit : ButtonLook::Normal;
                  }});
    }
    AddButton("save_as", [this] { SaveAsJpeg(); });
    AddButton("wallpaper", [this] { SetWallpaper(); });
    AddButton("email", [this] { Email(); });
    AddButton("print", [this] { Print(); });
    // growStep is read at the click, not when the button is made. The first argument serves an
    // active text and the second the photo; Resize uses one of them.
    AddButton("Grow",
              [this] { Resize(kFontGrowStep, context_->settings.growStep * kZoomStepUnit); });
    AddButton("Shrink",
              [this] { Resize(-kFontGrowStep, -context_->settings.growStep * kZoomStepUnit); });
    AddButton("load_frame", [this] { LeaveForFrameBrowser(); });
    AddButton("load_photo", [this] { LoadPhoto(); });
    AddButton("next_frame", [this] { StepFrameBy(+1); });
    AddButton("past_frame", [this] { StepFrameBy(-1); });
    AddButton("pick_matte", [this] { ChooseMatteColour(); });
    AddButton("edit_text", hook(context_->openTextEditor));
    for (const FlipDirection direction : {FlipDirection::Horizontal, FlipDirection::Vertical}) {
        AddButton(direction == FlipDirection::Horizontal ? "flip_h" : "flip_v",
                  [this, &creation, direction] {
                      RecordStep(context_->history,
                                 [&creation, direction] { FlipPhoto(creation, direction); });
                      RepaintCanvas();
                  });
    }
    // The press starts the hold; any button-up ends it, so the release runs nothing more.
    AddButton("rotate", [] {});
    AddButton("fit", [this] { FitPhoto(); });
    AddButton("undo", [this] { UndoStep(); });
    AddButton("redo", [this] { RedoStep(); });
}

void FramingScreen::MakeShortcuts() {
    // Each key runs its button's command exactly as a click does, warnings and notices
    // included.
    for (const ButtonShortcut& shortcut : kButtonShortcuts) {
        // The pointer is copied into the command; it points to a string literal, so it stays valid
        // after the loop.
        const char* button = shortcut.button;
        AddShortcut(QKeySequence(shortcut.keys), [this, button] { RunButton(button); });
    }
}

// The test for a negative index keeps "no button under the pointer" from matching, even if the
// name lookup itself gave a negative number.
bool FramingScreen::IsButton(int index, const char* name) const {
    return index >= 0 && index == Layout().IndexOf(name);
}

void FramingScreen::RepaintCanvas() {
    context_->canvas.Invalidate(true);
}

// Left turns the photo by -rotStep and right by +rotStep. RotateHold returns only when the hold is
// over, so it comes last in both branches.
void FramingScreen::mousePressEvent(QMouseEvent* event) {
    if (!SkinAttached()) return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        SkinnedScreen::mousePressEvent(event);
        if (IsButton(Buttons().PressedAt(at), "rotate")) RotateHold(-context_->settings.rotStep);
    } else if (event->button() == Qt::RightButton) {
        const int index = Buttons().PressedAt(at);
        if (!IsButton(index, "rotate")) return;
        // The right button does not go through the base class, so its pressed picture has to be
        // shown here.
        Buttons().ShowPressed(index);
        RotateHold(context_->settings.rotStep);
    }
}

void FramingScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (!SkinAttached()) return;
    // Comes before any test of which button came up. During a hold this handler runs inside
    // RotateHold's message pump, and clearing the flag is what lets that loop end.
    rotateHolding_ = false;
    if (event->button() == Qt::LeftButton) {
        SkinnedScreen::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::RightButton) return;
    const int index = Buttons().PressedAt(event->position().toPoint());
    if (IsButton(index, "rotate")) {
        Buttons().Redraw();
    } else if (IsButton(index, "Grow")) {
        // The right button's fine step: 1 on the font or 0.01 on the zoom, with growStep left out.
        Resize(kFontFineStep, kZoomStepUnit);
    } else if (IsButton(index, "Shrink")) {
        Resize(-kFontFineStep, -kZoomStepUnit);
    }
}

void FramingScreen::Released(int) {
    // After the command: the format chosen now shows lit.
    Buttons().Redraw();
}

void FramingScreen::keyPressEvent(QKeyEvent* event) {
    if (context_ && isVisible()) context_->canvas.KeyDown(*event);
}

void FramingScreen::keyReleaseEvent(QKeyEvent* event) {
    if (context_ && isVisible()) context_->canvas.KeyUp(*event);
}

void FramingScreen::wheelEvent(QWheelEvent* event) {
    // Qt gives the turn in eighths of a degree, so one notch of a common wheel arrives as 120 or
    // -120.
    if (context_) context_->canvas.WheelTurned(event->angleDelta().y());
}

void FramingScreen::showEvent(QShowEvent* event) {
    SkinnedScreen::showEvent(event);
    if (!context_) return;
    // This test comes before the clearing of the history, because a return from the frame browser
    // is the same creation and must keep its earlier steps. A spontaneous show, such as a restored
    // window, keeps them too.
    if (frameBrowserStep_) {
        // Back from the frame browser: the frame it chose, if any, is one step.
        frameBrowserStep_ = false;
        EndStep(context_->history);
    } else if (!event->spontaneous() && context_->history) {
        // Another creation arrives (a new one, an opened project): its history starts empty.
        context_->history->Clear();
    }
    context_->canvas.FollowLayout();
}

void FramingScreen::hideEvent(QHideEvent* event) {
    SkinnedScreen::hideEvent(event);
    // The text editor belongs to the creation on this screen: leaving closes it unchanged,
    // so it neither stays open over another screen nor writes into a creation left here.
    if (!event->spontaneous() && context_ && context_->closeTextEditor) {
        // A spontaneous hide, such as minimising the window, does not get here, so the editor
        // stays open through it.
        context_->closeTextEditor();
    }
}

// Turns first and waits afterwards, so even a quick click turns one step. With a rotStep of 2 and
// a hold of 350 ms the turns fall at about 0, 100, 200 and 300 ms, 8 degrees in all. Events are
// dispatched during each wait, so other handlers of this screen can run before this returns.
void FramingScreen::RotateHold(double step) {
    // The whole hold is one step.
    BeginStep(context_->history);
    rotateHolding_ = true;
    while (rotateHolding_) {
        context_->creation.rotation += static_cast<float>(step);
        RepaintCanvas();
        // The events meanwhile paint the canvas and bring the button-up that ends the hold;
        // a quit request ends it at once.
        if (!platform::PumpMessagesFor(kRotateStepMilliseconds)) rotateHolding_ = false;
    }
    // Reached on a button-up and on a quit request alike, so the step opened above is closed
    // either way.
    EndStep(context_->history);
}

void FramingScreen::Resize(int fontStep, double zoomStep) {
    Creation& creation = context_->creation;
    RecordStep(context_->history, [&] {
        // An active text takes the step even when no text object is selected; then nothing
        // changes, and the photo's zoom is left alone.
        if (creation.textActive) {
            TextObject* selected = SelectedTextObject(creation);
            if (selected) {
                selected->font.height += fontStep;
                selected->font.width += fontStep;
            }
        } else {
            creation.zoom += zoomStep;
        }
    });
    RepaintCanvas();
}

void FramingScreen::ChooseFormat(int32_t printSizeCode) {
    Creation& creation = context_->creation;
    const auto choose = [&] {
        creation.printSize = printSizeCode;
        ApplyCanvasLayout(creation, printSizeCode);
        // Dropped before the lookup, so a format without a frame image ends up with no canvas
        // frame instead of keeping the one made for the previous size.
        creation.canvasFrame.Reset();
        const Image* frame = FrameImageOf(creation, printSizeCode);
        if (frame) creation.canvasFrame = MakeCanvasFrame(creation, *frame);
    };
    // The format in effect chosen again only makes its canvas copy anew: no step.
    if (creation.printSize == printSizeCode) {
        choose();
    } else {
        RecordStep(context_->history, choose);
    }
    // Needed in both branches, as each of them has applied the layout anew.
    context_->canvas.FollowLayout();
}

void FramingScreen::ChooseMatteColour() {
    Creation& creation = context_->creation;
    const auto chosen =
        context_->dialogs.ChooseColour(creation.matteColour, creation.matteCustomColours);
    // While a text is active the dialog is shown all the same and its choice is let go.
    if (chosen && !creation.textActive) {
        // Recorded only for a colour that is really taken, so a cancelled dialog adds no empty
        // step to the history.
        RecordStep(context_->history, [&] { creation.matteColour = *chosen; });
    }
    RepaintCanvas();
}

void FramingScreen::LoadPhoto() {
    QString photoFolderSetting;
    // The stored folder is looked up at most once a run. Later calls pass an empty setting,
    // leaving the last photo's folder and the pictures folder to choose from.
    if (!photoFolderRead_) {
        photoFolderRead_ = true;
        if (context_->store.ExistedAtStart()) {
            photoFolderSetting = QString::fromStdString(
                context_->store.ReadPath(platform::setting::kPhotoPath).value_or(std::string()));
        }
    }
    const QString startFolder =
        PhotoStartFolder(photoFolderSetting, lastPhotoFolder_, PicturesFolder());
    const std::optional<QString> chosen =
        context_->dialogs.OpenFile(kOpenPhotoTitle, startFolder, kPhotoFilter);
    if (chosen) LoadPhotoFile(*chosen);
    // Done after a cancel as well, so the keys go to the canvas again once the dialog has closed.
    context_->canvas.setFocus(Qt::OtherFocusReason);
}

bool FramingScreen::LoadPhotoFile(const QString& path) {
    if (!context_) return false;
    // Decoded before anything is touched: a file without a picture returns below with the
    // creation, its history and the remembered folder as they were.
    Image photo = DecodeImageFile(path);
    // The path changes with the photo only, so a project never names a photo it does not
    // show.
    if (!photo.HasPicture()) {
        const QString reason = NoPictureReason(photo);
        qCWarning(lcPhoto).noquote() << path + ": " + reason;
        notice_->Say(PhotoNotOpenedWords(path, reason));
        return false;
    }
    Creation& creation = context_->creation;
    lastPhotoFolder_ = QFileInfo(path).absolutePath();
    // The photo itself is replaced here, so this step alone asks for PhotoCapture::WithPixels. The
    // lambda moves the decoded photo into the creation and so can run only once.
    RecordStep(
        context_->history,
        [&] {
            creation.photoPath = path.toStdString();
            SetCreationPhoto(creation, std::move(photo));
            // A new photo covers the frame's opening, centred on it.
            FitPhotoToOpening(creation);
        },
        PhotoCapture::WithPixels);
    context_->canvas.ResetOutline();
    context_->canvas.Invalidate(false);
    return true;
}

void FramingScreen::FitPhoto() {
    RecordStep(context_->history, [this] { FitPhotoToOpening(context_->creation); });
    RepaintCanvas();
}

bool FramingScreen::UndoStep() {
    // The tests run left to right, so Undo is called only with a context and a history present.
    // When nothing was undone the screen is not redrawn.
    if (!context_ || !context_->history || !context_->history->Undo()) return false;
    ShowRestoredCreation();
    return true;
}

bool FramingScreen::RedoStep() {
    if (!context_ || !context_->history || !context_->history->Redo()) return false;
    ShowRestoredCreation();
    return true;
}

// A restored step may have changed the print size, which alters both the canvas layout and which
// format button is lit.
void FramingScreen::ShowRestoredCreation() {
    context_->canvas.FollowLayout();
    RepaintCanvas();
    Buttons().Redraw();
}

void FramingScreen::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only after the drag was accepted, so refusing here already turns away
    // several files or a web link. Whether the file is a picture is not known until it is dropped.
    if (SkinAttached() && DroppedFile(*event->mimeData())) event->acceptProposedAction();
}

void FramingScreen::dropEvent(QDropEvent* event) {
    if (!SkinAttached()) return;
    const std::optional<QString> file = DroppedFile(*event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    LoadPhotoFile(*file);
    context_->canvas.setFocus(Qt::OtherFocusReason);
}

bool FramingScreen::SoftPhotoAccepted() {
    const std::optional<QString> warning = SoftPrintWarning(context_->creation);
    if (!warning) return true;
    // Any answer other than Continue counts as a refusal, and the caller then stops before making
    // its output.
    return context_->dialogs.ShowMessage(
               kSoftPhotoTitle, *warning, platform::MessageButtons::ContinueCancel,
               platform::MessageIcon::Warning) == platform::MessageAnswer::Continue;
}

void FramingScreen::SaveAsJpeg() {
    // Only a picture of the print size shows the photo's pixels as the print would.
    if (context_->settings.outputResolution == platform::kPrintResolution && !SoftPhotoAccepted()) {
        return;
    }
    const QString startFolder = SaveStartFolder(
        lastSaveFolder_, QString::fromStdString(context_->creation.photoPath), PicturesFolder());
    const std::optional<QString> chosen =
        context_->dialogs.SaveFile(kSaveJpegTitle, startFolder, kJpegFilter, kJpegSuffix);
    // Only a folder picked in the dialog is remembered; a numbered file in the install directory
    // does not move the next dialog there.
    if (chosen) lastSaveFolder_ = QFileInfo(*chosen).absolutePath();
    // Cancelled: the creation is saved all the same, under a numbered name.
    const QString path = chosen ? *chosen : FallbackJpegPath(context_->installDirectory);
    if (path.isEmpty() || !context_->saveJpeg) return;
    notice_->Say(SavedJpegWords(context_->saveJpeg(path), !chosen));
}

void FramingScreen::SetWallpaper() {
    if (context_->setWallpaper) notice_->Say(WallpaperWords(context_->setWallpaper()));
}

void FramingScreen::Print() {
    // Asked for every print, whereas SaveAsJpeg asks only when the output resolution is the
    // print's.
    if (!SoftPhotoAccepted()) return;
    if (context_->print) notice_->Say(PrintWords(context_->print()));
}

void FramingScreen::Email() {
    const OutputResult copied =
        context_->copyToClipboard ? context_->copyToClipboard() : OutputResult::Made("nothing");
    // The notice and the message box below both draw on the same result, so the hook is called
    // once and its outcome kept.
    notice_->Say(ClipboardFailureWords(copied));
    // How to paste only follows a copy that is there to paste.
    const QString text =
        copied ? QString::fromUtf8(kEmailMessage)
               : "The picture could not be copied to the clipboard: " + copied.reason +
                     ".\n\nUse Save as JPG to attach it to " + "your email message instead.";
    context_->dialogs.ShowMessage(
        kEmailCaption, text, platform::MessageButtons::Ok,
        copied ? platform::MessageIcon::None : platform::MessageIcon::Warning);
}

void FramingScreen::StepFrameBy(int direction) {
    int replaced = 0;
    RecordStep(context_->history, [&] {
        // The count is set inside the recorded change, which RecordStep runs before it returns, so
        // it can be read right after. With zero frames replaced the canvas is left unpainted.
        replaced = StepFrame(context_->packReader, context_->frames, context_->creation, direction);
    });
    if (replaced > 0) RepaintCanvas();
}

void FramingScreen::Back() {
    // The save comes first, while the creation still holds the images released further down.
    if (context_->saveProject) context_->saveProject();
    // The history belongs to the creation left here.
    if (context_->history) context_->history->Clear();
    ReleaseCreationImages(context_->creation);
    context_->canvas.hide();
    SwitchTo(ScreenId::MainMenu);
}

void FramingScreen::SaveBeforeQuit() {
    // Only a visible framing screen saves; after Back the creation's images are released and there
    // is nothing here to write.
    if (context_ && isVisible() && context_->saveProject) context_->saveProject();
}

// Opens a step that stays open across the other screen; showEvent closes it when the flag set here
// is found. The flag has to be set before the browser opens, or the return would clear the history
// instead.
void FramingScreen::LeaveForFrameBrowser() {
    BeginStep(context_->history);
    frameBrowserStep_ = true;
    context_->canvas.hide();
    if (context_->openFrameBrowser) context_->openFrameBrowser();
}

}  // namespace velmora
