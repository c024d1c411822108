// The frame browser: its two views, paging, cells, Back, the press look and the index notice,
// driven with real mouse events and read back from the window's pixels.
#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

#include <memory>

#include "frames/browser_paging.h"
#include "frames/frame_fixtures.h"
#include "frames/frame_list.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "imaging/log_font.h"
#include "imaging/text.h"
#include "pack/pack_reader.h"
#include "platform/settings.h"
#include "projects/project_number.h"
#include "screens/frame_browser_screen.h"
#include "screens/index_notice.h"
#include "skin/screen_switcher.h"
#include "skin/skin.h"
#include "support/counting_click_sound.h"
#include "support/keyboard_words.h"
#include "support/settle.h"
#include "support/solid_image.h"
#include "support/solid_skin.h"
#include "support/temp_install_dir.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::Settle;

constexpr QColor kBackground = test::kSkinBackground;
constexpr QColor kNormal = test::kSkinNormal;
constexpr QColor kPressed = test::kSkinPressed;
constexpr QColor kLoading(255, 255, 255);
// Points inside the button pictures. The pictures' own corners are at (421, 456) for Next and
// (317, 456) for Previous, and tests read the look 5 pixels in from those corners.
constexpr QPoint kNextButton(440, 470);
constexpr QPoint kPreviousButton(340, 470);
constexpr QPoint kBackButton(720, 560);

// A one-line caption as the browser draws it, centred on its plate over a plain ground.
QImage CaptionPicture(const QByteArray& text, const QRect& rect, QColor ground = kBackground) {
    // As large as the window, so the text falls on the same coordinates as in the browser and the
    // cut-out plate can be compared pixel for pixel.
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(ground);
    QPainter painter(&picture);
    PrepareSmoothing(painter);
    const QFont font = FontFromLogFont(LabelFont());
    // Measured with the plate's width and an open height; half of what the plate has left over
    // goes above the text. A plate of 30 with text 20 high would start it 5 down.
    const double height = MeasureString(font, text, QRectF(0, 0, rect.width(), 0), true).height();
    const double top = rect.top() + (rect.height() - height) / 2.0;
    DrawString(painter, font, text, QRectF(rect.left(), top, rect.width(), rect.bottom() - top),
               Qt::black, true);
    painter.end();
    return picture.copy(rect);
}

QPoint CellCentre(int cell) {
    // The hit area decides what a click means, so its centre is the surest point to click.
    return BrowserCellAt(cell).hit.center();
}

// True when some pixel of the rectangle is darker than the background: text was drawn there.
bool HasInk(const QImage& surface, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // The limit lies well under the grounds used here: the background (40, 40, 90) has a
            // grey of 47 and the green cell picture one of 105, while black text goes to 0.
            if (qGray(surface.pixel(x, y)) < 20) return true;
        }
    }
    return false;
}

// Runs a real browser on solid-colour pictures and a temporary install folder. Tests put packs on
// the disk, call Show, click, then read the view, the page, the creation, the settings and the
// surface. The other two screens are bare widgets whose hidden state tells where the browser led.
class FrameBrowserTest : public ::testing::Test {
protected:
    FrameBrowserTest()
        : reader_(test::MakePackReader(dir_.Path())),
          frames_(std::make_unique<FrameList>()),
          settings_(dir_.File("settings.ini")),
          labelFont_(LabelFont()),
          noticeFont_(NoticeFont()) {
        // Gives the browser's pictures flat colours, so that one pixel tells background, normal
        // and pressed apart.
        test::FillSkinScreen(skin_, SkinScreen::FrameBrowser);
        skin_.Single(kLoadingPicture) = test::SolidImage(100, 100, kLoading);
        back_.resize(800, 600);
        browser_ = new FrameBrowserScreen(&back_);
        menu_ = new QWidget(&back_);
        framing_ = new QWidget(&back_);
        // The switcher has to know all three screens before the browser can lead to the menu or
        // the framing screen.
        screens_.SetScreen(ScreenId::MainMenu, menu_);
        screens_.SetScreen(ScreenId::Framing, framing_);
        screens_.SetScreen(ScreenId::FrameBrowser, browser_);
        menu_->hide();
        framing_->hide();
        // The browser works on the fixture's own objects, so a test can change the creation, the
        // settings or the skin after this and read the results back from them.
        browser_->Attach({.kit = {skin_, click_, screens_},
                          .packReader = *reader_,
                          .packs = packs_,
                          .frames = *frames_,
                          .creation = creation_,
                          .settings = settings_,
                          .projectNumber = projectNumber_,
                          .labelFont = labelFont_,
                          .noticeFont = noticeFont_});
    }

