// The directory reader: opening, rejecting, lookup, listing and closing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "pack/pack_reader.h"
#include "pack_fixture.h"

namespace velmora::test {
namespace {

using DirectoryTest = PackTest;

// The hash runs h = (h * 256 + byte) % 997 and takes the first byte unreduced. "ab" gives 97 * 256
// + 98 = 24930, which leaves 5, and "abc" then gives 5 * 256 + 99 = 1379, which leaves 382.
// Archives sort their entries by this value, so a change here changes which of two matching names
// is found first.
TEST(PackNameHash, FollowsTheRollingModulo) {
    struct Case {
        QByteArray name;
        int32_t hash;
    };
    // In the last case the first byte is -1, so the sum is -256 + 97 = -159, and the remainder is
    // taken of 4294967137, giving 807 rather than a negative hash. Its literal is split in two
    // because "\xFFa" would be read as one longer hex escape.
    const Case cases[] = {
        {"", 0},
        {"a", 97},      // one byte: its value, not reduced
        {"\xE9", -23},  // bytes are signed
        {"abc", 382},
        {"ab", (98 + 97 * 256) % 997},
        {"\xFF"
         "a",
         int32_t((uint32_t(97 - 256)) % 997u)},  // negative sum taken unsigned
    };
    for (const Case& c : cases) EXPECT_EQ(PackNameHash(c.name), c.hash) << c.name.toHex().data();
}

// The end record takes 22 bytes, so a comment of 4073 puts its signature exactly 4095 bytes before
// the end of the file. One more comment byte moves it out of the searched range.
TEST_F(DirectoryTest, EndRecordIsSearchedInTheLast4095Bytes) {
    struct Case {
        int commentLength;
        bool opens;
    };
    for (const Case c : {Case{0, true}, Case{4073, true}, Case{4074, false}}) {
        ZipArchive archive =
            MakeZip({StoredEntry("a.png", "abc")}, QByteArray(c.commentLength, 'c'));
        EXPECT_EQ(Open(archive) == PackOpenResult::Opened, c.opens) << c.commentLength;
        EXPECT_EQ(FindPackEntry(Layer(), "a.png").has_value(), c.opens) << c.commentLength;
        // Without this close the archive of an earlier round would stay registered, and the lookup
        // of a.png would still succeed in the round that must fail.
        ClosePackArchives(Layer());
    }
    EXPECT_EQ(Open(MakeZip({StoredEntry("a", "b")}, QByteArray(4074, 'c'))),
              PackOpenResult::NoEndRecord);
}

TEST_F(DirectoryTest, TheHighestEndSignatureWins) {
    // A comment holding a second end record: the one nearest the end of the file is used,
    // and this one claims a directory that cannot hold its 5 entries.
    ZipBytes zip = WriteZip(MakeZip({StoredEntry("a", "1")}));
    // The copied record keeps the real directory offset, and only its entry count at offset 10 is
    // changed. Five entries need at least 5 * 46 = 230 bytes, far more than this one-entry
    // directory offers.
    QByteArray fakeEnd = zip.bytes.mid(zip.layout.endRecordOffset, 22);
    fakeEnd = WithLe16(fakeEnd, 10, 5);
    // Offset 20 is the comment length: the first record now declares the 22 appended bytes as its
    // comment, so it is well formed too. Had it been the one used, the archive would have opened
    // with its single entry.
    zip.bytes = WithLe16(zip.bytes, zip.layout.endRecordOffset + 20, 22);
    EXPECT_EQ(OpenBytes(zip.bytes + fakeEnd), PackOpenResult::TooManyEntries);
}

TEST_F(DirectoryTest, FindsNamesWithoutRegardToAsciiCase) {
    ASSERT_EQ(
        Open(MakeZip({StoredEntry("Frames/Gold.png", "g"), StoredEntry("\xC9t\xE9.png", "e")})),
        PackOpenResult::Opened);
    const auto found = FindPackEntry(Layer(), "frames/gold.PNG");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Entry().Name(), "Frames/Gold.png");
    // A name one byte longer and one a byte shorter both miss, so the whole length has to match
    // and not just a common prefix.
    EXPECT_FALSE(FindPackEntry(Layer(), "frames/gold.png2"));
    EXPECT_FALSE(FindPackEntry(Layer(), "frames/gold.pn"));
    // Only ASCII letters fold: bytes above 127 must match exactly.
    EXPECT_TRUE(FindPackEntry(Layer(), "\xC9T\xE9.PNG"));
    // 0xC9 and 0xE9 differ by 0x20, just as ASCII capitals and small letters do, so a fold applied
    // to every byte would wrongly match here.
    EXPECT_FALSE(FindPackEntry(Layer(), "\xE9t\xE9.png"));
}

TEST_F(DirectoryTest, NamesDifferingInCaseGiveTheFirstInHashOrder) {
    // "gold.png" and "GOLD.png" hash differently; the smaller hash comes first either way
    // the archive stores them.
    const QByteArray lower = "gold.png", upper = "GOLD.png";
    // GOLD.png hashes to 240 and gold.png to 689, so the capitals win. The winner is computed here
    // so that the test states the rule, not the numbers.
    const QByteArray first = PackNameHash(lower) < PackNameHash(upper) ? lower : upper;
    for (bool lowerFirst : {true, false}) {
        ZipArchive archive;
        archive.entries = lowerFirst
                              ? std::vector{StoredEntry(lower, lower), StoredEntry(upper, upper)}
                              : std::vector{StoredEntry(upper, upper), StoredEntry(lower, lower)};
        ASSERT_EQ(Open(archive), PackOpenResult::Opened);
        const auto found = FindPackEntry(Layer(), "Gold.PNG");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Entry().Name(), first);
        // Each entry's content is its own name, so the bytes read show which entry was chosen.
        // Even a request in the exact case of gold.png gets the entry with the smaller hash.
        EXPECT_EQ(ReadWhole("gold.png"), first);
        ClosePackArchives(Layer());
    }
}

