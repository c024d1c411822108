#pragma once
// OPTIONS, the options screen "Options Window": where the settings are changed. Everything is
// drawn from skin pictures; the labels are part of the background. The five groups (screen
// mode, JPEG quality, grow step, rotation step, picture size) show their current choice lit;
// choices made with buttons are stored at once, the four print-calibration fields when Done is
// pressed.
#include "skin/skinned_screen.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;

namespace velmora {

class WebSite;

namespace platform {
class Dialogs;
class SettingsStore;
struct StartupSettings;
}  // namespace platform

// The number fields in their order on the screen.
enum class OptionField { HorzOff, VertOff, HorzPct, VertPct };
inline constexpr int kOptionFieldCount = 4;

inline constexpr const char* kPhotoFolderTitle = "Select Default Photo Directory";

// What the options screen works with, owned by the App.
struct OptionsContext {
    ScreenKit kit;
    platform::SettingsStore& store;
    // The in-memory settings: quality, steps and picture size take effect at once, FullScreen
    // at the next start.
    platform::StartupSettings& settings;
    const WebSite& webSite;
    platform::Dialogs& dialogs;
};

class OptionsScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit OptionsScreen(QWidget* backWindow);
    ~OptionsScreen() override;

    // Hands over what the screen works with and makes its buttons.
    void Attach(OptionsContext context);

    QLineEdit* Field(OptionField field) const { return fields_[static_cast<int>(field)]; }
    // Sets a field's text as given, even when it is longer than the field takes from typing.
    void SetFieldText(OptionField field, const QString& text);

    // Picks the default photo folder in a folder dialog and stores it as PhotoPath.
    void ChoosePhotoFolder();

protected:
    void PaintScreen(QPainter& painter) override;
    void Released(int pressed) override;

private:
    void MakeButtons();
    void StoreFieldsAndLeave();
    // Sets a choice in memory, shows it lit and stores it.
    void Choose(int32_t& value, const char* setting, int32_t choice);

    std::array<QLineEdit*, kOptionFieldCount> fields_{};
    std::optional<OptionsContext> context_;
};

// The number a field's text stands for: an optional sign and the leading decimal digits, at
// most the first 255 characters looked at; no digits give 0, and a number beyond the 32-bit
// range stops at its end.
int32_t LeadingNumber(const QString& text);

// PhotoPath for a chosen folder: the folder itself without a trailing separator, except that
// the root keeps its separator. Empty for an empty choice.
QString PhotoFolderSetting(const QString& chosenFolder);

}  // namespace velmora
