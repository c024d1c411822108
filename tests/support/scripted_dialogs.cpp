/*
 * Plays the part of the person at the dialogs: a test queues answers, and each dialog call records
 * its question and takes the front answer if the kinds agree. The dialog methods go through Take,
 * directly or by way of TakePath, so one queue fixes the order across all kinds. Problems pass
 * through Error, which stores them, logs them and calls the handler if one is set, while the
 * caller sees a cancelled dialog.
 */
#include "support/scripted_dialogs.h"

#include <QDebug>

#include <utility>

namespace velmora::test {

QString DialogKindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Colour:
            return "colour";
        case DialogKind::OpenFile:
            return "open file";
        case DialogKind::SaveFile:
            return "save file";
        case DialogKind::Folder:
            return "folder";
        case DialogKind::PrintSetup:
            return "print setup";
        case DialogKind::Message:
            return "message";
    }
    // Reached only by a value outside the enumeration; without a default case the compiler can
    // warn when a new kind is not handled.
    return "unknown";
}

namespace {

// Whether a box with these buttons can give this answer.
bool Offers(platform::MessageButtons buttons, platform::MessageAnswer answer) {
    using platform::MessageAnswer;
    // For example, a YesNo box accepts Yes or No, while a scripted Ok is refused.
    switch (buttons) {
        case platform::MessageButtons::Ok:
            return answer == MessageAnswer::Ok;
        case platform::MessageButtons::OkCancel:
            return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
        case platform::MessageButtons::YesNo:
            return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
        case platform::MessageButtons::ContinueCancel:
            return answer == MessageAnswer::Continue || answer == MessageAnswer::Cancel;
    }
    return false;
}

}  // namespace

// The list of errors dies with this object, so only the log and the handler can carry these
// reports to the test. Whatever the handler refers to must therefore outlive the dialogs.
ScriptedDialogs::~ScriptedDialogs() {
    for (const Answer& answer : answers_) {
        Error("scripted " + DialogKindName(answer.kind) + " answer was never asked for");
    }
}

void ScriptedDialogs::AnswerColour(platform::ColourRef colour) {
    // customAfter stays unset here, which leaves the caller's custom colours as they were.
    answers_.push_back({.kind = DialogKind::Colour, .colour = colour});
}

void ScriptedDialogs::AnswerColour(platform::ColourRef colour,
                                   const platform::CustomColours& customAfter) {
    answers_.push_back({.kind = DialogKind::Colour, .colour = colour, .customAfter = customAfter});
}

void ScriptedDialogs::AnswerOpenFile(const QString& path) {
    answers_.push_back({.kind = DialogKind::OpenFile, .path = path});
}

void ScriptedDialogs::AnswerSaveFile(const QString& path) {
    answers_.push_back({.kind = DialogKind::SaveFile, .path = path});
}

void ScriptedDialogs::AnswerFolder(const QString& path) {
    answers_.push_back({.kind = DialogKind::Folder, .path = path});
}

void ScriptedDialogs::AnswerPrintSetup(std::function<void(QPrinter&)> setUp) {
    answers_.push_back({.kind = DialogKind::PrintSetup, .setUp = std::move(setUp)});
}

void ScriptedDialogs::AnswerMessage(platform::MessageAnswer answer) {
    answers_.push_back({.kind = DialogKind::Message, .button = answer});
}

void ScriptedDialogs::Cancel(DialogKind kind) {
    // Only the kind and the cancel flag count; the other fields keep their defaults and are not
    // handed to the caller.
    answers_.push_back({.kind = kind, .cancel = true});
}

