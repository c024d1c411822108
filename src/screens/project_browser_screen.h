#pragma once
// PROJECT_BROWSE, the project browser screen "Aldervue Project Browser": the saved projects'
// pictures six to a page. A left click on a project opens it in the framing screen; a right
// click asks whether to delete it. From the keyboard, Tab reaches each project, Enter opens it and
// Delete asks whether to delete it. The main menu's View projects shows it and fills its list.
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "imaging/image.h"
#include "projects/project_list.h"
#include "projects/project_world.h"
#include "skin/skinned_screen.h"

namespace velmora {

namespace platform {
class Dialogs;
}

// What the browser works with, owned by the App and handed over once after the windows are
// made.
struct ProjectBrowserContext {
    ScreenKit kit;
    platform::Dialogs& dialogs;  // the delete confirmation
    ProjectWorld world;          // what opening a project loads into
};

// One cell's places, cells 0 to 5 left to right, top row first.
struct ProjectBrowserCell {
    QPoint box;               // top-left of the 220 x 132 picture box
    HitRect hit;              // exclusive bounds, for both buttons
    QPoint openHighlight;     // the loading picture while the project opens
    QPoint deleteHighlight;   // the delete picture when the deletion is asked
    QPoint repaintHighlight;  // the delete picture when the screen repaints meanwhile
};
const ProjectBrowserCell& ProjectBrowserCellAt(int cell);

inline constexpr const char* kDeleteProjectCaption = "Velmora Delete Project";
inline constexpr const char* kDeleteProjectText =
    "Click YES to delete the project. Click NO to keep the project.";
inline constexpr const char* kNoProjectsText = "No projects yet: frame a photo and it is kept here";

class ProjectBrowserScreen : public SkinnedScreen {
    Q_OBJECT
public:
    explicit ProjectBrowserScreen(QWidget* backWindow);
    ~ProjectBrowserScreen() override;

    // Hands over what the screen works with; the buttons are made here. Until then the screen
    // paints nothing and ignores clicks.
    void Attach(ProjectBrowserContext context);

    // Lists MyFrames afresh and shows its first page, nothing selected.
    void FillProjectList();

    int PageStart() const { return pageStart_; }
    int ProjectCount() const { return static_cast<int>(projects_.size()); }
    // The file name in a cell and whether its picture loaded; empty and false beyond the list.
    QString CellName(int cell) const;
    bool CellShowsPicture(int cell) const;
    QString CellCaption(int cell) const;

protected:
    void PaintScreen(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Cell {
        QString name;     // the picture's file name in MyFrames
        Image picture;    // at its drawn size; none beyond the list
        QString caption;  // format and day last saved; empty when unknown
    };

    void MakeButtons();
    // What the keyboard and a screen reader call a cell: empty for a cell without a project.
    QString CellWords(int cell) const;
    void FillCells();
    void ReleaseCells();
    void DrawHighlight(const char* picture, QPoint at);
    void NextPage();
    void PreviousPage();
    void Back();
    void OpenProject(int cell);
    void AskToDelete(int cell);
    void DeleteProject(const QString& pictureName);
    QString PathOf(const QString& fileName) const;  // in the project folder

    std::optional<ProjectBrowserContext> context_;
    QFont captionFont_;
    QStringList projects_;
    int pageStart_ = 0;
    int selected_ = 0;  // the cell whose deletion is being asked, plus one; 0 for none
    std::array<Cell, kProjectPageCells> cells_;
    std::array<int, kProjectPageCells> cellButtons_{};  // each cell's index in the button set
};

}  // namespace velmora
