#include "options/options_screen.h"

#include "options/number_field.h"
#include "shell/screen_geometry.h"

#include <QLineEdit>

namespace velmora {

namespace {
struct FieldPlace {
    const char* name;
    int x;
};
// In the order of OptionField.
constexpr FieldPlace kFieldPlaces[kOptionFieldCount] = {
    {"HORZ_OFF", 168}, {"VERT_OFF", 268}, {"HORZ_PCT", 442}, {"VERT_PCT", 582}};
constexpr int kFieldTop = 530;
constexpr int kFieldWidth = 40;
constexpr int kFieldHeight = 24;
}  // namespace

OptionsScreen::OptionsScreen(QWidget* backWindow)
    : SurfaceWindow(Background::Black, backWindow) {
    SetClassName("OPTIONS");
    setWindowTitle("Options Window");
    PlaceAsScreen(*this);
    for (int i = 0; i < kOptionFieldCount; ++i) {
        fields_[i] = MakeNumberField(this, kFieldPlaces[i].name,
                                     QRect(kFieldPlaces[i].x, kFieldTop, kFieldWidth, kFieldHeight));
    }
}

}  // namespace velmora
