// Fuzzes the checks velmora-cli make-pack applies to a user's frame file: the bytes as a frame
// picture and, as UTF-8, as a frame and a pack name.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "packmaker/pack_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QImage decoded;
    const QString problem = velmora::FrameImageProblem(bytes, &decoded);
    // An accepted frame is a decoded picture at least 2 pixels wide.
    if (problem.isEmpty() && (decoded.isNull() || decoded.width() < 2)) std::abort();
    const QString name = QString::fromUtf8(bytes.left(512));
    if (velmora::FrameNameProblem(name).isEmpty() &&
        (name.contains('/') || name.startsWith('.') || name.toUtf8().size() > 128)) {
        std::abort();
    }
    velmora::PackNameProblem(name);
    return 0;
}
