#include "skin/skinned_screen.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "imaging/image.h"
#include "skin/screen_geometry.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "skin_layout/interface_size.h"

namespace velmora {

SkinnedScreen::SkinnedScreen(SkinScreen screen, const char* className, const char* title,
                             QWidget* parent, Background background)
    : SurfaceWindow(background, parent), screen_(screen) {
    SetClassName(className);
    setWindowTitle(title);
    if (Layout().size == kInterfaceSize) {
        PlaceAsScreen(*this);
    } else {
        resize(Layout().size);
    }
}

SkinnedScreen::~SkinnedScreen() = default;

void SkinnedScreen::AttachSkin(const ScreenKit& kit, PressFeedback feedback) {
    kit_.emplace(kit);
    feedback_ = feedback;
    buttons_ = std::make_unique<SkinButtons>(*this, kit.click);
}

void SkinnedScreen::SwitchTo(ScreenId screen) const {
    kit_->screens.SwitchTo(screen);
}

void SkinnedScreen::AddButton(std::string_view name, std::function<void()> action,
                              ButtonOptions options) {
    const ButtonLayout& place = Layout().Button(name);
    buttons_->Add({.pictures = &kit_->skin.Button(screen_, name),
                   .position = place.position,
                   .press = place.press,
                   .release = place.release,
                   .action = std::move(action),
                   .feedback = options.feedback.value_or(feedback_),
                   .look = std::move(options.look),
                   .redrawOnRelease = options.redrawOnRelease});
}

void SkinnedScreen::AddArea(HitRect area, std::function<void()> action) {
    buttons_->Add({.press = area,
                   .release = area,
                   .action = std::move(action),
                   .feedback = PressFeedback::None});
}

const Image& SkinnedScreen::BackgroundPicture() const {
    return kit_->skin.Background(screen_);
}

void SkinnedScreen::DrawSkin(QPainter& painter) const {
    DrawImageAt(painter, BackgroundPicture(), 0, 0);
    buttons_->Draw(painter);
}

void SkinnedScreen::PaintSurface(QPainter& painter) {
    if (SkinAttached()) PaintScreen(painter);
}

void SkinnedScreen::PaintScreen(QPainter& painter) {
    DrawSkin(painter);
}

void SkinnedScreen::Released(int) {}

void SkinnedScreen::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !SkinAttached() || !TakesClicks()) return;
    pressed_ = buttons_->Press(event->position().toPoint());
}

void SkinnedScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !SkinAttached() || !TakesClicks()) return;
    const int pressed = std::exchange(pressed_, -1);
    buttons_->Release(event->position().toPoint());
    Released(pressed);
}

}  // namespace velmora
