#pragma once
// OutputResult: how one output ended (the saved JPEG, the wallpaper, the clipboard copy, the
// print, the project save): what it made and where, or in one line why it made nothing.
//
// Each failure is logged once, as a warning in its area's category (log_categories.h), by the
// output that gives it: the output's function passes its result through Logged. The steps an
// output is built of (writing a picture file, the desktop's wallpaper tool) hand their failure
// back unlogged, and an output that hands on another output's failure does not log it again.
#include <QString>

#include <utility>

class QLoggingCategory;

namespace velmora {

struct OutputResult {
    bool ok = false;
    QString made;  // on success: what was made, in words ("the JPEG", "project 7")
    // The file written; on a failure the file that was to be written. Empty when there is
    // none (the print, a project without a photo).
    QString path;
    QString reason;  // on failure: why, in one line ("cannot write /a/b.jpg: No space left ...")
    // On failure: the system offers no way to do it at all (a desktop whose wallpaper cannot
    // be set), rather than an attempt that went wrong.
    bool unsupported = false;
    // On success, where it went when that is no file: the printer's name. Empty otherwise.
    QString destination;

    explicit operator bool() const { return ok; }

    static OutputResult Made(QString made, QString path = QString()) {
        return {.ok = true,
                .made = std::move(made),
                .path = std::move(path),
                .reason = {},
                .unsupported = false,
                .destination = {}};
    }
    static OutputResult Failed(QString reason, QString path = QString()) {
        return {.ok = false,
                .made = {},
                .path = std::move(path),
                .reason = std::move(reason),
                .unsupported = false,
                .destination = {}};
    }
};

// The result as it is, after logging a failure's reason as a warning in `category`.
OutputResult Logged(const QLoggingCategory& category, OutputResult result);

}  // namespace velmora
