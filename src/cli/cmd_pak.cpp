// velmora-cli pak: looks into a pak file through the pack reader, exactly as the program reads
// it. FILE may be any path; its folder serves as the install directory.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/pak_failure.h"
#include "imaging/image.h"
#include "pack/pack_reader.h"

namespace velmora::cli {

namespace {

// Written by length, not as a C string, since entry data may hold zero bytes.
void WriteBytes(QByteArrayView bytes) {
    std::fwrite(bytes.data(), 1, static_cast<size_t>(bytes.size()), stdout);
}

void WriteLine(QByteArrayView bytes) {
    WriteBytes(bytes);
    std::fputc('\n', stdout);
}

// Entry names are bytes; command-line text goes back to the bytes it was typed as.
QByteArray NameBytes(const QString& name) {
    return QFile::encodeName(name);
}

// Opens FILE as the only archive of a fresh layer; a reason on failure.
std::unique_ptr<PackReader> OpenPak(const QString& path, QString& reason) {
    const QFileInfo info(path);
    // isFile is false for a folder as well as for a missing path, so both get this reason.
    if (!info.isFile()) {
        reason = path + ": no such file";
        return nullptr;
    }
    auto reader = std::make_unique<PackReader>();
    // The reader looks for archives below its install directory, so FILE is split: /a/b.pak
    // becomes the directory "/a/", an empty folder name and the archive "b.pak".
    reader->installDirectory = info.absolutePath() + "/";
    const PackOpenResult result = OpenPackArchive(*reader, "", info.fileName());
    if (result != PackOpenResult::Opened) {
        reason = PakOpenFailure(path, result);
        return nullptr;
    }
    return reader;
}

// Reads a byte count from 0 to kMaxPackEntrySize; text that is no number gives nullopt. The limit
// is checked on the 64-bit value, before the cast: 4294967296 would otherwise turn into 0 and
// pass.
std::optional<uint32_t> ParseCount(const QString& text) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > kMaxPackEntrySize) return std::nullopt;
    return static_cast<uint32_t>(value);
}

// The entries as the archive stores them: the layer keeps them sorted by hash for lookup.
int List(PackReader& reader) {
    // Sorts a copy, because the reader's own vector has to stay in hash order for its lookups.
    // OpenPak opened a single archive, so the head of the registry is the one to list.
    std::vector<PackEntry> entries = reader.registry.head->entries;
    std::sort(entries.begin(), entries.end(), [](const PackEntry& a, const PackEntry& b) {
        return a.directoryIndex < b.directoryIndex;
    });
    for (const PackEntry& e : entries) {
        // The name comes last and as raw bytes, because it need not be valid UTF-8; only the
        // numbers go through QString.
        WriteBytes(QString("%1\t%2\t%3\t%4\t%5\t")
                       .arg(e.directoryIndex)
                       .arg(e.method)
                       .arg(e.compressedSize)
                       .arg(e.uncompressedSize)
                       .arg(e.nameHash)
                       .toUtf8());
        WriteLine(e.Name());
    }
    return kExitOk;
}

int Names(PackReader& reader) {
    ListPackNames(reader);
    for (int i = 0; i < reader.frameNames.count; ++i) WriteLine(reader.frameNames.Name(i));
    return kExitOk;
}

// Prints the name as the entry stores it, not as it was typed.
int Find(PackReader& reader, const QString& name) {
    const std::optional<PackEntryRef> found = FindPackEntry(reader, NameBytes(name));
    if (!found) return Fail("not found");
    WriteLine(found->Entry().Name());
    return kExitOk;
}

