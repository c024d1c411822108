/*
 * Runs the options screen: number fields, rows of choices shown as lit pictures, and buttons that
 * open web pages, pick the photo folder or leave. The constructor makes the fields; Attach then
 * supplies the context and builds the buttons, and until it has run, painting and mouse presses do
 * nothing. A choice changes the settings in memory, asks for a repaint and is stored at once,
 * while the number fields are stored only on the way out through Done. The choice buttons work out
 * their look from those same settings, so no separate record of the lit button is kept.
 */
#include "options/options_screen.h"

#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <utility>

#include "options/number_field.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "skin/screen_geometry.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin/skin_button.h"
#include "skin/web_site.h"

namespace velmora {

namespace {

// One number field's setting and left edge; the top and the size are shared by the whole row.
struct FieldPlace {
    const char* setting;
    int x;
};
// In the order of OptionField.
constexpr FieldPlace kFieldPlaces[kOptionFieldCount] = {
    {platform::setting::kHorzOff, 168}, {platform::setting::kVertOff, 268},
    {platform::setting::kHorzPct, 442}, {platform::setting::kVertPct, 582}};
constexpr int kFieldTop = 530;
constexpr int kFieldWidth = 40;
constexpr int kFieldHeight = 24;
// How much of a field's text Done looks at.
constexpr int kMaxFieldText = 255;

// The last four numbers are the left, top, right and bottom edges of the hit area, not a width and
// height: this one spans 43 by 38 pixels.
constexpr ButtonPlace kDone{"Back.png", {702, 544}, {702, 544, 745, 582}};
constexpr ButtonPlace kWebSite{"website.png", {80, 477}, {80, 477, 298, 510}};
constexpr ButtonPlace kUpdates{"updates.png", {298, 477}, {298, 477, 511, 510}};
constexpr ButtonPlace kSupport{"support.png", {510, 477}, {510, 477, 730, 510}};
constexpr ButtonPlace kFolder{"folder.png", {614, 368}, {614, 368, 662, 410}};
constexpr ButtonPlace kFullScreen{"full_screen.png", {282, 387}, {282, 387, 321, 430}};
constexpr ButtonPlace kWindowed{"windowed.png", {413, 387}, {413, 387, 454, 430}};

// The picture is drawn at x, while clicks count between hitLeft and hitRight, so the two can
// differ.
struct Choice {
    int32_t value;
    const char* picture;
    int x;
    int hitLeft;
    int hitRight;
};
constexpr Choice kQualities[] = {
    {30, "30.png", 331, 331, 376}, {60, "60.png", 448, 448, 496}, {100, "100.png", 573, 573, 620}};
constexpr int kQualityTop = 107;
constexpr int kQualityBottom = 148;

// The grow-step and rotation-step rows share their columns.
constexpr int kStepCount = 5;
struct StepColumn {
    int x;
    int hitLeft;
    int hitRight;
};
// The second column's hit area starts at 395, two pixels left of its picture at 397.
constexpr StepColumn kStepColumns[kStepCount] = {
    {331, 331, 378}, {397, 395, 448}, {452, 452, 497}, {514, 514, 560}, {573, 573, 620}};
constexpr const char* kGrowPictures[kStepCount] = {"shrink_1.png", "shrink_2.png", "shrink_3.png",
                                                   "shrink_4.png", "shrink_5.png"};
constexpr const char* kRotationPictures[kStepCount] = {
    "rotation_1.png", "rotation_2.png", "rotation_3.png", "rotation_4.png", "rotation_5.png"};
constexpr int kGrowTop = 197;
constexpr int kGrowBottom = 240;
constexpr int kRotationTop = 286;
constexpr int kRotationBottom = 329;

// Must list the same values as kQualities: a value offered there but missing here would hide the
// whole row as soon as it was chosen.
bool IsQuality(int32_t value) { return value == 30 || value == 60 || value == 100; }
bool IsStep(int32_t value) { return 1 <= value && value <= kStepCount; }

// A button of a choice row: lit when it is the choice in effect; the whole row is left out
// while the value in effect is none that the row offers.
ButtonLook ChoiceLook(bool rowShown, bool chosen) {
    // With a quality of 75 in effect, for example, none of the three quality buttons is shown.
    if (!rowShown) return ButtonLook::Hidden;
    return chosen ? ButtonLook::Lit : ButtonLook::Normal;
}

}  // namespace

// Takes an optional sign and the digits right after it, and stops at the first other character:
// "12a7" gives 12, "-5" gives -5. Text without leading digits gives 0, and so does " 5", because
// spaces are not skipped.
int32_t LeadingNumber(const QString& text) {
    const QString head = text.left(kMaxFieldText);
    int i = 0;
    bool negative = false;
    if (i < head.size() && (head[i] == '-' || head[i] == '+')) {
        negative = head[i] == '-';
        ++i;
    }
    int64_t value = 0;
    // The minimum is widened to 64 bits before it is negated, since 2147483648 does not fit in an
    // int32_t.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    for (; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i) {
        // Clamping at each digit keeps value * 10 + 9 far inside 64 bits however many digits
        // follow. "99999999999" stays at 2147483647 once it gets there.
        value = std::min(limit, value * 10 + (head[i].unicode() - '0'));
    }
    return static_cast<int32_t>(negative ? -value : value);
}

