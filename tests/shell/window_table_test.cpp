// The window set after start-up: class names, titles, parents, geometry and visibility.
#include "shell_test_world.h"

#include "platform_ui/surface_window.h"
#include "screens/number_field.h"
#include "screens/options_screen.h"
#include "screens/text_editor_window.h"
#include "shell/back_window.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

namespace velmora {
namespace {

// The expected state of one window. The class names are compared with Qt object names, and a
// child's geometry is relative to its parent, so FRAME_DRAW_AREA is placed within FRAME_WORK.
struct WindowRow {
    const char* className;
    const char* title;
    const char* parentClass;
    QRect geometry;
    bool visible;
    QColor background;
};

// Looks a window up by its object name and returns null if there is none. The back window is
// checked separately because findChild searches descendants and leaves out the object it is called
// on; the search is recursive, so windows nested deeper are found too.
QWidget* FindWindow(App& app, const char* className) {
    if (app.windows.back->objectName() == className) return app.windows.back;
    return app.windows.back->findChild<QWidget*>(className);
}

TEST(WindowTable, EveryWindowHasItsClassTitleParentPlaceAndVisibility) {
    test::ShellTestWorld world;
    App& app = world.Start();
    const WindowRow rows[] = {
        {"FRAME_MAIN", "Aldervue Main", "FRAME_BACK", {0, 0, 800, 600}, true, Qt::black},
        {"FRAME_WORK", "Aldervue Create", "FRAME_BACK", {0, 0, 800, 600}, false, Qt::black},
        {"FRAME_BROWSE",
         "Aldervue Frame Browser",
         "FRAME_BACK",
         {0, 0, 800, 600},
         false,
         Qt::black},
        {"PROJECT_BROWSE",
         "Aldervue Project Browser",
         "FRAME_BACK",
         {0, 0, 800, 600},
         false,
         Qt::black},
        {"OPTIONS", "Options Window", "FRAME_BACK", {0, 0, 800, 600}, false, Qt::black},
        {"FRAME_DRAW_AREA", "", "FRAME_WORK", {219, 50, 400, 500}, false, Qt::white},
        // Placed as it opens (centred over the back window).
        {"DRAW_TEXT", "Text Object", "FRAME_BACK", {0, 0, 412, 413}, false, Qt::white},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.className);
        // qobject_cast passes null through, so the next check catches both a missing window and
        // one of another type.
        auto* window = qobject_cast<platform::SurfaceWindow*>(FindWindow(app, row.className));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), row.title);
        ASSERT_NE(window->parentWidget(), nullptr);
        EXPECT_EQ(window->parentWidget()->objectName(), row.parentClass);
        EXPECT_EQ(window->geometry(), row.geometry);
        EXPECT_EQ(window->isVisible(), row.visible);
        EXPECT_EQ(window->BackgroundColour(), row.background);
    }
    // Exactly one window of each class.
    for (const WindowRow& row : rows) {
        // FindWindow stops at the first match, so a duplicate would go unnoticed in the loop
        // above; counting the matches reveals it.
        EXPECT_EQ(app.windows.back->findChildren<QWidget*>(row.className).size(), 1)
            << row.className;
    }
}

TEST(WindowTable, WindowedBackWindowHasACaptionButNoCloseBox) {
    test::ShellTestWorld world;
    App& app = world.Start();
    BackWindow* back = app.windows.back;
    // In windowed mode the back window is itself the top level, whereas in full screen the scaled
    // view takes that place.
    EXPECT_EQ(app.windows.topLevel.get(), back);
    EXPECT_EQ(back->objectName(), "FRAME_BACK");
    EXPECT_EQ(back->windowTitle(), "The Velmora 2.15");
    EXPECT_TRUE(back->isWindow());
    EXPECT_TRUE(back->isVisible());
    const Qt::WindowFlags flags = back->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // With this hint Qt drops its default title bar buttons and shows those asked for by further
    // flags, which is why the close and system menu flags must be absent.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_EQ(back->size(), QSize(800, 600));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(back->minimumSize(), QSize(800, 600));
    EXPECT_EQ(back->maximumSize(), QSize(800, 600));
}

