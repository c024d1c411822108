#pragma once
// Image: a decoded picture, the one picture type of the program. Every photo, frame, skin
// picture and thumbnail is one. It has three states:
//   none               - default constructed, or released with Reset();
//   without picture    - something was asked for but decoding failed (Image::Failed()); a
//                        failed decode of a file or bytes says why (Failure());
//   picture            - holds a QImage.
// An Image in either of the first two states draws nothing.
//
// Pixel formats: a decoded picture is RGB32 when opaque and ARGB32_Premultiplied when it has
// transparency (the formats QPainter draws fastest); new bitmaps are ARGB32_Premultiplied;
// copies, mirrors and thumbnails keep their source's format. Read colours with
// QImage::pixelColor(), which undoes the premultiplication.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "imaging/picture_failure.h"
#include "platform/output_result.h"

namespace velmora {

class Image {
public:
    Image() = default;
    // A picture; a null QImage gives an Image without picture.
    explicit Image(QImage picture);
    // Present, but without picture: the result of a failed decode, with why when it is known.
    static Image Failed();
    static Image Failed(PictureFailure failure);

    bool IsNone() const { return state_ == State::None; }
    bool HasPicture() const { return state_ == State::Picture; }
    // Width and height in pixels; 0 without picture.
    int Width() const { return HasPicture() ? picture_.width() : 0; }
    int Height() const { return HasPicture() ? picture_.height() : 0; }
    // The size it draws at: its pixels divided by its device pixel ratio (a skin picture of a
    // high-density screen holds more pixels than it covers); empty without picture.
    QSize ShownSize() const {
        return HasPicture() ? picture_.deviceIndependentSize().toSize() : QSize();
    }

    const QImage& Picture() const { return picture_; }
    QImage& Picture() { return picture_; }

    // Why there is no picture, for an Image without picture whose decode said so.
    const std::optional<PictureFailure>& Failure() const { return failure_; }

    // Releases the picture; the Image becomes none.
    void Reset();

    // The same picture, not merely equal pixels: a copy shares its pixels and is equal; a change
    // to the pixels detaches them and makes a different picture. Two Images without picture are
    // equal when both are none or both failed.
    bool operator==(const Image& other) const;

private:
    enum class State { None, NoPicture, Picture };
    State state_ = State::None;
    QImage picture_;
    std::optional<PictureFailure> failure_;
};

// Why the Image holds no picture, as a clause that follows the file's name: its failure's text,
// else a general one.
QString NoPictureReason(const Image& image);

// The largest picture a decode accepts; the default is the largest photo the program opens.
inline constexpr int64_t kMaxDecodePixels = 100'000'000;
inline constexpr int kMaxDecodeSide = 30'000;
struct PictureBound {
    int maxSide = kMaxDecodeSide;
    int64_t maxPixels = kMaxDecodePixels;
    int64_t maxBytes = INT64_MAX;  // of the file or bytes decoded
    bool upright = true;           // the EXIF orientation applied; false: the pixels as stored
    // When valid, the one size accepted: a picture whose header claims another size, or does
    // not tell its size before decoding, is refused.
    QSize exactSize;
};

// Whether a picture of that size is within the bound (its exact size, when it has one).
bool WithinPictureBound(const QSize& size, const PictureBound& bound);

// Decodes a picture file by its content (JPEG, PNG, BMP, TIFF, GIF, WebP; the name does not
// matter), applying its EXIF orientation, all eight values (unless the bound says otherwise), and
// converting a picture with an embedded colour profile to sRGB, the colours everything is drawn in.
// A file that is missing or not a regular file (a folder, a named pipe), cannot be decoded, is of
// another format, holds more bytes than the bound, or whose header claims more pixels or a longer
// side than the bound (or another size than its exact size), gives Image::Failed() with its
// PictureFailure (a damaged JPEG with libjpeg's own message); the size is checked before pixels are
// allocated, and so are the chunk lengths of a PNG (none may claim more than the bytes there are).
Image DecodeImageFile(const QString& path, const PictureBound& bound = {});
Image DecodeImageBytes(const QByteArray& bytes, const PictureBound& bound = {});

// A JPEG can be decoded at 1/8, 1/4 or 1/2 of each side (rounded up) without decoding its
// pixels in full. Given the picture's upright full size and one of those reduced sizes
// (upright too), says whether the reduced one will do.
using ReducedSizeFilter = std::function<bool(const QSize& fullSize, const QSize& reducedSize)>;
// Those scales' denominators, smallest picture first, and the size at one of them.
inline constexpr int kJpegReducedDenominators[] = {8, 4, 2};
inline QSize JpegReducedSize(const QSize& stored, int denominator) {
    return QSize((stored.width() + denominator - 1) / denominator,
                 (stored.height() + denominator - 1) / denominator);
}
// As DecodeImageFile, but a JPEG is decoded at the smallest of those sizes that the filter
// accepts, trying 1/8 first; other formats, and a JPEG for which none will do, decode in full.
Image DecodeImageFileReduced(const QString& path, const ReducedSizeFilter& accept);
// As DecodeImageFileReduced, but a JPEG for which none of the reduced sizes will do is not
// decoded at all: the result is none (IsNone()). Other formats decode in full as there.
Image DecodeImageFileIfReduced(const QString& path, const ReducedSizeFilter& accept);

// A new bitmap holding the area (x, y, width, height) of the source, independent of any file.
// Fails (Image::Failed()) for an empty or out-of-range area or a source without picture. A
// source handed over (moved in) and holding the only reference to its picture lends the
// result its pixels rather than a copy of them.
Image CopyImageArea(Image source, int x, int y, int width, int height);

// The two mirrorings of a picture: Horizontal mirrors in x (left to right), Vertical in y.
enum class FlipDirection { Horizontal, Vertical };

// Mirrors the picture in place; nothing without picture.
void MirrorImage(Image& image, FlipDirection direction);

// A new Image of exactly width x height, aspect not kept (smooth scaling).
Image MakeThumbnail(const Image& source, int width, int height);

// A new 32-bit ARGB bitmap of the given size, fully transparent, marked sRGB, so a JPEG or PNG
// written from it carries the sRGB profile.
Image NewArgbBitmap(int width, int height);

// Draws the picture scaled into the rectangle, smoothly filtered; nothing without picture.
void DrawImage(QPainter& painter, const Image& image, const QRect& target);
// Draws the picture at its own size with its top-left corner at (x, y).
void DrawImageAt(QPainter& painter, const Image& image, int x, int y);
// Draws a source rectangle into a target rectangle, smoothly filtered, with the opacity
// multiplied by alpha.
void DrawImageWithAlpha(QPainter& painter, const Image& image, const QRect& source,
                        const QRect& target, double alpha);

// Fills an integer rectangle with an opaque colour given as a Windows colour value
// (red in the low byte, then green, then blue).
void FillRectColourRef(QPainter& painter, const QRect& rect, uint32_t colourRef);
QColor ColourFromColourRef(uint32_t colourRef);
uint32_t ColourRefFromColour(const QColor& colour);

// Encodes with the encoder of the given MIME type: "image/jpeg" (quality 0-100 used; a
// negative quality is the encoder's default), "image/png", "image/bmp", or any other type Qt
// writes. The file is written aside and renamed into place, so a failed write keeps the
// previous file. Fails (unlogged, for the output that writes it to log) for an unknown type, no
// picture or a failed write, with the reason naming the path.
OutputResult EncodeImage(const Image& image, const QString& path, const char* mimeType,
                         int quality = -1);

}  // namespace velmora
