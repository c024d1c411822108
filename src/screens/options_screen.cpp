#include "screens/options_screen.h"

#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/settings.h"
#include "platform_ui/dialogs.h"
#include "screens/number_field.h"
#include "skin/skin.h"
#include "skin/web_site.h"

namespace velmora {

namespace {

// In the order of OptionField; placed by kCalibrationFields.
constexpr const char* kFieldSettings[kOptionFieldCount] = {
    platform::setting::kHorzOff, platform::setting::kVertOff, platform::setting::kHorzPct,
    platform::setting::kVertPct};
static_assert(std::size(kCalibrationFields) == kOptionFieldCount);
// How much of a field's text Done looks at.
constexpr int kMaxFieldText = 255;

constexpr int32_t kQualities[] = {30, 60, 100};
constexpr int kStepCount = 5;

bool IsQuality(int32_t value) {
    return value == 30 || value == 60 || value == 100;
}
bool IsStep(int32_t value) {
    return 1 <= value && value <= kStepCount;
}

// A button of a choice row: lit when it is the choice in effect; the whole row is left out
// while the value in effect is none that the row offers.
ButtonLook ChoiceLook(bool rowShown, bool chosen) {
    if (!rowShown) return ButtonLook::Hidden;
    return chosen ? ButtonLook::Lit : ButtonLook::Normal;
}

}  // namespace

int32_t LeadingNumber(const QString& text) {
    const QString head = text.left(kMaxFieldText);
    int i = 0;
    bool negative = false;
    if (i < head.size() && (head[i] == '-' || head[i] == '+')) {
        negative = head[i] == '-';
        ++i;
    }
    int64_t value = 0;
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    for (; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i) {
        value = std::min(limit, value * 10 + (head[i].unicode() - '0'));
    }
    return static_cast<int32_t>(negative ? -value : value);
}

QString PhotoFolderSetting(const QString& chosenFolder) {
    if (chosenFolder.isEmpty()) return {};
    // cleanPath drops a trailing separator but leaves the root as "/".
    return QDir::cleanPath(chosenFolder);
}

OptionsScreen::OptionsScreen(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::Options, "OPTIONS", "Options Window", backWindow) {
    for (int i = 0; i < kOptionFieldCount; ++i) {
        fields_[i] = MakeNumberField(this, kFieldSettings[i], kCalibrationFields[i]);
    }
}

OptionsScreen::~OptionsScreen() = default;

void OptionsScreen::Attach(OptionsContext context) {
    context_.emplace(std::move(context));
    MakeButtons();
}

void OptionsScreen::SetFieldText(OptionField field, const QString& text) {
    QLineEdit* edit = Field(field);
    // Typing stops at what the field shows; a longer stored value is still shown and kept
    // whole, so leaving the screen stores it unchanged.
    edit->setMaxLength(std::max(DigitsThatFit(*edit), static_cast<int>(text.size())));
    edit->setText(text);
}

void OptionsScreen::MakeButtons() {
    AttachSkin(context_->kit, PressFeedback::PictureThenClick);
    platform::StartupSettings& settings = context_->settings;
    AddButton("Back", [this] { StoreFieldsAndLeave(); });
    const auto mode = [&](const char* name, int32_t value) {
        AddButton(name,
                  [this, value] {
                      Choose(context_->settings.fullScreen, platform::setting::kFullScreen, value);
                  },
                  {.look = [&settings, value] {
                      return ChoiceLook(true, (settings.fullScreen != 0) == (value != 0));
                  }});
    };
    mode("full_screen", 1);
    mode("windowed", 0);
    AddButton("website", [this] { context_->webSite.Open(WebPage::Root); });
    AddButton("updates", [this] { context_->webSite.Open(WebPage::Updates); });
    AddButton("support", [this] { context_->webSite.Open(WebPage::Support); });
    AddButton("folder", [this] { ChoosePhotoFolder(); });

    for (const int32_t value : kQualities) {
        AddButton(std::to_string(value),
                  [this, value] {
                      Choose(context_->settings.compValue, platform::setting::kCompValue, value);
                  },
                  {.look = [&settings, value] {
                      return ChoiceLook(IsQuality(settings.compValue), settings.compValue == value);
                  }});
    }
    // A row of step choices 1 to 5: the buttons prefix + "1" to prefix + "5".
    const auto stepRow = [&](const std::string& prefix, int32_t& step, const char* setting,
                             ButtonOptions options) {
        for (int n = 1; n <= kStepCount; ++n) {
            options.look = [&step, n] { return ChoiceLook(IsStep(step), step == n); };
            AddButton(
                prefix + std::to_string(n), [this, &step, setting, n] { Choose(step, setting, n); },
                options);
        }
    };
    stepRow("shrink_", settings.growStep, platform::setting::kGrowStep, {});
    // The rotation row shows no pressed look, makes no sound and is not redrawn on release;
    // the repaint after a choice shows it.
    stepRow("rotation_", settings.rotStep, platform::setting::kRotStep,
            {.feedback = PressFeedback::None, .redrawOnRelease = false});
    // The picture size: the setting reads as one of its two values, so one is always lit.
    const auto pictureSize = [&](const char* name, int32_t ppi) {
        AddButton(name,
                  [this, ppi] {
                      Choose(context_->settings.outputResolution,
                             platform::setting::kOutputResolution, ppi);
                  },
                  {.look = [&settings, ppi] {
                      return ChoiceLook(true, settings.outputResolution == ppi);
                  }});
    };
    pictureSize("picture_screen", platform::kScreenResolution);
    pictureSize("picture_print", platform::kPrintResolution);
}

void OptionsScreen::PaintScreen(QPainter& painter) {
    if (BackgroundPicture().HasPicture()) DrawSkin(painter);
}

void OptionsScreen::Released(int pressed) {
    // A row left out is not redrawn on release, so a pressed look shown on it would stay:
    // repaint the screen to take it away.
    if (pressed < 0) return;
    const SkinButton& button = Buttons().Buttons()[static_cast<size_t>(pressed)];
    if (button.look && button.look() == ButtonLook::Hidden) Invalidate(false);
}

void OptionsScreen::Choose(int32_t& value, const char* setting, int32_t choice) {
    value = choice;
    Invalidate(false);
    // A failed write leaves the choice in effect for this run.
    context_->store.WriteNumber(setting, choice);
}

void OptionsScreen::StoreFieldsAndLeave() {
    for (int i = 0; i < kOptionFieldCount; ++i) {
        context_->store.WriteNumber(kFieldSettings[i], LeadingNumber(fields_[i]->text()));
    }
    SwitchTo(ScreenId::MainMenu);
}

void OptionsScreen::ChoosePhotoFolder() {
    const std::string current =
        context_->store.ReadPath(platform::setting::kPhotoPath).value_or(std::string());
    const std::optional<QString> chosen =
        context_->dialogs.ChooseFolder(kPhotoFolderTitle, QString::fromStdString(current));
    if (!chosen) return;
    const QString folder = PhotoFolderSetting(*chosen);
    const std::string bytes = folder.toStdString();
    // A folder whose path the setting cannot hold whole is not stored: a cut path would name
    // another folder.
    if (bytes.empty() || bytes.size() > platform::kMaxSettingText) return;
    context_->store.WriteText(platform::setting::kPhotoPath, bytes);
}

}  // namespace velmora
