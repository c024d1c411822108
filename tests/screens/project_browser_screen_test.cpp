// The project browser: its list and pages, the cells' pictures, opening and deleting a
// project, driven with real mouse events and read back from the window's pixels.
#include "screens/project_browser_screen.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>

#include "projects/project_caption.h"
#include "projects/project_cell_picture.h"
#include "projects/project_file.h"
#include "projects/project_fixtures.h"
#include "projects/project_list.h"
#include "projects/project_paths.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "support/counting_click_sound.h"
#include "support/keyboard_words.h"
#include "support/scripted_dialogs.h"
#include "support/settle.h"
#include "support/solid_skin.h"
#include "support/zip_writer.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::Settle;

// Drives a ProjectBrowserScreen with mouse and key events and judges it by its accessors, the
// files on disk and the pixels of its surface. The fixture fills the skin with flat colours, so
// the colour of a pixel tells which picture was drawn there. A test writes pictures or saves
// projects first, then calls Show to list them, and only then clicks. The creation, project
// number, preview and settings are inherited from the fixture's base, and the tests read them back
// to see what opening or deleting did.
constexpr QColor kBackground = test::kSkinBackground;
constexpr QColor kPressed = test::kSkinPressed;
// The loading and delete pictures get different colours, so a blended highlight shows which of the
// two was drawn.
constexpr QColor kLoading(255, 255, 255);
constexpr QColor kDelete(255, 0, 255);
// Both arrow points lie 16 pixels inside the arrow pictures, whose corners the tests below take as
// (464, 534) and (264, 534).
constexpr QPoint kNextButton(480, 550);
constexpr QPoint kPreviousButton(280, 550);
constexpr QPoint kBackButton(720, 560);

