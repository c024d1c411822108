// How long the default frame art takes to draw: one frame of each kind at the largest format
// (10X8), and the whole set of packs as velmora-art draws it on all cores.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "frame_packs.h"
#include "frame_pictures.h"
#include "frame_render.h"

namespace {

void BM_RenderFrame10X8(benchmark::State& state) {
    const auto& packs = velmora::art::DefaultFramePacks();
    const auto& pack = packs[static_cast<size_t>(state.range(0))];
    const auto& design = pack.frames[static_cast<size_t>(state.range(1))];
    state.SetLabel(design.fileName.toStdString());
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmora::art::RenderFrame(design, 1000, 800));
    }
}
// A plain wood, a raised-ornament gilt, a double mat and a painted-motif frame.
BENCHMARK(BM_RenderFrame10X8)
    ->Args({0, 0})
    ->Args({1, 2})
    ->Args({2, 3})
    ->Args({3, 0})
    ->Unit(benchmark::kMillisecond);

void BM_DrawAllFramePictures(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            velmora::art::DrawAllFramePictures(velmora::art::DefaultFramePacks(), false));
    }
}
BENCHMARK(BM_DrawAllFramePictures)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