// An empty choice stays empty, which ChoosePhotoFolder takes as nothing to store. "/photos/"
// becomes "/photos".
QString PhotoFolderSetting(const QString& chosenFolder) {
    if (chosenFolder.isEmpty()) return {};
    // cleanPath drops a trailing separator but leaves the root as "/".
    return QDir::cleanPath(chosenFolder);
}

OptionsScreen::OptionsScreen(QWidget* backWindow)
    : SurfaceWindow(Background::Black, backWindow) {
    SetClassName("OPTIONS");
    setWindowTitle("Options Window");
    PlaceAsScreen(*this);
    // The index is both the OptionField and the row of kFieldPlaces; StoreFieldsAndLeave relies on
    // the same pairing to write each field back to its own setting.
    for (int i = 0; i < kOptionFieldCount; ++i) {
        fields_[i] = MakeNumberField(this, kFieldPlaces[i].setting,
                                     QRect(kFieldPlaces[i].x, kFieldTop, kFieldWidth, kFieldHeight));
    }
}

OptionsScreen::~OptionsScreen() = default;

// The context has to be in place before MakeButtons, which reads the skin, the settings and the
// click from it.
void OptionsScreen::Attach(OptionsContext context) {
    context_.emplace(std::move(context));
    MakeButtons();
}

void OptionsScreen::SetFieldText(OptionField field, const QString& text) {
    QLineEdit* edit = Field(field);
    // Typing stops at what the field shows; a longer stored value is still shown and kept
    // whole, so leaving the screen stores it unchanged.
    edit->setMaxLength(std::max(DigitsThatFit(*edit), static_cast<int>(text.size())));
    // Set after the maximum length, because QLineEdit cuts text to the limit in force. If four
    // digits fit and the stored text is "-12345", the limit is first raised to 6.
    edit->setText(text);
}

void OptionsScreen::MakeButtons() {
    buttons_ = std::make_unique<SkinButtons>(*this, context_->click);
    Skin& skin = context_->skin;
    // The look functions capture this reference and outlive this method, so they are bound to the
    // settings object itself, which must stay alive as long as the buttons. They read it afresh on
    // each call, so a new choice needs only a repaint.
    platform::StartupSettings& settings = context_->settings;
    const auto pictures = [&](const char* name) { return &skin.Get(SkinScreen::Options, name); };
    const auto plain = [&](const ButtonPlace& b, std::function<void()> action) {
        buttons_->Add({.pictures = pictures(b.picture), .position = b.position, .hit = b.hit,
                       .action = std::move(action), .feedback = PressFeedback::PictureThenClick});
    };
    plain(kDone, [this] { StoreFieldsAndLeave(); });
    plain(kWebSite, [this] { context_->webSite.Open(WebPage::Root); });
    plain(kUpdates, [this] { context_->webSite.Open(WebPage::Updates); });
    plain(kSupport, [this] { context_->webSite.Open(WebPage::Support); });
    plain(kFolder, [this] { ChoosePhotoFolder(); });

    // Compares the two values as yes or no, so a stored 2 lights the full-screen button just as 1
    // does. One of the pair is therefore lit for every stored value, and the row is never hidden.
    const auto mode = [&](const ButtonPlace& b, int32_t value) {
        buttons_->Add({.pictures = pictures(b.picture), .position = b.position, .hit = b.hit,
                       .action = [this, value] {
                           Choose(context_->settings.fullScreen, platform::setting::kFullScreen,
                                  value);
                       },
                       .feedback = PressFeedback::PictureThenClick,
                       .look = [&settings, value] {
                           return ChoiceLook(true, (settings.fullScreen != 0) == (value != 0));
                       }});
    };
    mode(kFullScreen, 1);
    mode(kWindowed, 0);

    for (const Choice& q : kQualities) {
        const int32_t value = q.value;
        buttons_->Add({.pictures = pictures(q.picture), .position = {q.x, kQualityTop},
                       .hit = {q.hitLeft, kQualityTop, q.hitRight, kQualityBottom},
                       .action = [this, value] {
                           Choose(context_->settings.compValue, platform::setting::kCompValue,
                                  value);
                       },
                       .feedback = PressFeedback::PictureThenClick,
                       .look = [&settings, value] {
                           return ChoiceLook(IsQuality(settings.compValue), settings.compValue == value);
                       }});
    }
    // A row of step choices 1 to 5, one per column.
    const auto stepRow = [&](const char* const (&names)[kStepCount], int top, int bottom,
                             int32_t& step, const char* setting, PressFeedback feedback,
                             bool redrawOnRelease) {
        // n is the value stored for the step and starts at 1, while the columns and pictures are
        // indexed from 0.
        for (int n = 1; n <= kStepCount; ++n) {
            const StepColumn& c = kStepColumns[n - 1];
            // step refers to the settings member handed to stepRow, so the action changes and the
            // look reads the same value; setting and n are copied because they are locals here.
            buttons_->Add({.pictures = pictures(names[n - 1]), .position = {c.x, top},
                           .hit = {c.hitLeft, top, c.hitRight, bottom},
                           .action = [this, &step, setting, n] { Choose(step, setting, n); },
                           .feedback = feedback,
                           .look = [&step, n] { return ChoiceLook(IsStep(step), step == n); },
                           .redrawOnRelease = redrawOnRelease});
        }
    };
    stepRow(kGrowPictures, kGrowTop, kGrowBottom, settings.growStep, platform::setting::kGrowStep,
            PressFeedback::PictureThenClick, true);
    // The rotation row shows no pressed look, makes no sound and is not redrawn on release;
    // the repaint after a choice shows it.
    stepRow(kRotationPictures, kRotationTop, kRotationBottom, settings.rotStep,
            platform::setting::kRotStep, PressFeedback::None, false);
}

