/*
 * Turns names from packs and project files into path components and captions. IsPlainFileName is
 * the gate for paths: ThumbnailFileName applies it itself, while PathComponent only converts and
 * relies on its callers having checked.
 */
#include "frames/frame_names.h"

#include <QFile>

namespace velmora {

namespace {
constexpr qsizetype kExtensionLength = 4;  // ".png"
}

bool IsPlainFileName(QByteArrayView name) {
    if (name.isEmpty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    return true;
}

std::optional<QByteArray> ThumbnailFileName(QByteArrayView frameName) {
    if (!IsPlainFileName(frameName)) return std::nullopt;
    // "abc" becomes "abc.vm0". From four bytes on the last three are replaced whether or not a dot
    // precedes them, so "rose" becomes "rvm0".
    if (frameName.size() < kExtensionLength) return frameName.toByteArray() + ".vm0";
    return frameName.first(frameName.size() - 3).toByteArray() + "vm0";
}

QString DisplayName(QByteArrayView name) {
    QString words = QString::fromUtf8(name);
    words.replace(u'_', u' ');
    words = words.simplified();
    for (qsizetype i = 0; i < words.size(); ++i) {
        // simplified() has trimmed the ends and left single spaces, so one look back finds each
        // word start.
        if (i == 0 || words[i - 1] == u' ') words[i] = words[i].toUpper();
    }
    return words;
}

QString FrameCaption(QByteArrayView frameName) {
    const QByteArrayView shown = frameName.size() >= kExtensionLength
                                     ? frameName.first(frameName.size() - kExtensionLength)
                                     : frameName;
    return DisplayName(shown);
}

QString PathComponent(QByteArrayView name) {
    return QFile::decodeName(name.toByteArray());
}

}  // namespace velmora
