#include "screens/frame_browser_screen.h"

#include <QPainter>

#include <algorithm>
#include <array>

#include "frames/frame_list.h"
#include "frames/frame_loading.h"
#include "frames/frame_names.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "imaging/ansi.h"
#include "imaging/log_font.h"
#include "imaging/text.h"
#include "pack/pack_reader.h"
#include "projects/project_number.h"
#include "screens/index_notice.h"
#include "skin/skin.h"
#include "skin/skin_paths.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

// Hit boxes are given as their x and y ranges (both ends outside).
constexpr QRect Range(int left, int right, int top, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The third column's thumbnail sits one pixel further right in the bottom row. Each caption
// is the nameplate of the frame cell picture, which is placed by its thumbnail.
const std::array<BrowserCell, kBrowserCells> kCells = {{
    {{48, 125}, {26, 266, 234, 24}, Range(33, 242, 125, 256), {31, 121}},
    {{308, 125}, {286, 266, 234, 24}, Range(290, 516, 125, 256), {293, 121}},
    {{572, 125}, {550, 266, 234, 24}, Range(556, 778, 125, 256), {557, 121}},
    {{48, 305}, {26, 446, 234, 24}, Range(33, 242, 302, 436), {31, 302}},
    {{308, 305}, {286, 446, 234, 24}, Range(290, 516, 302, 436), {293, 302}},
    {{573, 305}, {551, 446, 234, 24}, Range(556, 778, 302, 436), {557, 302}},
}};

HitRect HitOf(const QRect& range) {
    return {range.left(), range.top(), range.right(), range.bottom()};
}

// A caption centred on its plate both ways; a caption of more lines than the plate holds starts
// at the plate's top and is cut at its bottom.
void DrawPlateCaption(QPainter& painter, const QFont& font, const QString& caption,
                      const QRect& plate) {
    const QByteArray text = EncodeAnsi(caption);
    const QRectF line(plate.left(), 0, plate.width(), 0);
    const double height = MeasureString(font, text, line, true).height();
    const double top = plate.top() + std::max(0.0, (plate.height() - height) / 2.0);
    DrawString(painter, font, text, QRectF(plate.left(), top, plate.width(), plate.bottom() - top),
               Qt::black, true);
}

}  // namespace

const BrowserCell& BrowserCellAt(int cell) {
    return kCells[static_cast<size_t>(cell)];
}

FrameBrowserScreen::FrameBrowserScreen(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::FrameBrowser, "FRAME_BROWSE", "Aldervue Frame Browser",
                    backWindow) {}

FrameBrowserScreen::~FrameBrowserScreen() = default;

void FrameBrowserScreen::Attach(FrameBrowserContext context) {
    context_.emplace(context);
    notice_ = std::make_unique<IndexNotice>(
        *this, context_->noticeFont,
        ScaledSkinFilePath(context_->packReader.installDirectory, kWaitCursorFile,
                           SkinScaleFor(devicePixelRatioF())));
    MakeButtons();
}

IndexFeedback* FrameBrowserScreen::IndexFeedbackOf() {
    return notice_.get();
}

void FrameBrowserScreen::MakeButtons() {
    AttachSkin(context_->kit, PressFeedback::PictureThenClick);
    AddButton("Back", [this] { Back(); });
    // The page arrows show only while there is another page that way.
    AddButton("view_frames_prev", [this] { PreviousPage(); }, {.look = [this] {
                  return pageStart_ > 0 ? ButtonLook::Normal : ButtonLook::Absent;
              }});
    AddButton("view_frames_next", [this] { NextPage(); }, {.look = [this] {
                  return NextPageStart(pageStart_, ItemCount()) != pageStart_ ? ButtonLook::Normal
                                                                              : ButtonLook::Absent;
              }});
    // The cells act on release only: no pictures, no press feedback.
    for (int cell = 0; cell < kBrowserCells; ++cell) {
        AddArea(
            HitOf(BrowserCellAt(cell).hit), [this, cell] { ActivateCell(cell); },
            [this, cell] { return CellWords(cell); });
    }
}

QString FrameBrowserScreen::CellWords(int cell) const {
    const int item = pageStart_ + cell;
    if (item >= ItemCount()) return {};
    if (view_ == BrowserView::Packs) {
        return DisplayName(context_->packs.packs[static_cast<size_t>(item)].name) + " frames";
    }
    return FrameCaption(context_->frames.Name(item));
}