    // Lists the packs from the disk before showing, so the packs must be there first. A test that
    // adds some later hides the browser and calls this again.
    void Show() {
        ListFramePacks(packs_, dir_.Path());
        back_.show();
        browser_->show();
        Settle();
    }
    void Click(QPoint point) {
        // The Settle lets the repaint run. Tests that look at what is drawn before the repaint
        // call QTest::mouseClick themselves.
        QTest::mouseClick(browser_, Qt::LeftButton, {}, point);
        Settle();
    }
    QColor Pixel(QPoint point) const { return browser_->Surface().pixelColor(point); }
    void MakePacks(int count) {
        // Empty folders are enough to be listed as packs. Names start at pack0 each time, so
        // asking for 6 and later for 8 adds two.
        for (int i = 0; i < count; ++i) dir_.MakeDir(QString("6X4/pack%1").arg(i));
    }

    // Declared first because the pack reader and the settings are built from its path, and members
    // are constructed in the order of declaration.
    test::TempInstallDir dir_;
    std::unique_ptr<PackReader> reader_;
    std::unique_ptr<FrameList> frames_;
    platform::SettingsStore settings_;
    test::CountingClickSound click_;
    LogFont labelFont_;
    LogFont noticeFont_;
    Skin skin_;
    PackList packs_;
    Creation creation_;
    ProjectNumber projectNumber_;
    QWidget back_;
    FrameBrowserScreen* browser_ = nullptr;
    QWidget* menu_ = nullptr;
    QWidget* framing_ = nullptr;
    ScreenSwitcher screens_;
};

TEST(BrowserPaging, FollowsTheNextAndPreviousRules) {
    struct Case {
        int count;
        std::vector<int> nexts;  // page starts after each next page from 0
    };
    // A page has six cells, and the last page is kept full by overlapping the one before. With 13
    // items the starts go 0, 6, then 13 - 6 = 7 and stay there; with 8 they go 0, then 2. Six
    // items or fewer stay at 0.
    const Case cases[] = {{8, {2, 2}}, {4, {0}}, {13, {6, 7, 7}}, {6, {0}}, {12, {6, 6}}, {0, {0}}};
    for (const Case& c : cases) {
        int start = 0;
        for (const int expected : c.nexts) {
            start = NextPageStart(start, c.count);
            EXPECT_EQ(start, expected) << c.count;
        }
    }
    // Back is six less, but not below 0: 7 gives 1, and 1 gives 0.
    EXPECT_EQ(PreviousPageStart(7), 1);
    EXPECT_EQ(PreviousPageStart(1), 0);
    EXPECT_EQ(PreviousPageStart(0), 0);
}

TEST_F(FrameBrowserTest, EightPacksPageZeroTwoTwoZero) {
    MakePacks(8);
    browser_->hide();
    Show();
    ASSERT_EQ(browser_->PageStart(), 0);
    Click(kNextButton);
    EXPECT_EQ(browser_->PageStart(), 2);
    Click(kNextButton);
    // A press on Next at the last page leaves the page where it is.
    EXPECT_EQ(browser_->PageStart(), 2);
    Click(kPreviousButton);
    EXPECT_EQ(browser_->PageStart(), 0);
}

