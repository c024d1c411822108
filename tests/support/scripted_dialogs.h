#pragma once
// Dialogs that answer from a script a test fills, as a person would, and record every question
// for assertions. A question nobody scripted (or of another kind than the next answer), and a
// message box scripted with a button it does not show, is answered with cancel (a box closed
// without a button) and reported as an error, so a test notices it.
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "platform_ui/dialogs.h"

namespace velmora::test {

enum class DialogKind { Colour, OpenFile, SaveFile, Folder, PrintSetup, Message };
QString DialogKindName(DialogKind kind);

// One question as it was asked.
struct DialogQuestion {
    DialogKind kind;
    QString title{};
    QString startFolder{};
    QString filter{};
    QString defaultSuffix{};
    QString text{};  // message boxes
    platform::MessageButtons buttons = platform::MessageButtons::Ok;
    platform::MessageIcon icon = platform::MessageIcon::None;
    platform::ColourRef initialColour = 0;    // colour dialog
    platform::CustomColours customColours{};  // colour dialog, as shown
};

class ScriptedDialogs : public platform::Dialogs {
public:
    ScriptedDialogs() = default;
    // Reports answers that were scripted but never asked for.
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Script, in the order the questions will come.
    void AnswerColour(platform::ColourRef colour);
    // The person also changed the custom colours to `customAfter`.
    void AnswerColour(platform::ColourRef colour, const platform::CustomColours& customAfter);
    void AnswerOpenFile(const QString& path);
    void AnswerSaveFile(const QString& path);
    void AnswerFolder(const QString& path);
    // `setUp` stands for what the person chose in the print dialog (may be empty).
    void AnswerPrintSetup(std::function<void(QPrinter&)> setUp = {});
    void AnswerMessage(platform::MessageAnswer answer);
    // The person cancels (or closes) the next dialog, which must be of this kind.
    void Cancel(DialogKind kind);

    const std::vector<DialogQuestion>& Questions() const { return questions_; }
    // Unscripted or mismatched questions; empty when the script fitted.
    const QStringList& Errors() const { return errors_; }
    size_t PendingAnswers() const { return answers_.size(); }
    // Called with each error as it happens (a test hooks its failure reporting here).
    void SetErrorHandler(std::function<void(const QString&)> handler) {
        errorHandler_ = std::move(handler);
    }

    std::optional<platform::ColourRef> ChooseColour(platform::ColourRef initial,
                                                    platform::CustomColours& custom) override;
    std::optional<QString> OpenFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    std::optional<QString> SaveFile(const QString& title, const QString& startFolder,
                                    const QString& filter, const QString& defaultSuffix) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& startFolder) override;
    bool PrintSetup(QPrinter& printer) override;
    std::optional<platform::MessageAnswer> ShowMessage(const QString& title, const QString& text,
                                                       platform::MessageButtons buttons,
                                                       platform::MessageIcon icon) override;

private:
    struct Answer {
        DialogKind kind;
        bool cancel = false;
        QString path{};
        platform::ColourRef colour = 0;
        std::optional<platform::CustomColours> customAfter{};
        std::function<void(QPrinter&)> setUp{};
        platform::MessageAnswer button = platform::MessageAnswer::Ok;
    };

    // Records the question and takes the next answer when it is of the same kind.
    std::optional<Answer> Take(DialogQuestion question);
    std::optional<QString> TakePath(DialogQuestion question);
    void Error(const QString& message);

    std::deque<Answer> answers_;
    std::vector<DialogQuestion> questions_;
    QStringList errors_;
    std::function<void(const QString&)> errorHandler_;
};

}  // namespace velmora::test