int FrameBrowserScreen::ItemCount() const {
    return view_ == BrowserView::Packs ? context_->packs.Count() : context_->frames.Count();
}

void FrameBrowserScreen::ResetToPacksView() {
    view_ = BrowserView::Packs;
    pageStart_ = 0;
}

void FrameBrowserScreen::ShowView(BrowserView view) {
    view_ = view;
    pageStart_ = 0;
    Invalidate(false);
}

void FrameBrowserScreen::PaintScreen(QPainter& painter) {
    DrawSkin(painter);
    const QFont captionFont = FontFromLogFont(context_->labelFont);
    const Image& cellPicture = SkinPictures().Single(kFrameCellPicture);
    PrepareSmoothing(painter);
    for (int cell = 0; cell < kBrowserCells; ++cell) {
        const int item = pageStart_ + cell;
        if (item >= ItemCount()) break;
        const BrowserCell& place = BrowserCellAt(cell);
        const QPoint cellAt = place.thumbnail + kFrameCellOffset;
        if (view_ == BrowserView::Packs) {
            const FramePack& pack = context_->packs.packs[static_cast<size_t>(item)];
            DrawImageAt(painter, cellPicture, cellAt.x(), cellAt.y());
            DrawImageAt(painter, pack.label, place.thumbnail.x(), place.thumbnail.y());
            DrawPlateCaption(painter, captionFont, DisplayName(pack.name), place.caption);
            continue;
        }
        // A frame without a thumbnail leaves its whole cell blank, caption included.
        const Image& thumbnail = context_->frames.Thumbnail(item);
        if (!thumbnail.HasPicture()) continue;
        DrawImageAt(painter, cellPicture, cellAt.x(), cellAt.y());
        DrawImageAt(painter, thumbnailPhotos_.Compose(thumbnail, context_->creation.photo),
                    place.thumbnail.x(), place.thumbnail.y());
        DrawPlateCaption(painter, captionFont, FrameCaption(context_->frames.Name(item)),
                         place.caption);
    }
}

void FrameBrowserScreen::NextPage() {
    pageStart_ = NextPageStart(pageStart_, ItemCount());
    Invalidate(false);
}

void FrameBrowserScreen::PreviousPage() {
    pageStart_ = PreviousPageStart(pageStart_);
    Invalidate(false);
}

void FrameBrowserScreen::ActivateCell(int cell) {
    const int item = pageStart_ + cell;
    // A cell that shows no item does nothing.
    if (item < 0 || item >= ItemCount()) return;
    const BrowserCell& place = BrowserCellAt(cell);
    const Image& loading = SkinPictures().Single(kLoadingPicture);
    const QRect area(place.highlight, loading.ShownSize());
    DrawNow(area, [&](QPainter& painter) {
        DrawImageWithAlpha(painter, loading, loading.Picture().rect(), area, kCellHighlightOpacity);
    });
    if (view_ == BrowserView::Packs) {
        const std::string& pack = context_->packs.packs[static_cast<size_t>(item)].name;
        OpenFramePack(context_->packReader, context_->frames, context_->creation, kPackListFolder,
                      pack, notice_.get());
        ShowView(BrowserView::Frames);
        return;
    }
    context_->creation.framePosition = item;
    // Choosing a frame starts a new project, numbered whether or not the frame loads.
    ProjectNumber& projectNumber = context_->projectNumber;
    const int32_t newProjectNumber = AllocateProjectNumber(
        context_->settings, context_->packReader.installDirectory, projectNumber.value);
    ChooseFrame(context_->packReader, context_->frames, context_->creation, newProjectNumber,
                projectNumber.value);
    projectNumber.own = true;
    // The framing screen places its canvas at the layout as it shows, which repaints it with
    // the new frame.
    Leave(ScreenId::Framing);
}

void FrameBrowserScreen::Back() {
    if (view_ == BrowserView::Frames) {
        ShowView(BrowserView::Packs);
        return;
    }
    Leave(openedFromFraming_ ? ScreenId::Framing : ScreenId::MainMenu);
}

void FrameBrowserScreen::Leave(ScreenId screen) {
    openedFromFraming_ = false;
    SwitchTo(screen);
}

}  // namespace velmora
