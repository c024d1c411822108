// How long the default frame art takes to draw: one frame of each kind at the largest format
// (10X8), at its output size and at its print size, and the whole set of packs as velmora-art
// draws it on all cores, with and without the print pictures.
#include <benchmark/benchmark.h>

#include "frame_packs.h"
#include "frame_pictures.h"
#include "frame_render.h"

namespace {

// Arguments: pack, frame, and the size's factor (1 the output size, 3 the print size).
void BM_RenderFrame10X8(benchmark::State& state) {
    const auto& packs = velmora::art::DefaultFramePacks();
    const auto& pack = packs[static_cast<size_t>(state.range(0))];
    const auto& design = pack.frames[static_cast<size_t>(state.range(1))];
    const int scale = static_cast<int>(state.range(2));
    state.SetLabel(design.fileName.toStdString());
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmora::art::RenderFrame(design, 1000 * scale, 800 * scale));
    }
}
// A plain wood, a raised-ornament gilt, a double mat and a painted-motif frame.
BENCHMARK(BM_RenderFrame10X8)
    ->ArgsProduct({{0}, {0}, {1, 3}})
    ->ArgsProduct({{1}, {2}, {1, 3}})
    ->ArgsProduct({{2}, {3}, {1, 3}})
    ->ArgsProduct({{3}, {0}, {1, 3}})
    ->Unit(benchmark::kMillisecond);

// Argument 0: frame.pak's pictures only; 1: print.pak's too, as velmora-art draws them.
void BM_DrawAllFramePictures(benchmark::State& state) {
    const auto sizes = state.range(0) ? velmora::art::FrameSizes::OutputAndPrint
                                      : velmora::art::FrameSizes::Output;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            velmora::art::DrawAllFramePictures(velmora::art::DefaultFramePacks(), sizes, false));
    }
}
BENCHMARK(BM_DrawAllFramePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