std::optional<platform::ColourRef> ScriptedDialogs::ChooseColour(platform::ColourRef initial,
                                                                 platform::CustomColours& custom) {
    DialogQuestion question{.kind = DialogKind::Colour};
    question.initialColour = initial;
    // Copied before an answer can change custom, so the record shows the colours the dialog was
    // opened with.
    question.customColours = custom;
    const std::optional<Answer> answer = Take(std::move(question));
    if (!answer) return std::nullopt;
    // Written back ahead of the cancel check, so custom colours do not depend on a colour being
    // chosen. Entries made by Cancel carry none, so they change nothing.
    if (answer->customAfter) custom = *answer->customAfter;
    if (answer->cancel) return std::nullopt;
    return answer->colour;
}

std::optional<QString> ScriptedDialogs::OpenFile(const QString& title, const QString& startFolder,
                                                 const QString& filter) {
    return TakePath({.kind = DialogKind::OpenFile,
                     .title = title,
                     .startFolder = startFolder,
                     .filter = filter});
}

std::optional<QString> ScriptedDialogs::SaveFile(const QString& title, const QString& startFolder,
                                                 const QString& filter,
                                                 const QString& defaultSuffix) {
    return TakePath({.kind = DialogKind::SaveFile,
                     .title = title,
                     .startFolder = startFolder,
                     .filter = filter,
                     .defaultSuffix = defaultSuffix});
}

std::optional<QString> ScriptedDialogs::ChooseFolder(const QString& title,
                                                     const QString& startFolder) {
    return TakePath({.kind = DialogKind::Folder, .title = title, .startFolder = startFolder});
}

bool ScriptedDialogs::PrintSetup(QPrinter& printer) {
    const std::optional<Answer> answer = Take({.kind = DialogKind::PrintSetup});
    if (!answer || answer->cancel) return false;
    // Calling an empty std::function would throw, and an empty one is allowed: it means the
    // printer was accepted unchanged.
    if (answer->setUp) answer->setUp(printer);
    return true;
}

std::optional<platform::MessageAnswer> ScriptedDialogs::ShowMessage(
    const QString& title, const QString& text, platform::MessageButtons buttons,
    platform::MessageIcon icon) {
    const std::optional<Answer> answer = Take({.kind = DialogKind::Message,
                                               .title = title,
                                               .text = text,
                                               .buttons = buttons,
                                               .icon = icon});
    if (!answer || answer->cancel) return std::nullopt;
    // The answer has already left the queue here, so an unsuitable button uses up its entry and
    // the next question meets the following one.
    if (!Offers(buttons, answer->button)) {
        Error("message \"" + title + "\" answered with a button it does not show");
        return std::nullopt;
    }
    return answer->button;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::Take(DialogQuestion question) {
    // Kind and title are copied because the question is moved into the record before the error
    // texts need them.
    const DialogKind kind = question.kind;
    const QString title = question.title;
    // Recorded before any check, so unscripted and mismatched questions appear in Questions() as
    // well.
    questions_.push_back(std::move(question));
    if (answers_.empty()) {
        Error("unscripted " + DialogKindName(kind) + " dialog \"" + title + "\"");
        return std::nullopt;
    }
    // A mismatch leaves the front answer in place. With SaveFile then Message queued, a message
    // box is cancelled with an error, and a later save dialog still gets its path. If none comes,
    // the destructor reports both entries.
    if (answers_.front().kind != kind) {
        Error(DialogKindName(kind) + " dialog \"" + title + "\" asked while the script expects a " +
              DialogKindName(answers_.front().kind) + " dialog");
        return std::nullopt;
    }
    // Moved out before pop_front, which destroys the element that front refers to.
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::TakePath(DialogQuestion question) {
    const std::optional<Answer> answer = Take(std::move(question));
    if (!answer || answer->cancel) return std::nullopt;
    // A scripted empty path is returned as a chosen empty string, which differs from the nullopt
    // of a cancelled dialog.
    return answer->path;
}

void ScriptedDialogs::Error(const QString& message) {
    errors_.append(message);
    qCritical().noquote() << "ScriptedDialogs:" << message;
    // Called last, so a handler that looks at Errors() already finds this message there.
    if (errorHandler_) errorHandler_(message);
}

}  // namespace velmora::test