TEST(WindowTable, CursorsAreArrowExceptTheCanvasHand) {
    test::ShellTestWorld world;
    App& app = world.Start();
    // A Qt widget without a cursor of its own takes its parent's, so the canvas hand has to be set
    // on the canvas itself and not on a window above it.
    EXPECT_EQ(app.windows.back->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(FindWindow(app, "FRAME_MAIN")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(FindWindow(app, "DRAW_TEXT")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(FindWindow(app, "FRAME_DRAW_AREA")->cursor().shape(), Qt::PointingHandCursor);
}

TEST(WindowTable, TextEditorIsATopmostToolWindowWithFontListAndTextField) {
    test::ShellTestWorld world;
    App& app = world.Start();
    TextEditorWindow* editor = app.windows.textEditor;
    ASSERT_NE(editor, nullptr);
    // The editor has a parent and is still a window, because its type is Qt::Tool.
    EXPECT_TRUE(editor->isWindow());
    EXPECT_EQ(editor->windowType(), Qt::Tool);
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowStaysOnTopHint);

    QListWidget* fonts = editor->FontList();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->parentWidget(), editor);
    EXPECT_EQ(fonts->geometry(), QRect(24, 252, 190, 148));
    // Added out of order to show that the list sorts itself: Arial, Georgia and Verdana end up at
    // 0, 1 and 2.
    fonts->addItems({"Verdana", "Arial", "Georgia"});
    EXPECT_EQ(fonts->item(0)->text(), "Arial");
    EXPECT_EQ(fonts->item(2)->text(), "Verdana");

    QTextEdit* text = editor->TextField();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parentWidget(), editor);
    EXPECT_EQ(text->geometry(), QRect(30, 72, 251, 128));
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_EQ(text->lineWrapMode(), QTextEdit::NoWrap);
}

TEST(WindowTable, OptionFieldsSitInOrderTakeDigitsOnlyAndNeverScroll) {
    test::ShellTestWorld world;
    App& app = world.Start();
    OptionsScreen* options = app.windows.options;
    const struct {
        OptionField field;
        const char* name;
        // The fields stand 122 pixels apart: 231, 353, 475, 597.
        int x;
    } fields[] = {{OptionField::HorzOff, "HORZ_OFF", 231},
                  {OptionField::VertOff, "VERT_OFF", 353},
                  {OptionField::HorzPct, "HORZ_PCT", 475},
                  {OptionField::VertPct, "VERT_PCT", 597}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        QLineEdit* edit = options->Field(f.field);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->objectName(), f.name);
        EXPECT_EQ(edit->parentWidget(), options);
        EXPECT_EQ(edit->geometry(), QRect(f.x, 554, 40, 24));
        EXPECT_TRUE(edit->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(edit->hasFrame());
        // isVisible would be false here because the options screen is still hidden; isHidden tells
        // whether the field itself was hidden.
        EXPECT_FALSE(edit->isHidden());  // shown with the options screen

        // A percentage such as 100 must fit.
        EXPECT_GE(edit->maxLength(), 3);
        // Letters, signs, the space and the point are dropped, which leaves 123456789012, cut at
        // the field's maximum length. With a limit of 4 the field would hold 1234. The expected
        // text has ten digits, so the comparison also fails for a limit above ten.
        QTest::keyClicks(edit, "1a2-3 4.56789012");
        EXPECT_EQ(edit->text(), QString("1234567890").left(edit->maxLength()));
        // The limit must stay within what the field can show, or typing would scroll the text
        // sideways.
        EXPECT_LE(edit->maxLength(), DigitsThatFit(*edit));
    }
}

TEST(NumberField, HoldsNoMoreDigitsThanItsWidthShows) {
    QWidget parent;
    const int widths[] = {40, 80, 160};
    // Starting from 0 makes the narrowest field prove that it takes at least one digit; after that
    // each doubled width has to allow more digits than the one before.
    int previous = 0;
    for (int width : widths) {
        // The field becomes a child of parent, which deletes it at the end of the test.
        QLineEdit* edit = MakeNumberField(&parent, "field", QRect(0, 0, width, 24));
        const int digits = edit->maxLength();
        EXPECT_GT(digits, previous) << width;
        // The digits that are allowed fit into the field's width.
        EXPECT_LT(edit->fontMetrics().horizontalAdvance(QString(digits, '8')), width) << width;
        previous = digits;
    }
}

}  // namespace
}  // namespace velmora
