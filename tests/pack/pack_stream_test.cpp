// Read slots: opening, stored and deflated reads, skipping, and the bounds on outside bytes.
#include <gtest/gtest.h>

#include "pack/pack_reader.h"
#include "pack_fixture.h"

namespace velmora::test {
namespace {

using StreamTest = PackTest;

// The buffer is cut to the count that ReadPackEntry returns, so a short read shows as a shorter
// array and a refused one as an empty array.
QByteArray Read(PackReader& reader, int slot, uint32_t count) {
    QByteArray bytes(count, '\0');
    bytes.resize(ReadPackEntry(reader, bytes.data(), count, slot));
    return bytes;
}

// Slots are numbered 1 to 7 and 0 stands for failure, so callers must test the slot before they
// use the entry.
TEST_F(StreamTest, SevenSlotsAtMostAndTheLowestFreeFirst) {
    ASSERT_EQ(Open(MakeZip({StoredEntry("a", "abc")})), PackOpenResult::Opened);
    for (int expected = 1; expected <= 7; ++expected) {
        const OpenedPackEntry entry = OpenPackEntry(Layer(), "a");
        EXPECT_EQ(entry.slot, expected);
        EXPECT_EQ(entry.size, 3u);
    }
    const OpenedPackEntry eighth = OpenPackEntry(Layer(), "a");
    EXPECT_EQ(eighth.slot, 0);
    EXPECT_EQ(eighth.size, 0u);
    ClosePackEntry(Layer(), 3);
    // Slots 1, 2 and 4 to 7 are still in use, so the freed number 3 is the one handed out again.
    EXPECT_EQ(OpenPackEntry(Layer(), "a").slot, 3);
    // Out-of-range slot numbers are ignored.
    for (int slot : {-1, 0, 8, 100}) ClosePackEntry(Layer(), slot);
    // All seven slots are in use again. A slot here would mean that one of the out-of-range closes
    // had released a real one.
    EXPECT_EQ(OpenPackEntry(Layer(), "a").slot, 0);
}

TEST_F(StreamTest, MissingEntryGivesSlotZeroAndLeavesTheSlotFree) {
    ASSERT_EQ(Open(MakeZip({StoredEntry("a", "abc")})), PackOpenResult::Opened);
    const OpenedPackEntry missing = OpenPackEntry(Layer(), "b");
    EXPECT_EQ(missing.slot, 0);
    EXPECT_EQ(missing.size, 0u);
    // The streams array is indexed by slot number, so index 1 is the first slot that can be given
    // out. A failed open must not leave it marked as taken.
    EXPECT_FALSE(Layer().streams[1].open);
    EXPECT_EQ(OpenPackEntry(Layer(), "a").slot, 1);
}

TEST_F(StreamTest, StoredReadsAreNeverPartial) {
    const QByteArray data = CountingBytes(100);
    ASSERT_EQ(Open(MakeZip({StoredEntry("s", data)})), PackOpenResult::Opened);
    struct Case {
        uint32_t second;
        QByteArray expected;
    };
    // After 60 of the 100 bytes, 40 remain. Asking for 60 more is refused outright instead of
    // giving the 40, while asking for exactly 40 succeeds.
    for (const Case& c : {Case{60, QByteArray()}, Case{40, data.mid(60)}}) {
        const OpenedPackEntry entry = OpenPackEntry(Layer(), "s");
        ASSERT_EQ(entry.size, 100u);
        EXPECT_EQ(Read(Layer(), entry.slot, 60), data.left(60));
        // The destination starts as a run of x, so a refused read that wrote even part of the
        // remaining data would show.
        QByteArray second(c.second, 'x');
        ReadPackEntry(Layer(), second.data(), c.second, entry.slot);
        // A refused read leaves the destination as it was.
        EXPECT_EQ(second, c.expected.isEmpty() ? QByteArray(c.second, 'x') : c.expected)
            << c.second;
        ClosePackEntry(Layer(), entry.slot);
    }
}

TEST_F(StreamTest, DeflatedReadInPiecesEqualsOneRead) {
    // Large enough that the compressed data spans several 64 KiB read-ahead blocks.
    const QByteArray data = CompressibleBytes(300000);
    // This guards the premise of the test: if the data compressed to fewer than two blocks, the
    // refills in the middle of a read would go untested.
    ASSERT_GT(RawDeflate(data).size(), 2 * 65536);
    ASSERT_EQ(Open(MakeZip({DeflatedEntry("d", data)})), PackOpenResult::Opened);
    EXPECT_EQ(ReadWhole("d"), data);
    // The piece sizes fall differently against the block boundaries. 150000 needs two reads; 1023
    // needs 293 full reads and a last one of 261 bytes; 7 leaves a single byte for the end.
    for (uint32_t piece : {150000u, 1023u, 1u << 14, 7u}) {
        const OpenedPackEntry entry = OpenPackEntry(Layer(), "d");
        ASSERT_EQ(entry.size, 300000u);
        QByteArray joined;
        for (uint32_t done = 0; done < entry.size; done += piece) {
            joined += Read(Layer(), entry.slot, std::min(piece, entry.size - done));
        }
        EXPECT_EQ(joined, data) << piece;
        ClosePackEntry(Layer(), entry.slot);
    }
}

TEST_F(StreamTest, SkipThenReadGivesTheFollowingBytes) {
    const QByteArray small = CountingBytes(100);
    const QByteArray large = CompressibleBytes(9000);
    ASSERT_EQ(Open(MakeZip({StoredEntry("stored", small), DeflatedEntry("deflated", small),
                            DeflatedEntry("large", large)})),
              PackOpenResult::Opened);
    struct Case {
        const char* name;
        QByteArray data;
        uint32_t skip;
        uint32_t count;
    };
    // The cases cover a skip of nothing, a skip of the whole entry, and skips followed by a short
    // read. In the long one, 5000 bytes are skipped and bytes 5000 to 7999 are read.
    const Case cases[] = {
        {"stored", small, 10, 5},  {"deflated", small, 10, 5},   {"deflated", small, 0, 100},
        {"large", large, 10, 5},   {"large", large, 5000, 3000},  // skip crosses pieces
        {"stored", small, 100, 0},
    };
    for (const Case& c : cases) {
        const OpenedPackEntry entry = OpenPackEntry(Layer(), c.name);
        // A null destination turns the read into a skip: the position moves on and the return
        // value counts the bytes passed over, for stored and deflated entries alike.
        EXPECT_EQ(ReadPackEntry(Layer(), nullptr, c.skip, entry.slot), c.skip) << c.name;
        EXPECT_EQ(Read(Layer(), entry.slot, c.count), c.data.mid(c.skip, c.count))
            << c.name << " skip " << c.skip;
        ClosePackEntry(Layer(), entry.slot);
    }
}

TEST_F(StreamTest, EqualSizesAreReadAsStoredBytes) {
    const QByteArray data = CompressibleBytes(3000);
    ZipEntry entry = DeflatedEntry("equal", data);
    // The two size fields are made equal although the data is deflated. The reader takes equal
    // sizes to mean stored data, so it hands back the compressed bytes as they are.
    entry.forceEqualSizes = true;
    ASSERT_EQ(Open(MakeZip({entry})), PackOpenResult::Opened);
    EXPECT_EQ(ReadWhole("equal"), RawDeflate(data));
    // The entry still carries method 8, deflate, which shows that the sizes and not the method
    // chose the way it was read.
    EXPECT_EQ(FindPackEntry(Layer(), "equal")->Entry().method, 8u);
}

TEST_F(StreamTest, EmptyEntryOpensAndReadsNothing) {
    ASSERT_EQ(Open(MakeZip({StoredEntry("empty", ""), DeflatedEntry("empty-deflated", "")})),
              PackOpenResult::Opened);
    for (const char* name : {"empty", "empty-deflated"}) {
        const OpenedPackEntry entry = OpenPackEntry(Layer(), name);
        // An empty entry has size 0 just as a failed open does. Only the nonzero slot tells the
        // two apart.
        EXPECT_NE(entry.slot, 0) << name;
        EXPECT_EQ(entry.size, 0u) << name;
        char byte = 'x';
        EXPECT_EQ(ReadPackEntry(Layer(), &byte, 0, entry.slot), 0u);
        // Asking for one byte past the end gives 0 and leaves the destination alone, whichever way
        // the entry is stored.
        EXPECT_EQ(ReadPackEntry(Layer(), &byte, 1, entry.slot), 0u) << name;
        EXPECT_EQ(byte, 'x');
        ClosePackEntry(Layer(), entry.slot);
    }
}

TEST_F(StreamTest, ReadsOnFreeOrInvalidSlotsDoNothing) {
    ASSERT_EQ(Open(MakeZip({StoredEntry("a", "abc")})), PackOpenResult::Opened);
    char buffer[3] = {'x', 'x', 'x'};
    // Slots 1 and 7 are valid numbers that nobody has opened, while -1, 0 and 8 lie outside the
    // range. Both kinds must read nothing.
    for (int slot : {-1, 0, 1, 7, 8}) {
        EXPECT_EQ(ReadPackEntry(Layer(), buffer, 3, slot), 0u) << slot;
    }
    EXPECT_EQ(QByteArray(buffer, 3), "xxx");
}

TEST_F(StreamTest, SlotsSharingAFileReadIndependently) {
    const QByteArray one = CompressibleBytes(200000, 1), two = CompressibleBytes(200000, 2);
    ASSERT_EQ(Open(MakeZip({DeflatedEntry("one", one), StoredEntry("two", two)})),
              PackOpenResult::Opened);
    const OpenedPackEntry a = OpenPackEntry(Layer(), "one");
    const OpenedPackEntry b = OpenPackEntry(Layer(), "two");
    QByteArray gotA, gotB;
    // The reads alternate between the slots, 200 rounds of 1000 bytes for 200000 each. Every read
    // follows one made elsewhere in the same file, so each slot has to keep its own position.
    for (int i = 0; i < 200; ++i) {
        gotA += Read(Layer(), a.slot, 1000);
        gotB += Read(Layer(), b.slot, 1000);
    }
    EXPECT_EQ(gotA, one);
    EXPECT_EQ(gotB, two);
}

TEST_F(StreamTest, SlotsLeftOpenReadNothingAfterTheArchivesClose) {
    ASSERT_EQ(
        Open(MakeZip({StoredEntry("s", "stored"), DeflatedEntry("d", CompressibleBytes(5000))})),
        PackOpenResult::Opened);
    const OpenedPackEntry s = OpenPackEntry(Layer(), "s");
    const OpenedPackEntry d = OpenPackEntry(Layer(), "d");
    // The archives close while both slots are still open. Later reads must cope with that, and
    // closing the slots afterwards must still work.
    ClosePackArchives(Layer());
    EXPECT_EQ(Read(Layer(), s.slot, 6), QByteArray());
    // Whatever the first refill held may still inflate; nothing more is read from the file.
    EXPECT_LT(Read(Layer(), d.slot, 5000).size(), 5000);
    ClosePackEntry(Layer(), s.slot);
    ClosePackEntry(Layer(), d.slot);
}

TEST_F(StreamTest, EntriesPointingOutsideTheFileAreNotOpened) {
    const ZipArchive archive = MakeZip({StoredEntry("first", "1111"), StoredEntry("good", "2222")});
    const ZipBytes good = WriteZip(archive);
    // Index 0 is the entry named first, so this is the offset of its central header. The entry
    // named good is never altered.
    const qsizetype second = good.layout.centralHeaderOffsets[0];
    const qsizetype local = good.layout.localHeaderOffsets[0];
    const uint32_t size = uint32_t(good.bytes.size());
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // In a ZIP central header, offset 20 holds the compressed size, 24 the uncompressed size and
    // 42 the position of the local header; the local header has its name length at 26. A local
    // header takes 30 bytes, so one placed at size - 29 is cut by a single byte.
    const Case cases[] = {
        {"local header past end", WithLe32(good.bytes, second + 42, size)},
        {"local header cut by the end", WithLe32(good.bytes, second + 42, size - 29)},
        {"local header far away", WithLe32(good.bytes, second + 42, 0xFFFFFFFFu)},
        {"stored data past end",
         WithLe32(WithLe32(good.bytes, second + 20, size), second + 24, size)},
        {"deflated data past end", WithLe32(good.bytes, second + 20, size)},
        {"local name length past end", WithLe16(good.bytes, local + 26, 0xFFFF)},
    };
    for (const Case& c : cases) {
        // The archive itself opens in every case, because the bad positions are refused only when
        // the entry is opened.
        ASSERT_EQ(OpenBytes(c.bytes), PackOpenResult::Opened) << c.what;
        const OpenedPackEntry entry = OpenPackEntry(Layer(), "first");
        EXPECT_EQ(entry.slot, 0) << c.what;
        EXPECT_EQ(entry.size, 0u) << c.what;
        EXPECT_EQ(ReadWhole("good"), "2222") << c.what;  // the rest of the archive still works
        // Each case rewrites the same test.pak, so this one is closed before the next is written.
        ClosePackArchives(Layer());
    }
}

TEST_F(StreamTest, DeclaredSizesOver256MiBAreNotOpened) {
    struct Case {
        uint32_t declared;
        bool opens;
    };
    // The limit is inclusive: exactly 256 MiB opens and one byte more does not. The entry is only
    // opened and never read, so no buffer of that size is needed.
    for (const Case c : {Case{kMaxPackEntrySize, true}, Case{kMaxPackEntrySize + 1, false},
                         Case{0xFFFFFFFFu, false}}) {
        ZipEntry entry = DeflatedEntry("big", CompressibleBytes(1000));
        entry.uncompressedSizeField = c.declared;
        ASSERT_EQ(Open(MakeZip({entry})), PackOpenResult::Opened);
        const OpenedPackEntry opened = OpenPackEntry(Layer(), "big");
        EXPECT_EQ(opened.slot != 0, c.opens) << c.declared;
        EXPECT_EQ(opened.size, c.opens ? c.declared : 0u);
        // For a refused entry the slot is 0, which ClosePackEntry ignores, so no branch is needed
        // here.
        ClosePackEntry(Layer(), opened.slot);
        ClosePackArchives(Layer());
    }
}

TEST_F(StreamTest, InflationNeverWritesPastTheRoomGiven) {
    // 4 MiB of zeros deflate to a few KiB; the entry claims 100 bytes.
    ZipEntry bomb = DeflatedEntry("bomb", QByteArray(4 << 20, '\0'));
    bomb.uncompressedSizeField = 100;
    ASSERT_EQ(Open(MakeZip({bomb})), PackOpenResult::Opened);
    const OpenedPackEntry entry = OpenPackEntry(Layer(), "bomb");
    ASSERT_EQ(entry.size, 100u);
    // The buffer is twice the claimed size and filled with a marker byte. Its second half shows
    // whether inflation ran past the 100 bytes of room.
    QByteArray buffer(200, '\x5A');
    EXPECT_EQ(ReadPackEntry(Layer(), buffer.data(), entry.size, entry.slot), 100u);
    EXPECT_EQ(buffer.left(100), QByteArray(100, '\0'));
    EXPECT_EQ(buffer.mid(100), QByteArray(100, '\x5A'));
    ClosePackEntry(Layer(), entry.slot);
}

TEST_F(StreamTest, CorruptDeflatedDataStopsEarlyKeepingTheRestOfTheDestination) {
    const QByteArray data = CompressibleBytes(20000);
    const ZipBytes zip = WriteZip(MakeZip({DeflatedEntry("d", data)}));
    const qsizetype start = zip.layout.dataOffsets[0];
    // The archive has one entry, and the central directory starts where its data ends, so the
    // difference is the compressed length.
    const qsizetype compressed = zip.layout.centralHeaderOffsets[0] - start;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // The lowest bit of a deflate block marks the last block and the next two give its type, so
    // 0x07 is a last block of type 3. The second case halves the compressed size instead, so the
    // input runs out partway.
    const Case cases[] = {
        // Block type 3 is reserved: inflation fails at once.
        {"invalid block type", WithByte(zip.bytes, start, 0x07)},
        {"declared compressed size short",
         WithLe32(zip.bytes, zip.layout.centralHeaderOffsets[0] + 20, uint32_t(compressed / 2))},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(OpenBytes(c.bytes), PackOpenResult::Opened) << c.what;
        const OpenedPackEntry entry = OpenPackEntry(Layer(), "d");
        ASSERT_EQ(entry.size, 20000u) << c.what;
        QByteArray buffer(20000, '\x5A');
        const uint32_t got = ReadPackEntry(Layer(), buffer.data(), entry.size, entry.slot);
        EXPECT_LT(got, 20000u) << c.what;
        // The returned count must mark exactly where writing stopped: all bytes from there on
        // still hold the marker.
        EXPECT_EQ(buffer.mid(got), QByteArray(20000 - got, '\x5A')) << c.what;
        ClosePackEntry(Layer(), entry.slot);
        ClosePackArchives(Layer());
    }
}

}  // namespace
}  // namespace velmora::test
