// The frame browser's page of six thumbnails with a 24-megapixel photo behind each frame.
//   ReducePhoto: the one reduced copy of the photo, made once per photo.
//   ComposePage: six thumbnails composed from that copy, what each paint of a page costs;
//     at most 30 ms.
//   FirstPageOfAPhoto: a fresh ThumbnailPhotos composing a page, the reduction included.
//   OpeningsFromThumbnails: the six openings found in the 192 x 128 thumbnails, as composed.
//   OpeningsFromFrames: the six openings found instead in the frames of the current format
//     (10X8, 1000 x 800 PNG decoded from bytes already in memory, the floor of reading them
//     from the pack), measured at its 500 x 400 canvas.
// The thumbnails and frames are like the default packs': a grained opaque moulding around a
// see-through opening with a soft inner shadow.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

#include "frames/pack_list.h"
#include "imaging/image.h"
#include "imaging/resample.h"
#include "photo_like_picture.h"
#include "screens/frame_browser_photo.h"
#include "workspace/photo_fit.h"

namespace {

constexpr int kPage = 6;
const QSize kThumbnail(velmora::kThumbnailWidth, velmora::kThumbnailHeight);

QImage FramePicture(QSize size, int border, int seed) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QRandomGenerator random(static_cast<quint32>(seed));
    const QRect opening = picture.rect().adjusted(border, border, -border, -border);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (!opening.contains(x, y)) {
                const int grain = static_cast<int>(random.bounded(40));
                row[x] = qRgb(120 + grain, 80 + grain / 2, 40);
                continue;
            }
            // The moulding's shadow fades into the opening over its first 6 %.
            const int inset = std::min(
                {x - opening.left(), opening.right() - x, y - opening.top(), opening.bottom() - y});
            const int fade = border / 4;
            if (inset < fade) row[x] = qPremultiply(qRgba(0, 0, 0, 140 * (fade - inset) / fade));
        }
    }
    return picture;
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct Fixture {
    Fixture() {
        for (int i = 0; i < kPage; ++i) {
            const velmora::Image frame6x4(FramePicture({600, 400}, 50 + 5 * i, i));
            thumbnails.push_back(
                velmora::MakeThumbnail(frame6x4, kThumbnail.width(), kThumbnail.height()));
            frames10x8.push_back(PngBytes(FramePicture({1000, 800}, 80 + 8 * i, i)));
        }
        reduced = velmora::ResamplePicture(
            photo.Picture(),
            velmora::ReducedThumbnailPhotoSize(photo.Picture().size(), kThumbnail));
    }

    velmora::Image photo{PhotoLikePicture(6000, 4000)};
    std::vector<velmora::Image> thumbnails;
    std::vector<QByteArray> frames10x8;
    QImage reduced;
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void ReducePhoto(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    const QImage& photo = fixture.photo.Picture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmora::ResamplePicture(
            photo, velmora::ReducedThumbnailPhotoSize(photo.size(), kThumbnail)));
    }
}
BENCHMARK(ReducePhoto)->Unit(benchmark::kMillisecond);

void ComposePage(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    for (auto _ : state) {
        for (const velmora::Image& thumbnail : fixture.thumbnails) {
            benchmark::DoNotOptimize(velmora::ThumbnailWithPhoto(thumbnail, fixture.reduced,
                                                                 fixture.photo.Picture().size()));
        }
    }
}
BENCHMARK(ComposePage)->Unit(benchmark::kMillisecond);

void FirstPageOfAPhoto(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    for (auto _ : state) {
        velmora::ThumbnailPhotos photos;
        for (const velmora::Image& thumbnail : fixture.thumbnails) {
            benchmark::DoNotOptimize(photos.Compose(thumbnail, fixture.photo));
        }
    }
}
BENCHMARK(FirstPageOfAPhoto)->Unit(benchmark::kMillisecond);

void OpeningsFromThumbnails(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    for (auto _ : state) {
        for (const velmora::Image& thumbnail : fixture.thumbnails) {
            benchmark::DoNotOptimize(velmora::FindFrameOpening(thumbnail, kThumbnail));
        }
    }
}
BENCHMARK(OpeningsFromThumbnails)->Unit(benchmark::kMillisecond);

void OpeningsFromFrames(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    for (auto _ : state) {
        for (const QByteArray& bytes : fixture.frames10x8) {
            const velmora::Image frame = velmora::DecodeImageBytes(bytes);
            benchmark::DoNotOptimize(velmora::FindFrameOpening(frame, QSize(500, 400)));
        }
    }
}
BENCHMARK(OpeningsFromFrames)->Unit(benchmark::kMillisecond);

}  // namespace
