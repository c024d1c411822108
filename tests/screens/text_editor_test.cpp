// The text-object editor driven as a person would: its buttons pressed and released with the
// mouse, the text typed into its field, a face clicked in its list; what OK writes into the
// creation's text slots.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <vector>

#include "platform_ui/dialogs.h"
#include "screens/canvas_window.h"
#include "screens/text_editor_window.h"
#include "skin/screen_switcher.h"
#include "support/counting_click_sound.h"
#include "support/scripted_dialogs.h"
#include "support/settle.h"
#include "support/solid_skin.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/creation_history.h"
#include "workspace/editor_text.h"
#include "workspace/text_fit.h"

namespace velmora {
namespace {

using test::Settle;

// Drives a TextEditorWindow beside a 500 x 400 canvas and checks what it writes into the
// creation's text slots. A test arranges the slots, selectedText and nextTextSlot, calls Open to
// load the editor from them, then types, picks a face or clicks the skin's buttons. OK edits the
// selected slot, or fills a free one when selectedText is -1, and sets text, font, colour and box
// together; Cancel leaves the slots alone. The chosen colour belongs to the editor and outlasts an
// opening, whereas the bold toggle starts off again.
constexpr platform::ColourRef kRed = 0x0000FF;
// The lowest byte is red and the highest is blue, the reverse of the usual RRGGBB reading.
constexpr platform::ColourRef kBlue = 0xFF0000;

// The list the fixture offers, in the order the sorted list shows it.
const QStringList kFaces = {"DejaVu Sans", "Liberation Sans", "Liberation Sans Narrow",
                            "Liberation Serif"};

// A point inside a button's press and release areas.
QPoint On(const char* button) {
    // The same point serves for pressing a button and for reading its picture back with Pixel.
    return LayoutOf(SkinScreen::TextEditor).Button(button).position + QPoint(5, 5);
}

// The pixel at a point of the window at the moment the click plays.
class PixelAtClick final : public ClickSound {
public:
    // Reads the surface from inside the sound call, so it sees only what was painted before the
    // sound. This proves the order of picture and click, which a reading after the press could
    // not.
    void Play() override {
        ++playCount;
        // Plays that come before the window and the point are set are counted but not looked at.
        if (window && !at.isNull()) seen = window->Surface().pixelColor(at);
    }
    const platform::SurfaceWindow* window = nullptr;
    QPoint at;
    QColor seen;
    int playCount = 0;
};

TextObject InUse(int left, int top, const char* text, const QString& face) {
    TextObject object;
    object.state = kTextObjectInUse;
    object.left = left;
    object.top = top;
    object.font = NewTextObjectFont(face, false, false);
    // Text and font have to be in place before the measuring below, which works out the box from
    // them.
    SetTextObjectText(object, text);
    // Its box as the canvas fits it.
    const TextBoxEnd end = FittedTextBoxEnd(object, MeasureTextObject(object));
    object.right = end.right;
    object.bottom = end.bottom;
    return object;
}

class TextEditorTest : public ::testing::Test {
protected:
    TextEditorTest() {
        test::FillSkinScreen(skin_, SkinScreen::TextEditor);
        dialogs_.SetErrorHandler(
            [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
        back_.resize(800, 600);
        framing_ = new QWidget(&back_);
        framing_->resize(800, 600);
        canvas_ = new CanvasWindow(framing_);
        canvas_->Attach(creation_, nullptr);
        creation_.printSize = kPrintSize10x8;
        // The layout goes into the creation first, and only then is the canvas told to follow it.
        ApplyCanvasLayout(creation_, kPrintSize10x8);  // 500 x 400
        canvas_->FollowLayout();
        editor_ = new TextEditorWindow(&back_);
        // The two face callbacks read the fixture's members each time they are called. A test can
        // therefore change faces_ or defaultFace_ and simply call Open, without attaching again.
        editor_->Attach({.kit = {skin_, click_, screens_},
                         .creation = creation_,
                         .canvas = *canvas_,
                         .dialogs = dialogs_,
                         .listFaces = [this] { return faces_; },
                         .defaultFace = [this] { return defaultFace_; }});
        back_.show();
        canvas_->show();
        Settle();
    }

    void Open() {
        // The editor is not modal, so this returns while it is open and the test can go on sending
        // it events.
        editor_->OpenTextEditor();
        Settle();
    }
    // Press and release fall on the same point, because a button's command runs only when the
    // release lands on it as well.
    void Click(QPoint at) {
        QTest::mousePress(editor_, Qt::LeftButton, {}, at);
        QTest::mouseRelease(editor_, Qt::LeftButton, {}, at);
        Settle();
    }
    // Each character as a key press that carries it, as a keyboard layout gives it.
    void Type(const QString& text) {
        // The character travels as the event's text with an unknown key code, so signs such as the
        // euro, which have no key of their own here, are typed the same way as letters.
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Click, editor_->TextField(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        }
    }
    void PickFace(const QString& face) {
        QListWidget* list = editor_->FontList();
        // An exact match is needed, since "Liberation Sans" is also the beginning of "Liberation
        // Sans Narrow" and the check below wants a single item.
        const QList<QListWidgetItem*> found = list->findItems(face, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << face.toStdString();
        const QRect item = list->visualItemRect(found.first());
        // visualItemRect answers in the viewport's coordinates, so the click goes to the viewport
        // and not to the list around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        Settle();
    }
    QString ListedFace() const {
        const QListWidgetItem* item = editor_->FontList()->currentItem();
        return item ? item->text() : QString();
    }
    QColor Pixel(QPoint at) const { return editor_->Surface().pixelColor(at); }
    // The preview format of the field's first character.
    QTextCharFormat PreviewFormat() const {
        QTextCursor cursor(editor_->TextField()->document());
        // A cursor's charFormat is that of the character before it, so position 1 reads the first
        // character. The field must hold at least one.
        cursor.setPosition(1);
        return cursor.charFormat();
    }

    // Everything the editor and canvas are attached to is declared before back_, so it is
    // destroyed after back_ has deleted those windows.
    test::ScriptedDialogs dialogs_;
    test::CountingClickSound click_;
    Skin skin_;
    ScreenSwitcher screens_;
    Creation creation_;
    // Out of order, so a list that shows kFaces[0] first has sorted them itself.
    QStringList faces_ = {kFaces[3], kFaces[1], kFaces[0], kFaces[2]};
    // Empty stands for no default face, in which case a new text starts with the first entry of
    // the list.
    QString defaultFace_;
    QWidget back_;
    QWidget* framing_ = nullptr;
    CanvasWindow* canvas_ = nullptr;
    TextEditorWindow* editor_ = nullptr;
};

TEST_F(TextEditorTest, TheFirstNewTextGoesIntoSlotZeroSelectedAndCentred) {
    // Text left in the field from earlier, which opening for a new text has to clear.
    editor_->TextField()->setPlainText("left from before");
    Open();
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_FALSE(editor_->isModal());
    EXPECT_EQ(editor_->TextField()->toPlainText(), "");
    EXPECT_EQ(editor_->FontList()->count(), kFaces.size());
    EXPECT_EQ(ListedFace(), kFaces[0]);

    Type("Hello");
    Click(On("ok"));
    const TextObject& object = creation_.textObjects[0];
    EXPECT_EQ(object.state, kTextObjectInUse);
    EXPECT_EQ(TextObjectText(object), "Hello");
    EXPECT_EQ(object.font, NewTextObjectFont(kFaces[0], false, false));
    EXPECT_EQ(object.colour, 0u);
    EXPECT_EQ(creation_.selectedText, 0);
    EXPECT_EQ(creation_.nextTextSlot, 1);
    EXPECT_FALSE(creation_.textActive);
    EXPECT_FALSE(editor_->isVisible());

    // Centred on the 500 x 400 canvas by the measure of its own text and font.
    const QSizeF measured = MeasureTextObject(object);
    ASSERT_GT(measured.width(), 0);
    // The width carries a margin of 20, the height none, and the cast drops fractions. A measured
    // width of 61.4 gives (500 - 81.4) * 0.5 = 209.3, so left is 209 and right is 209 + 61 + 20 =
    // 290. For a text wider than the canvas the start is negative, and trunc then rounds towards
    // zero.
    const int left = int(std::trunc((500 - (measured.width() + 20)) * 0.5));
    const int top = int(std::trunc((400 - measured.height()) * 0.5));
    EXPECT_EQ(QRect(QPoint(object.left, object.top), QPoint(object.right, object.bottom)),
              QRect(QPoint(left, top),
                    QPoint(left + int(measured.width()) + 20, top + int(measured.height()))));
    for (int slot = 1; slot < kTextSlotCount; ++slot) {
        EXPECT_EQ(creation_.textObjects[slot].state, kTextObjectEmpty) << slot;
    }
}

TEST_F(TextEditorTest, EditingKeepsThePlaceAndSetsTheEditorsFont) {
    // A reference to slot 3 itself, so the checks after OK read what the editor wrote there.
    TextObject& object = creation_.textObjects[3] = InUse(40, 50, "Hi\r\nthere", kFaces[1]);
    object.font.height = 30;  // raised by Grow
    object.font.width = 6;
    object.colour = kBlue;
    creation_.selectedText = 3;
    creation_.nextTextSlot = 4;
    Open();
    // The slot stores a line end as CR LF while the field holds a single LF. OK turns it back, as
    // the stored text below shows.
    EXPECT_EQ(editor_->TextField()->toPlainText(), "Hi\nthere");
    EXPECT_EQ(ListedFace(), kFaces[1]);
    Click(On("ok"));
    EXPECT_EQ(object.font, NewTextObjectFont(kFaces[1], false, false));  // height 24 again
    EXPECT_EQ(TextObjectText(object), "Hi\r\nthere");
    EXPECT_EQ(object.left, 40);
    EXPECT_EQ(object.top, 50);
    // Left and top stay, but right and bottom are fitted again, because the font went back from
    // height 30 to 24.
    const TextBoxEnd end = FittedTextBoxEnd(object, MeasureTextObject(object));
    EXPECT_EQ(object.right, end.right);
    EXPECT_EQ(object.bottom, end.bottom);
    // The colour is the editor's (black, never chosen), not the slot's old one.
    EXPECT_EQ(object.colour, 0u);
    EXPECT_EQ(creation_.nextTextSlot, 4);
    EXPECT_EQ(creation_.selectedText, 3);
}

TEST_F(TextEditorTest, OpeningSelectsTheFirstFaceBeginningWithTheSlotsFace) {
    struct Case {
        const char* slotFace;
        QString listed;
    };
    creation_.selectedText = 0;
    // The slot's face is compared with the beginning of each listed face, letter case aside, and
    // the first hit wins. "Liberation Sans" begins two entries and takes the earlier one, while
    // "liberation sans n" leaves only the Narrow face. "Arial" begins none and falls back to the
    // first entry, as does the empty name.
    for (const Case& c :
         {Case{"Liberation Sans", kFaces[1]}, Case{"liberation sans n", kFaces[2]},
          Case{"LIBERATION", kFaces[1]}, Case{"Arial", kFaces[0]}, Case{"", kFaces[0]}}) {
        creation_.textObjects[0] = InUse(0, 0, "x", c.slotFace);
        // The editor is still open from the row before, so each call also shows that opening again
        // reloads the list's selection.
        Open();
        EXPECT_EQ(ListedFace(), c.listed) << c.slotFace;
    }
}

TEST_F(TextEditorTest, SelectingAtOpeningLeavesThePreviewUntilTheNextCommand) {
    creation_.textObjects[0] = InUse(0, 0, "Serif", kFaces[3]);
    creation_.selectedText = 0;
    Open();
    ASSERT_EQ(ListedFace(), kFaces[3]);
    // value(0) gives an empty string when the format names no family, so this holds whether the
    // preview has another face or none.
    EXPECT_NE(PreviewFormat().fontFamilies().toStringList().value(0), kFaces[3]);
    // Any toggle applies the whole preview, so the face selected at opening arrives together with
    // the italic.
    Click(On("italic"));
    EXPECT_EQ(PreviewFormat().fontFamilies().toStringList().value(0), kFaces[3]);
    EXPECT_TRUE(PreviewFormat().fontItalic());
}

TEST_F(TextEditorTest, BoldWithAFacePreviewsAndGivesWeight700) {
    Open();
    Type("Bold text");
    PickFace(kFaces[1]);
    // Taken after PickFace, so only the press on Bold is counted.
    const int clicksBefore = click_.PlayCount();
    Click(On("bold"));
    EXPECT_TRUE(editor_->BoldOn());
    EXPECT_EQ(click_.PlayCount(), clicksBefore + 1);
    EXPECT_EQ(Pixel(On("bold")), test::kSkinPressed);  // lit while on
    EXPECT_EQ(Pixel(On("italic")), test::kSkinNormal);

    const QTextCharFormat preview = PreviewFormat();
    EXPECT_EQ(preview.fontFamilies().toStringList().value(0), kFaces[1]);
    EXPECT_EQ(preview.fontWeight(), QFont::Bold);
    EXPECT_FALSE(preview.fontItalic());
    EXPECT_DOUBLE_EQ(preview.fontPointSize(), kPreviewPointSize);
    EXPECT_EQ(preview.foreground().color(), QColor(Qt::black));
    // Typed on, the text keeps the preview.
    editor_->TextField()->moveCursor(QTextCursor::End);
    Type("!");
    EXPECT_EQ(editor_->TextField()->currentCharFormat().fontWeight(), QFont::Bold);

    // Italic on and off again.
    Click(On("italic"));
    EXPECT_TRUE(PreviewFormat().fontItalic());
    // The toggle goes off again here, so the font written by OK below has the bold weight but no
    // italic.
    Click(On("italic"));
    EXPECT_FALSE(PreviewFormat().fontItalic());

    Click(On("ok"));
    const LogFont& font = creation_.textObjects[0].font;
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(FaceName(font), kFaces[1]);
    EXPECT_EQ(TextObjectText(creation_.textObjects[0]), "Bold text!");

    // The next opening starts with both toggles off.
    creation_.selectedText = -1;
    Open();
    EXPECT_FALSE(editor_->BoldOn());
    EXPECT_EQ(Pixel(On("bold")), test::kSkinNormal);
}

// A slot's own face is matched by its beginning, but the default face counts only when the whole
// name agrees. Otherwise the first entry of the list is used.
TEST_F(TextEditorTest, ANewTextStartsInTheDefaultFaceWhenItIsListed) {
    struct Case {
        QString defaultFace;
        QString listed;
    };
    const Case cases[] = {
        {"Liberation Serif", "Liberation Serif"},
        {"liberation sans", "Liberation Sans"},  // letter case aside
        {"Liberation", kFaces[0]},               // a face only beginning so is not it
        {"Noto Sans", kFaces[0]},                // not installed: the first entry
        {"", kFaces[0]},
    };
    for (const Case& c : cases) {
        defaultFace_ = c.defaultFace;
        Open();
        EXPECT_EQ(ListedFace(), c.listed) << c.defaultFace.toStdString();
    }
    // A selected text keeps its own face.
    defaultFace_ = "Liberation Serif";
    creation_.textObjects[0] = InUse(10, 10, "Hi", kFaces[1]);
    creation_.selectedText = 0;
    Open();
    EXPECT_EQ(ListedFace(), kFaces[1]);
}

TEST_F(TextEditorTest, OkCancelAndColourShowThePressedPictureThenClick) {
    PixelAtClick click;
    // Attached again to swap in the sound that looks at the pixels. No default face is given this
    // time.
    editor_->Attach({.kit = {skin_, click, screens_},
                     .creation = creation_,
                     .canvas = *canvas_,
                     .dialogs = dialogs_,
                     .listFaces = [this] { return faces_; }});
    click.window = editor_;
    Open();
    for (const char* button : {"ok", "cancel", "color"}) {
        click.at = On(button);
        // Cleared for each button, so the colour seen for the one before cannot satisfy the check.
        click.seen = QColor();
        const int before = click.playCount;
        QTest::mousePress(editor_, Qt::LeftButton, {}, On(button));
        EXPECT_EQ(click.playCount, before + 1) << button;
        EXPECT_EQ(click.seen, test::kSkinPressed) << button;
        // Released away from every button: the normal picture again, and nothing runs.
        QTest::mouseRelease(editor_, Qt::LeftButton, {}, QPoint(5, 5));
        Settle();
        EXPECT_EQ(Pixel(On(button)), test::kSkinNormal) << button;
        EXPECT_TRUE(editor_->isVisible()) << button;
    }
    // None of the three commands ran, OK included, so the first slot was never filled.
    EXPECT_EQ(creation_.textObjects[0].state, kTextObjectEmpty);
}

TEST_F(TextEditorTest, CancelClosesWithoutChange) {
    creation_.textObjects[1] = InUse(10, 20, "kept", kFaces[0]);
    creation_.selectedText = 1;
    // Comparing encoded records checks the slot in one step instead of field by field.
    const TextObjectRecord before = EncodeTextObject(creation_.textObjects[1]);
    Open();
    Type(" typed");
    Click(On("bold"));
    Click(On("cancel"));
    EXPECT_FALSE(editor_->isVisible());
    EXPECT_EQ(EncodeTextObject(creation_.textObjects[1]), before);
}

// Escape (at its release) and closing the window cancel as the Cancel button does.
TEST_F(TextEditorTest, EscapeAndClosingTheWindowCancel) {
    creation_.textObjects[1] = InUse(10, 20, "kept", kFaces[0]);
    creation_.selectedText = 1;
    const TextObjectRecord before = EncodeTextObject(creation_.textObjects[1]);
    // Each way of closing gets an opening of its own in the loop below, with text typed that must
    // not reach the slot.
    const std::vector<std::function<void()>> ways = {
        [this] {
            QTest::keyPress(editor_->TextField(), Qt::Key_Escape);
            EXPECT_TRUE(editor_->isVisible()) << "closed at the press";
            QTest::keyRelease(editor_->TextField(), Qt::Key_Escape);
        },
        [this] { editor_->close(); },
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        Open();
        Type(" typed");
        ways[way]();
        Settle();
        EXPECT_FALSE(editor_->isVisible()) << way;
        EXPECT_EQ(EncodeTextObject(creation_.textObjects[1]), before) << way;
    }
}

TEST_F(TextEditorTest, OpensTitledCentredOverTheBackWindowWithTheTextFieldFocused) {
    // Moved away from its first position, so that being centred over this window differs from
    // standing at a fixed place.
    back_.move(100, 50);
    Settle();
    Open();
    EXPECT_EQ(editor_->windowTitle(), "Text Object");
    EXPECT_EQ(editor_->size(), kTextEditorSize);
    EXPECT_EQ(editor_->geometry().center(), back_.geometry().center());
    EXPECT_EQ(editor_->focusWidget(), editor_->TextField());
}

TEST_F(TextEditorTest, AColourChosenThenCancelledIsUsedAtTheNextOk) {
    creation_.textObjects[2] = InUse(10, 20, "blue", kFaces[0]);
    creation_.textObjects[2].colour = kBlue;
    creation_.textObjects[5] = InUse(10, 80, "other", kFaces[0]);
    creation_.textCustomColours[0] = kBlue;
    creation_.selectedText = 2;
    Open();
    // The answer waits in the scripted dialogs until the colour button asks for it.
    dialogs_.AnswerColour(kRed);
    Click(On("color"));
    Click(On("cancel"));
    EXPECT_EQ(creation_.textObjects[2].colour, kBlue);
    // The choice is kept by the editor and reaches a slot only through OK. Cancel therefore leaves
    // slot 2 blue while the editor itself is already red.
    EXPECT_EQ(editor_->EditorColour(), kRed);
    ASSERT_EQ(dialogs_.Questions().size(), 1u);
    EXPECT_EQ(dialogs_.Questions()[0].initialColour, kBlue);  // the slot's colour
    EXPECT_EQ(dialogs_.Questions()[0].customColours[0], kBlue);

    // Another slot, Colour not used in this opening: OK gives it red.
    creation_.selectedText = 5;
    Open();
    Click(On("ok"));
    EXPECT_EQ(creation_.textObjects[5].colour, kRed);

    // A new text starts the dialog at black; a cancelled dialog keeps red.
    creation_.selectedText = -1;
    Open();
    // A cancelled dialog has to leave the editor's colour as it was, although the dialog itself
    // started at black.
    dialogs_.Cancel(test::DialogKind::Colour);
    Click(On("color"));
    EXPECT_EQ(dialogs_.Questions().back().initialColour, 0u);
    Click(On("ok"));
    EXPECT_EQ(creation_.textObjects[0].colour, kRed);
}

TEST_F(TextEditorTest, TheTextIsStoredAsWindows1252BytesWithinTheLimit) {
    struct Case {
        QString typed;
        std::string stored;
    };
    QString longText;
    // Sixty blocks of ten characters make 600, which is more than the 511 that are stored.
    for (int i = 0; i < 60; ++i) longText += "abcdefghi" + QString::number(i % 10);
    ASSERT_EQ(longText.size(), 600);
    // In Windows-1252 the e with acute is the byte E9 and the euro sign is 80, while the Greek
    // capital omega has no byte and becomes a question mark. The literal is split before the 5
    // because a hex escape takes in every hex digit that follows it.
    for (const Case& c : {
             Case{longText, longText.left(511).toStdString()},
             Case{QString::fromUtf8("café €5"),
                  "caf\xE9 \x80"
                  "5"},
             Case{QString::fromUtf8("Ωmega"), "?mega"},
             Case{"", ""},
         }) {
        creation_.selectedText = 0;
        // An empty text in the selected slot makes the field start empty, so what is stored comes
        // from the typing alone.
        creation_.textObjects[0] = InUse(0, 0, "", kFaces[0]);
        Open();
        Type(c.typed);
        Click(On("ok"));
        const TextObject& object = creation_.textObjects[0];
        EXPECT_EQ(object.state, kTextObjectInUse);
        EXPECT_EQ(TextObjectText(object), c.stored) << c.typed.toStdString();
        // The text box holds what was stored: an empty text is the 20-pixel margin alone.
        EXPECT_EQ(object.right - object.left, int(MeasureTextObject(object).width()) + 20);
    }
    // Reopened, the field shows the text as it was typed; the canvas draws it decoded the same.
    creation_.textObjects[0] = InUse(0, 0,
                                     "caf\xE9 \x80"
                                     "5",
                                     kFaces[0]);
    Open();
    EXPECT_EQ(editor_->TextField()->toPlainText(), QString::fromUtf8("café €5"));
}

TEST_F(TextEditorTest, EnterStartsANewLineOfTheText) {
    Open();
    Type("one");
    QTest::keyClick(editor_->TextField(), Qt::Key_Return);
    Type("two");
    Click(On("ok"));
    const TextObject& twoLines = creation_.textObjects[0];
    EXPECT_EQ(TextObjectText(twoLines), "one\r\ntwo");
    // A copy with the same font, so the two heights differ only by the second line.
    TextObject oneLine = twoLines;
    SetTextObjectText(oneLine, "one");
    // The factor of 1.5 tells two lines from one without depending on the font's exact line
    // spacing.
    EXPECT_GT(MeasureTextObject(twoLines).height(), 1.5 * MeasureTextObject(oneLine).height());
    EXPECT_EQ(twoLines.bottom - twoLines.top, int(MeasureTextObject(twoLines).height()));
}

TEST_F(TextEditorTest, OkWritesIntoTheSlotSelectedOnTheCanvasMeanwhile) {
    creation_.textObjects[0] = InUse(10, 10, "first", kFaces[0]);
    creation_.textObjects[1] = InUse(200, 300, "second", kFaces[0]);
    creation_.selectedText = 0;
    const TextObjectRecord first = EncodeTextObject(creation_.textObjects[0]);
    Open();
    // The canvas takes the press while the editor is open.
    QTest::mouseClick(canvas_, Qt::LeftButton, {}, QPoint(205, 305));
    Settle();
    EXPECT_EQ(creation_.selectedText, 1);
    EXPECT_TRUE(editor_->isVisible());
    editor_->TextField()->setPlainText("changed");
    Click(On("ok"));
    // The slot is the one selected when OK is pressed, not the one the editor was opened for.
    EXPECT_EQ(TextObjectText(creation_.textObjects[1]), "changed");
    EXPECT_EQ(creation_.textObjects[1].left, 200);
    EXPECT_EQ(EncodeTextObject(creation_.textObjects[0]), first);
}

TEST_F(TextEditorTest, ANewTextTakesTheLowestFreeSlotWhenTheNextOneIsTaken) {
    // With slots 1 and 4 in use and the next slot pointing at 4, the new text goes to slot 0, the
    // lowest free one, and not on to slot 5.
    creation_.textObjects[4] = InUse(0, 0, "in use", kFaces[0]);
    creation_.textObjects[1] = InUse(0, 0, "in use", kFaces[0]);
    creation_.nextTextSlot = 4;  // as after a project opened without a new creation
    Open();
    Type("new");
    Click(On("ok"));
    EXPECT_EQ(TextObjectText(creation_.textObjects[4]), "in use");
    EXPECT_EQ(TextObjectText(creation_.textObjects[0]), "new");
    EXPECT_EQ(creation_.selectedText, 0);
}

TEST_F(TextEditorTest, A26thTextIsRefusedWithoutHarm) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        creation_.textObjects[slot] = InUse(slot, slot, "layer", kFaces[0]);
    }
    // With every slot filled, the next slot stands one past the last index.
    creation_.nextTextSlot = kTextSlotCount;
    const auto before = creation_.textObjects;
    Open();
    Type("one too many");
    // Queued beforehand, because the refusal is a message that waits for its answer during the
    // click.
    dialogs_.AnswerMessage(platform::MessageAnswer::Ok);
    Click(On("ok"));
    ASSERT_EQ(dialogs_.Questions().size(), 1u);
    EXPECT_EQ(dialogs_.Questions()[0].title, kTextEditorTitle);
    EXPECT_EQ(dialogs_.Questions()[0].text, kNoFreeTextSlotMessage);
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        EXPECT_EQ(EncodeTextObject(creation_.textObjects[slot]), EncodeTextObject(before[slot]));
    }
    // A refused OK changes neither the selection nor the next slot, so nothing is left half done.
    EXPECT_EQ(creation_.selectedText, -1);
    EXPECT_EQ(creation_.nextTextSlot, kTextSlotCount);
    // The editor stays open with the text, so a layer can be deleted and OK pressed again.
    EXPECT_TRUE(editor_->isVisible());
    EXPECT_EQ(editor_->TextField()->toPlainText(), "one too many");
}

TEST_F(TextEditorTest, WithoutAnyFaceTheTextGetsTheDefaultFace) {
    faces_.clear();
    Open();
    // -1 is how the list reports that no row is current, as it must when it has no entries.
    EXPECT_EQ(editor_->FontList()->currentRow(), -1);
    Type("no fonts");
    Click(On("bold"));  // no face selected: the preview is left as it is
    Click(On("ok"));
    const TextObject& object = creation_.textObjects[0];
    EXPECT_EQ(object.state, kTextObjectInUse);
    EXPECT_EQ(FaceName(object.font), "");
    // The toggle is kept apart from the preview, so bold reaches the stored font even though there
    // was no face to preview it in.
    EXPECT_EQ(object.font.weight, 700);
    EXPECT_GT(object.right - object.left, 20);  // measured in the default face
}

// OK is one step of the creation's history: a new text and an edit each undo on their own, the
// new one giving its slot back.
TEST_F(TextEditorTest, EachOkIsOneStepOfTheHistory) {
    CreationHistory history(creation_);
    // The fixture's own Attach passes no history, so the editor is attached again with one.
    editor_->Attach({.kit = {skin_, click_, screens_},
                     .creation = creation_,
                     .canvas = *canvas_,
                     .dialogs = dialogs_,
                     .listFaces = [this] { return faces_; },
                     .history = &history});
    Open();
    Type("Hello");
    Click(On("ok"));
    // The slot as the first OK left it, which is what undoing the second OK has to bring back
    // exactly.
    const TextObjectRecord added = EncodeTextObject(creation_.textObjects[0]);
    Open();  // slot 0 is selected: this edits it
    editor_->TextField()->setPlainText("Goodbye");
    Click(On("ok"));
    ASSERT_EQ(TextObjectText(creation_.textObjects[0]), "Goodbye");

    // The newest step is undone first: this one takes back the edit, the next one the new text.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(EncodeTextObject(creation_.textObjects[0]), added);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(creation_.textObjects[0].state, kTextObjectEmpty);
    // The next slot and the selection return along with the text, so a new text would go into slot
    // 0 again.
    EXPECT_EQ(creation_.nextTextSlot, 0);
    EXPECT_EQ(creation_.selectedText, -1);
    EXPECT_FALSE(history.CanUndo());
}

}  // namespace
}  // namespace velmora