TEST_F(FrameBrowserTest, ThirteenFramesPageForwardAndBack) {
    QList<QByteArray> names;
    // Two digits, f00 to f12, keep the order by name the same as the order by number.
    for (int i = 0; i < 13; ++i) names << QString("f%1.png").arg(i, 2, 10, QChar('0')).toUtf8();
    ASSERT_TRUE(test::WriteFramePak(dir_.Path(), "6X4", "Gold", test::ColouredFrames(names)));
    Show();
    Click(CellCentre(0));
    ASSERT_EQ(browser_->View(), BrowserView::Frames);
    std::vector<int> starts;
    for (QPoint button : {kNextButton, kNextButton, kPreviousButton, kPreviousButton}) {
        Click(button);
        starts.push_back(browser_->PageStart());
    }
    // The way back does not retrace the way forward: 7 - 6 is 1, not the 6 that came before 7.
    EXPECT_EQ(starts, (std::vector<int>{6, 7, 1, 0}));
}

TEST_F(FrameBrowserTest, PacksViewShowsLabelsAndBlankCellsForPacksWithout) {
    ASSERT_TRUE(test::WriteTag(dir_.Path(), "Autumn"));
    dir_.MakeDir("6X4/Beach");
    Show();
    // The middle of the 192 x 128 thumbnail. Autumn has a label and stands in cell 0; Beach has
    // none and stands in cell 1.
    const QPoint label0 = BrowserCellAt(0).thumbnail + QPoint(96, 64);
    const QPoint label1 = BrowserCellAt(1).thumbnail + QPoint(96, 64);
    EXPECT_EQ(Pixel(label0), QColor(Qt::darkCyan));
    EXPECT_EQ(Pixel(label1), kBackground);
    EXPECT_EQ(Pixel(BrowserCellAt(2).thumbnail + QPoint(96, 64)), kBackground);
    // Five pixels inside the Back button's picture, which is drawn in the packs view too.
    EXPECT_EQ(Pixel({702 + 5, 544 + 5}), kNormal);
}

TEST_F(FrameBrowserTest, PageArrowsShowOnlyTowardsAnotherPage) {
    const QPoint previousPicture(317 + 5, 456 + 5);
    const QPoint nextPicture(421 + 5, 456 + 5);
    MakePacks(6);
    Show();
    // One page: neither arrow is drawn, and a press on one is no press at all.
    EXPECT_EQ(Pixel(previousPicture), kBackground);
    EXPECT_EQ(Pixel(nextPicture), kBackground);
    // Press and release are sent apart, since the pressed look and the click sound belong to the
    // press.
    QTest::mousePress(browser_, Qt::LeftButton, {}, kNextButton);
    EXPECT_EQ(Pixel(nextPicture), kBackground);
    EXPECT_EQ(click_.PlayCount(), 0);
    QTest::mouseRelease(browser_, Qt::LeftButton, {}, kNextButton);

    MakePacks(8);
    // Hidden first so that Show lists the packs again and the browser is shown anew with all
    // eight.
    browser_->hide();
    Show();
    EXPECT_EQ(Pixel(previousPicture), kBackground);
    EXPECT_EQ(Pixel(nextPicture), kNormal);
    Click(kNextButton);
    ASSERT_EQ(browser_->PageStart(), 2);  // the last page overlaps the first
    EXPECT_EQ(Pixel(previousPicture), kNormal);
    // Start 2 with six cells reaches the eighth and last pack, so there is nowhere further to go.
    EXPECT_EQ(Pixel(nextPicture), kBackground);
}

TEST_F(FrameBrowserTest, CellsInUseStandOnTheCellPictureWithTheirNamesOnThePlates) {
    const QColor kCell(10, 200, 10);
    // Set after the browser was attached, which works because the browser draws from the fixture's
    // own skin.
    skin_.Single(kFrameCellPicture) = test::SolidImage(240, 176, kCell);
    dir_.MakeDir("6X4/autumn_leaves");
    Show();
    const QRect plate = BrowserCellAt(0).caption;
    // One pixel inside the cell picture's corner, where neither the thumbnail nor the caption
    // covers it.
    EXPECT_EQ(Pixel(BrowserCellAt(0).thumbnail + kFrameCellOffset + QPoint(1, 1)), kCell);
    EXPECT_TRUE(HasInk(browser_->Surface(), plate));
    // The pack's display name, centred on the plate: on the cell picture here.
    EXPECT_EQ(browser_->Surface().copy(plate), CaptionPicture("Autumn Leaves", plate, kCell));
    // An empty cell leaves the background bare: no well, no plate.
    EXPECT_EQ(Pixel(BrowserCellAt(1).thumbnail + kFrameCellOffset + QPoint(1, 1)), kBackground);
    EXPECT_FALSE(HasInk(browser_->Surface(), BrowserCellAt(1).caption));
}

