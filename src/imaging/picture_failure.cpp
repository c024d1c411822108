/*
 * Turns the reasons a picture could not be had into a Kind and a clause to follow the file's name.
 * The factories keep no state. OutsideBound expects a size already refused and only works out
 * which limit to name, going through Damaged or TooLarge for the result.
 */
#include "imaging/picture_failure.h"

#include "imaging/image.h"

namespace velmora {

namespace {

QString SizeInWords(const QSize& size) {
    return QString("%1 x %2 pixels").arg(size.width()).arg(size.height());
}

PictureFailure TooLarge(const QString& what) {
    return {PictureFailure::Kind::TooLarge, "it is too large a picture: " + what};
}

}  // namespace

PictureFailure PictureFailure::NotAPicture() {
    return {Kind::NotAPicture, "it is not a JPEG, PNG, BMP, TIFF, GIF or WebP picture"};
}

PictureFailure PictureFailure::Empty() {
    return {Kind::NotAPicture, "it is empty, not a picture"};
}

PictureFailure PictureFailure::Damaged(const QString& decoderMessage) {
    // Collapses line breaks and runs of spaces, so the text stays on one line; a message of blanks
    // alone counts as none.
    const QString message = decoderMessage.simplified();
    return {Kind::Damaged, message.isEmpty() ? QString("it is a damaged picture")
                                             : "it is a damaged picture: " + message};
}

PictureFailure PictureFailure::OutsideBound(const QSize& size, const PictureBound& bound) {
    // Tested first: when an exact size is set, the limits below play no part in the reason.
    if (bound.exactSize.isValid()) {
        return Damaged(SizeInWords(size) + ", not the " + SizeInWords(bound.exactSize) +
                       " expected");
    }
    if (size.width() <= 0 || size.height() <= 0) {
        return Damaged("its size is " + SizeInWords(size));
    }
    if (size.width() > bound.maxSide || size.height() > bound.maxSide) {
        return TooLarge(SizeInWords(size) + QString(", more than %1 on a side").arg(bound.maxSide));
    }
    // Reached by elimination, without testing the total: were maxSide 30000, 20000 x 20000 would
    // pass both sides and be reported here.
    return TooLarge(SizeInWords(size) +
                    QString(", more than %1 pixels in all").arg(bound.maxPixels));
}

PictureFailure PictureFailure::NoMemory(const QSize& size) {
    return TooLarge(SizeInWords(size) + ", more than there is memory for");
}

PictureFailure PictureFailure::TooManyBytes(qint64 bytes, qint64 maxBytes) {
    return {Kind::TooLarge, QString("it is too large a file for a picture: %1 bytes, more than %2")
                                .arg(bytes)
                                .arg(maxBytes)};
}

}  // namespace velmora
