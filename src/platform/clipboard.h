#pragma once
// The desktop's clipboard, as the e-mail copy uses it. The program is handed it at start-up:
// QtClipboard (qt_clipboard.h), or a test's twin.
#include <QByteArray>
#include <QImage>

namespace velmora::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Replaces what the clipboard holds by one picture in two forms: `bmpFile` as "image/bmp"
    // bytes (the 14-byte file header, then the packed DIB) and `image` as a picture that
    // pasting programs can take as PNG. False when the clipboard could not be used; nothing
    // is placed then.
    virtual bool PlaceImage(const QByteArray& bmpFile, const QImage& image) = 0;
    // Empties the clipboard, as a copy whose picture could not be made leaves it. False when
    // the clipboard could not be used.
    virtual bool Empty() = 0;
};

}  // namespace velmora::platform