TEST_F(FrameBrowserTest, APressShowsThePressedPictureAndClicksUntilTheNextRelease) {
    // Seven packs are one more than a page holds, so Next is drawn and can be pressed.
    MakePacks(7);
    Show();
    QTest::mousePress(browser_, Qt::LeftButton, {}, kNextButton);
    EXPECT_EQ(Pixel({421 + 5, 456 + 5}), kPressed);
    EXPECT_EQ(click_.PlayCount(), 1);
    QTest::mouseRelease(browser_, Qt::LeftButton, {}, {10, 10});  // released elsewhere
    EXPECT_EQ(Pixel({421 + 5, 456 + 5}), kNormal);
    // Letting go away from the button gives back its normal look without turning the page.
    EXPECT_EQ(browser_->PageStart(), 0);
    // Cells have no press look and no click.
    QTest::mousePress(browser_, Qt::LeftButton, {}, CellCentre(0));
    // The count still stands at the one click from the Next button.
    EXPECT_EQ(click_.PlayCount(), 1);
    QTest::mouseRelease(browser_, Qt::LeftButton, {}, {10, 10});
}

TEST_F(FrameBrowserTest, OpeningAPackBuildsItsIndexUnderTheNoticeThenShowsCaptions) {
    ASSERT_TRUE(test::WriteFramePak(dir_.Path(), "6X4", "Gold",
                                    test::ColouredFrames({"rose01.png", "ivy.png", "oak.png"})));
    Show();
    // No Settle here: it would run the repaint, which wipes the notice and the highlight before
    // they can be read.
    QTest::mouseClick(browser_, Qt::LeftButton, {}, CellCentre(0));
    // Before the repaint runs, the window still shows what was drawn straight onto it: the
    // clicked cell's highlight, the notice and the full progress bar.
    const QColor highlight = Pixel(BrowserCellAt(0).highlight + QPoint(50, 50));
    // White at 65 % over the background: 0.65 x 255 + 0.35 x (40, 40, 90).
    EXPECT_NEAR(highlight.red(), 180, 2);
    // The white gives 0.65 x 255 = 165.75. The background adds 0.35 x 40 = 14 to the red and 0.35
    // x 90 = 31.5 to the blue, hence 180 and 197.
    EXPECT_NEAR(highlight.blue(), 197, 2);
    EXPECT_TRUE(HasInk(browser_->Surface(), kNoticeRect));
    // One pixel in on every side, to read the filling and not the bar's edge.
    const QRect bar = kProgressRect.adjusted(1, 1, -1, -1);
    EXPECT_EQ(Pixel(bar.topLeft()), Pixel(bar.bottomRight() - QPoint(1, 0)));  // filled to the end

    Settle();
    ASSERT_EQ(browser_->View(), BrowserView::Frames);
    // Opening a pack already records its name in the creation, before any frame is chosen.
    EXPECT_EQ(creation_.packName, "Gold");
    EXPECT_FALSE(HasInk(browser_->Surface(), kNoticeRect));  // the paint draws no notice
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_NE(Pixel(BrowserCellAt(cell).thumbnail + QPoint(96, 64)), kBackground) << cell;
        EXPECT_TRUE(HasInk(browser_->Surface(), BrowserCellAt(cell).caption)) << cell;
    }
    EXPECT_EQ(Pixel(BrowserCellAt(3).thumbnail + QPoint(96, 64)), kBackground);
    // Sorted: ivy.png, oak.png, rose01.png. The caption is the display name, without the
    // extension.
    const QRect caption = BrowserCellAt(2).caption;
    EXPECT_EQ(browser_->Surface().copy(caption), CaptionPicture("Rose01", caption));
    // Shows that the comparison can tell a capital from a small letter, so the match above means
    // something.
    EXPECT_NE(browser_->Surface().copy(caption), CaptionPicture("rose01", caption));
}

