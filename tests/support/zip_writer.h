#pragma once
// A small zip writer for test fixtures: stored and deflated (raw deflate) entries, archive
// comments of any length, long names, per-entry extra fields and comments, and overrides of
// any declared field so a test can write exactly the broken archive it needs. The layout of
// what was written is returned, so a test can corrupt a chosen record afterwards.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::test {

enum class ZipMethod { Stored, Deflated };

struct ZipEntry {
    QByteArray name;
    QByteArray data;  // uncompressed contents
    ZipMethod method = ZipMethod::Stored;
    QByteArray extra;    // extra field, in both the local and the central header
    QByteArray comment;  // file comment, central header only
    // Declares the uncompressed size equal to the compressed size (a deflated entry whose
    // sizes happen to be equal).
    bool forceEqualSizes = false;
    // When false the local header and data are written but no central record lists them.
    bool listed = true;
    // Overrides of the central header's declared fields.
    std::optional<uint16_t> methodField;
    std::optional<uint32_t> compressedSizeField;
    std::optional<uint32_t> uncompressedSizeField;
    std::optional<uint32_t> localHeaderOffsetField;
    std::optional<uint16_t> nameLengthField;
};

struct ZipArchive {
    std::vector<ZipEntry> entries;
    QByteArray comment;  // any length; the length field keeps the low 16 bits
    // Overrides of the end record's fields.
    std::optional<uint16_t> entryCountField;
    std::optional<uint32_t> directoryOffsetField;
};

struct ZipLayout {
    std::vector<qsizetype> localHeaderOffsets;    // per entry, in the given order
    std::vector<qsizetype> dataOffsets;           // first data byte of each entry
    std::vector<qsizetype> centralHeaderOffsets;  // per listed entry; -1 when not listed
    qsizetype directoryOffset = 0;
    qsizetype endRecordOffset = 0;
};

struct ZipBytes {
    QByteArray bytes;
    ZipLayout layout;
};

// Short forms for fixtures.
ZipEntry StoredEntry(const QByteArray& name, const QByteArray& data);
ZipEntry DeflatedEntry(const QByteArray& name, const QByteArray& data);
ZipArchive MakeZip(std::vector<ZipEntry> entries, const QByteArray& comment = {});

// Raw deflate (no zlib header or trailer) of data, as stored in a zip entry.
QByteArray RawDeflate(const QByteArray& data, int level = 6);

ZipBytes WriteZip(const ZipArchive& archive);
// Writes bytes to path (folders made as needed); false on failure.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
// WriteZip then WriteFileBytes; the layout of what was written.
std::optional<ZipLayout> WriteZipFile(const QString& path, const ZipArchive& archive);

// Corrupted copies.
QByteArray Truncated(const QByteArray& bytes, qsizetype length);
QByteArray WithByte(QByteArray bytes, qsizetype offset, char value);
QByteArray WithLe16(QByteArray bytes, qsizetype offset, uint16_t value);
QByteArray WithLe32(QByteArray bytes, qsizetype offset, uint32_t value);

// Deterministic bytes that deflate about 2:1 (text-like runs with noise), for fixtures that
// need a realistic deflated size.
QByteArray CompressibleBytes(qsizetype size, uint32_t seed = 1);

}  // namespace velmora::test
