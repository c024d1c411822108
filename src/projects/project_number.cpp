/*
 * Picks numbers for new projects and reads them back from file names. The search starts after the
 * number in the settings, steps past numbers in use and wraps at the end of the range.
 */
#include "projects/project_number.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "platform/settings.h"
#include "projects/project_paths.h"

namespace velmora {

namespace {

bool ProjectExists(const QString& installDirectory, int32_t number) {
    // Either file alone makes the number taken.
    return QFileInfo::exists(ProjectJpegPath(installDirectory, number)) ||
           QFileInfo::exists(ProjectFilePath(installDirectory, number));
}

int32_t NumberAfter(int32_t number) {
    // The last number and anything outside the range both lead back to the first.
    const bool inRange = number >= kFirstProjectNumber && number < kLastProjectNumber;
    return inRange ? number + 1 : kFirstProjectNumber;
}

}  // namespace

int32_t AllocateProjectNumber(platform::SettingsStore& settings, const QString& installDirectory,
                              int32_t currentNumber) {
    const std::optional<int32_t> frameCount = settings.ReadNumber(platform::setting::kFrameCount);
    // The caller's number counts only when the settings hold none.
    int32_t number = NumberAfter(frameCount.value_or(currentNumber));
    for (int tries = 1; tries < kLastProjectNumber && ProjectExists(installDirectory, number);
         ++tries) {
        number = NumberAfter(number);
    }
    // Stored at once, so the next call starts after this number.
    settings.WriteNumber(platform::setting::kFrameCount, number);
    return number;
}

std::optional<int32_t> ProjectNumberOfFileName(const QString& fileName) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("frame_([0-9]{5})\\.alv"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

}  // namespace velmora
