// The thumbnail index of a 14-frame pack of 600 x 400 frames like the default packs' (RGBA
// PNG, an opaque moulding around a transparent opening, stored entries).
//   DecodeFromMemory: the 14 frame pictures decoded from bytes already in memory, the floor.
//   DecodeThroughPack: the 14 frames decoded as a build decodes them, read from the archive
//     and decoded in memory, and nothing more.
//   ScaleAndWriteThumbnails: 14 decoded frames scaled and written as PNG thumbnails, the part
//     of a build after the decoding.
//   BuildIndex: first opening, every frame read from the archive and decoded, scaled and
//     written as a PNG thumbnail.
//   ReopenIndex: later openings, the archive listed and the 14 thumbnail files loaded.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "frames/frame_archive.h"
#include "frames/frame_list.h"
#include "frames/frame_loading.h"
#include "frames/frame_pack.h"
#include "frames/pack_list.h"
#include "frames/thumbnail_file.h"
#include "imaging/image.h"
#include "pack/pack_reader.h"
#include "support/zip_writer.h"
#include "workspace/creation.h"

namespace {

constexpr int kFrames = 14;

QByteArray FramePicture(int seed) {
    QImage picture(600, 400, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QRandomGenerator random(static_cast<quint32>(seed));
    QPainter painter(&picture);
    for (int y = 0; y < 400; y += 2) {
        for (int x = 0; x < 600; x += 2) {
            if (x > 60 && x < 540 && y > 60 && y < 340) continue;  // the opening
            const int grain = static_cast<int>(random.bounded(40));
            painter.fillRect(x, y, 2, 2, QColor(120 + grain, 80 + grain / 2, 40, 255));
        }
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct PackFixture {
    PackFixture() {
        velmora::test::ZipArchive archive;
        for (int i = 0; i < kFrames; ++i) {
            pictures.push_back(FramePicture(i));
            archive.entries.push_back(
                {.name = QString("frame%1.png").arg(i).toUtf8(), .data = pictures.back()});
        }
        velmora::test::WriteZipFile(dir.filePath("6X4/Bench/frame.pak"), archive);
        reader->installDirectory = dir.path() + "/";
    }
    void RemoveIndex() { QDir(dir.filePath("6X4/Bench/TAGS")).removeRecursively(); }
    velmora::IndexResult Open() {
        return velmora::OpenFramePack(*reader, *frames, creation, "6X4", "Bench", nullptr);
    }

    QTemporaryDir dir;
    std::vector<QByteArray> pictures;
    std::unique_ptr<velmora::PackReader> reader = std::make_unique<velmora::PackReader>();
    std::unique_ptr<velmora::FrameList> frames = std::make_unique<velmora::FrameList>();
    velmora::Creation creation;
};

PackFixture& Fixture() {
    static PackFixture fixture;
    return fixture;
}

void DecodeFromMemory(benchmark::State& state) {
    PackFixture& fixture = Fixture();
    for (auto _ : state) {
        for (const QByteArray& bytes : fixture.pictures) {
            velmora::Image image = velmora::DecodeImageBytes(bytes);
            benchmark::DoNotOptimize(image);
        }
    }
}
BENCHMARK(DecodeFromMemory)->Unit(benchmark::kMillisecond);

void DecodeThroughPack(benchmark::State& state) {
    PackFixture& fixture = Fixture();
    for (auto _ : state) {
        velmora::ClosePackArchives(*fixture.reader);
        velmora::OpenFrameArchive(*fixture.reader, velmora::kPackListFolder, "Bench");
        for (int i = 0; i < kFrames; ++i) {
            velmora::Image image =
                velmora::DecodePackImage(*fixture.reader, QString("frame%1.png").arg(i).toUtf8());
            benchmark::DoNotOptimize(image);
        }
        velmora::ClosePackArchives(*fixture.reader);
    }
}
BENCHMARK(DecodeThroughPack)->Unit(benchmark::kMillisecond);

void ScaleAndWriteThumbnails(benchmark::State& state) {
    PackFixture& fixture = Fixture();
    std::vector<velmora::Image> frames;
    for (const QByteArray& bytes : fixture.pictures) {
        frames.push_back(velmora::DecodeImageBytes(bytes));
    }
    for (auto _ : state) {
        int i = 0;
        for (const velmora::Image& frame : frames) {
            const velmora::Image thumbnail =
                velmora::MakeThumbnail(frame, velmora::kThumbnailWidth, velmora::kThumbnailHeight);
            velmora::WriteThumbnailFile(thumbnail,
                                        fixture.dir.filePath(QString("t%1.vm0").arg(i++)));
        }
    }
}
BENCHMARK(ScaleAndWriteThumbnails)->Unit(benchmark::kMillisecond);

void BuildIndex(benchmark::State& state) {
    PackFixture& fixture = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        fixture.RemoveIndex();
        state.ResumeTiming();
        const velmora::IndexResult result = fixture.Open();
        if (result.source != velmora::IndexResult::Source::Built || result.missing != 0) {
            state.SkipWithError("the index was not built");
        }
    }
}
BENCHMARK(BuildIndex)->Unit(benchmark::kMillisecond);

void ReopenIndex(benchmark::State& state) {
    PackFixture& fixture = Fixture();
    fixture.RemoveIndex();
    fixture.Open();
    for (auto _ : state) {
        const velmora::IndexResult result = fixture.Open();
        if (result.source != velmora::IndexResult::Source::Loaded || result.missing != 0) {
            state.SkipWithError("the index was not loaded");
        }
    }
}
BENCHMARK(ReopenIndex)->Unit(benchmark::kMillisecond);

}  // namespace
