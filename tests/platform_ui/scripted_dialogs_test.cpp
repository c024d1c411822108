// The scripted dialogs that tests answer questions with.
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <QPrinter>

namespace velmora::test {
namespace {

using platform::CustomColours;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Answers are queued first and used up in that order, one for each question. The kinds must come
// in the same order as the calls below: open file, save file, folder, message.
TEST(ScriptedDialogsTest, AnswersInOrderAndRecordsTheQuestions) {
    ScriptedDialogs dialogs;
    dialogs.AnswerOpenFile("/photos/cat.jpg");
    // A scripted cancel takes its place in the queue like an answer, and the matching call returns
    // nullopt without an error.
    dialogs.Cancel(DialogKind::SaveFile);
    dialogs.AnswerFolder("/photos");
    dialogs.AnswerMessage(MessageAnswer::Yes);

    EXPECT_EQ(dialogs.OpenFile("Open photo", "/photos", "Images (*.jpg)"), "/photos/cat.jpg");
    EXPECT_EQ(dialogs.SaveFile("Save as", "/out", "JPEG (*.jpg)", "jpg"), std::nullopt);
    EXPECT_EQ(dialogs.ChooseFolder("Photo folder", "/home"), "/photos");
    EXPECT_EQ(dialogs.ShowMessage("Delete", "Delete this project?", MessageButtons::YesNo,
                                  MessageIcon::Question),
              MessageAnswer::Yes);

    // The cancelled save dialog is recorded too, so it holds index 1 and the message box index 3.
    // The assertion comes first because the lines below index into the list.
    ASSERT_EQ(dialogs.Questions().size(), 4u);
    const DialogQuestion& open = dialogs.Questions()[0];
    EXPECT_EQ(open.kind, DialogKind::OpenFile);
    EXPECT_EQ(open.title, "Open photo");
    EXPECT_EQ(open.startFolder, "/photos");
    EXPECT_EQ(open.filter, "Images (*.jpg)");
    EXPECT_EQ(dialogs.Questions()[1].defaultSuffix, "jpg");
    EXPECT_EQ(dialogs.Questions()[3].text, "Delete this project?");
    EXPECT_EQ(dialogs.Questions()[3].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(dialogs.Errors().isEmpty());
    // An answer left in the queue would count here, so zero shows that all four were used.
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);
}

TEST(ScriptedDialogsTest, ColourDialogSeesAndChangesTheCustomColours) {
    ScriptedDialogs dialogs;
    CustomColours custom{};
    custom[0] = 0x00102030;
    // The copy differs from custom in slot 5 alone, so the comparison after the call shows both
    // that the new colour arrived and that slot 0 was kept.
    CustomColours after = custom;
    after[5] = 0x000000FF;
    dialogs.AnswerColour(0x00FF00FF, after);
    dialogs.Cancel(DialogKind::Colour);

    EXPECT_EQ(dialogs.ChooseColour(0x00ABCDEF, custom), 0x00FF00FFu);
    EXPECT_EQ(custom, after);
    // The question keeps the colour the caller passed in, not the 0x00FF00FF that was answered.
    EXPECT_EQ(dialogs.Questions()[0].initialColour, 0x00ABCDEFu);
    EXPECT_EQ(dialogs.Questions()[0].customColours[0], 0x00102030u);
    EXPECT_EQ(dialogs.ChooseColour(0, custom), std::nullopt);
    EXPECT_EQ(custom, after);  // a cancel without changes keeps the table
    EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST(ScriptedDialogsTest, PrintSetupAppliesTheScriptedChoice) {
    ScriptedDialogs dialogs;
    dialogs.AnswerPrintSetup(
        [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); });
    dialogs.Cancel(DialogKind::PrintSetup);
    QPrinter printer;
    // Starting from portrait makes the landscape found afterwards the work of the scripted
    // function.
    printer.setPageOrientation(QPageLayout::Portrait);
    EXPECT_TRUE(dialogs.PrintSetup(printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // The second call meets the scripted cancel, so it returns false and still counts as expected.
    EXPECT_FALSE(dialogs.PrintSetup(printer));
    EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST(ScriptedDialogsTest, UnscriptedAndMismatchedQuestionsAreErrors) {
    // Declared outside the block, as the handler writes to it once more while dialogs is being
    // destroyed.
    QStringList reported;
    {
        ScriptedDialogs dialogs;
        dialogs.SetErrorHandler([&](const QString& message) { reported.append(message); });
        EXPECT_EQ(dialogs.OpenFile("Open photo", "", ""), std::nullopt);  // nothing scripted
        // This answer stays at the head of the queue when the folder question does not match it,
        // which is why the SaveFile call after it still gets the path.
        dialogs.AnswerSaveFile("/out/a.jpg");
        EXPECT_EQ(dialogs.ChooseFolder("Folder", ""), std::nullopt);       // wrong kind
        EXPECT_EQ(dialogs.SaveFile("Save", "", "", "jpg"), "/out/a.jpg");  // still answered next
        dialogs.AnswerMessage(MessageAnswer::Yes);  // a button the box does not show
        // The box offers Continue and Cancel only, so the scripted Yes is an error and the result
        // is nullopt.
        EXPECT_EQ(dialogs.ShowMessage("Print", "Soft.", MessageButtons::ContinueCancel,
                                      MessageIcon::Warning),
                  std::nullopt);
        dialogs.AnswerMessage(MessageAnswer::Ok);  // never asked
        // The three errors so far are the unscripted open, the wrong kind and the button that is
        // not shown. The unused Ok is not among them yet.
        EXPECT_EQ(dialogs.Errors().size(), 3);
        // Questions are recorded even when they fail: open file, folder, save file and message
        // make four.
        EXPECT_EQ(dialogs.Questions().size(), 4u);
    }
    // The fourth report is the unused Ok, made when dialogs goes out of scope, so the count is
    // right only after the block.
    ASSERT_EQ(reported.size(), 4);
    EXPECT_TRUE(reported[0].contains("unscripted open file"));
    EXPECT_TRUE(reported[1].contains("expects a save file"));
    EXPECT_TRUE(reported[2].contains("does not show"));
    EXPECT_TRUE(reported[3].contains("never asked"));
}

}  // namespace
}  // namespace velmora::test
