// Reading one default frame for a render: from frame.pak (LoadFrameImage) and from print.pak
// (LoadPrintFrame), in each format, through the pak reader as the program reads them; and the
// decode alone of a print frame's PNG, by the program against Qt's reader followed by the
// conversion to the drawing format, the way every PNG was decoded before the packs' plain PNGs
// had a decoder of their own. The frames are those the build drew, copied into an install
// directory of the benchmark's own.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <memory>

#include "frames/frame_archive.h"
#include "frames/frame_loading.h"
#include "frames/print_frame.h"
#include "pack/pack_reader.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace {

constexpr const char* kPack = "Gilded & Metal";
constexpr const char* kFrame = "ornate_gold.png";

struct Format {
    int32_t printSize;
    const char* folder;
};
constexpr Format kFormats[] = {{velmora::kPrintSize10x8, "10X8"},
                               {velmora::kPrintSize8x10, "8X10"},
                               {velmora::kPrintSize6x4, "6X4"},
                               {velmora::kPrintSize4x6, "4X6"}};

// The install directory with the pack's two archives in every format.
const QString& Install() {
    static QTemporaryDir dir;
    static const bool copied = [] {
        for (const Format& format : kFormats) {
            const QString folder = QString("%1/%2").arg(format.folder, kPack);
            QDir().mkpath(dir.filePath(folder));
            for (const char* file : {"frame.pak", "print.pak"}) {
                QFile::copy(QString("%1/%2/%3").arg(VELMORA_APP_DIR, folder, file),
                            dir.filePath(folder + "/" + file));
            }
        }
        return true;
    }();
    static const QString path = dir.path() + "/";
    (void)copied;
    return path;
}

// Arguments: the format's index in kFormats, and 0 for frame.pak or 1 for print.pak.
void BM_LoadFrame(benchmark::State& state) {
    const Format& format = kFormats[state.range(0)];
    const bool print = state.range(1) != 0;
    auto reader = std::make_unique<velmora::PackReader>();
    reader->installDirectory = Install();
    velmora::Creation creation;
    creation.printSize = format.printSize;
    creation.packName = kPack;
    creation.frameName = kFrame;
    QSize size;
    for (auto _ : state) {
        const velmora::Image frame =
            print ? velmora::LoadPrintFrame(*reader, creation).picture
                  : velmora::LoadFrameImage(*reader, creation, format.folder, kPack, kFrame);
        if (!frame.HasPicture()) state.SkipWithError("the frame did not load");
        size = frame.Picture().size();
    }
    state.SetLabel(QString("%1 %2: %3 x %4")
                       .arg(format.folder, print ? "print.pak" : "frame.pak")
                       .arg(size.width())
                       .arg(size.height())
                       .toStdString());
}
BENCHMARK(BM_LoadFrame)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

// The PNG bytes of the frame in the format's print.pak.
QByteArray PrintFramePng(const Format& format) {
    velmora::PackReader reader;
    reader.installDirectory = Install();
    QByteArray bytes;
    if (velmora::OpenFrameArchive(reader, format.folder, kPack, velmora::kPrintArchiveFile) ==
        velmora::PackOpenResult::Opened) {
        const velmora::OpenedPackEntry entry = velmora::OpenPackEntry(reader, kFrame);
        if (entry.slot != 0) {
            bytes.resize(static_cast<qsizetype>(entry.size));
            velmora::ReadPackEntry(reader, bytes.data(), entry.size, entry.slot);
            velmora::ClosePackEntry(reader, entry.slot);
        }
    }
    velmora::ClosePackArchives(reader);
    return bytes;
}

QImage DecodeWithQtsReader(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage picture = reader.read();
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

// Arguments: the format's index in kFormats, and 0 for Qt's reader or 1 for DecodeImageBytes.
void BM_DecodePrintFramePng(benchmark::State& state) {
    const Format& format = kFormats[state.range(0)];
    const bool program = state.range(1) != 0;
    const QByteArray bytes = PrintFramePng(format);
    if (bytes.isEmpty()) state.SkipWithError("the frame's entry did not read");
    for (auto _ : state) {
        const QImage picture =
            program ? velmora::DecodeImageBytes(bytes).Picture() : DecodeWithQtsReader(bytes);
        if (picture.isNull()) state.SkipWithError("the frame did not decode");
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel(QString("%1 print frame PNG, %2")
                       .arg(format.folder, program ? "DecodeImageBytes" : "Qt's reader")
                       .toStdString());
}
BENCHMARK(BM_DecodePrintFramePng)->ArgsProduct({{0, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
