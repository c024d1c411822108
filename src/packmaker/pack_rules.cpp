/*
 * Checks names and pictures against what the program can load, and shapes pictures for storage.
 * Each check returns an empty string when all is well, else a phrase for the first broken rule,
 * which callers put after the name or path. Both name checks start from PlainNameProblem and add
 * their own limits.
 */
#include "packmaker/pack_rules.h"

#include <algorithm>

#include "imaging/image.h"
#include "platform/file_names.h"

namespace velmora {

namespace {
// Rules shared by frame and pack names: a single path component that is not hidden.
QString PlainNameProblem(const QString& name) {
    if (name.isEmpty()) return "is empty";
    if (name.contains('/') || name.contains('\\')) return "contains a path separator";
    // Two dots are refused anywhere, so "a..png" fails as well.
    if (name.contains("..")) return "contains \"..\"";
    if (name.contains(QChar(0))) return "contains a NUL character";
    if (platform::HasControlCharacter(name)) return "contains a control character";
    if (name.startsWith('.')) return "starts with \".\"";
    return {};
}

bool IsPng(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}
}  // namespace

QString FrameNameProblem(const QString& name) {
    const QString plain = PlainNameProblem(name);
    if (!plain.isEmpty()) return plain;
    if (!name.endsWith(".png", Qt::CaseInsensitive)) return "must end in .png";
    if (name.size() < 5) return "must have at least one character before .png";
    // Counts bytes, not characters: 62 two-byte letters and ".png" make 128 and pass, 63 make 130
    // and do not.
    if (name.toUtf8().size() > kMaxFrameNameBytes) {
        return QString("is longer than %1 bytes").arg(kMaxFrameNameBytes);
    }
    return {};
}

QString PackNameProblem(const QString& name) {
    const QString plain = PlainNameProblem(name);
    if (!plain.isEmpty()) return plain;
    if (name.size() > kMaxPackNameLength) {
        return QString("is longer than %1 characters").arg(kMaxPackNameLength);
    }
    return {};
}

QString FrameImageProblem(const QByteArray& bytes, QImage* decoded) {
    if (!IsPng(bytes)) return "is not a PNG file";
    const Image image = DecodeImageBytes(bytes);
    if (!image.HasPicture()) return "cannot be decoded as a PNG picture (damaged or too large)";
    const QImage& picture = image.Picture();
    if (picture.width() < 2) return "is narrower than 2 pixels";
    // The program shows the picture without its rightmost column.
    const int shownWidth = picture.width() - 1;
    // An 801 x 1000 picture shows 800 columns, so the pixel tested is (400, 500). Only an alpha of
    // exactly 0 passes, so a picture without an alpha channel is refused.
    const QPoint centre(shownWidth / 2, picture.height() / 2);
    if (qAlpha(picture.pixel(centre)) != 0) {
        return QString("is not transparent at the centre (%1, %2), where the photo shows")
            .arg(centre.x())
            .arg(centre.y());
    }
    // Set only on success, and still with its rightmost column.
    if (decoded) *decoded = picture;
    return {};
}

QImage WidenForPak(const QImage& frame) {
    QImage wide(frame.width() + 1, frame.height(), QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    const QImage source = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < frame.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(wide.scanLine(y));
        std::copy(in, in + frame.width(), out);
        // A row A B C is stored as A B C C and reads back as A B C. The frame must be at least one
        // pixel wide.
        out[frame.width()] = in[frame.width() - 1];
    }
    return wide;
}

}  // namespace velmora
