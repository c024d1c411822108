/*
 * Shows the first frame of an animated cursor file, as a still picture, for as long as a
 * WaitCursor lives, or Qt's own wait cursor when the file gives none. The constructor pushes onto
 * Qt's stack of override cursors and the destructor pops, so nested ones must end in reverse
 * order.
 */
#include "platform/cursor.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

#include "platform/ani_reader.h"

namespace velmora::platform {

std::optional<QCursor> LoadAniCursor(const QString& aniPath) {
    // Only regular files: opening a named pipe would wait for a writer that may never come.
    if (!QFileInfo(aniPath).isFile()) return std::nullopt;
    QFile file(aniPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxAniBytes) return std::nullopt;
    const std::optional<AniCursor> ani = ReadAniCursor(file.read(kMaxAniBytes));
    if (!ani) return std::nullopt;
    // There is a first frame: ReadAniCursor gives no cursor without one.
    const AniFrame& first = ani->frames.front();
    return QCursor(QPixmap::fromImage(first.image), first.hotspot.x(), first.hotspot.y());
}

WaitCursor::WaitCursor(const QString& aniPath) {
    // Without a GUI application there is no cursor to override, so this returns before active_ is
    // set.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    const std::optional<QCursor> cursor = LoadAniCursor(aniPath);
    fromFile_ = cursor.has_value();
    QGuiApplication::setOverrideCursor(cursor ? *cursor : QCursor(Qt::WaitCursor));
    active_ = true;
}

WaitCursor::~WaitCursor() {
    if (active_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace velmora::platform