// Writes an entry's bytes to stdout, all of them unless options narrow the range. Options come in
// pairs of name and number, in either order, and a repeated one overrides the earlier: "--skip 10
// --count 5" asks for five bytes starting at offset 10.
int Cat(PackReader& reader, const QString& name, const QStringList& options) {
    std::optional<uint32_t> skip = 0;
    std::optional<uint32_t> count;
    for (qsizetype i = 0; i < options.size(); i += 2) {
        if (i + 1 >= options.size()) return UsageOf("pak");
        const std::optional<uint32_t> value = ParseCount(options[i + 1]);
        if (!value) return UsageOf("pak", QString("N: 0 to %1").arg(kMaxPackEntrySize));
        if (options[i] == "--skip") {
            skip = value;
        } else if (options[i] == "--count") {
            count = value;
        } else {
            return UsageOf("pak");
        }
    }
    const QByteArray bytes = NameBytes(name);
    // Looked up before opening, so that an absent name and an entry that is there but cannot be
    // opened get different reasons.
    if (!FindPackEntry(reader, bytes)) return Fail("not found");
    const OpenedPackEntry entry = OpenPackEntry(reader, bytes);
    if (entry.slot == 0) {
        return Fail(name +
                    ": the entry cannot be opened (its data lies outside the file, or it "
                    "declares more than 256 MiB)");
    }
    // The skipped bytes are requested first, with no buffer to hold them. The next read counts on
    // the position having moved past them, so the two must stay in this order.
    ReadPackEntry(reader, nullptr, *skip, entry.slot);
    // Without --count the rest of the entry is wanted: size 100 and skip 30 give 70. The
    // comparison guards the unsigned subtraction, as skip 150 would wrap to 4294967246 instead of
    // giving 0.
    const uint32_t wanted = count ? *count : (entry.size > *skip ? entry.size - *skip : 0);
    QByteArray out(static_cast<qsizetype>(wanted), '\0');
    const uint32_t got = ReadPackEntry(reader, out.data(), wanted, entry.slot);
    ClosePackEntry(reader, entry.slot);
    // Only the bytes actually read are written, so a --count reaching past the end adds no zero
    // padding.
    WriteBytes(QByteArrayView(out).first(got));
    return kExitOk;
}

// Requests PNG whatever ending outPath has, and prints the picture's size only once the file is
// written.
int Decode(PackReader& reader, const QString& name, const QString& outPath) {
    if (!FindPackEntry(reader, NameBytes(name))) return Fail(name + ": not found");
    const Image image = DecodePackImage(reader, NameBytes(name));
    if (!image.HasPicture()) return Fail(name + ": " + NoPictureReason(image));
    const OutputResult written = EncodeImage(image, outPath, "image/png");
    if (!written) return Fail(written.reason);
    Print(QString("%1x%2\n").arg(image.Width()).arg(image.Height()));
    return kExitOk;
}

}  // namespace

int RunPak(const QStringList& args) {
    if (args.size() < 2) return UsageOf("pak");
    const QString& command = args[0];
    // The number of arguments each command needs, counting the command and FILE: "decode FILE NAME
    // OUT" makes 4. For cat it is a minimum, as its options follow and Cat checks them itself. An
    // unknown command gets -1 and is refused before the file is opened.
    const qsizetype wanted = command == "list" || command == "names" ? 2
                             : command == "find"                     ? 3
                             : command == "decode"                   ? 4
                             : command == "cat"                      ? 3
                                                                     : -1;
    if (wanted < 0 || args.size() < wanted || (command != "cat" && args.size() != wanted)) {
        return UsageOf("pak");
    }
    QString reason;
    const std::unique_ptr<PackReader> reader = OpenPak(args[1], reason);
    if (!reader) return Fail(reason);
    // The command is known to be one of the five by now, so exactly one of these lines runs and
    // replaces the initial status.
    int result = kExitUsage;
    if (command == "list") result = List(*reader);
    if (command == "names") result = Names(*reader);
    if (command == "find") result = Find(*reader, args[2]);
    if (command == "cat") result = Cat(*reader, args[2], args.mid(3));
    if (command == "decode") result = Decode(*reader, args[2], args[3]);
    // Reached after a failed command too, since the commands return their status instead of
    // exiting.
    ClosePackArchives(*reader);
    std::fflush(stdout);
    return result;
}

}  // namespace velmora::cli
