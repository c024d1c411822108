// velmora-cli dib: what the clipboard copy's DIB reader makes of a file: the header after its
// completion, the colour table and how many pixel bytes were read, or why the file is refused.
#include <QString>

#include "cli/cli.h"
#include "cli/commands.h"
#include "output/dib_header.h"
#include "output/dib_reader.h"

namespace velmora::cli {

int RunDib(const QStringList& args) {
    if (args.size() != 1) return UsageOf("dib");
    DibRefusal why = DibRefusal::CannotOpen;
    const std::optional<DibRead> dib = ReadDibFile(args[0], &why);
    if (!dib) return Fail(args[0] + ": " + DescribeDibRefusal(why));

    const DibHeader h = ParseDibHeader(dib->packed);
    const uint32_t tableSize = DibColorTableSize(dib->packed);
    QString out;
    const auto line = [&out](const char* name, qint64 value) {
        out += QString("%1\t%2\n").arg(name).arg(value);
    };
    line("size", h.size);
    line("width", h.width);
    line("height", h.height);
    line("planes", h.planes);
    line("bit-count", h.bitCount);
    line("compression", h.compression);
    line("image-size", h.imageSize);
    line("x-pels-per-meter", h.xPelsPerMeter);
    line("y-pels-per-meter", h.yPelsPerMeter);
    line("colors-used", h.colorsUsed);
    line("colors-important", h.colorsImportant);
    line("color-table-bytes", tableSize);
    out += "color-table\t" +
           QString::fromLatin1(dib->packed.mid(kDibInfoHeaderSize, tableSize).toHex()) + "\n";
    line("pixel-bytes-read", dib->pixelBytesRead);
    Print(out);
    return kExitOk;
}

}  // namespace velmora::cli
