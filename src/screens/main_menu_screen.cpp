#include "screens/main_menu_screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <utility>

#include "imaging/image.h"
#include "imaging/log_font.h"
#include "imaging/text.h"
#include "pack/pack_reader.h"
#include "platform/pump.h"
#include "platform/settings.h"
#include "projects/project_number.h"
#include "projects/project_paths.h"
#include "projects/project_preview.h"
#include "screens/options_screen.h"
#include "screens/output_notice.h"
#include "skin/skin.h"
#include "skin/web_site.h"
#include "workspace/creation.h"
#include "workspace/new_creation.h"

namespace velmora {

namespace {

constexpr QRectF kVersionRect(680, 574, 120, 24);
constexpr QRect kPreviewBox(118, 232, 270, 200);
// The continue button, and where its loading picture is drawn while the project opens.
constexpr HitRect kContinueHit{75, 226, 430, 439};
constexpr QRect kLoadingRect(75, 226, 358, 214);
constexpr double kLoadingOpacity = 0.65;

// Shown in an option field when its setting is missing: the values that leave a print as it
// is (no offset, full scale).
struct CalibrationDefault {
    OptionField field;
    const char* setting;
    int32_t neutral;
};
constexpr CalibrationDefault kCalibration[] = {
    {OptionField::HorzOff, platform::setting::kHorzOff, 0},
    {OptionField::VertOff, platform::setting::kVertOff, 0},
    {OptionField::HorzPct, platform::setting::kHorzPct, 100},
    {OptionField::VertPct, platform::setting::kVertPct, 100},
};

}  // namespace

QRect PreviewRect(int width, int height) {
    int drawnWidth = 0;
    int drawnHeight = 0;
    if (width > height) {
        drawnWidth = kPreviewBox.width();
        drawnHeight = static_cast<int>(static_cast<double>(height) / width * kPreviewBox.width());
    } else if (width < height) {
        drawnWidth = static_cast<int>(static_cast<double>(width) / height * kPreviewBox.height());
        drawnHeight = kPreviewBox.height();
    } else {
        // A square fills the box's height, like every other shape is fitted to the box.
        drawnWidth = drawnHeight = kPreviewBox.height();
    }
    return QRect(kPreviewBox.x() + (kPreviewBox.width() - drawnWidth) / 2,
                 kPreviewBox.y() + (kPreviewBox.height() - drawnHeight) / 2, drawnWidth,
                 drawnHeight);
}

MainMenuScreen::MainMenuScreen(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::MainMenu, "FRAME_MAIN", "Aldervue Main", backWindow),
      notice_(new OutputNotice(this)) {}

MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::Attach(MainMenuContext context) {
    context_.emplace(std::move(context));
    MakeButtons();
}

void MainMenuScreen::MakeButtons() {
    AttachSkin(context_->kit, PressFeedback::ClickThenPicture);
    AddButton("exit", [this] { context_->quit ? context_->quit() : platform::QuitProgram(); });
    AddButton("frame_photo", [this] { FramePhoto(); });
    AddButton("view_frames", [this] { ViewFrames(); });
    AddButton("view_projects", [this] { ViewProjects(); });
    AddButton("add_frames", [this] { context_->webSite.Open(WebPage::FramePacks); });
    AddButton("options", [this] { OpenOptions(); });
    // The preview box: no pictures and no feedback on press; the keyboard reaches it while it
    // shows a project.
    AddArea(
        kContinueHit, [this] { ContinueProject(); },
        [this] {
            return context_->projectPreview.Picture().HasPicture()
                       ? QString("Continue the last project")
                       : QString();
        });
}

void MainMenuScreen::PaintScreen(QPainter& painter) {
    if (splash_) {
        PaintSplash(painter);
    } else {
        PaintMenu(painter);
    }
}

void MainMenuScreen::PaintSplash(QPainter& painter) {
    DrawImageAt(painter, context_->splash, 0, 0);
    PrepareSmoothing(painter);
    DrawString(painter, FontFromLogFont(context_->labelFont), kVersionLine, kVersionRect, Qt::black,
               true);
    if (splashQueued_) return;
    // The wait dispatches events, which may not happen inside a paint routine: it runs from
    // the event loop right after this paint.
    splashQueued_ = true;
    QTimer::singleShot(0, this, [this] { FinishSplash(); });
}

void MainMenuScreen::FinishSplash() {
    // A quit request during the wait: the program ends; nothing more is loaded.
    if (!platform::PumpMessagesFor(splashMs_)) return;
    LoadSkin(
        SkinPictures(), context_->packReader,
        [this] {
            context_->projectPreview.Load(context_->packReader.installDirectory,
                                          context_->projectNumber.value);
        },
        SkinScaleFor(devicePixelRatioF()));
    if (context_->listFramePacks) context_->listFramePacks();
    splash_ = false;
    Invalidate(true);
    if (!wordAfterSplash_.isEmpty()) SayAtStart(std::exchange(wordAfterSplash_, QString()));
    if (photoAfterSplash_) FramePhotoFile(*std::exchange(photoAfterSplash_, std::nullopt));
}

void MainMenuScreen::SayAtStart(const QString& text) {
    if (splash_) {
        wordAfterSplash_ = text;
    } else {
        notice_->Say(text, kLongNoticeMilliseconds);
    }
}

void MainMenuScreen::PaintMenu(QPainter& painter) {
    DrawSkin(painter);
    const Image& preview = context_->projectPreview.Picture();
    if (preview.HasPicture())
        DrawImage(painter, preview, PreviewRect(preview.Width(), preview.Height()));
}

// Every action that leaves the menu switches screens, which hides the menu.
void MainMenuScreen::OpenOptions() {
    for (const CalibrationDefault& c : kCalibration) {
        const int32_t value = context_->settings.ReadNumber(c.setting).value_or(c.neutral);
        context_->options.SetFieldText(c.field, QString::asprintf("%d", value));
    }
    SwitchTo(ScreenId::Options);
}

void MainMenuScreen::ForgetTexts() {
    Creation& creation = context_->creation;
    creation.selectedText = -1;
    // With no text selected none may stay active, or Grow and the drags would act on no slot.
    creation.textActive = false;
    creation.nextTextSlot = 0;
    ClearTextObjects(creation);
}

void MainMenuScreen::ViewFrames() {
    ForgetTexts();
    context_->creation.photoPath.clear();
    SwitchTo(ScreenId::FrameBrowser);
}

void MainMenuScreen::ViewProjects() {
    SwitchTo(ScreenId::ProjectBrowser);
    if (context_->fillProjectList) context_->fillProjectList();
}

void MainMenuScreen::StartFraming() {
    if (context_->resetFrameBrowser) context_->resetFrameBrowser();
    StartNewCreation(context_->creation);
    // The number still names the project saved last; the new creation takes its own when a
    // frame is chosen for it, or at its first save.
    context_->projectNumber.own = false;
    SwitchTo(ScreenId::Framing);
}

void MainMenuScreen::FramePhoto() {
    StartFraming();
    if (context_->loadPhoto) context_->loadPhoto();
}

void MainMenuScreen::FramePhotoFile(const QString& path) {
    if (splash_) {
        photoAfterSplash_ = path;
        return;
    }
    StartFraming();
    if (context_->loadPhotoFile) context_->loadPhotoFile(path);
}

void MainMenuScreen::ContinueProject() {
    const Image& loading = SkinPictures().Single(kLoadingPicture);
    if (loading.HasPicture()) {
        DrawNow(kLoadingRect, [&](QPainter& painter) {
            DrawImageWithAlpha(painter, loading, loading.Picture().rect(), kLoadingRect,
                               kLoadingOpacity);
        });
    }
    const QString file = ProjectFileName(context_->projectNumber.value);
    const bool loaded = context_->loadProject && context_->loadProject(file);
    if (loaded) {
        SwitchTo(ScreenId::Framing);
        return;
    }
    ForgetTexts();
    SwitchTo(ScreenId::FrameBrowser);
}

}  // namespace velmora
