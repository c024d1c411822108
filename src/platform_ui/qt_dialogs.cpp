/*
 * Puts the program's questions to the person through Qt's modal dialogs and turns the results into
 * the plain types of Dialogs. Each method builds its dialog afresh, blocks until it closes and
 * returns none or false on cancel. The two file dialogs share SetStart and RunFileDialog, while
 * message boxes go through the two mapping functions on the way in and a switch on the way out.
 */
#include "platform_ui/qt_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

#include "platform/colour_ref.h"

namespace velmora::platform {
namespace {

// Opens the file dialog in the start folder, or at the start file when one is given.
void SetStart(QFileDialog& dialog, const QString& start) {
    // With no start given, the dialog keeps Qt's own choice of folder.
    if (start.isEmpty()) return;
    const QFileInfo info(start);
    if (info.isDir()) {
        dialog.setDirectory(start);
    } else {
        // Whatever is not an existing folder is taken as a file, even one not there yet:
        // "/a/b/new.jpg" opens "/a/b" with "new.jpg" filled in.
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
}

std::optional<QString> RunFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no usable name counts as cancelled, so callers never get an empty
    // path.
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return files.first();
}

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::ContinueCancel:
            return QMessageBox::Cancel;  // Continue is a button of its own (no standard one)
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

}  // namespace

std::optional<ColourRef> QtDialogs::ChooseColour(ColourRef initial, CustomColours& custom) {
    // The smaller of both counts bounds the loops, so neither Qt's slots nor `custom` is indexed
    // past its end.
    const int slotCount =
        std::min<int>(QColorDialog::customCount(), static_cast<int>(custom.size()));
    // Qt keeps the custom colours in slots shared by all colour dialogs, so they are loaded before
    // this one is built.
    for (int i = 0; i < slotCount; ++i) QColorDialog::setCustomColor(i, ColourFromRef(custom[i]));
    QColorDialog dialog(ColourFromRef(initial), Parent());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Read back before the cancel check, because edits to the custom colours are kept even when no
    // colour is chosen.
    for (int i = 0; i < slotCount; ++i) custom[i] = RefFromColour(QColorDialog::customColor(i));
    if (!accepted) return std::nullopt;
    return RefFromColour(dialog.selectedColor());
}

std::optional<QString> QtDialogs::OpenFile(const QString& title, const QString& startFolder,
                                           const QString& filter) {
    QFileDialog dialog(Parent(), title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    SetStart(dialog, startFolder);
    return RunFileDialog(dialog);
}

std::optional<QString> QtDialogs::SaveFile(const QString& title, const QString& startFolder,
                                           const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(Parent(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    // Qt appends the suffix itself, so "photo" with "jpg" comes back as "photo.jpg".
    dialog.setDefaultSuffix(defaultSuffix);
    SetStart(dialog, startFolder);
    return RunFileDialog(dialog);
}

std::optional<QString> QtDialogs::ChooseFolder(const QString& title, const QString& startFolder) {
    const QString folder = QFileDialog::getExistingDirectory(Parent(), title, startFolder);
    // Qt reports a cancelled folder dialog as an empty string.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

bool QtDialogs::PrintSetup(QPrinter& printer) {
    // The dialog works on the caller's printer directly, so the choices made are left in it.
    QPrintDialog dialog(&printer, Parent());
    return dialog.exec() == QDialog::Accepted;
}

std::optional<MessageAnswer> QtDialogs::ShowMessage(const QString& title, const QString& text,
                                                    MessageButtons buttons, MessageIcon icon) {
    QMessageBox box(QtIcon(icon), title, text, QtButtons(buttons), Parent());
    QPushButton* continueButton = nullptr;
    if (buttons == MessageButtons::ContinueCancel) {
        // Joins the Cancel button from QtButtons. Cancel remains Qt's escape button, so closing
        // this box answers Cancel.
        continueButton = box.addButton("Continue", QMessageBox::AcceptRole);
        box.setDefaultButton(continueButton);
    }
    box.exec();
    // Compared by pointer, since standardButton() gives NoButton for an added button and the
    // switch below would return none.
    if (continueButton != nullptr && box.clickedButton() == continueButton) {
        return MessageAnswer::Continue;
    }
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return std::nullopt;
    }
}

}  // namespace velmora::platform
