/*
 * Builds zip archives in memory from a description of their entries, and makes altered copies of
 * the bytes. WriteZip first prepares and writes each entry's local header and payload, then the
 * central directory from the same prepared values, then the end record, noting the offset of each
 * part as it goes. Overrides of declared fields touch the directory and the end record alone, so
 * the local headers still describe the payload. The With functions then patch bytes at offsets
 * taken from the returned layout.
 */
#include "support/zip_writer.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora::test {

namespace {

constexpr uint16_t kVersion = 20;
constexpr uint16_t kDosTime = 0;
// The year counts from 1980 above bit 9, the month sits in bits 5 to 8 and the day below. Time and
// date are constants so that the same input gives the same bytes on every run.
constexpr uint16_t kDosDate = (46 << 9) | (1 << 5) | 1;  // 2026-01-01

// Low byte first, by shifts, so the host's byte order does not matter: 0x1234 is written as 34 12.
void PutLe16(QByteArray& out, uint16_t value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void PutLe32(QByteArray& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.append(char((value >> shift) & 0xFF));
}

uint32_t Crc(const QByteArray& data) {
    // The inner call with a null buffer returns zlib's starting value for the checksum.
    return static_cast<uint32_t>(crc32(crc32(0, nullptr, 0),
                                       reinterpret_cast<const Bytef*>(data.constData()),
                                       static_cast<uInt>(data.size())));
}

// Values worked out once per entry, so that the local header and the central record agree unless
// an override says otherwise.
struct Prepared {
    QByteArray payload;  // bytes as stored
    uint16_t method = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint32_t crc = 0;
};

Prepared Prepare(const ZipEntry& entry) {
    Prepared p;
    // The checksum covers the uncompressed data, whatever the method.
    p.crc = Crc(entry.data);
    if (entry.method == ZipMethod::Deflated) {
        p.payload = RawDeflate(entry.data);
        p.method = 8;
    } else {
        p.payload = entry.data;
    }
    p.compressedSize = static_cast<uint32_t>(p.payload.size());
    // With forceEqualSizes, 100 bytes deflated to 60 are declared as 60 and 60, in both headers,
    // while the checksum still belongs to the 100.
    p.uncompressedSize =
        entry.forceEqualSizes ? p.compressedSize : static_cast<uint32_t>(entry.data.size());
    return p;
}

}  // namespace

ZipEntry StoredEntry(const QByteArray& name, const QByteArray& data) {
    ZipEntry entry;
    entry.name = name;
    entry.data = data;
    return entry;
}

ZipEntry DeflatedEntry(const QByteArray& name, const QByteArray& data) {
    ZipEntry entry = StoredEntry(name, data);
    entry.method = ZipMethod::Deflated;
    return entry;
}

ZipArchive MakeZip(std::vector<ZipEntry> entries, const QByteArray& comment) {
    ZipArchive archive;
    archive.entries = std::move(entries);
    archive.comment = comment;
    return archive;
}

// Compresses in a single call and returns an empty array on failure. Even empty input deflates to
// a few bytes, so an empty result cannot be mistaken for success.
QByteArray RawDeflate(const QByteArray& data, int level) {
    z_stream zlib{};
    // Negative window bits make zlib leave out its own header and trailer, as zip entries require.
    if (deflateInit2(&zlib, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    // deflateBound gives the largest size one finishing call can need, so no output loop is
    // required; the array is cut to the real length afterwards.
    QByteArray out(static_cast<qsizetype>(deflateBound(&zlib, uLong(data.size()))), '\0');
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zlib.avail_in = static_cast<uInt>(data.size());
    zlib.next_out = reinterpret_cast<Bytef*>(out.data());
    zlib.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&zlib, Z_FINISH);
    out.resize(static_cast<qsizetype>(zlib.total_out));
    deflateEnd(&zlib);
    return result == Z_STREAM_END ? out : QByteArray();
}

// Offsets are the output's size just before a part is appended, so each must be noted before its
// first byte. For one stored entry "a.txt" of 3 bytes with no extra field or comment: local header
// at 0, data at 30 + 5 = 35, directory at 38, end record at 38 + 46 + 5 = 89.
ZipBytes WriteZip(const ZipArchive& archive) {
    ZipBytes result;
    QByteArray& out = result.bytes;
    std::vector<Prepared> prepared;
    for (const ZipEntry& entry : archive.entries) {
        prepared.push_back(Prepare(entry));
        // Valid only until the next push_back, which may move the vector's elements; it is not
        // used beyond this round.
        const Prepared& p = prepared.back();
        result.layout.localHeaderOffsets.push_back(out.size());
        PutLe32(out, 0x04034B50);
        PutLe16(out, kVersion);
        PutLe16(out, 0);  // flags
        PutLe16(out, p.method);
        PutLe16(out, kDosTime);
        PutLe16(out, kDosDate);
        PutLe32(out, p.crc);
        PutLe32(out, p.compressedSize);
        PutLe32(out, p.uncompressedSize);
        PutLe16(out, static_cast<uint16_t>(entry.name.size()));
        PutLe16(out, static_cast<uint16_t>(entry.extra.size()));
        out.append(entry.name);
        out.append(entry.extra);
        result.layout.dataOffsets.push_back(out.size());
        out.append(p.payload);
    }

    result.layout.directoryOffset = out.size();
    uint16_t listedCount = 0;
    for (size_t i = 0; i < archive.entries.size(); ++i) {
        const ZipEntry& entry = archive.entries[i];
        const Prepared& p = prepared[i];
        if (!entry.listed) {
            // The placeholder keeps this list in step with the entries, so one index serves all
            // three offset lists.
            result.layout.centralHeaderOffsets.push_back(-1);
            continue;
        }
        ++listedCount;
        result.layout.centralHeaderOffsets.push_back(out.size());
        PutLe32(out, 0x02014B50);
        PutLe16(out, kVersion);  // made by
        PutLe16(out, kVersion);  // needed
        PutLe16(out, 0);         // flags
        PutLe16(out, entry.methodField.value_or(p.method));
        PutLe16(out, kDosTime);
        PutLe16(out, kDosDate);
        PutLe32(out, p.crc);
        PutLe32(out, entry.compressedSizeField.value_or(p.compressedSize));
        PutLe32(out, entry.uncompressedSizeField.value_or(p.uncompressedSize));
        // Only the declared length changes; the whole name is still appended below, so a reader
        // that believes an override finds the following fields shifted.
        PutLe16(out, entry.nameLengthField.value_or(static_cast<uint16_t>(entry.name.size())));
        PutLe16(out, static_cast<uint16_t>(entry.extra.size()));
        PutLe16(out, static_cast<uint16_t>(entry.comment.size()));
        PutLe16(out, 0);  // disk
        PutLe16(out, 0);  // internal attributes
        PutLe32(out, 0);  // external attributes
        PutLe32(out, entry.localHeaderOffsetField.value_or(
                         static_cast<uint32_t>(result.layout.localHeaderOffsets[i])));
        out.append(entry.name);
        out.append(entry.extra);
        out.append(entry.comment);
    }

    // Must be taken before the end record is appended, or the record would count itself.
    const qsizetype directorySize = out.size() - result.layout.directoryOffset;
    result.layout.endRecordOffset = out.size();
    const uint16_t count = archive.entryCountField.value_or(listedCount);
    PutLe32(out, 0x06054B50);
    PutLe16(out, 0);
    PutLe16(out, 0);
    // Entries on this disk and entries in total; an override goes into both.
    PutLe16(out, count);
    PutLe16(out, count);
    PutLe32(out, static_cast<uint32_t>(directorySize));
    PutLe32(out, archive.directoryOffsetField.value_or(
                     static_cast<uint32_t>(result.layout.directoryOffset)));
    // A comment of 65537 bytes declares a length of 1, yet all its bytes follow.
    PutLe16(out, static_cast<uint16_t>(archive.comment.size() & 0xFFFF));
    out.append(archive.comment);
    return result;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The flush brings out errors that a buffered write alone would not report yet.
    return file.write(bytes) == bytes.size() && file.flush();
}

std::optional<ZipLayout> WriteZipFile(const QString& path, const ZipArchive& archive) {
    ZipBytes zip = WriteZip(archive);
    if (!WriteFileBytes(path, zip.bytes)) return std::nullopt;
    return zip.layout;
}

QByteArray Truncated(const QByteArray& bytes, qsizetype length) {
    return bytes.left(length);
}

// Works on its own copy; an offset outside the array leaves the bytes unchanged.
QByteArray WithByte(QByteArray bytes, qsizetype offset, char value) {
    if (offset >= 0 && offset < bytes.size()) bytes[offset] = value;
    return bytes;
}

// Each byte is range-checked separately, so at the last offset only the low byte is written.
QByteArray WithLe16(QByteArray bytes, qsizetype offset, uint16_t value) {
    bytes = WithByte(std::move(bytes), offset, char(value & 0xFF));
    return WithByte(std::move(bytes), offset + 1, char(value >> 8));
}

// Low half first: 0x11223344 at offset 10 puts 44 33 22 11 at 10 to 13.
QByteArray WithLe32(QByteArray bytes, qsizetype offset, uint32_t value) {
    bytes = WithLe16(std::move(bytes), offset, uint16_t(value & 0xFFFF));
    return WithLe16(std::move(bytes), offset + 2, uint16_t(value >> 16));
}

// A linear congruential generator drives the choice, with unsigned wraparound as its modulus, so a
// seed gives the same bytes everywhere. Seed 0 gives the same bytes as seed 1.
QByteArray CompressibleBytes(qsizetype size, uint32_t seed) {
    static const char kWords[][8] = {"frame ", "gold ",  "oak ",    "rose ",
                                     "matte ", "photo ", "silver ", "print "};
    QByteArray out;
    out.reserve(size);
    uint32_t state = seed ? seed : 1;
    while (out.size() < size) {
        state = state * 1664525u + 1013904223u;
        // The top four bits choose: 5 of their 16 values append a word, the rest two noise bytes.
        // Changing the threshold changes how well the result compresses.
        if ((state >> 28) < 5) {
            out.append(kWords[(state >> 16) & 7]);
        } else {
            out.append(char(state >> 8));
            out.append(char(state >> 16));
        }
    }
    // The last word can overshoot by up to six bytes, which are cut here.
    out.resize(size);
    return out;
}

}  // namespace velmora::test
