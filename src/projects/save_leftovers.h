#pragma once
// What a save killed half way leaves in MyFrames: its temporaries (the one save's
// ".NAME.XXXXXX.saving", a project file's or picture's "NAME.saving" beside its final name,
// and the "NAME.alv.XXXXXX" files of earlier versions' saves). Removed at start, once they are
// older than a minute, so a save of a program still running is never touched.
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