// Taken from the screen's own cell table, so the clicks follow the hit rectangles if the layout
// moves.
QPoint CellCentre(int cell) {
    const HitRect& hit = ProjectBrowserCellAt(cell).hit;
    return {(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
}

// Compares channel by channel, because a flat colour that has been through JPEG coding and scaling
// need not come back exactly. Blended highlights are checked with the tighter tolerance of 2,
// which still leaves room for rounding.
bool Near(QColor a, QColor b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// A highlight picture at 65 % over the background.
QColor Highlighted(QColor picture) {
    // The cast drops the fraction: 255 over 0 is 0.65 * 255 = 165.75 and gives 165.
    const auto mix = [](int over, int under) { return int(0.65 * over + 0.35 * under); };
    return QColor(mix(picture.red(), kBackground.red()), mix(picture.green(), kBackground.green()),
                  mix(picture.blue(), kBackground.blue()));
}

// Dialogs that let the screen repaint while the delete question is open, as the real modal box
// does, and keep what the window showed at that moment.
class RepaintingDialogs : public test::ScriptedDialogs {
public:
    // Called from inside ShowMessage, while the screen is still handling the right press that
    // asked the question. What a test reads here is therefore the window during the question, not
    // after it.
    std::function<void()> whileAsked;
    std::optional<platform::MessageAnswer> ShowMessage(const QString& title, const QString& text,
                                                       platform::MessageButtons buttons,
                                                       platform::MessageIcon icon) override {
        // Tests that need no look at the open question leave the hook empty, and calling an empty
        // std::function throws. The hook comes before the base class's answer, because returning
        // that answer ends the question.
        if (whileAsked) whileAsked();
        return ScriptedDialogs::ShowMessage(title, text, buttons, icon);
    }
};

class ProjectBrowserTest : public ::testing::Test, public test::ProjectWorldFixture {
protected:
    ProjectBrowserTest() {
        // An error reported through the dialogs fails the running test, so a test that passes has
        // also shown that no error came up on the way.
        dialogs_.SetErrorHandler(
            [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
        test::FillSkinScreen(skin_, SkinScreen::ProjectBrowser);
        // Set after the general fill, so these two colours stand whatever the fill put in their
        // place.
        skin_.Single(kLoadingPicture) = test::SolidImage(100, 100, kLoading);
        skin_.Single(kDeletePicture) = test::SolidImage(100, 100, kDelete);
        back_.resize(800, 600);
        browser_ = new ProjectBrowserScreen(&back_);
        menu_ = new QWidget(&back_);
        framing_ = new QWidget(&back_);
        screens_.SetScreen(ScreenId::MainMenu, menu_);
        screens_.SetScreen(ScreenId::Framing, framing_);
        screens_.SetScreen(ScreenId::ProjectBrowser, browser_);
        // Qt shows the children of a window along with it unless they were hidden explicitly.
        // Hiding these two first lets isHidden tell later whether a screen switch brought one of
        // them up.
        menu_->hide();
        framing_->hide();
        browser_->Attach({.kit = {skin_, click_, screens_}, .dialogs = dialogs_, .world = World()});
    }

    // The main menu's View projects.
    void Show() {
        back_.show();
        browser_->show();
        // The list is read again here, so a test that writes more pictures calls Show once more to
        // have them listed.
        browser_->FillProjectList();
        Settle();
    }
    void Click(QPoint point) {
        QTest::mouseClick(browser_, Qt::LeftButton, {}, point);
        Settle();
    }
    void RightClick(QPoint point) {
        // The press alone brings up the delete question; no release is sent.
        QTest::mousePress(browser_, Qt::RightButton, {}, point);
        Settle();
    }
    // Reads what has been painted on the surface so far. A repaint that is still pending shows
    // only after Settle.
    QColor Pixel(QPoint point) const { return browser_->Surface().pixelColor(point); }
    // True when a pixel of the rectangle is far lighter than the background: caption text.
    bool HasCreamInk(const QRect& rect) const {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (qGray(Pixel({x, y}).rgb()) > 200) return true;
            }
        }
        return false;
    }
    // Pictures frame_00001.jpg ... of 600 x 400, as many as asked.
    void MakePictures(int count) {
        // Numbering starts at 1 on every call, so a second call rewrites the earlier pictures: six
        // and then seven leave seven files, not thirteen.
        for (int i = 1; i <= count; ++i) WritePicture(ProjectJpegName(i), {600, 400}, Qt::darkCyan);
    }
    // A picture with a project file of the right size beside it, which the browser lists and
    // which refuses to open (its print size is 0).
    void WritePicture(const QString& name, QSize size, QColor colour) {
        // A failed ASSERT leaves this helper only. The calling test goes on and may report further
        // failures that follow from the first.
        ASSERT_TRUE(test::WriteFileBytes(
            MyFrames(name), test::PictureBytes(size.width(), size.height(), colour, "JPEG")));
        ASSERT_TRUE(test::WriteFileBytes(MyFrames(ProjectFileNameOfPicture(name)),
                                         QByteArray(kProjectFileSize, 0)));
    }
    // A saved project of that number with its own matte colour.
    void SaveProjectNumbered(int32_t number, uint32_t matte) {
        // Replaces the fixture's creation photo, matte and project number, and leaves them as
        // those of the project just saved. A test that opens a project afterwards has to reset
        // what it wants to see loaded.
        GivePhoto(test::QuarteredPhoto());
        creation.matteColour = matte;
        projectNumber = {.value = number, .own = true};
        ASSERT_TRUE(Save());
    }
    // The smallest rectangle of the cell's box that is not background.
    QRect DrawnRect(int cell) const {
        const QRect box(ProjectBrowserCellAt(cell).box, kProjectCellBox);
        // Starts null and grows by one pixel at a time, since uniting with a null rectangle gives
        // the other one. A cell without any drawing therefore returns a null rectangle, which the
        // tests use as the sign of an empty cell.
        QRect drawn;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (!Near(Pixel({x, y}), kBackground)) drawn |= QRect(x, y, 1, 1);
            }
        }
        return drawn;
    }

    // The skin, click sound and dialogs are declared before back_, so they are destroyed after it
    // and after the browser, which back_ deletes as its child.
    Skin skin_;
    test::CountingClickSound click_;
    RepaintingDialogs dialogs_;
    QWidget back_;
    ProjectBrowserScreen* browser_ = nullptr;
    QWidget* menu_ = nullptr;
    QWidget* framing_ = nullptr;
    ScreenSwitcher screens_;
};

TEST_F(ProjectBrowserTest, ThirteenProjectsPageForwardAndBack) {
    MakePictures(13);
    Show();
    ASSERT_EQ(browser_->ProjectCount(), 13);
    // Thirteen projects in pages of six start at 0, 6 and 12. Four presses of Next run two past
    // the last page, and two of Previous lead back to 0.
    std::vector<int> starts{browser_->PageStart()};
    for (QPoint button :
         {kNextButton, kNextButton, kNextButton, kNextButton, kPreviousButton, kPreviousButton}) {
        Click(button);
        starts.push_back(browser_->PageStart());
    }
    // The last page has no Next arrow: the clicks there find no button.
    EXPECT_EQ(starts, (std::vector<int>{0, 6, 12, 12, 12, 6, 0}));
}

TEST_F(ProjectBrowserTest, PageStartTwelveShowsOneProjectAndFiveEmptyCells) {
    MakePictures(13);
    Show();
    Click(kNextButton);
    Click(kNextButton);
    ASSERT_EQ(browser_->PageStart(), 12);

    // Cell 0 of this page is list index 12, which is the thirteenth picture.
    EXPECT_EQ(browser_->CellName(0), "frame_00013.jpg");
    EXPECT_TRUE(Near(Pixel(CellCentre(0)), Qt::darkCyan));
    for (int cell = 1; cell < 6; ++cell) {
        EXPECT_EQ(browser_->CellName(cell), "") << cell;
        EXPECT_TRUE(DrawnRect(cell).isNull()) << cell;
    }
}

// Six is the boundary: one full page, with no empty second page after it.
TEST_F(ProjectBrowserTest, SixProjectsNeverPage) {
    MakePictures(6);
    Show();
    Click(kNextButton);
    EXPECT_EQ(browser_->PageStart(), 0);
    EXPECT_EQ(browser_->CellName(5), "frame_00006.jpg");
}

TEST_F(ProjectBrowserTest, TheButtonsShowTheirPressedPictureThenClick) {
    // Seven projects are the fewest that make the Next arrow appear.
    MakePictures(7);
    Show();
    QTest::mousePress(browser_, Qt::LeftButton, {}, kNextButton);
    // Nothing settles between the press and this reading, so the pressed picture has to be on the
    // surface by the time the press returns.
    EXPECT_EQ(Pixel({464 + 5, 534 + 5}), kPressed);
    EXPECT_EQ(click_.PlayCount(), 1);
    QTest::mouseRelease(browser_, Qt::LeftButton, {}, kNextButton);
    // Cells give no feedback, and the delete picture of the skin is never drawn as a button.
    QTest::mousePress(browser_, Qt::LeftButton, {}, CellCentre(4));
    QTest::mouseRelease(browser_, Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(click_.PlayCount(), 1);
    // This point lies midway between the two arrow pictures.
    EXPECT_EQ(Pixel({364 + 5, 534 + 5}), kBackground);
}

TEST_F(ProjectBrowserTest, PageArrowsShowOnlyTowardsAnotherPage) {
    const QPoint nextPicture(464 + 5, 534 + 5);
    const QPoint previousPicture(264 + 5, 534 + 5);
    MakePictures(6);
    Show();
    EXPECT_EQ(Pixel(nextPicture), kBackground);
    EXPECT_EQ(Pixel(previousPicture), kBackground);
    QTest::mousePress(browser_, Qt::LeftButton, {}, kNextButton);
    EXPECT_EQ(click_.PlayCount(), 0);
    QTest::mouseRelease(browser_, Qt::LeftButton, {}, kNextButton);

    // The seventh picture opens a second page starting at 6, so Next appears on the first page and
    // Previous only on the second.
    MakePictures(7);
    Show();
    EXPECT_EQ(Pixel(nextPicture), test::kSkinNormal);
    EXPECT_EQ(Pixel(previousPicture), kBackground);
    Click(kNextButton);
    ASSERT_EQ(browser_->PageStart(), 6);
    EXPECT_EQ(Pixel(nextPicture), kBackground);
    EXPECT_EQ(Pixel(previousPicture), test::kSkinNormal);
}

TEST_F(ProjectBrowserTest, EachProjectIsCaptionedWithItsFormatAndDayOnItsCellPicture) {
    // A colour that cannot pass for caption ink: qGray weighs it as (11 * 10 + 16 * 200 + 5 * 10)
    // / 32 = 105, well under the 200 that HasCreamInk asks for.
    const QColor kCell(10, 200, 10);
    skin_.Single(kProjectCellPicture) = test::SolidImage(232, 144, kCell);
    creation.printSize = kPrintSize10x8;
    SaveProjectNumbered(3, 0x0000FF00);
    Show();
    ASSERT_EQ(browser_->CellName(0), ProjectJpegName(3));
    // The project was saved just now, so its caption carries today's date.
    EXPECT_EQ(browser_->CellCaption(0),
              ProjectCaption(kPrintSize10x8, QDate::currentDate(), QLocale()));
    EXPECT_TRUE(browser_->CellCaption(0).startsWith("10 x 8"));
    // Written under the box, in the skin's cream.
    const QPoint box = ProjectBrowserCellAt(0).box;
    const QRect under(box.x(), box.y() + kProjectCellBox.height() + 6, kProjectCellBox.width(), 24);
    EXPECT_TRUE(HasCreamInk(under));
    // The cell in use stands on the cell picture; the empty ones leave the background bare.
    EXPECT_EQ(Pixel(box + kProjectCellOffset + QPoint(1, 1)), kCell);
    EXPECT_EQ(Pixel(ProjectBrowserCellAt(1).box + kProjectCellOffset + QPoint(1, 1)), kBackground);
    EXPECT_EQ(browser_->CellCaption(1), "");
}

TEST_F(ProjectBrowserTest, AnEmptyBrowserSaysHowProjectsCome) {
    Show();
    // The band where the hint is written, with a margin of 40 pixels on either side of the
    // 800-pixel window.
    const QRect line(40, 262, 720, 32);
    EXPECT_TRUE(HasCreamInk(line));
    MakePictures(1);
    Show();
    EXPECT_FALSE(HasCreamInk(line));
}

TEST_F(ProjectBrowserTest, EachOutputSizeIsDrawnAtItsCellSizeCentredInItsBox) {
    struct Case {
        QSize picture;
        QSize drawn;
    };
    // The drawn sizes keep the picture's proportions and drop the fraction. The 600 x 400 picture
    // is 196 wide, and 400 * 196 / 600 = 130.67 gives 130; the 800 x 1000 one is 122 high, and 800
    // * 122 / 1000 = 97.6 gives 97.
    const Case cases[] = {
        {{1000, 800}, {160, 128}},
        {{600, 400}, {196, 130}},
        {{800, 1000}, {97, 122}},
        {{400, 600}, {81, 122}},
    };
    for (int i = 0; i < 4; ++i) WritePicture(ProjectJpegName(i + 1), cases[i].picture, Qt::red);
    Show();

    for (int cell = 0; cell < 4; ++cell) {
        const QSize drawn = cases[cell].drawn;
        const QPoint box = ProjectBrowserCellAt(cell).box;
        // Integer halves put an odd spare pixel on the right or at the bottom: a width of 97
        // leaves 123 columns, 61 to the left and 62 to the right.
        const QPoint centred = box + QPoint((220 - drawn.width()) / 2, (132 - drawn.height()) / 2);
        EXPECT_EQ(DrawnRect(cell), QRect(centred, drawn)) << cell;
    }
}

TEST_F(ProjectBrowserTest, WithoutProjectsEveryCellIsEmptyAndClicksDoNothing) {
    Show();  // MyFrames does not even exist
    for (int cell = 0; cell < 6; ++cell) {
        Click(CellCentre(cell));
        RightClick(CellCentre(cell));
        EXPECT_TRUE(DrawnRect(cell).isNull()) << cell;
    }
    EXPECT_FALSE(browser_->isHidden());
    EXPECT_TRUE(framing_->isHidden());
    EXPECT_TRUE(dialogs_.Questions().empty());
}

TEST_F(ProjectBrowserTest, AClickOpensTheProjectInTheFramingScreen) {
    SaveProjectNumbered(7, 0x0000FF00);
    SaveProjectNumbered(8, 0x000000FF);
    // Saving left project 8 in the creation. Clearing its images and matte, and keeping 8 as the
    // current number, means that the values checked after the click can only come from opening
    // project 7.
    ReleaseCreationImages(creation);
    creation.matteColour = 0;
    projectNumber = {.value = 8, .own = true};
    Show();
    ASSERT_EQ(browser_->CellName(0), "frame_00007.jpg");

    // Sent directly rather than through Click, which would settle and let the window repaint
    // before the highlight is read.
    QTest::mouseClick(browser_, Qt::LeftButton, {}, CellCentre(0));

    // Before any repaint, the loading picture still shows where the click drew it (left of
    // the cell's picture, over the background).
    EXPECT_TRUE(Near(Pixel(ProjectBrowserCellAt(0).openHighlight + QPoint(5, 5)),
                     Highlighted(kLoading), 2));
    EXPECT_EQ(projectNumber.value, 7);
    EXPECT_EQ(creation.matteColour, 0x0000FF00u);
    EXPECT_TRUE(creation.photo.HasPicture());
    EXPECT_TRUE(browser_->isHidden());
    EXPECT_FALSE(framing_->isHidden());
    EXPECT_EQ(browser_->CellName(0), "") << "the cells are released before the project opens";
}

TEST_F(ProjectBrowserTest, AProjectWhoseFileIsRefusedStillLeadsToTheFramingScreen) {
    MakePictures(1);
    // A number other than the picture's own, so that the change to 1 below can be seen.
    projectNumber = {.value = 3, .own = true};
    Show();

    Click(CellCentre(0));

    EXPECT_FALSE(framing_->isHidden());
    // The refused file does not stop the switch of screens: the number becomes that of
    // frame_00001.jpg, but it is not marked as the creation's own.
    EXPECT_EQ(projectNumber.value, 1);
    EXPECT_FALSE(projectNumber.own);
}

TEST_F(ProjectBrowserTest, HolidayJpgIsListedAndOpensHolidayAlv) {
    SaveProjectNumbered(4, 0x00123456);
    // Both files are renamed, because the project file is looked up by the name of its picture.
    ASSERT_TRUE(QFile::rename(MyFrames("frame_00004.jpg"), MyFrames("holiday.jpg")));
    ASSERT_TRUE(QFile::rename(MyFrames("frame_00004.alv"), MyFrames("holiday.alv")));
    creation.matteColour = 0;
    Show();
    ASSERT_EQ(browser_->CellName(0), "holiday.jpg");

    Click(CellCentre(0));

    EXPECT_EQ(creation.matteColour, 0x00123456u) << "holiday.alv was opened";
    // The save above left the number at 4 and marked as own. Opening under a name without a number
    // keeps the 4 but clears the mark.
    EXPECT_EQ(projectNumber.value, 4);
    EXPECT_FALSE(projectNumber.own) << "its first save takes a number of its own";
}

TEST_F(ProjectBrowserTest, AnsweringNoKeepsBothFilesAndRemovesTheHighlight) {
    SaveProjectNumbered(7, 0x0000FF00);
    Show();
    // Left of the cell's picture: the delete picture over the background.
    const QPoint highlight = ProjectBrowserCellAt(0).deleteHighlight + QPoint(5, 5);
    QColor whileAsked;
    // Read without settling, so this is the colour the right press itself drew. The variable is
    // captured by reference and filled during RightClick below.
    dialogs_.whileAsked = [&] { whileAsked = Pixel(highlight); };
    // The answer is queued before the press, because the question is asked and answered before
    // RightClick returns.
    dialogs_.AnswerMessage(platform::MessageAnswer::No);

    RightClick(CellCentre(0));

    ASSERT_EQ(dialogs_.Questions().size(), 1u);
    const test::DialogQuestion& asked = dialogs_.Questions()[0];
    EXPECT_EQ(asked.title, "Velmora Delete Project");
    EXPECT_EQ(asked.text, "Click YES to delete the project. Click NO to keep the project.");
    EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNo);
    EXPECT_TRUE(Near(whileAsked, Highlighted(kDelete), 2)) << "the delete picture while asked";
    EXPECT_EQ(Pixel(highlight), kBackground) << "and gone afterwards";
    EXPECT_TRUE(QFileInfo::exists(MyFrames("frame_00007.jpg")));
    EXPECT_TRUE(QFileInfo::exists(MyFrames("frame_00007.alv")));
    EXPECT_EQ(browser_->CellName(0), "frame_00007.jpg");
    EXPECT_FALSE(browser_->isHidden());
}

TEST_F(ProjectBrowserTest, AnsweringYesDeletesBothFilesAndShowsTheFirstPage) {
    MakePictures(10);
    // Saved over the seventh of the ten pictures, so the count stays ten and the preview now
    // belongs to the project about to be deleted.
    SaveProjectNumbered(7, 0x0000FF00);
    ASSERT_TRUE(preview.Picture().HasPicture());
    Show();
    Click(kNextButton);
    ASSERT_EQ(browser_->PageStart(), 6);
    ASSERT_EQ(browser_->CellName(0), "frame_00007.jpg");
    dialogs_.AnswerMessage(platform::MessageAnswer::Yes);

    RightClick(CellCentre(0));

    EXPECT_FALSE(QFileInfo::exists(MyFrames("frame_00007.jpg")));
    EXPECT_FALSE(QFileInfo::exists(MyFrames("frame_00007.alv")));
    EXPECT_EQ(browser_->ProjectCount(), 9);
    // Nine projects would still leave three on the page starting at 6, yet deleting goes back to
    // the first page.
    EXPECT_EQ(browser_->PageStart(), 0);
    EXPECT_EQ(browser_->CellName(0), "frame_00001.jpg");
    EXPECT_FALSE(preview.Picture().HasPicture()) << "the preview's project was the one deleted";
    // Deleting empties the preview but leaves the current number at 7, both in memory and in the
    // settings.
    EXPECT_EQ(projectNumber.value, 7);
    EXPECT_EQ(settings.ReadNumber(platform::setting::kCurrentFrame), 7);
}

// From the keyboard: Tab reaches each project by its name and caption, Delete asks, Yes deletes;
// the empty cells are not reached.
TEST_F(ProjectBrowserTest, TabReachesEachProjectAndDeleteAsksToDeleteIt) {
    MakePictures(2);
    Show();
    // Keyboard focus needs an active window, so the window is activated before the browser takes
    // the focus.
    back_.activateWindow();
    browser_->setFocus(Qt::TabFocusReason);
    Settle();
    const QStringList words = test::KeyboardWords(*browser_);
    EXPECT_EQ(words.filter("Open ").size(), 2) << words.join(", ").toStdString();
    // The position of a name in this list is what TabTo takes, so it is looked up instead of
    // assumed.
    const int second = static_cast<int>(words.indexOf(QRegularExpression("^Open frame_00002.*")));
    // indexOf gives -1 when no name matches, and there would be nothing to tab to.
    ASSERT_GE(second, 0) << words.join(", ").toStdString();
    test::TabTo(*browser_, second);
    dialogs_.AnswerMessage(platform::MessageAnswer::Yes);

    QTest::keyClick(browser_, Qt::Key_Delete);
    Settle();

    EXPECT_FALSE(QFileInfo::exists(MyFrames("frame_00002.jpg")));
    EXPECT_TRUE(QFileInfo::exists(MyFrames("frame_00001.jpg")));
    EXPECT_EQ(browser_->ProjectCount(), 1);
}

TEST_F(ProjectBrowserTest, TheDeletePictureOfCellFiveIsRepaintedBesideWhereTheClickDrewIt) {
    MakePictures(6);
    Show();
    const ProjectBrowserCell& cell5 = ProjectBrowserCellAt(5);
    // The delete picture is 100 pixels wide. Drawn by the click at 557 it covers columns 557 to
    // 656; repainted at 551 it covers 551 to 650.
    ASSERT_EQ(cell5.deleteHighlight, QPoint(557, 302));
    ASSERT_EQ(cell5.repaintHighlight, QPoint(551, 302));
    QImage drawnByClick;
    QImage repainted;
    dialogs_.whileAsked = [&] {
        // copy() takes the pixels as they are now, so the repaint below cannot change them.
        drawnByClick = browser_->Surface().copy();
        browser_->Invalidate(false);
        // Lets the requested repaint happen while the question is still open.
        Settle();
        repainted = browser_->Surface().copy();
    };
    dialogs_.AnswerMessage(platform::MessageAnswer::No);

    RightClick(CellCentre(5));

    // Columns 551 to 556 hold the highlight only after the repaint; 651 to 656 only before.
    const int y = 302;  // above the picture, which starts a row lower in its box
    EXPECT_FALSE(Near(drawnByClick.pixelColor(553, y), Highlighted(kDelete), 2));
    EXPECT_TRUE(Near(drawnByClick.pixelColor(656, y), Highlighted(kDelete), 2));
    EXPECT_TRUE(Near(repainted.pixelColor(553, y), Highlighted(kDelete), 2));
    // Column 652 was covered by the click's drawing and has to be clear again after the repaint.
    EXPECT_FALSE(Near(repainted.pixelColor(652, y), Highlighted(kDelete), 2));
}

TEST_F(ProjectBrowserTest, BackShowsTheMainMenuAndLetsGoOfThePictures) {
    MakePictures(2);
    Show();
    // Makes sure that there is a picture to let go of, or the check after Back would show nothing.
    ASSERT_TRUE(browser_->CellShowsPicture(0));

    Click(kBackButton);

    EXPECT_FALSE(menu_->isHidden());
    EXPECT_TRUE(browser_->isHidden());
    EXPECT_FALSE(browser_->CellShowsPicture(0));
    EXPECT_EQ(browser_->CellName(0), "");
}

}  // namespace
}  // namespace velmora
