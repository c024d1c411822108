#pragma once
// What a save killed half way leaves in MyFrames: its temporaries (".NAME.XXXXXX.saving", the
// one name every save gives them, a project's files and its photo link included), and what
// earlier versions' saves left ("NAME.saving" beside a project's file or picture, and
// "NAME.alv.XXXXXX"). Removed at start, once they are older than a minute, so a save of a
// program still running is never touched.
#include <QDateTime>
#include <QString>

namespace velmora {

// The largest age a temporary of a running save may have.
inline constexpr qint64 kLeftoverAgeSeconds = 60;

// Whether a file name in MyFrames is one of the program's own temporaries.
bool IsSaveLeftoverName(const QString& fileName);

// Removes the leftovers in MyFrames and MyFrames/photos last changed before `now` less a
// minute; nothing else. Returns how many were removed.
int RemoveSaveLeftovers(const QString& installDirectory,
                        const QDateTime& now = QDateTime::currentDateTimeUtc());

}  // namespace velmora