TEST_F(DirectoryTest, EntriesAreSortedByHashKeepingStoredOrderAmongEqualHashes) {
    // "a" (97) and a name of equal hash must keep their stored order after the sort.
    QByteArray twin;
    // The search ends at "mm": 109 * 256 + 109 = 28013, which leaves 97, the hash of "a". The
    // break leaves only the inner loop; the isEmpty test in the outer condition stops the rest.
    for (char c = 'a'; c <= 'z' && twin.isEmpty(); ++c) {
        for (char d = '0'; d <= 'z'; ++d) {
            const QByteArray candidate = QByteArray(1, c) + d;
            if (PackNameHash(candidate) == 97) {
                twin = candidate;
                break;
            }
        }
    }
    ASSERT_FALSE(twin.isEmpty());
    // The hashes in stored order are 896, 97, 65 and 97, so the sort has to move entries while
    // keeping the two equal ones in sequence. An unstable sort could swap them.
    ASSERT_EQ(Open(MakeZip({StoredEntry("zzz", "1"), StoredEntry(twin, "2"), StoredEntry("A", "3"),
                            StoredEntry("a", "4")})),
              PackOpenResult::Opened);
    const PackArchive& archive = *Layer().registry.head;
    ASSERT_EQ(archive.entries.size(), 4u);
    for (size_t i = 1; i < archive.entries.size(); ++i) {
        EXPECT_LE(archive.entries[i - 1].nameHash, archive.entries[i].nameHash);
    }
    // "A" (65) first; then twin before "a" as stored; "a" is found case-insensitively via "A".
    EXPECT_EQ(archive.entries[0].Name(), "A");
    std::vector<QByteArray> equalHash;
    for (const PackEntry& entry : archive.entries) {
        if (entry.nameHash == 97) equalHash.push_back(entry.Name().toByteArray());
    }
    EXPECT_EQ(equalHash, (std::vector<QByteArray>{twin, "a"}));
}

TEST_F(DirectoryTest, LongNamesKeepTheirFirst128Bytes) {
    const QByteArray name = QByteArray(100, 'x') + QByteArray(100, 'y');
    ASSERT_EQ(Open(MakeZip({StoredEntry(name, "long")})), PackOpenResult::Opened);
    const auto found = FindPackEntry(Layer(), name.left(128));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Entry().Name(), name.left(128));
    // The hash covers all 200 stored bytes although only 128 are kept, so it cannot be recomputed
    // from the kept name.
    EXPECT_EQ(found->Entry().nameHash, PackNameHash(name));  // hash of the whole stored name
    // The request is not cut to 128 bytes as the stored name was, so the archive's own full name
    // finds nothing.
    EXPECT_FALSE(FindPackEntry(Layer(), name));
    EXPECT_FALSE(FindPackEntry(Layer(), name.left(127)));
    EXPECT_EQ(ReadWhole(name.left(128).toUpper()), "long");
}

