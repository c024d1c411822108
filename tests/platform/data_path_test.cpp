#include "platform/data_path.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(DataPathTest, JoinsThePartsWithOneSeparator) {
    const struct {
        QString installDirectory;
        QStringList parts;
        QString path;
    } cases[] = {
        {"/data/", {"6X4", "Oak", "Frames.pak"}, "/data/6X4/Oak/Frames.pak"},
        {"/data", {"Clip.bmp"}, "/data/Clip.bmp"},                   // the separator is added
        {"/data/", {"", "help"}, "/data/help"},                      // empty parts are left out
        {"/data/", {"MyFrames/", "x.alv"}, "/data/MyFrames/x.alv"},  // own separators kept
        {"/data/", {"MyFrames/"}, "/data/MyFrames/"},
        {"/data/", {"/GameArt"}, "/data//GameArt"},  // as written, never normalised
        {"", {"GameArt", "click.wav"}, "GameArt/click.wav"},
        {"/data/", {}, "/data/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataPath(c.installDirectory, c.parts), c.path) << c.path.toStdString();
    }
}

}  // namespace
}  // namespace velmora::platform
