/*
 * Pages through the saved projects and opens or deletes the chosen one. projects_ holds the
 * picture file names and pageStart_ the index of the page's first; FillCells turns them into the
 * names, captions and pictures in cells_, which painting, clicks, keys and spoken words read.
 * Attach has to come before FillProjectList, because the project folder is reached through
 * context_. Going back, opening and deleting all empty the cells first.
 */
#include "screens/project_browser_screen.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "frames/browser_paging.h"
#include "imaging/ansi.h"
#include "imaging/log_font.h"
#include "imaging/text.h"
#include "pack/pack_reader.h"
#include "platform_ui/dialogs.h"
#include "projects/project_caption.h"
#include "projects/project_cell_picture.h"
#include "projects/project_companion.h"
#include "projects/project_delete.h"
#include "projects/project_load.h"
#include "projects/project_number.h"
#include "projects/project_paths.h"
#include "projects/project_preview.h"
#include "skin/skin.h"

namespace velmora {

namespace {

constexpr double kHighlightOpacity = 0.65;

// Cell 5's delete picture is repainted six pixels left of where the click drew it, and cell 2
// opens with the loading picture at 551: the screen has always looked so.
const std::array<ProjectBrowserCell, kProjectPageCells> kCells = {{
    {{32, 122}, {33, 125, 242, 256}, {31, 121}, {31, 121}, {31, 121}},
    {{292, 122}, {290, 125, 516, 256}, {293, 121}, {293, 121}, {293, 121}},
    {{558, 122}, {556, 125, 778, 256}, {551, 121}, {551, 121}, {551, 121}},
    {{32, 302}, {33, 302, 242, 436}, {31, 302}, {31, 302}, {31, 302}},
    {{292, 302}, {290, 302, 516, 436}, {293, 302}, {293, 302}, {293, 302}},
    {{558, 302}, {556, 302, 778, 436}, {557, 302}, {557, 302}, {551, 302}},
}};

// Each caption stands under its cell's box; the empty browser's line in the middle of the
// page.
constexpr int kCaptionGap = 8;
constexpr int kCaptionHeight = 20;
const QRect kNoProjectsBox(40, 266, 720, 24);
const QColor kCaptionInk(0xf2, 0xe8, 0xd0);  // the skin's cream, as its own captions

// The picture centred in its cell's box, halves truncated.
QPoint PicturePosition(const ProjectBrowserCell& cell, const Image& picture) {
    // A picture 201 wide in the 220 box starts (220 - 201) / 2 = 9 pixels in.
    return cell.box + QPoint((kProjectCellBox.width() - picture.Width()) / 2,
                             (kProjectCellBox.height() - picture.Height()) / 2);
}

}  // namespace

// The index is not checked: callers must pass 0 to 5.
const ProjectBrowserCell& ProjectBrowserCellAt(int cell) {
    return kCells[static_cast<size_t>(cell)];
}

ProjectBrowserScreen::ProjectBrowserScreen(QWidget* backWindow)
    : SkinnedScreen(SkinScreen::ProjectBrowser, "PROJECT_BROWSE", "Aldervue Project Browser",
                    backWindow) {}

ProjectBrowserScreen::~ProjectBrowserScreen() = default;

void ProjectBrowserScreen::Attach(ProjectBrowserContext context) {
    // The context holds a reference, so it cannot be assigned; emplace builds it in place.
    context_.emplace(context);
    captionFont_ = FontFromLogFont(LabelFont());
    MakeButtons();
}

void ProjectBrowserScreen::MakeButtons() {
    AttachSkin(context_->kit, PressFeedback::PictureThenClick);
    AddButton("Back", [this] { Back(); });
    // The page arrows show only while there is another page that way.
    AddButton("view_projects_next", [this] { NextPage(); }, {.look = [this] {
                  // A next start that is not beyond the present one means there is no further
                  // page.
                  return NextProjectPageStart(pageStart_, ProjectCount()) > pageStart_
                             ? ButtonLook::Normal
                             : ButtonLook::Absent;
              }});
    AddButton("view_projects_prev", [this] { PreviousPage(); }, {.look = [this] {
                  return pageStart_ > 0 ? ButtonLook::Normal : ButtonLook::Absent;
              }});
    // The cells act on release only: no pictures, no press feedback.
    for (int cell = 0; cell < kProjectPageCells; ++cell) {
        // The returned index is kept so that keyPressEvent can tell which cell has the focus. The
        // cell number is captured by value, as the loop variable is gone when the button acts.
        cellButtons_[static_cast<size_t>(cell)] = AddArea(
            ProjectBrowserCellAt(cell).hit, [this, cell] { OpenProject(cell); },
            [this, cell] { return CellWords(cell); });
    }
}

// Tests the picture and not the name, as OpenProject and AskToDelete do, so a project whose
// picture did not load gets no words for an action that would do nothing. Only the last suffix is
// dropped: "a.b.jpg" reads as "Open a.b".
QString ProjectBrowserScreen::CellWords(int cell) const {
    const Cell& shown = cells_[static_cast<size_t>(cell)];
    if (!shown.picture.HasPicture()) return {};
    const QString project = QFileInfo(shown.name).completeBaseName();
    return shown.caption.isEmpty() ? "Open " + project : "Open " + project + ", " + shown.caption;
}

void ProjectBrowserScreen::keyPressEvent(QKeyEvent* event) {
    const int focused = KeyboardButton();
    for (int cell = 0; cell < kProjectPageCells; ++cell) {
        // Delete counts only while a cell has the focus; every other key, and Delete elsewhere,
        // falls through to the base class.
        if (event->key() != Qt::Key_Delete || focused != cellButtons_[static_cast<size_t>(cell)])
            continue;
        AskToDelete(cell);
        return;
    }
    SkinnedScreen::keyPressEvent(event);
}

QString ProjectBrowserScreen::PathOf(const QString& fileName) const {
    return ProjectPath(context_->world.packReader.installDirectory, fileName);
}

QString ProjectBrowserScreen::CellName(int cell) const {
    return cells_[static_cast<size_t>(cell)].name;
}

bool ProjectBrowserScreen::CellShowsPicture(int cell) const {
    return cells_[static_cast<size_t>(cell)].picture.HasPicture();
}

QString ProjectBrowserScreen::CellCaption(int cell) const {
    return cells_[static_cast<size_t>(cell)].caption;
}

// DeleteProject calls this as well, so after a deletion the browser is back on its first page.
void ProjectBrowserScreen::FillProjectList() {
    projects_ = ListProjectPictures(context_->world.packReader.installDirectory);
    pageStart_ = 0;
    selected_ = 0;
    FillCells();
}

// Loads the page that begins at pageStart_. With 8 projects and a start of 6, cells 0 and 1 are
// filled and cells 2 to 5 become empty, because value() gives an empty string beyond the list.
// Callers set pageStart_ first.
void ProjectBrowserScreen::FillCells() {
    QStringList paths;
    for (int k = 0; k < kProjectPageCells; ++k) {
        Cell& cell = cells_[static_cast<size_t>(k)];
        // The old picture goes before the new ones are decoded, so two pages are not held at once.
        cell.picture.Reset();
        cell.name = projects_.value(pageStart_ + k);
        // An empty cell still adds an entry, which keeps paths in step with the cells.
        paths << (cell.name.isEmpty() ? QString() : PathOf(cell.name));
        cell.caption = cell.name.isEmpty() ? QString() : ProjectCaptionOfPicture(paths.back());
    }
    std::vector<Image> pictures = DecodeProjectCellPictures(paths);
    // Relies on the decoder returning one picture for each path, in the same order.
    for (size_t k = 0; k < cells_.size(); ++k) cells_[k].picture = std::move(pictures[k]);
    Invalidate(false);
}

// The list and the page start stay as they are, so FillCells can load the same page again.
// Clearing the names makes a repaint skip the cells.
void ProjectBrowserScreen::ReleaseCells() {
    for (Cell& cell : cells_) {
        cell.picture.Reset();
        cell.name.clear();
        cell.caption.clear();
    }
}

void ProjectBrowserScreen::PaintScreen(QPainter& painter) {
    DrawSkin(painter);
    PrepareSmoothing(painter);
    if (projects_.isEmpty()) {
        DrawString(painter, captionFont_, EncodeAnsi(kNoProjectsText), kNoProjectsBox, kCaptionInk,
                   true);
    }
    const Image& cellPicture = SkinPictures().Single(kProjectCellPicture);
    for (int k = 0; k < kProjectPageCells; ++k) {
        const Cell& cell = cells_[static_cast<size_t>(k)];
        // Cells are filled from the front, so the empty ones are those past the end of the list.
        if (cell.name.isEmpty()) continue;
        const QPoint box = ProjectBrowserCellAt(k).box;
        const QPoint cellAt = box + kProjectCellOffset;
        DrawImageAt(painter, cellPicture, cellAt.x(), cellAt.y());
        const QRect caption(box.x(), box.y() + kProjectCellBox.height() + kCaptionGap,
                            kProjectCellBox.width(), kCaptionHeight);
        DrawString(painter, captionFont_, EncodeAnsi(cell.caption), caption, kCaptionInk, true);
        // A project whose picture did not load still shows its cell frame and caption.
        if (!cell.picture.HasPicture()) continue;
        const QPoint at = PicturePosition(ProjectBrowserCellAt(k), cell.picture);
        DrawImageAt(painter, cell.picture, at.x(), at.y());
    }
    // selected_ is one more than the cell, so 3 means cell 2. It is set only while the delete
    // question is up, and lets a repaint during that time bring the highlight back.
    if (selected_ == 0) return;
    const Image& highlight = SkinPictures().Single(kDeletePicture);
    const QRect area(ProjectBrowserCellAt(selected_ - 1).repaintHighlight, highlight.ShownSize());
    DrawImageWithAlpha(painter, highlight, highlight.Picture().rect(), area, kHighlightOpacity);
}

// Draws straight away through DrawNow, since a project load or a question box follows at once. The
// position is the caller's, as the loading and delete pictures have their own places in each cell.
void ProjectBrowserScreen::DrawHighlight(const char* picture, QPoint at) {
    const Image& highlight = SkinPictures().Single(picture);
    if (!highlight.HasPicture()) return;
    const QRect area(at, highlight.ShownSize());
    DrawNow(area, [&](QPainter& painter) {
        DrawImageWithAlpha(painter, highlight, highlight.Picture().rect(), area, kHighlightOpacity);
    });
}

// Moves the start first, then reloads: FillCells reads pageStart_.
void ProjectBrowserScreen::NextPage() {
    pageStart_ = NextProjectPageStart(pageStart_, ProjectCount());
    FillCells();
}

void ProjectBrowserScreen::PreviousPage() {
    pageStart_ = PreviousPageStart(pageStart_);
    FillCells();
}

void ProjectBrowserScreen::Back() {
    // No picture stays loaded while the screen is hidden.
    ReleaseCells();
    SwitchTo(ScreenId::MainMenu);
}

void ProjectBrowserScreen::OpenProject(int cell) {
    const Cell& chosen = cells_[static_cast<size_t>(cell)];
    if (!chosen.picture.HasPicture()) return;
    // The file name has to be worked out before ReleaseCells, which clears the name that chosen
    // refers to.
    const QString projectFile = ProjectFileNameOfPicture(chosen.name);
    DrawHighlight(kLoadingPicture, ProjectBrowserCellAt(cell).openHighlight);
    ReleaseCells();
    // The framing screen is shown whether or not the project opened.
    LoadProject(context_->world, projectFile);
    SwitchTo(ScreenId::Framing);
}

void ProjectBrowserScreen::mousePressEvent(QMouseEvent* event) {
    // Left clicks, and anything before the skin is attached, go to the base class. A right click
    // outside the cells does nothing.
    if (event->button() != Qt::RightButton || !SkinAttached()) {
        SkinnedScreen::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    for (int cell = 0; cell < kProjectPageCells; ++cell) {
        if (!ProjectBrowserCellAt(cell).hit.Contains(point)) continue;
        AskToDelete(cell);
        return;
    }
}

// Reached by right click and by the Delete key. Shows the highlight, waits for the answer and
// deletes only on Yes.
void ProjectBrowserScreen::AskToDelete(int cell) {
    const Cell& chosen = cells_[static_cast<size_t>(cell)];
    if (!chosen.picture.HasPicture()) return;
    // A copy, not a reference: DeleteProject empties the cells before it uses the name to delete
    // the files.
    const QString pictureName = chosen.name;
    // Set before the question opens, so that repaints behind it keep the highlight.
    selected_ = cell + 1;
    DrawHighlight(kDeletePicture, ProjectBrowserCellAt(cell).deleteHighlight);
    const std::optional<platform::MessageAnswer> answer =
        context_->dialogs.ShowMessage(kDeleteProjectCaption, kDeleteProjectText,
                                      platform::MessageButtons::YesNo, platform::MessageIcon::None);
    selected_ = 0;
    // The answer may be absent; that differs from Yes too, so the project is kept.
    if (answer != platform::MessageAnswer::Yes) {
        // Repaints to remove the highlight; after Yes, FillCells asks for that repaint.
        Invalidate(false);
        return;
    }
    DeleteProject(pictureName);
}

// The order matters: the preview and the cells let go of their pictures, the files are deleted,
// the list is read afresh, and only then is the preview loaded again. The project number is left
// unchanged. pictureName must not refer to a cell's own name, which is cleared on the way.
void ProjectBrowserScreen::DeleteProject(const QString& pictureName) {
    ProjectWorld& world = context_->world;
    // The preview may be of the project deleted; it is loaded again afterwards, if still there.
    world.preview.Release();
    ReleaseCells();
    DeleteProjectFiles(world.packReader.installDirectory, pictureName);
    FillProjectList();
    world.preview.Load(world.packReader.installDirectory, world.projectNumber.value);
}

}  // namespace velmora