TEST_F(DirectoryTest, NameLengthLimitIs511) {
    EXPECT_EQ(Open(MakeZip({StoredEntry(QByteArray(511, 'n'), "ok")})), PackOpenResult::Opened);
    // The valid first entry does not save the archive: one name over the limit refuses all of it,
    // and nothing of it is registered.
    EXPECT_EQ(Open(MakeZip({StoredEntry("a", "1"), StoredEntry(QByteArray(512, 'n'), "no")})),
              PackOpenResult::NameTooLong);
    EXPECT_EQ(Layer().registry.head->next, nullptr);  // only the first archive registered
    EXPECT_TRUE(DescribePackOpenResult(PackOpenResult::NameTooLong).contains("511 bytes"));
}

TEST_F(DirectoryTest, NameWithNulIsMatchedUpToIt) {
    // The explicit length of 7 is needed, as a QByteArray built from the bare literal would end at
    // the NUL.
    ASSERT_EQ(Open(MakeZip({StoredEntry(QByteArray("abc\0def", 7), "nul")})),
              PackOpenResult::Opened);
    const auto found = FindPackEntry(Layer(), "ABC");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Entry().Name(), "abc");
    // Unlike a name cut at 128 bytes, a name cut at a NUL is hashed only up to the cut.
    EXPECT_EQ(found->Entry().nameHash, PackNameHash("abc"));
    EXPECT_TRUE(FindPackEntry(Layer(), QByteArray("abc\0xyz", 7)));
    EXPECT_FALSE(FindPackEntry(Layer(), "abcdef"));
}

TEST_F(DirectoryTest, ZeroEntriesOpenAndListNothing) {
    // The unlisted entry gives the file the local header signature it must start with. A zip with
    // no entries at all begins with its end record and would be refused as NoStartSignature.
    ZipEntry orphan = StoredEntry("orphan.png", "data");
    orphan.listed = false;
    ASSERT_EQ(Open(MakeZip({orphan})), PackOpenResult::Opened);
    ASSERT_NE(Layer().registry.head, nullptr);
    EXPECT_TRUE(Layer().registry.head->entries.empty());
    EXPECT_FALSE(FindPackEntry(Layer(), "orphan.png"));
    // A stale count is planted so that the 0 below must come from the listing and not from the
    // table's initial state.
    Layer().frameNames.count = 7;
    ListPackNames(Layer());
    EXPECT_EQ(Layer().frameNames.count, 0);
}

TEST_F(DirectoryTest, NewestArchiveIsSearchedFirstAndCloseEmptiesTheRegistry) {
    ASSERT_EQ(
        Open(MakeZip({StoredEntry("shared.png", "old"), StoredEntry("old.png", "o")}), "a.pak"),
        PackOpenResult::Opened);
    ASSERT_EQ(Open(MakeZip({StoredEntry("SHARED.png", "new")}), "b.pak"), PackOpenResult::Opened);
    EXPECT_EQ(ReadWhole("shared.png"), "new");
    EXPECT_EQ(ReadWhole("old.png"), "o");
    // The same file twice is registered twice.
    ASSERT_EQ(OpenPackArchive(Layer(), "Paks", "a.pak"), PackOpenResult::Opened);
    // The second registration of a.pak is now the newest, so its entry hides the one in b.pak that
    // was found before.
    EXPECT_EQ(ReadWhole("shared.png"), "old");
    int archives = 0;
    for (auto* a = Layer().registry.head.get(); a; a = a->next.get()) ++archives;
    EXPECT_EQ(archives, 3);

    ClosePackArchives(Layer());
    EXPECT_EQ(Layer().registry.head, nullptr);
    EXPECT_FALSE(FindPackEntry(Layer(), "shared.png"));
    EXPECT_FALSE(FindPackEntry(Layer(), "old.png"));
    EXPECT_EQ(OpenPackEntry(Layer(), "old.png").slot, 0);
}

