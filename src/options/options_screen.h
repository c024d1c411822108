#pragma once
// OPTIONS, the options screen "Options Window": where the settings are changed. Holds the four
// print-calibration number fields.
#include "platform/surface_window.h"

#include <array>

class QLineEdit;

namespace velmora {

// The number fields in their order on the screen.
enum class OptionField { HorzOff, VertOff, HorzPct, VertPct };
inline constexpr int kOptionFieldCount = 4;

class OptionsScreen : public platform::SurfaceWindow {
    Q_OBJECT
public:
    explicit OptionsScreen(QWidget* backWindow);

    QLineEdit* Field(OptionField field) const { return fields_[static_cast<int>(field)]; }

private:
    std::array<QLineEdit*, kOptionFieldCount> fields_{};
};

}  // namespace velmora
