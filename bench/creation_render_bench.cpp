// DrawCreation at the 10X8 saved picture's size (1000 x 800) from a 24-megapixel photo turned 7
// degrees. The cached reduced copy must make it at least three times faster than drawing the
// full photo into the same place with the same turn, which is what the painter alone does.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "output/creation_layout.h"
#include "output/draw_creation.h"
#include "output/output_geometry.h"
#include "output/reduced_photo.h"
#include "output/render_targets.h"
#include "photo_like_picture.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/photo_placement.h"

namespace {

using namespace velmora;

const Creation& TurnedCreation() {
    static const Creation creation = [] {
        Creation c;
        c.printSize = kPrintSize10x8;
        ApplyCanvasLayout(c, c.printSize);
        SetCreationPhoto(c, Image(PhotoLikePicture(6000, 4000)));
        c.rotation = 7.0f;
        return c;
    }();
    return creation;
}

RenderTarget SavedTarget() {
    return SavedPictureTarget(*FindOutputGeometry(kPrintSize10x8));
}

void DrawWithCachedCopy(benchmark::State& state) {
    const Creation& creation = TurnedCreation();
    ReducedPhotoCache cache;
    RenderTarget target = SavedTarget();
    target.photoCache = &cache;
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        DrawCreation(painter, creation, target);
    }
}

void DrawReducingEachTime(benchmark::State& state) {
    const Creation& creation = TurnedCreation();
    const RenderTarget target = SavedTarget();
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        DrawCreation(painter, creation, target);
    }
}

// The same matte and photo, the photo drawn from all its pixels with the painter's smooth
// transform into the place and turn the renderer uses.
void DrawFromFullPhoto(benchmark::State& state) {
    const Creation& creation = TurnedCreation();
    const PhotoLayout photo = *LayOutCreation(creation, SavedTarget()).photo;
    QImage picture(1000, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(photo.centre);
        painter.rotate(photo.rotation);
        painter.translate(-photo.centre);
        painter.drawImage(photo.rect, creation.photo.Picture());
    }
}

BENCHMARK(DrawWithCachedCopy)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DrawReducingEachTime)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(DrawFromFullPhoto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