TEST_F(DirectoryTest, PathIsInstallDirectoryFolderAndFile) {
    ASSERT_TRUE(WriteFileBytes(Install().File("6X4/Roses/frame.pak"),
                               WriteZip(MakeZip({StoredEntry("r.png", "r")})).bytes));
    EXPECT_EQ(OpenPackArchive(Layer(), "6X4", "Roses/frame.pak"), PackOpenResult::Opened);
    // Path() is joined to the folder without a separator, so it has to end in a slash.
    EXPECT_EQ(Layer().registry.head->path, Install().Path() + "6X4/Roses/frame.pak");
    EXPECT_EQ(OpenPackArchive(Layer(), "6X4", "Missing/frame.pak"), PackOpenResult::CannotOpenFile);
    EXPECT_EQ(Layer().registry.head->next, nullptr);
}

TEST_F(DirectoryTest, OnlyRegularFilesAreOpened) {
    // A folder or a named pipe where an archive should be is refused, and the pipe's opening
    // does not wait for a writer that never comes.
    Install().MakeDir("Paks/folder.pak");
    // Mode 0600 lets the owner open the pipe, so the refusal comes from the kind of file and not
    // from its permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Install().File("Paks/pipe.pak")).constData(), 0600), 0);
    for (const char* file : {"folder.pak", "pipe.pak"}) {
        EXPECT_EQ(OpenPackArchive(Layer(), "Paks", file), PackOpenResult::CannotOpenFile) << file;
    }
    EXPECT_EQ(Layer().registry.head, nullptr);
}

TEST_F(DirectoryTest, MalformedDirectoriesAreRejected) {
    const ZipBytes good =
        WriteZip(MakeZip({StoredEntry("a.png", "aaaa"), DeflatedEntry("b.png", "bb")}));
    const qsizetype end = good.layout.endRecordOffset;
    const qsizetype dir = good.layout.directoryOffset;
    // Faults placed in the second header are met only after the first entry has been read, so they
    // also check that a half-read directory registers nothing.
    const qsizetype second = good.layout.centralHeaderOffsets[1];
    struct Case {
        const char* what;
        QByteArray bytes;
        PackOpenResult result;
    };
    // Each case changes one thing in a good archive. The two headers with five-byte names take 102
    // bytes, and 102 / 46 + 1 = 3 is the lowest count refused by size alone. The name length of
    // 500 stays under the limit of 511, so it fails for running past the file and not as
    // NameTooLong.
    const Case cases[] = {
        {"empty file", QByteArray(), PackOpenResult::NoStartSignature},
        {"wrong start", WithByte(good.bytes, 2, 0x05), PackOpenResult::NoStartSignature},
        {"signature only", QByteArray("PK\x03\x04", 4), PackOpenResult::TooShort},
        {"no end record", Truncated(good.bytes, end), PackOpenResult::NoEndRecord},
        {"end record cut", Truncated(good.bytes, end + 21), PackOpenResult::NoEndRecord},
        {"directory after end", WithLe32(good.bytes, end + 16, uint32_t(end + 1)),
         PackOpenResult::DirectoryOutsideFile},
        {"directory far past file", WithLe32(good.bytes, end + 16, 0xFFFFFFF0u),
         PackOpenResult::DirectoryOutsideFile},
        {"huge count", WithLe16(good.bytes, end + 10, 0xFFFF), PackOpenResult::TooManyEntries},
        {"count one too many", WithLe16(good.bytes, end + 10, uint16_t((end - dir) / 46 + 1)),
         PackOpenResult::TooManyEntries},
        {"method 12", WithLe16(good.bytes, second + 10, 12), PackOpenResult::UnsupportedMethod},
        {"name length past file", WithLe16(good.bytes, second + 28, 500),
         PackOpenResult::TruncatedDirectory},
        {"extra length skips past file", WithLe16(good.bytes, dir + 30, 0xFFFF),
         PackOpenResult::TruncatedDirectory},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenBytes(c.bytes), c.result) << c.what;
        EXPECT_EQ(Layer().registry.head, nullptr) << c.what;
        EXPECT_FALSE(DescribePackOpenResult(c.result).isEmpty());
    }
    // The unchanged bytes open, which ties each refusal above to its one change.
    EXPECT_EQ(OpenBytes(good.bytes), PackOpenResult::Opened);
}

