// DecodeImageFile against QImageReader alone on a 24-megapixel photo-like JPEG, written by
// the program at start. The size check and format policy should cost next to nothing.
#include "imaging/image.h"
#include "photo_like_picture.h"

#include <benchmark/benchmark.h>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Set by main before the benchmarks run; registration happens earlier, at static initialisation,
// but does not read it.
QString g_photoPath;

void DecodeThroughImaging(benchmark::State& state) {
    for (auto _ : state) {
        velmora::Image image = velmora::DecodeImageFile(g_photoPath);
        if (!image.HasPicture()) state.SkipWithError("decode failed");
        // constBits gives the pixels without detaching, so no copy of a shared picture enters the
        // timing.
        benchmark::DoNotOptimize(image.Picture().constBits());
    }
}

void DecodeWithQImageReaderAlone(benchmark::State& state) {
    for (auto _ : state) {
        QImageReader reader(g_photoPath);
        reader.setAutoTransform(true);
        QImage picture = reader.read();
        if (picture.isNull()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(picture.constBits());
    }
}

BENCHMARK(DecodeThroughImaging)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DecodeWithQImageReaderAlone)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    // The folder is deleted with this object, so it has to live until the benchmarks have run.
    QTemporaryDir dir;
    g_photoPath = dir.filePath("photo24mp.jpg");
    // Written once, outside any timing. Without the file both benchmarks could only report failed
    // decodes, so the program stops here with exit code 1.
    if (!PhotoLikePicture(6000, 4000).save(g_photoPath, "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the test photo\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