// A frame pack's picture as PNG bytes.
QByteArray PngBytes(const Image& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage writes to the buffer only when it is open for writing.
    buffer.open(QIODevice::WriteOnly);
    picture.Picture().save(&buffer, "PNG");
    return bytes;
}

// With a photo loaded each frame's thumbnail shows it inside the frame's opening; without
// one the opening shows the cell picture behind the thumbnail, as it always has.
TEST_F(FrameBrowserTest, FrameThumbnailsShowTheLoadedPhotoInTheirOpening) {
    const QColor kCell(10, 200, 10);
    const QColor kPhoto(200, 30, 160);
    const QColor kBorder(120, 80, 40);
    skin_.Single(kFrameCellPicture) = test::SolidImage(240, 176, kCell);
    // The picture of 600 x 400 is reduced to 192 x 128, a factor of 0.32, so the opening at (150,
    // 100) sized 300 x 200 becomes one at (48, 32) sized 96 x 64.
    const QByteArray frame =
        PngBytes(test::FrameWithOpening(QSize(600, 400), QRect(150, 100, 300, 200), kBorder));
    ASSERT_TRUE(
        test::WriteFramePak(dir_.Path(), "6X4", "Gold", {{"a.png", frame}, {"b.png", frame}}));
    Show();
    Click(CellCentre(0));
    ASSERT_EQ(browser_->View(), BrowserView::Frames);
    // The thumbnail's opening is (48, 32) to (144, 96); its border is 48 pixels wide.
    const QPoint inOpening(60, 40);
    // Left of 48 and above 32, so it is on the border in both directions.
    const QPoint onBorder(20, 16);
    for (int cell = 0; cell < 2; ++cell) {
        // First without a photo: the opening is see-through and lets the green cell picture behind
        // it show.
        EXPECT_EQ(Pixel(BrowserCellAt(cell).thumbnail + inOpening), kCell) << cell;
    }

    Click(kBackButton);
    // Given while the packs are on view; opening the pack again then draws its thumbnails with the
    // photo, although its index already exists.
    creation_.photo = test::SolidImage(900, 600, kPhoto);
    Click(CellCentre(0));
    for (int cell = 0; cell < 2; ++cell) {
        const QPoint at = BrowserCellAt(cell).thumbnail;
        EXPECT_EQ(Pixel(at + inOpening), kPhoto) << cell;
        EXPECT_EQ(Pixel(at + QPoint(96, 64)), kPhoto) << cell;
        EXPECT_EQ(Pixel(at + onBorder), kBorder) << cell;
    }
    EXPECT_EQ(Pixel(BrowserCellAt(2).thumbnail + QPoint(96, 64)), kBackground);
}

// The keyboard reaches each cell that shows an item, by the name on its plate, and Enter opens
// it: a pack, then its frames.
TEST_F(FrameBrowserTest, TabReachesTheCellsByTheirNamesAndEnterOpensOne) {
    ASSERT_TRUE(test::WriteFramePak(dir_.Path(), "6X4", "gilt_and_oak",
                                    test::ColouredFrames({"baroque_gilt.png", "oak.png"})));
    Show();
    // Tab and Enter go to the widget with the focus, so the window is made active and the browser
    // focused before the keys are sent.
    back_.activateWindow();
    browser_->setFocus(Qt::TabFocusReason);
    Settle();
    QStringList words = test::KeyboardWords(*browser_);
    EXPECT_TRUE(words.contains("Gilt And Oak frames")) << words.join(", ").toStdString();
    EXPECT_EQ(words.filter("frames").size(), 1);  // the five empty cells are not reached

    // The place of the words in the list is how far to tab, so the list has to be read just
    // before, from the same view.
    test::TabTo(*browser_, static_cast<int>(words.indexOf("Gilt And Oak frames")));
    QTest::keyClick(browser_, Qt::Key_Return);
    Settle();
    ASSERT_EQ(browser_->View(), BrowserView::Frames);
    // Read again because the cells now stand for frames, and their names have changed.
    words = test::KeyboardWords(*browser_);
    EXPECT_TRUE(words.contains("Baroque Gilt")) << words.join(", ").toStdString();
    EXPECT_TRUE(words.contains("Oak"));
}

