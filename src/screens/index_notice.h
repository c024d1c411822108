#pragma once
// What the user sees while a pack's thumbnail index is opened: the wait cursor, and while it
// is built the notice with a progress bar under it, drawn straight onto the frame browser over
// whatever it shows. Nothing else is repainted meanwhile and no event is processed.
#include <QRect>
#include <QString>

#include <optional>

#include "frames/thumbnail_index.h"
#include "imaging/log_font.h"
#include "platform_ui/cursor.h"

namespace velmora {

namespace platform {
class SurfaceWindow;
}

inline constexpr QRect kNoticeRect(100, 70, 700, 32);
inline constexpr QRect kProgressRect(300, 104, 300, 10);
// A light plate under the notice and the bar keeps the black text readable on any background.
inline constexpr QRect kNoticePlate(140, 66, 620, 54);

class IndexNotice : public IndexFeedback {
public:
    // aniPath: the animated wait cursor, install directory + GameArt/wait3d.ani.
    IndexNotice(platform::SurfaceWindow& window, const LogFont& font, QString aniPath);

    void BeginWait() override;
    void EndWait() override;
    void BuildStarted(int frameCount) override;
    void BuildProgress(int done, int frameCount) override;

private:
    void DrawProgress(int done, int frameCount);

    platform::SurfaceWindow& window_;
    const LogFont& font_;
    QString aniPath_;
    std::optional<platform::WaitCursor> cursor_;
};

}  // namespace velmora