// The second header starts 46 + 3 + 40 + 300 = 389 bytes after the first. Leaving out any of these
// lengths would make the reader parse the wrong bytes for "two".
TEST_F(DirectoryTest, ExtraFieldsAndCommentsAreSkipped) {
    ZipEntry first = StoredEntry("one", "1");
    first.extra = QByteArray(40, 'e');
    first.comment = QByteArray(300, 'k');
    ASSERT_EQ(Open(MakeZip({first, StoredEntry("two", "22")})), PackOpenResult::Opened);
    EXPECT_EQ(ReadWhole("one"), "1");
    EXPECT_EQ(ReadWhole("two"), "22");
}

TEST_F(DirectoryTest, ListPackNamesSortsCaseInsensitively) {
    ListPackNames(Layer());
    EXPECT_EQ(Layer().frameNames.count, 0);  // nothing open
    ASSERT_EQ(Open(MakeZip({StoredEntry("b.png", ""), StoredEntry("A.png", ""),
                            StoredEntry("c.png", ""), StoredEntry("_x.png", "")})),
              PackOpenResult::Opened);
    ListPackNames(Layer());
    const FrameNameTable& names = Layer().frameNames;
    ASSERT_EQ(names.count, 4);
    // Letters fold to lower case: '_' (95) sorts before them, though after 'A' (65).
    EXPECT_EQ(names.Name(0), "_x.png");
    EXPECT_EQ(names.Name(1), "A.png");
    EXPECT_EQ(names.Name(2), "b.png");
    EXPECT_EQ(names.Name(3), "c.png");
    // An index at the count yields an empty name, and the slot itself starts with a NUL, so the
    // list is also terminated for code that walks the raw array.
    EXPECT_EQ(names.Name(4), "");
    EXPECT_EQ(names.names[4][0], '\0');
}

TEST_F(DirectoryTest, ListPackNamesKeepsTheFirst1000SortedNames) {
    ZipArchive archive;
    // Names are stored in descending order, from 101200 to 100001, all with six digits so that
    // text order equals number order. Sorting must come before the cut to 1000, or some of the
    // lowest names would be lost.
    for (int i = 1200; i > 0; --i) {
        archive.entries.push_back(StoredEntry(QByteArray::number(100000 + i) + ".png", ""));
    }
    ASSERT_EQ(Open(archive), PackOpenResult::Opened);
    ListPackNames(Layer());
    const FrameNameTable& names = Layer().frameNames;
    ASSERT_EQ(names.count, kFrameNameSlots);
    EXPECT_EQ(names.Name(0), "100001.png");
    EXPECT_EQ(names.Name(999), "101000.png");
    // Listing a smaller archive afterwards leaves no stale names behind.
    ASSERT_EQ(Open(MakeZip({StoredEntry("only.png", "")}), "small.pak"), PackOpenResult::Opened);
    ListPackNames(Layer());
    // The reference still points at the layer's table, so it shows the new listing. The larger
    // archive is still open, yet the count is 1: only the newest archive is listed.
    EXPECT_EQ(names.count, 1);
    EXPECT_EQ(names.names[1][0], '\0');
}

TEST_F(DirectoryTest, ALayerMovesWithItsOpenArchives) {
    ASSERT_EQ(Open(MakeZip({StoredEntry("kept.png", "k")})), PackOpenResult::Opened);
    // The move hands over the registry with its open archives. From here on the lookup, read and
    // close all go through the new object, and the old one is not used again.
    PackReader moved = std::move(Layer());
    EXPECT_TRUE(FindPackEntry(moved, "kept.png"));
    const OpenedPackEntry entry = OpenPackEntry(moved, "kept.png");
    QByteArray byte(1, '\0');
    // The slot returned by the open is what the read takes to find its entry, so reading through
    // it shows that opening and reading still work together after the move.
    EXPECT_EQ(ReadPackEntry(moved, byte.data(), 1, entry.slot), 1u);
    EXPECT_EQ(byte, "k");
    ClosePackArchives(moved);
}

}  // namespace
}  // namespace velmora::test
