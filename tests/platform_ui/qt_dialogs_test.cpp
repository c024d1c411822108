// The real dialogs, answered by a "person" who acts on the modal dialog once it shows.
#include "platform_ui/qt_dialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace velmora::platform {
namespace {

// Runs `act` on the dialog of type T once it is the active modal widget.
template <typename T>
void WhenShown(std::function<void(T&)> act) {
    // A dialog call does not return until the dialog is answered, so the action must be queued
    // before the call; the timer then fires inside the dialog's own event loop. The lambda holds a
    // copy of act, which outlives this function, but whatever act captures by reference must live
    // until the dialog closes.
    QTimer::singleShot(0, [act] {
        // The cast also gives null for a modal widget of another type, so the wait goes on past
        // it.
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            WhenShown<T>(act);  // not up yet: look again on the next turn
            return;
        }
        // The action has to end the dialog, by accept, reject or a click, or the call that opened
        // it would not return.
        act(*dialog);
    });
}

TEST(QtDialogsTest, ColourDialogShowsAndReturnsTheCustomColours) {
    QtDialogs dialogs;
    CustomColours custom{};
    // Colours are stored with red in the lowest byte: 0x00102030 is red 0x30, green 0x20 and blue
    // 0x10.
    custom[0] = 0x00102030;
    custom[15] = 0x000000FF;
    QColor shownInitial;
    QColor shownCustom0;
    WhenShown<QColorDialog>([&](QColorDialog& dialog) {
        shownInitial = dialog.currentColor();
        shownCustom0 = QColorDialog::customColor(0);
        QColorDialog::setCustomColor(3, QColor(1, 2, 3));  // the person adds a custom colour
        dialog.setCurrentColor(QColor(0, 128, 255));
        dialog.accept();
    });
    // QColor(0, 128, 255) comes back as blue 0xFF, green 0x80 and red 0x00, which makes
    // 0x00FF8000.
    EXPECT_EQ(dialogs.ChooseColour(0x00ABCDEF, custom), 0x00FF8000u);
    EXPECT_EQ(shownInitial, QColor(0xEF, 0xCD, 0xAB));
    EXPECT_EQ(shownCustom0, QColor(0x30, 0x20, 0x10));
    // The colour went into QColorDialog's static table, not into custom, so finding it here shows
    // that the table is copied back after the dialog.
    EXPECT_EQ(custom[3], 0x00030201u);
    EXPECT_EQ(custom[15], 0x000000FFu);

    WhenShown<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.ChooseColour(0, custom), std::nullopt);
    // The colour added in the first dialog survives a rejected one.
    EXPECT_EQ(custom[3], 0x00030201u);
}

TEST(QtDialogsTest, SaveDialogUsesTheFilterFolderAndDefaultSuffix) {
    QTemporaryDir dir;
    QtDialogs dialogs;
    QString shownFolder;
    QStringList shownFilters;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        shownFolder = dialog.directory().absolutePath();
        shownFilters = dialog.nameFilters();
        // The name has no ending, so the .jpg expected below can only come from the default
        // suffix.
        dialog.selectFile("creation");
        // QFileDialog makes accept protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(&dialog, "accept");  // as the Save button does
    });
    const std::optional<QString> path =
        dialogs.SaveFile("Save as JPG", dir.path(), "JPEG files (*.jpg)", "jpg");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, QDir(dir.path()).filePath("creation.jpg"));
    EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(shownFilters, QStringList{"JPEG files (*.jpg)"});
}

TEST(QtDialogsTest, OpenDialogReturnsTheChosenFileOrNothing) {
    QTemporaryDir dir;
    const QString photo = QDir(dir.path()).filePath("cat.jpg");
    // Opening for writing creates an empty file to choose, and the temporary QFile closes it at
    // the end of the statement.
    QFile(photo).open(QIODevice::WriteOnly);
    QtDialogs dialogs;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(photo);
        QMetaObject::invokeMethod(&dialog, "accept");  // as the Open button does
    });
    EXPECT_EQ(dialogs.OpenFile("Open photo", dir.path(), "Images (*.jpg)"), photo);
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.OpenFile("Open photo", dir.path(), "Images (*.jpg)"), std::nullopt);
}

TEST(QtDialogsTest, FolderDialogStartsInTheFolderAndReturnsTheChoice) {
    QTemporaryDir dir;
    const QString pictures = QDir(dir.path()).filePath("Pictures");
    // The folder must exist before the dialog can select it.
    QDir().mkpath(pictures);
    QtDialogs dialogs;
    QString shownFolder;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        shownFolder = dialog.directory().absolutePath();
        dialog.selectFile(pictures);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    // The choice differs from the start folder, so returning the start folder by mistake would
    // fail.
    EXPECT_EQ(dialogs.ChooseFolder("Photo folder", dir.path()), pictures);
    EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.ChooseFolder("Photo folder", dir.path()), std::nullopt);
}

TEST(QtDialogsTest, MessageBoxReportsTheButton) {
    QtDialogs dialogs;
    QString shownText;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        shownText = box.text();
        // button gives null for a standard button the box does not have, so this relies on YesNo
        // showing a standard No button.
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.ShowMessage("Delete", "Delete this project?", MessageButtons::YesNo,
                                  MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(shownText, "Delete this project?");
    WhenShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(dialogs.ShowMessage("E-mail", "Paste it.", MessageButtons::Ok, MessageIcon::None),
              MessageAnswer::Ok);
}

TEST(QtDialogsTest, ContinueOrCancelBox) {
    QtDialogs dialogs;
    QStringList shownButtons;
    // Queues the click first and opens the box second, then returns the answer. It can be used
    // once for each button, as every call opens a new box.
    const auto press = [&](const QString& label) {
        // The label is copied because the action runs later from the event loop, while
        // shownButtons lives in the test body and can be captured by reference.
        WhenShown<QMessageBox>([&shownButtons, label](QMessageBox& box) {
            shownButtons.clear();
            for (QAbstractButton* button : box.buttons()) shownButtons << button->text();
            for (QAbstractButton* button : box.buttons()) {
                // The text may carry a mnemonic mark, so "&Cancel" is compared as "Cancel".
                // QMessageBox has no standard Continue button, which is why the buttons are found
                // by label.
                if (button->text().remove('&') == label) button->click();
            }
        });
        return dialogs.ShowMessage("Print", "This photo may look soft.",
                                   MessageButtons::ContinueCancel, MessageIcon::Warning);
    };
    EXPECT_EQ(press("Continue"), MessageAnswer::Continue);
    // The list is cleared for each box, so this counts the buttons of the first box alone.
    EXPECT_EQ(shownButtons.size(), 2);
    EXPECT_EQ(press("Cancel"), MessageAnswer::Cancel);
}

}  // namespace
}  // namespace velmora::platform
