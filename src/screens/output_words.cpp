/*
 * Builds the user's one-line messages from an output's result. A result that tests true gives a
 * success line; otherwise a fixed lead is usually joined to the result's reason. Folders go
 * through FolderInWords, which tries the standard folders first, then the home folder, then falls
 * back to the full path.
 */
#include "screens/output_words.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

namespace {

// A failure's reason as the start of a sentence.
QString Sentence(const QString& reason) {
    // front() needs a non-empty string, so an empty reason returns early.
    if (reason.isEmpty()) return reason;
    return reason.front().toUpper() + reason.mid(1);
}

QString Failure(const QString& what, const OutputResult& result) {
    return what + ": " + result.reason;
}

}  // namespace

QString FolderInWords(const QString& folder) {
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::PicturesLocation, QStandardPaths::DesktopLocation,
          QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation}) {
        const QString standard = QStandardPaths::writableLocation(location);
        // A standard folder that is the home folder itself is passed over, so home reads "~" and
        // not, say, "Desktop".
        if (!standard.isEmpty() && QDir::cleanPath(standard) == clean &&
            clean != QDir::cleanPath(QDir::homePath())) {
            return QStandardPaths::displayName(location);
        }
    }
    const QString home = QDir::cleanPath(QDir::homePath());
    if (clean == home) return "~";
    // The added slash keeps a sibling out: with home /home/u, /home/u/a becomes "~/a" but
    // /home/u2/a stays whole.
    if (clean.startsWith(home + "/")) return "~" + clean.mid(home.size());
    return clean;
}

QString SavedJpegWords(const OutputResult& result, bool numberedFile) {
    if (!result) return Failure("Not saved", result);
    const QFileInfo file(result.path);
    // Both values go into one arg call, so a "%2" within a file name is not taken for the folder's
    // place.
    return QString(numberedFile ? "Saved as %1 in %2" : "Saved %1 in %2")
        .arg(file.fileName(), FolderInWords(file.absolutePath()));
}

QString WallpaperWords(const OutputResult& result) {
    if (result) return "Set as the desktop picture";
    if (result.unsupported) {
        return "This desktop cannot be set from Velmora; the picture is at " + result.path;
    }
    return Failure("Wallpaper not set", result);
}

QString PrintWords(const OutputResult& result) {
    if (!result) return Sentence(result.reason);
    return result.destination.isEmpty() ? QString("Sent to the printer")
                                        : "Sent to " + result.destination;
}

QString ClipboardFailureWords(const OutputResult& result) {
    // Success gives an empty string, which OutputNotice::Say takes as nothing to show.
    return result ? QString() : Failure("Not copied", result);
}

QString PhotoNotOpenedWords(const QString& path, const QString& reason) {
    return "Photo not opened: " + QFileInfo(path).fileName() + ": " + reason;
}

}  // namespace velmora