TEST_F(FrameBrowserTest, ASecondOpeningShowsNoNotice) {
    ASSERT_TRUE(test::WriteFramePak(dir_.Path(), "6X4", "Gold", test::ColouredFrames({"a.png"})));
    Show();
    Click(CellCentre(0));
    Click(kBackButton);
    ASSERT_EQ(browser_->View(), BrowserView::Packs);
    // As in the first opening test, the surface is read before the repaint, when a notice would
    // still be there. The index from the first opening is used, so none is drawn.
    QTest::mouseClick(browser_, Qt::LeftButton, {}, CellCentre(0));
    EXPECT_FALSE(HasInk(browser_->Surface(), kNoticeRect));
    Settle();
    EXPECT_TRUE(frames_->Thumbnail(0).HasPicture());
}

TEST_F(FrameBrowserTest, AFrameWithoutThumbnailIsBlankButChoosable) {
    ASSERT_TRUE(test::WriteFourFormatPack(dir_.Path(), "Gold", {"a.png"}));
    Show();
    Click(CellCentre(0));
    // The index was built when the pack held a.png alone. Writing the pack again with b.png gives
    // a frame that the existing index has no thumbnail for.
    ASSERT_TRUE(test::WriteFourFormatPack(dir_.Path(), "Gold", {"a.png", "b.png"}));
    Click(kBackButton);
    Click(CellCentre(0));  // reopened: b.png has no thumbnail file
    EXPECT_EQ(Pixel(BrowserCellAt(1).thumbnail + QPoint(96, 64)), kBackground);
    EXPECT_FALSE(HasInk(browser_->Surface(), BrowserCellAt(1).caption));

    Click(CellCentre(1));

    // Positions count from 0, so b.png, the second frame, is at 1.
    EXPECT_EQ(creation_.framePosition, 1);
    EXPECT_EQ(creation_.frameName, "b.png");
    EXPECT_TRUE(FrameImageOf(creation_, kPrintSize4x6)->HasPicture());
    // No count was stored before, so the first project gets number 1, and the settings keep the
    // same number.
    EXPECT_EQ(projectNumber_.value, 1);
    EXPECT_EQ(settings_.ReadNumber(platform::setting::kFrameCount), 1);
    EXPECT_TRUE(browser_->isHidden());
    EXPECT_FALSE(framing_->isHidden());
    EXPECT_EQ(browser_->View(), BrowserView::Frames);  // kept for the next visit
}

TEST_F(FrameBrowserTest, CellsWithoutAnItemIgnoreClicks) {
    MakePacks(4);
    Show();
    // Four packs fill cells 0 to 3, so cell 5 has nothing behind it.
    Click(CellCentre(5));
    EXPECT_EQ(browser_->View(), BrowserView::Packs);
    EXPECT_EQ(Pixel(BrowserCellAt(5).highlight + QPoint(50, 50)), kBackground);
    EXPECT_TRUE(creation_.packName.empty());
}

// A new project starts with every click on a frame, even one that fails to load; a click
// beside the frames starts none.
TEST_F(FrameBrowserTest, AFrameThatFailsToLoadStillStartsANewProject) {
    ASSERT_TRUE(test::WriteFourFormatPack(dir_.Path(), "Gold", {"a.png"}));
    ASSERT_TRUE(settings_.WriteNumber(platform::setting::kFrameCount, 41));
    Show();
    Click(CellCentre(0));
    // The pack has one frame, so cell 1 is empty: the number, its own flag and the stored count
    // all stay as they were.
    Click(CellCentre(1));
    EXPECT_EQ(projectNumber_.value, 0);
    EXPECT_FALSE(projectNumber_.own);
    EXPECT_EQ(settings_.ReadNumber(platform::setting::kFrameCount), 41);
    // The packs go from all four formats after the frames are on view, so the cell can still be
    // clicked but no frame picture can be loaded.
    for (const char* format : {"8X10", "10X8", "4X6", "6X4"}) {
        ASSERT_TRUE(QFile::remove(dir_.File(QString("%1/Gold/frame.pak").arg(format))));
    }

    Click(CellCentre(0));

    // One more than the stored 41, and stored again, even though the picture is missing.
    EXPECT_EQ(projectNumber_.value, 42);
    EXPECT_TRUE(projectNumber_.own) << "the new project's number is the creation's own";
    EXPECT_EQ(settings_.ReadNumber(platform::setting::kFrameCount), 42);
    EXPECT_FALSE(FrameImageOf(creation_, kPrintSize4x6)->HasPicture());
    EXPECT_FALSE(framing_->isHidden());
}

