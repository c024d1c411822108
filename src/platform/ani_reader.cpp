/*
 * Turns the bytes of an animated cursor into frames, a sequence of steps and a display time for
 * each step. ReadAniCursor splits the RIFF body into chunks, gathers times, sequence and frames in
 * whatever order they come, and settles the steps once the chunks have been gone through. Each
 * "icon" chunk goes to ReadIconFrame, which checks the directory entry and has DecodeSmallImage
 * decode the picture as PNG or ICO. Sizes taken from the file are compared with the bytes at hand
 * before they are used to slice, and one unreadable frame refuses the whole cursor.
 */
#include "platform/ani_reader.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

#include "platform/little_endian.h"

namespace velmora::platform {
namespace {

constexpr int kMaxChunks = 64;       // top-level chunks of one file
constexpr int kMaxIconSide = 256;    // ICO and CUR images are at most 256 x 256
constexpr int kDefaultJiffies = 10;  // a sixtieth of a second each

struct Chunk {
    QByteArrayView id;
    QByteArrayView body;
};

// The RIFF chunks that fill `bytes` (each: four-character id, 32-bit size, body padded to an
// even length). None when a size runs past its container or there are more than `maxChunks`.
std::optional<std::vector<Chunk>> SplitChunks(QByteArrayView bytes, int maxChunks) {
    std::vector<Chunk> chunks;
    qsizetype position = 0;
    // Up to seven left-over bytes cannot hold a chunk header and are ignored.
    while (bytes.size() - position >= 8) {
        const uint32_t length = ReadLe32(bytes, position + 4);
        const qsizetype bodyStart = position + 8;
        // Compared in 64 bits, so a length near 4 GiB cannot turn negative. The padding byte is
        // not counted, so an odd last chunk may lack it.
        if (length > static_cast<uint64_t>(bytes.size() - bodyStart)) return std::nullopt;
        if (static_cast<int>(chunks.size()) >= maxChunks) return std::nullopt;
        chunks.push_back({bytes.sliced(position, 4), bytes.sliced(bodyStart, length)});
        // A 5-byte body that starts at 8 ends at 13, and the next chunk starts at 14. When the
        // last padding byte is missing, position ends one past the data and the signed subtraction
        // above gives -1, which ends the loop.
        position = bodyStart + length + (length & 1);
    }
    return chunks;
}

// Decodes an image no larger than an icon's, or gives a null image.
QImage DecodeSmallImage(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Asked before decoding, so that a few bytes announcing a huge picture do not cost the memory
    // for it. An image whose size cannot be told beforehand is refused.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxIconSide || size.height() > kMaxIconSide) return {};
    QImage image;
    if (!reader.read(&image)) return {};
    // The decoded picture is measured again, because the size above is only what the reader
    // announced.
    if (image.width() > kMaxIconSide || image.height() > kMaxIconSide) return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A one-image ICO file around a DIB, the form the ICO decoder reads.
QByteArray SingleIconFile(QByteArrayView entry, QByteArrayView dib) {
    QByteArray file;
    file.reserve(22 + dib.size());
    AppendLe16(file, 0);
    AppendLe16(file, 1);                            // icon
    AppendLe16(file, 1);                            // one image
    file.append(entry.sliced(0, 4).toByteArray());  // width, height, colours, reserved
    // In a CUR entry this field and the next hold the hotspot, so they are written afresh and only
    // the entry's first four bytes are copied.
    AppendLe16(file, 1);                            // planes
    AppendLe16(file, 0);                            // bit count: taken from the DIB
    AppendLe32(file, static_cast<uint32_t>(dib.size()));
    // The DIB's offset: the 6-byte file header plus one 16-byte directory entry.
    AppendLe32(file, 22);
    file.append(dib.toByteArray());
    return file;
}

bool IsDib(QByteArrayView dib) {
    const std::optional<uint32_t> headerSize = TryReadLe32(dib, 0);
    // At least 40 bytes are present past this test, so the reads at 4 and 8 stay in range.
    if (!headerSize || *headerSize < 40 || *headerSize > static_cast<uint64_t>(dib.size())) {
        return false;
    }
    const auto width = static_cast<int32_t>(ReadLe32(dib, 4));
    const auto height = static_cast<int32_t>(ReadLe32(dib, 8));  // image and mask: twice the height
    // A 256-pixel icon with its mask gives 512, the largest height that passes; zero and negative
    // heights are refused.
    return width > 0 && width <= kMaxIconSide && height > 0 && height <= 2 * kMaxIconSide;
}

}  // namespace

std::optional<AniFrame> ReadIconFrame(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    const std::optional<uint16_t> reserved = TryReadLe16(view, 0);
    const std::optional<uint16_t> type = TryReadLe16(view, 2);
    const std::optional<uint16_t> count = TryReadLe16(view, 4);
    // Type 1 is ICO and 2 is CUR. The size test makes room for the 16-byte entry sliced below.
    if (!reserved || !type || !count || *reserved != 0 || (*type != 1 && *type != 2) ||
        *count == 0 || view.size() < 6 + 16) {
        return std::nullopt;
    }
    // The first image of the directory.
    const QByteArrayView entry = view.sliced(6, 16);
    // Used only for type 2: an ICO entry keeps planes and bit count in these two fields.
    const uint16_t hotX = ReadLe16(entry, 4);
    const uint16_t hotY = ReadLe16(entry, 6);
    const uint32_t length = ReadLe32(entry, 8);
    const uint32_t offset = ReadLe32(entry, 12);
    // The offset is tested first, so the subtraction cannot go below zero. In 100 bytes, offset 22
    // with length 78 passes and length 79 does not.
    if (length == 0 || offset > static_cast<uint64_t>(view.size()) ||
        length > static_cast<uint64_t>(view.size() - offset)) {
        return std::nullopt;
    }
    const QByteArrayView payload = view.sliced(offset, length);
    QImage image;
    // An entry may hold a whole PNG file instead of a DIB, told by its eight signature bytes. A
    // payload that is neither leaves the image null and is refused below.
    if (payload.startsWith("\x89PNG\r\n\x1a\n")) {
        image = DecodeSmallImage(payload.toByteArray(), "PNG");
    } else if (IsDib(payload)) {
        image = DecodeSmallImage(SingleIconFile(entry, payload), "ICO");
    }
    if (image.isNull()) return std::nullopt;
    AniFrame frame;
    frame.image = image;
    // A hotspot outside the picture is pulled back to its edge: x 40 in a picture 32 wide becomes
    // 31.
    frame.hotspot = *type == 2 ? QPoint(std::min<int>(hotX, image.width() - 1),
                                        std::min<int>(hotY, image.height() - 1))
                               : QPoint(image.width() / 2, image.height() / 2);
    return frame;
}

std::optional<AniCursor> ReadAniCursor(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.size() < 12 || view.size() > kMaxAniBytes || !view.startsWith("RIFF") ||
        view.sliced(8, 4) != QByteArrayView("ACON")) {
        return std::nullopt;
    }
    // A RIFF size past the end is taken as "to the end"; chunk sizes are checked strictly.
    const uint64_t riffLength = std::min<uint64_t>(ReadLe32(view, 4), view.size() - 8);
    // The RIFF size counts the four bytes of "ACON" too; a smaller one would make the subtraction
    // below wrap. A 112-byte file has a RIFF size of at most 104, which leaves 100 bytes of chunks
    // from offset 12.
    if (riffLength < 4) return std::nullopt;
    const std::optional<std::vector<Chunk>> chunks =
        SplitChunks(view.sliced(12, static_cast<qsizetype>(riffLength - 4)), kMaxChunks);
    if (!chunks) return std::nullopt;

