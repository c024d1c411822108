// Frame and pack names as file names: thumbnail file names, captions, and the names that
// must never become paths.
#include <gtest/gtest.h>

#include "frames/frame_names.h"

namespace velmora {
namespace {

// Runs tables of byte-string names through the naming functions and compares each result with a
// literal. The thumbnail function answers with an optional: a bare file name, or nothing when the
// frame name could point outside the index folder. Captions drop the extension and then tidy the
// rest, whereas pack names are tidied with their dots kept. Loops print the name at hand, so a
// failure shows which case broke.
TEST(FrameNames, ThumbnailFileNames) {
    struct Case {
        QByteArray frame;
        std::optional<QByteArray> file;
    };
    // From four characters up, the last three are replaced, wherever the dot is: "rose01.png"
    // keeps "rose01." and gains "vm0", while "abcd" becomes "avm0".
    const Case cases[] = {
        {"rose01.png", QByteArray("rose01.vm0")},
        {"x.png", QByteArray("x.vm0")},
        {"Gold Leaf.jpg", QByteArray("Gold Leaf.vm0")},
        {"abcd", QByteArray("avm0")},
        // Shorter than four characters: nothing to replace, the ending is appended.
        {"abc", QByteArray("abc.vm0")},
        {"a", QByteArray("a.vm0")},
        // Names that could leave the index folder get no file.
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"../up.png", std::nullopt},
        {"a/../../b.png", std::nullopt},
        {"/tmp/abs.png", std::nullopt},
        {"..\\win.png", std::nullopt},
        {QByteArray("nul\0.png", 8), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThumbnailFileName(c.frame), c.file) << c.frame.toStdString();
    }
}

TEST(FrameNames, CaptionsAreDisplayNamesWithoutTheExtension) {
    struct Case {
        QByteArray frame;
        QString caption;
    };
    // The accented literals are split because c is a hex digit: written in one piece, the escape
    // before "cru" would take in the c as well.
    const Case cases[] = {
        {"rose01.png", "Rose01"},
        {"antique_bronze.png", "Antique Bronze"},
        {"_old__oak_.png", "Old Oak"},
        {"Dark OAK.png", "Dark OAK"},
        {"x.png", "X"},
        {".png", ""},
        {"abc", "Abc"},
        {"\xc3\xa9"
         "cru_lin.png",
         QString::fromUtf8("\xc3\x89"
                           "cru Lin")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameCaption(c.frame), c.caption) << c.frame.toStdString();
    }
}

TEST(FrameNames, PackNamesShownAsDisplayNames) {
    EXPECT_EQ(DisplayName("classic_wood"), "Classic Wood");
    EXPECT_EQ(DisplayName("Gold"), "Gold");
    EXPECT_EQ(DisplayName("gallery.2"), "Gallery.2");
}

TEST(FrameNames, PlainFileNames) {
    EXPECT_TRUE(IsPlainFileName("Gold"));
    EXPECT_TRUE(IsPlainFileName(".hidden"));
    EXPECT_TRUE(IsPlainFileName("a..b"));
    // The length 3 carries the bytes from the NUL on; without it QByteArray would stop at "a" and
    // the NUL would go untested.
    for (const QByteArray& name :
         {QByteArray(""), QByteArray("."), QByteArray(".."), QByteArray("../Gold"),
          QByteArray("Gold/"), QByteArray("/Gold"), QByteArray("a\\b"), QByteArray("a\0b", 3)}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name.toStdString();
    }
}

}  // namespace
}  // namespace velmora
