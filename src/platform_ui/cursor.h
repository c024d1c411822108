#pragma once
// The wait cursor shown while the program works without taking input.
#include <QCursor>
#include <QString>

#include <optional>

namespace velmora::platform {

// The first frame of the animated cursor file at `aniPath` as a cursor, or none when the file
// is missing, not a regular file, too large or unreadable. A file named with "@2x" before its
// extension holds its frames and hotspot at twice the size (Qt's convention for pictures): the
// cursor gets device pixel ratio 2 and shows at the size of the plain one.
std::optional<QCursor> LoadAniCursor(const QString& aniPath);

// While it lives, the whole application shows the cursor of `aniPath` (first frame), or the
// desktop's wait cursor when that file cannot be read. The cursor shown before comes back
// when it goes.
class WaitCursor {
public:
    explicit WaitCursor(const QString& aniPath);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // True when the file's cursor is shown, false for the desktop's wait cursor.
    bool FromFile() const { return fromFile_; }

private:
    bool fromFile_ = false;
    bool active_ = false;
};

}  // namespace velmora::platform