TEST_F(FrameBrowserTest, BackLeadsToPacksThenToWhereTheBrowserWasOpenedFrom) {
    ASSERT_TRUE(test::WriteFramePak(dir_.Path(), "6X4", "Gold", test::ColouredFrames({"a.png"})));
    Show();
    // Set by hand here, as the browser was not reached through the framing screen.
    browser_->SetOpenedFromFraming(true);
    Click(CellCentre(0));
    Click(kBackButton);
    EXPECT_EQ(browser_->View(), BrowserView::Packs);
    EXPECT_FALSE(browser_->isHidden());

    // The first Back only left the frames; this one leaves the browser and uses up the flag, so
    // the next visit does not inherit it.
    Click(kBackButton);
    EXPECT_FALSE(framing_->isHidden());
    EXPECT_TRUE(browser_->isHidden());
    EXPECT_FALSE(browser_->OpenedFromFraming());

    screens_.SwitchTo(ScreenId::FrameBrowser);
    // The view is still that of the packs, so one Back is enough, and with the flag gone it leads
    // to the menu.
    Click(kBackButton);
    EXPECT_FALSE(menu_->isHidden());
    EXPECT_TRUE(browser_->isHidden());
}

TEST_F(FrameBrowserTest, ChoosingAFrameClearsTheOpenedFromFramingFlag) {
    ASSERT_TRUE(test::WriteFourFormatPack(dir_.Path(), "Gold", {"a.png"}));
    Show();
    browser_->SetOpenedFromFraming(true);
    Click(CellCentre(0));
    // The same spot twice: the first click opens the pack in cell 0, the second chooses the frame
    // now shown there.
    Click(CellCentre(0));
    ASSERT_FALSE(framing_->isHidden());
    EXPECT_FALSE(browser_->OpenedFromFraming());
}

TEST_F(FrameBrowserTest, ResetReturnsToThePacksViewAtItsFirstPage) {
    ASSERT_TRUE(test::WriteFramePak(dir_.Path(), "6X4", "Gold", test::ColouredFrames({"a.png"})));
    MakePacks(8);
    browser_->hide();
    Show();
    // Gold and pack0 to pack7 make nine packs, so Next goes to start 9 - 6 = 3. The reset below
    // must bring that back to 0 as well as change the view.
    Click(kNextButton);
    Click(CellCentre(0));
    ASSERT_EQ(browser_->View(), BrowserView::Frames);
    browser_->ResetToPacksView();
    EXPECT_EQ(browser_->View(), BrowserView::Packs);
    EXPECT_EQ(browser_->PageStart(), 0);
}

// A project load opens its pack with "4X6" while the browser is hidden: the index is built all
// the same, from the 6X4 pictures, its notice unseen.
TEST_F(FrameBrowserTest, AnIndexIsBuiltWhileTheBrowserIsHidden) {
    ASSERT_TRUE(test::WriteFourFormatPack(dir_.Path(), "Gold", {"a.png", "b.png"}));
    Show();
    browser_->hide();
    // Called directly, without a click, but with the browser's own feedback, so its notice drawing
    // runs while the window is hidden.
    const IndexResult result =
        OpenFramePack(*reader_, *frames_, creation_, "4X6", "Gold", browser_->IndexFeedbackOf());
    EXPECT_EQ(result.source, IndexResult::Source::Built);
    EXPECT_EQ(result.missing, 0);
    EXPECT_TRUE(browser_->isHidden());
    // The index files lie under 6X4 although "4X6" was asked for, and b.png has its own there.
    EXPECT_TRUE(QFileInfo::exists(dir_.File("6X4/Gold/TAGS/b.vm0")));
}

}  // namespace
}  // namespace velmora
