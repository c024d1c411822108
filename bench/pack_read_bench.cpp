// Reading a 64 MiB entry through the pack reader, stored and deflated, beside the baselines it
// should come close to: a plain read of the same bytes from the file, and zlib inflating the
// same compressed data from memory in one call.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "pack/pack_reader.h"
#include "support/zip_writer.h"

namespace {

using namespace velmora;

// 67,108,864 bytes, which fits the 32-bit counts used by ReadPackEntry and zlib.
constexpr qsizetype kEntryBytes = 64 << 20;

// Members are initialised in the order declared, so dir must stay above path and data above
// compressed; the constructor body then writes the archive from them.
struct Fixture {
    QTemporaryDir dir;
    QByteArray data = test::CompressibleBytes(kEntryBytes);
    QByteArray compressed = test::RawDeflate(data);
    test::ZipLayout layout;
    QString path = dir.path() + "/bench.pak";

    Fixture() {
        // The stored entry goes first: BM_PlainFileRead takes dataOffsets[0] as the start of its
        // bytes.
        layout =
            *test::WriteZipFile(path, test::MakeZip({test::StoredEntry("stored.bin", data),
                                                     test::DeflatedEntry("deflated.bin", data)}));
    }
};

// Built on the first call, so the data is made once for all benchmarks, and removed with its
// folder at program exit.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// Times opening, reading and closing one entry; the archive is opened once, before the loop. The
// name must be that of an entry of kEntryBytes, since the buffer has that size and entry.size sets
// how much is read.
void ReadEntry(benchmark::State& state, const char* name) {
    Fixture& fixture = Shared();
    auto reader = std::make_unique<PackReader>();
    reader->installDirectory = fixture.dir.path() + "/";
    OpenPackArchive(*reader, "", "bench.pak");
    std::vector<char> buffer(kEntryBytes);
    for (auto _ : state) {
        const OpenedPackEntry entry = OpenPackEntry(*reader, name);
        const uint32_t got = ReadPackEntry(*reader, buffer.data(), entry.size, entry.slot);
        ClosePackEntry(*reader, entry.slot);
        if (got != kEntryBytes) state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    // Gives the report its throughput: 10 passes are 640 MiB, which in 0.5 s makes 1.25 GiB/s.
    state.SetBytesProcessed(state.iterations() * kEntryBytes);
}

void BM_PlainFileRead(benchmark::State& state) {
    Fixture& fixture = Shared();
    std::vector<char> buffer(kEntryBytes);
    for (auto _ : state) {
        const int fd = ::open(QFile::encodeName(fixture.path).constData(), O_RDONLY);
        // A stored entry lies uncompressed in the archive, so these are the same bytes
        // BM_StoredEntry delivers. A failed open also ends in the error below, as pread then
        // returns -1.
        const ssize_t got = ::pread(fd, buffer.data(), kEntryBytes, fixture.layout.dataOffsets[0]);
        ::close(fd);
        if (got != kEntryBytes) state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * kEntryBytes);
}

void BM_StoredEntry(benchmark::State& state) {
    ReadEntry(state, "stored.bin");
}

void BM_ZlibInflateFromMemory(benchmark::State& state) {
    Fixture& fixture = Shared();
    std::vector<char> buffer(kEntryBytes);
    for (auto _ : state) {
        z_stream zlib{};
        // Negative window bits select raw deflate, without zlib's header and checksum, which is
        // the form zip entries hold.
        inflateInit2(&zlib, -MAX_WBITS);
        zlib.next_in = reinterpret_cast<Bytef*>(fixture.compressed.data());
        zlib.avail_in = static_cast<uInt>(fixture.compressed.size());
        zlib.next_out = reinterpret_cast<Bytef*>(buffer.data());
        zlib.avail_out = kEntryBytes;
        // With Z_FINISH and room for the whole output, one call must reach the end of the stream;
        // any other result means damaged input or a wrong size.
        if (inflate(&zlib, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate failed");
        inflateEnd(&zlib);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * kEntryBytes);
}

void BM_DeflatedEntry(benchmark::State& state) {
    ReadEntry(state, "deflated.bin");
}

// Registered in pairs, so that each baseline is reported just above the pack reader's figure it is
// compared with.
BENCHMARK(BM_PlainFileRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_StoredEntry)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ZlibInflateFromMemory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DeflatedEntry)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
