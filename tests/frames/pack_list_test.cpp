// The installed packs: which entries of the 6X4 folder are packs, their order and labels.
#include <gtest/gtest.h>

#include "frames/frame_fixtures.h"
#include "frames/pack_list.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

// Lists packs out of temporary install folders and checks which entries are taken, in what order
// and with which label. A test first lays out entries under 6X4, if it needs any, then has
// ListFramePacks fill a PackList; what is laid out after that call would not be seen. Most
// comparisons go through the names alone, kept in list order. The name rule is also tested
// directly, which covers names that no folder entry can have.
std::vector<std::string> NamesOf(const PackList& list) {
    std::vector<std::string> names;
    for (const FramePack& pack : list.packs) names.push_back(pack.name);
    return names;
}

TEST(PackList, ThreeFoldersOneWithoutTagListThreePacks) {
    test::TempInstallDir install;
    ASSERT_TRUE(test::WriteTag(install.Path(), "Gold"));
    ASSERT_TRUE(test::WriteTag(install.Path(), "Silver", 300, 100));
    install.MakeDir("6X4/Wood");

    PackList list;
    ListFramePacks(list, install.Path());

    ASSERT_EQ(NamesOf(list), (std::vector<std::string>{"Gold", "Silver", "Wood"}));
    // Silver's tag is written at 300 x 100, yet its label must come out at 192 x 128 just like
    // Gold's.
    for (int i : {0, 1}) {
        ASSERT_TRUE(list.packs[i].label.HasPicture()) << list.packs[i].name;
        EXPECT_EQ(list.packs[i].label.Width(), 192);
        EXPECT_EQ(list.packs[i].label.Height(), 128);
    }
    EXPECT_TRUE(list.packs[2].label.IsNone());
}

TEST(PackList, NamesBeginningWithADotAreNeverPacks) {
    test::TempInstallDir install;
    install.MakeDir("6X4/.hidden");
    install.MakeDir("6X4/..x");
    install.MakeDir("6X4/Gold");
    ASSERT_TRUE(test::WriteFileBytes(install.File("6X4/.DS_Store"), "x"));

    PackList list;
    ListFramePacks(list, install.Path());

    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"Gold"}));
}

TEST(PackList, PackNamesArePlainShortAndNotHidden) {
    struct Case {
        QByteArray name;
        bool pack;
    };
    // The length bound is inclusive: exactly kMaxPackNameBytes passes, one more fails. The bytes
    // c2 85 are UTF-8 for the control character U+0085 while c3 a9 is a letter, so the rule cannot
    // simply refuse bytes above 0x7f.
    const Case cases[] = {
        {"Gold", true},
        {"a..b", true},
        {QByteArray(kMaxPackNameBytes, 'x'), true},
        {QByteArray(kMaxPackNameBytes + 1, 'x'), false},
        {".hidden", false},
        {"..", false},
        {"", false},
        {"a/b", false},
        {"a\\b", false},
        {QByteArray("a\0b", 3), false},
        {"new\nline", false},  // control characters
        {"tab\tstop", false},
        {"next\xc2\x85line", false},
        {"caf\xc3\xa9", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPackName(c.name), c.pack) << c.name.toStdString();
}

TEST(PackList, FilesCountAsPacksAndTheOrderIgnoresCase) {
    test::TempInstallDir install;
    install.MakeDir("6X4/beach");
    install.MakeDir("6X4/Autumn");
    install.MakeDir("6X4/Christmas");
    ASSERT_TRUE(test::WriteFileBytes(install.File("6X4/notes.txt"), "x"));

    PackList list;
    ListFramePacks(list, install.Path());

    // Plain byte order would put "beach" after "Christmas", because ASCII capitals sort before
    // small letters.
    EXPECT_EQ(NamesOf(list),
              (std::vector<std::string>{"Autumn", "beach", "Christmas", "notes.txt"}));
}

TEST(PackList, HoldsAtMostOneHundredPacks) {
    test::TempInstallDir install;
    // Padding to three digits makes name order follow the number; unpadded, "pack10" would sort
    // before "pack2" and the last name kept would not be the hundredth made.
    for (int i = 0; i < 105; ++i) install.MakeDir(QString("6X4/pack%1").arg(i, 3, 10, QChar('0')));

    PackList list;
    ListFramePacks(list, install.Path());

    // An ASSERT, because front() and back() below must not run on an empty list.
    ASSERT_EQ(list.Count(), kMaxPacks);
    EXPECT_EQ(list.packs.front().name, "pack000");
    EXPECT_EQ(list.packs.back().name, "pack099");
}

TEST(PackList, MissingFolderGivesAnEmptyListAndReplacesTheOldOne) {
    test::TempInstallDir install;
    PackList list;
    // The stale entry shows whether the call clears the list: if it only appended, "Old" would
    // survive and the count would be 1.
    list.packs.push_back({"Old", Image()});

    ListFramePacks(list, install.Path());

    EXPECT_EQ(list.Count(), 0);
}

TEST(PackList, UndecodableTagLeavesTheLabelEmpty) {
    test::TempInstallDir install;
    ASSERT_TRUE(test::WriteFileBytes(install.File("6X4/Broken/tag.bmp"), "BM not a bitmap"));

    PackList list;
    ListFramePacks(list, install.Path());

    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.packs[0].label.IsNone());
}

}  // namespace
}  // namespace velmora
