/*
 * Turns the first frame of an animated cursor file into a QCursor and keeps it as the
 * application's override cursor for the life of a WaitCursor. Qt stacks override cursors, so each
 * push must be matched by one restore.
 */
#include "platform_ui/cursor.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

#include "platform/ani_reader.h"
#include "platform/regular_file.h"

namespace velmora::platform {

std::optional<QCursor> LoadAniCursor(const QString& aniPath) {
    const std::optional<QByteArray> bytes = ReadRegularFile(aniPath, kMaxAniBytes);
    if (!bytes) return std::nullopt;
    const std::optional<AniCursor> ani = ReadAniCursor(*bytes);
    if (!ani) return std::nullopt;
    const AniFrame& first = ani->frames.front();
    const int ratio = QFileInfo(aniPath).completeBaseName().endsWith("@2x") ? 2 : 1;
    QPixmap pixmap = QPixmap::fromImage(first.image);
    pixmap.setDevicePixelRatio(ratio);
    // QCursor takes the hotspot in logical pixels: 30 in an "@2x" file becomes 15.
    return QCursor(pixmap, first.hotspot.x() / ratio, first.hotspot.y() / ratio);
}

WaitCursor::WaitCursor(const QString& aniPath) {
    // Without a GUI application nothing is pushed, and active_ stays false so the destructor
    // restores nothing.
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
