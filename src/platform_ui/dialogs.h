#pragma once
// The questions the program asks a person: colour, open and save file, folder, print setup and
// message boxes. QtDialogs shows the real dialogs; tests answer through a scripted twin.
#include <QString>

#include <cstdint>
#include <optional>

#include "platform/colour_ref.h"

class QPrinter;

namespace velmora::platform {

// ContinueCancel: a warning the person may go on past ("Continue") or stop at ("Cancel").
enum class MessageButtons { Ok, OkCancel, YesNo, ContinueCancel };
enum class MessageIcon { None, Information, Warning, Question, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No, Continue };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The chosen colour, or none on cancel. `custom` is shown as the dialog's 16 custom colours
    // and holds them as the person left them afterwards, whether chosen or cancelled.
    virtual std::optional<ColourRef> ChooseColour(ColourRef initial, CustomColours& custom) = 0;
    // `filter` in the file dialog's form: "JPEG files (*.jpg *.jpeg);;All files (*)".
    virtual std::optional<QString> OpenFile(const QString& title, const QString& startFolder,
                                            const QString& filter) = 0;
    // `defaultSuffix` ("jpg", no dot) is added to a name typed without one.
    virtual std::optional<QString> SaveFile(const QString& title, const QString& startFolder,
                                            const QString& filter,
                                            const QString& defaultSuffix) = 0;
    virtual std::optional<QString> ChooseFolder(const QString& title,
                                                const QString& startFolder) = 0;
    // Lets the person pick and set up the printer; false on cancel.
    virtual bool PrintSetup(QPrinter& printer) = 0;
    // The button pressed, or none when the box was closed without one.
    virtual std::optional<MessageAnswer> ShowMessage(const QString& title, const QString& text,
                                                     MessageButtons buttons, MessageIcon icon) = 0;
};

// Dialogs where nobody answers: every question is cancelled and every box closed without a
// button.
class NullDialogs final : public Dialogs {
public:
    std::optional<ColourRef> ChooseColour(ColourRef, CustomColours&) override {
        return std::nullopt;
    }
    std::optional<QString> OpenFile(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> SaveFile(const QString&, const QString&, const QString&,
                                    const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> ChooseFolder(const QString&, const QString&) override {
        return std::nullopt;
    }
    bool PrintSetup(QPrinter&) override { return false; }
    std::optional<MessageAnswer> ShowMessage(const QString&, const QString&, MessageButtons,
                                             MessageIcon) override {
        return std::nullopt;
    }
};

}  // namespace velmora::platform
