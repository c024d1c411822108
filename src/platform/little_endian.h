#pragma once
// The one way the stored formats' little-endian fields are read and written: pak archives,
// RIFF files (animated cursors, sounds), DIBs, project files, text and font records. A read is
// bounded by the view it reads from and a write by the span it writes into: a field that does
// not lie wholly inside is never touched.
#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>
#include <optional>
#include <span>

namespace velmora::platform {

// True when `width` bytes at `at` lie inside `size` bytes.
constexpr bool FieldFits(qsizetype size, qsizetype at, qsizetype width) {
    return at >= 0 && width <= size && at <= size - width;
}

// The field at `at`, or none when it does not lie wholly inside `bytes`: for readers that
// check each field.
inline std::optional<uint16_t> TryReadLe16(QByteArrayView bytes, qsizetype at) {
    if (!FieldFits(bytes.size(), at, 2)) return std::nullopt;
    return qFromLittleEndian<uint16_t>(bytes.data() + at);
}
inline std::optional<uint32_t> TryReadLe32(QByteArrayView bytes, qsizetype at) {
    if (!FieldFits(bytes.size(), at, 4)) return std::nullopt;
    return qFromLittleEndian<uint32_t>(bytes.data() + at);
}

// The field at `at`, or 0 when it does not lie wholly inside `bytes`: for readers that have
// checked the size of a fixed record once.
inline uint16_t ReadLe16(QByteArrayView bytes, qsizetype at) {
    return TryReadLe16(bytes, at).value_or(0);
}
inline uint32_t ReadLe32(QByteArrayView bytes, qsizetype at) {
    return TryReadLe32(bytes, at).value_or(0);
}
inline int32_t ReadLeI32(QByteArrayView bytes, qsizetype at) {
    return static_cast<int32_t>(ReadLe32(bytes, at));
}

// A pointer or a char array has no length a read could be bounded by (a view of a char array
// even ends at its first NUL): the caller passes a sized view instead.
template <typename Byte>
std::optional<uint16_t> TryReadLe16(const Byte*, qsizetype) = delete;
template <typename Byte>
std::optional<uint32_t> TryReadLe32(const Byte*, qsizetype) = delete;
template <typename Byte>
uint16_t ReadLe16(const Byte*, qsizetype) = delete;
template <typename Byte>
uint32_t ReadLe32(const Byte*, qsizetype) = delete;
template <typename Byte>
int32_t ReadLeI32(const Byte*, qsizetype) = delete;

namespace little_endian {
template <typename Value, typename Byte>
void Write(std::span<Byte> bytes, qsizetype at, Value value) {
    const auto size = static_cast<qsizetype>(bytes.size());
    if (FieldFits(size, at, qsizetype{sizeof(Value)})) qToLittleEndian(value, bytes.data() + at);
}
}  // namespace little_endian

// Writes the field at `at`; nothing when it does not lie wholly inside `bytes`.
inline void WriteLe16(std::span<uint8_t> bytes, qsizetype at, uint16_t value) {
    little_endian::Write(bytes, at, value);
}
inline void WriteLe16(std::span<char> bytes, qsizetype at, uint16_t value) {
    little_endian::Write(bytes, at, value);
}
inline void WriteLe32(std::span<uint8_t> bytes, qsizetype at, uint32_t value) {
    little_endian::Write(bytes, at, value);
}
inline void WriteLe32(std::span<char> bytes, qsizetype at, uint32_t value) {
    little_endian::Write(bytes, at, value);
}
inline void WriteLeI32(std::span<uint8_t> bytes, qsizetype at, int32_t value) {
    WriteLe32(bytes, at, static_cast<uint32_t>(value));
}
inline void WriteLeI32(std::span<char> bytes, qsizetype at, int32_t value) {
    WriteLe32(bytes, at, static_cast<uint32_t>(value));
}

// Appends the field to `out`.
inline void AppendLe16(QByteArray& out, uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}
inline void AppendLe32(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace velmora::platform
