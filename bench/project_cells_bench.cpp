// A page of the project browser: MyFrames listed and six 1000 x 800 project JPEGs (the 10X8
// output) decoded straight to their 160 x 128 cells, against the same listing with the six
// decoded in full, one after the other. The page should take at most 0.3x the full decodes.
// The browser decodes a page's six side by side; one by one is measured too. The JPEGs are saved at
// quality 30, the default CompValue with which the program saves projects, and at 90: a
// reduced decode saves the inverse transforms and colour conversion, not the reading of the
// compressed data, so the larger files gain less.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>

#include "imaging/image.h"
#include "photo_like_picture.h"
#include "projects/project_cell_picture.h"
#include "projects/project_list.h"
#include "projects/project_paths.h"

namespace {

// One install directory per quality.
QString g_install[2];
constexpr int kQualities[2] = {30, 90};

const QString& InstallOf(const benchmark::State& state) {
    return g_install[state.range(0) == kQualities[0] ? 0 : 1];
}

// The six decoded one after the other.
template <typename Decode>
void FillPage(benchmark::State& state, Decode decode) {
    const QString& install = InstallOf(state);
    for (auto _ : state) {
        const QStringList names = velmora::ListProjectPictures(install);
        for (int cell = 0; cell < velmora::kProjectPageCells; ++cell) {
            velmora::Image picture = decode(velmora::ProjectPath(install, names.value(cell)));
            if (!picture.HasPicture()) state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(picture.Picture().constBits());
        }
    }
}

// As the browser fills a page: the six cells decoded side by side.
void PageAsTheBrowserFillsIt(benchmark::State& state) {
    const QString& install = InstallOf(state);
    for (auto _ : state) {
        QStringList paths;
        for (const QString& name : velmora::ListProjectPictures(install).mid(0, 6)) {
            paths << velmora::ProjectPath(install, name);
        }
        const std::vector<velmora::Image> cells = velmora::DecodeProjectCellPictures(paths);
        for (const velmora::Image& cell : cells) {
            if (!cell.HasPicture()) state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(cell.Picture().constBits());
        }
    }
}

void PageAtCellSizeOneByOne(benchmark::State& state) {
    FillPage(state, velmora::DecodeProjectCellPicture);
}

void PageDecodedInFull(benchmark::State& state) {
    FillPage(state, [](const QString& path) { return velmora::DecodeImageFile(path); });
}

BENCHMARK(PageAsTheBrowserFillsIt)
    ->Arg(30)
    ->Arg(90)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
BENCHMARK(PageAtCellSizeOneByOne)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(PageDecodedInFull)->Arg(30)->Arg(90)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dirs[2];
    for (int q = 0; q < 2; ++q) {
        g_install[q] = dirs[q].path() + "/";
        QDir().mkpath(velmora::ProjectFolderPath(g_install[q]));
        for (int project = 1; project <= velmora::kProjectPageCells; ++project) {
            const QString path = velmora::ProjectJpegPath(g_install[q], project);
            if (!PhotoLikePicture(1000, 800, project).save(path, "JPEG", kQualities[q])) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
