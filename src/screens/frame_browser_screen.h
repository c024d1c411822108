#pragma once
// FRAME_BROWSE, the frame browser screen "Aldervue Frame Browser": the installed frame packs
// and the frames of one pack, six to a page, from which a frame is chosen for the creation.
// The packs view shows each pack's label; a click opens the pack (building its thumbnail index
// on first use) and shows its frames with their names, each with the creation's photo behind it
// when one is loaded; a click on a frame chooses it and goes on to the framing screen.
#include <QRect>

#include <cstdint>
#include <memory>
#include <optional>

#include "frames/browser_paging.h"
#include "screens/frame_browser_photo.h"
#include "skin/screen_id.h"
#include "skin/skinned_screen.h"

namespace velmora {

namespace platform {
class SettingsStore;
}
class IndexFeedback;
class IndexNotice;
struct Creation;
struct FrameList;
struct LogFont;
struct PackReader;
struct PackList;
struct ProjectNumber;

// What the browser works with, owned by the App and handed over once after the windows are
// made.
struct FrameBrowserContext {
    ScreenKit kit;
    PackReader& packReader;
    const PackList& packs;
    FrameList& frames;
    Creation& creation;
    platform::SettingsStore& settings;
    ProjectNumber& projectNumber;  // a chosen frame starts a project of its own
    const LogFont& labelFont;
    const LogFont& noticeFont;
};

struct BrowserCell {
    QPoint thumbnail;  // top-left of the label or frame thumbnail
    QRect caption;     // frame name, centred
    QRect hit;         // exclusive bounds: left < x < right, top < y < bottom
    QPoint highlight;  // top-left of the loading picture shown when clicked
};
// Cells 0 to 5, left to right, top row first.
const BrowserCell& BrowserCellAt(int cell);

inline constexpr double kCellHighlightOpacity = 0.65;

class FrameBrowserScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit FrameBrowserScreen(QWidget* backWindow);
    ~FrameBrowserScreen() override;

    // Hands over what the screen works with; the buttons are made here. Until then the screen
    // paints nothing and ignores clicks.
    void Attach(FrameBrowserContext context);

    // The packs view at its first page; a new creation started from the main menu asks this.
    void ResetToPacksView();
    // Set by the framing screen's Load frame before it shows the browser: Back from the packs
    // view then returns to the framing screen. Cleared whenever the browser is left, so a later
    // visit from the main menu returns to the main menu.
    void SetOpenedFromFraming(bool opened) { openedFromFraming_ = opened; }
    bool OpenedFromFraming() const { return openedFromFraming_; }

    BrowserView View() const { return view_; }
    int PageStart() const { return pageStart_; }

    // The notice and wait cursor of an index build, for whoever opens a pack (a project load
    // opens one while the browser is hidden). Valid once attached.
    IndexFeedback* IndexFeedbackOf();

protected:
    void PaintScreen(QPainter& painter) override;

private:
    void MakeButtons();
    // What the keyboard and a screen reader call a cell: empty for a cell without an item.
    QString CellWords(int cell) const;
    int ItemCount() const;
    void ShowView(BrowserView view);
    void NextPage();
    void PreviousPage();
    void ActivateCell(int cell);
    void Back();
    void Leave(ScreenId screen);

    std::optional<FrameBrowserContext> context_;
    std::unique_ptr<IndexNotice> notice_;
    ThumbnailPhotos thumbnailPhotos_;
    BrowserView view_ = BrowserView::Packs;
    int pageStart_ = 0;
    bool openedFromFraming_ = false;
};

}  // namespace velmora
