#pragma once
// A clipboard for tests: holds what was placed on it, as the desktop's would, and counts the
// times it was emptied. (The program's clipboard is tested on the X display with xclip.)
#include <QByteArray>
#include <QImage>

#include "platform/clipboard.h"

namespace velmora::test {

class RecordingClipboard final : public platform::Clipboard {
public:
    bool PlaceImage(const QByteArray& bmpFile, const QImage& image) override {
        if (!usable) return false;
        bmp = bmpFile;
        picture = image;
        ++placed;
        return true;
    }
    bool Empty() override {
        if (!usable) return false;
        bmp.clear();
        picture = QImage();
        ++emptied;
        return true;
    }

    bool usable = true;  // false: the clipboard cannot be used
    QByteArray bmp;      // what it holds now
    QImage picture;
    int placed = 0;
    int emptied = 0;
};

}  // namespace velmora::test