    bool haveHeader = false;
    uint32_t jiffies = kDefaultJiffies;
    std::vector<uint32_t> rates;
    std::vector<uint32_t> sequence;
    AniCursor cursor;
    bool haveFrames = false;
    for (const Chunk& chunk : *chunks) {
        if (chunk.id == QByteArrayView("anih")) {
            if (chunk.body.size() < 36) return std::nullopt;
            haveHeader = true;
            // The display time for steps without a rate of their own; zero keeps the default.
            if (ReadLe32(chunk.body, 28) > 0) jiffies = ReadLe32(chunk.body, 28);
        } else if (chunk.id == QByteArrayView("rate") || chunk.id == QByteArrayView("seq ")) {
            // Bytes after the last whole 32-bit value are dropped.
            const qsizetype steps = chunk.body.size() / 4;
            if (steps > kMaxAniSteps) return std::nullopt;
            std::vector<uint32_t>& target = chunk.id == QByteArrayView("rate") ? rates : sequence;
            // A repeated chunk replaces the earlier one instead of adding to it.
            target.clear();
            for (qsizetype i = 0; i < steps; ++i) target.push_back(ReadLe32(chunk.body, i * 4));
        } else if (chunk.id == QByteArrayView("LIST") && chunk.body.startsWith("fram")) {
            // SplitChunks limits the chunks of one list, so a second list would let the frames
            // pass kMaxAniFrames.
            if (haveFrames) return std::nullopt;
            haveFrames = true;
            const std::optional<std::vector<Chunk>> icons =
                SplitChunks(chunk.body.sliced(4), kMaxAniFrames);
            if (!icons) return std::nullopt;
            for (const Chunk& icon : *icons) {
                if (icon.id != QByteArrayView("icon")) continue;
                std::optional<AniFrame> frame = ReadIconFrame(icon.body.toByteArray());
                if (!frame) return std::nullopt;
                cursor.frames.push_back(std::move(*frame));
            }
        }
    }
    // Tested only after the loop, since the header may come after the frames.
    if (!haveHeader || cursor.frames.empty()) return std::nullopt;

    // The steps: the "seq " chunk when every index names a frame, else each frame once.
    const auto frameCount = static_cast<uint32_t>(cursor.frames.size());
    // all_of is true for an empty list, so emptiness is tested apart; otherwise the cursor would
    // have frames but no steps.
    const bool sequenceFits = !sequence.empty() && std::all_of(sequence.begin(), sequence.end(),
                                                               [frameCount](uint32_t index) {
                                                                   return index < frameCount;
                                                               });
    if (sequenceFits) {
        cursor.sequence.assign(sequence.begin(), sequence.end());
    } else {
        for (uint32_t i = 0; i < frameCount; ++i) cursor.sequence.push_back(static_cast<int>(i));
    }
    // Rates belong to steps, not frames: 3 frames played in 4 steps need 4 rates. With any other
    // number, every step takes the header's time.
    const bool ratesFit = rates.size() == cursor.sequence.size();
    for (size_t step = 0; step < cursor.sequence.size(); ++step) {
        // The clamp gives each step some time and keeps the product within 32 bits: 1 jiffy gives
        // 16 ms, the default 10 gives 166 ms and 600 give 10000 ms.
        const uint32_t stepJiffies = std::clamp<uint32_t>(ratesFit ? rates[step] : jiffies, 1, 600);
        cursor.stepMs.push_back(static_cast<int>(stepJiffies * 1000 / 60));
    }
    return cursor;
}

}  // namespace velmora::platform