void OptionsScreen::PaintSurface(QPainter& painter) {
    if (!context_) return;
    const Image& background = context_->skin.Get(SkinScreen::Common, "options_bg.png").normal;
    // Without the background the buttons are left out too. buttons_ needs no check of its own,
    // because Attach makes it together with the context.
    if (!background.HasPicture()) return;
    DrawImageAt(painter, background, 0, 0);
    buttons_->Draw(painter);
}

void OptionsScreen::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !buttons_) return;
    pressed_ = buttons_->Press(event->position().toPoint());
}

void OptionsScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !buttons_) return;
    // Taken and reset before Release, so that a later release without a press of its own finds -1
    // and asks for no repaint.
    const int pressed = std::exchange(pressed_, -1);
    buttons_->Release(event->position().toPoint());
    // A row left out is not redrawn on release, so a pressed look shown on it would stay:
    // repaint the screen to take it away.
    if (pressed >= 0) {
        const SkinButton& button = buttons_->Buttons()[pressed];
        if (button.look && button.look() == ButtonLook::Hidden) Invalidate(false);
    }
}

// value refers to a member of the settings in memory. It is changed before the repaint is asked
// for, because the look functions read it to decide which button is lit.
void OptionsScreen::Choose(int32_t& value, const char* setting, int32_t choice) {
    value = choice;
    Invalidate(false);
    // A failed write leaves the choice in effect for this run.
    context_->store.WriteNumber(setting, choice);
}

// Each field is written as the number LeadingNumber reads from it, so an emptied field is stored
// as 0 and "007" as 7. The fields are read before the switch to the main menu.
void OptionsScreen::StoreFieldsAndLeave() {
    for (int i = 0; i < kOptionFieldCount; ++i) {
        context_->store.WriteNumber(kFieldPlaces[i].setting, LeadingNumber(fields_[i]->text()));
    }
    context_->screens.SwitchTo(ScreenId::MainMenu);
}

void OptionsScreen::ChoosePhotoFolder() {
    // With no folder stored yet, the dialog is given an empty starting path.
    const std::string current =
        context_->store.ReadText(platform::setting::kPhotoPath).value_or(std::string());
    const std::optional<QString> chosen =
        context_->dialogs.ChooseFolder(kPhotoFolderTitle, QString::fromStdString(current));
    if (!chosen) return;
    const QString folder = PhotoFolderSetting(*chosen);
    // toStdString gives UTF-8, and the size limit below counts these bytes rather than characters:
    // an "é" takes two of them.
    const std::string bytes = folder.toStdString();
    // A folder whose path the setting cannot hold whole is not stored: a cut path would name
    // another folder.
    if (bytes.empty() || bytes.size() > platform::kMaxSettingText) return;
    context_->store.WriteText(platform::setting::kPhotoPath, bytes);
}

}  // namespace velmora
