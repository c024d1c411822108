#pragma once
// The desktop's clipboard through QClipboard: on X11 and Wayland the program offers what it
// placed for as long as it runs (a clipboard manager keeps it afterwards).
#include "platform/clipboard.h"

namespace velmora::platform {

class QtClipboard final : public Clipboard {
public:
    // "image/bmp" carries the given bytes; the picture is also offered as every image type
    // Qt can write ("image/png" first), which mail programs and image editors paste.
    bool PlaceImage(const QByteArray& bmpFile, const QImage& image) override;
    bool Empty() override;
};

}  // namespace velmora::platform
