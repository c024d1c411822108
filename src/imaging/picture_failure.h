#pragma once
// PictureFailure: why a picture file gave no picture, in one line for the person who asked for
// it. A failed decode carries it in its Image (Image::Failure(), image.h).
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace velmora {

struct PictureBound;

struct PictureFailure {
    enum class Kind {
        Missing,      // nothing at the path
        Unreadable,   // not a regular file (a directory, a pipe), or it cannot be opened or read
        NotAPicture,  // empty, or no decoder of the program's formats recognises it
        TooLarge,     // more pixels, a longer side or more bytes than the decode's bound
        Damaged,      // recognised, but its decoder gave up on it (with the decoder's message)
    };
    Kind kind = Kind::Damaged;
    // The reason as a clause that follows the file's name: "there is no such file", "it is a
    // directory", "it is a damaged picture: Bogus marker length".
    QString text;

    static PictureFailure NotAPicture();
    static PictureFailure Empty();
    static PictureFailure Damaged(const QString& decoderMessage);
    // A picture of that size refused by the bound: too large, or not the exact size it asks for
    // (or no size at all), which only a damaged file claims.
    static PictureFailure OutsideBound(const QSize& size, const PictureBound& bound);
    // A picture whose pixels could not be allocated.
    static PictureFailure NoMemory(const QSize& size);
    // A file of more bytes than the bound allows.
    static PictureFailure TooManyBytes(qint64 bytes, qint64 maxBytes);
};

}  // namespace velmora
