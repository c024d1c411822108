#pragma once
// FRAME_BACK, the back window: the 800 x 600 parent of the five screen windows. It paints
// nothing of its own (its black class background shows only where no screen covers it), and
// when the system closes it the program ends, after its last words (SetLastWords).
#include "skin/screen_geometry.h"

#include <QWidget>

#include <functional>

namespace velmora {

// VELMORA_VERSION is the project's version, defined for every target by the top-level build.
inline constexpr const char* kWindowedTitle = "The Velmora " VELMORA_VERSION;
inline constexpr const char* kFullScreenTitle = "Velmora " VELMORA_VERSION;

class BackWindow : public QWidget {
    Q_OBJECT
public:
    // Windowed: a top-level window with a caption and no close box, client fixed at 800 x 600.
    // Full screen: a frameless 800 x 600 widget that FullScreenView embeds and scales.
    explicit BackWindow(bool fullScreen);

    // What runs when the window is closed, before the program ends: the framing screen's save.
    void SetLastWords(std::function<void()> lastWords) { lastWords_ = std::move(lastWords); }
    // The last words, then the end of the program; also when the full-screen view is closed.
    void EndProgram();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> lastWords_;
};

}  // namespace velmora
