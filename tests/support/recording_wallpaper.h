#pragma once
// A wallpaper for tests: notes every picture it is asked to show and answers `takes`. (The
// program's wallpaper is tested through a recording command runner and the real gsettings.)
#include <QString>
#include <QStringList>

#include "platform/wallpaper.h"

namespace velmora::test {

class RecordingWallpaper final : public platform::Wallpaper {
public:
    OutputResult Set(const QString& picturePath) override {
        set.append(picturePath);
        if (takes) return OutputResult::Made("the wallpaper", picturePath);
        return OutputResult::Failed("the desktop refuses " + picturePath, picturePath);
    }

    bool takes = true;  // false: the desktop refuses every picture
    QStringList set;
};

}  // namespace velmora::test
