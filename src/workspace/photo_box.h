#pragma once
// PhotoBox: the size of the photo on the canvas. Every render (canvas, drag outline, JPEG,
// wallpaper, clipboard, print) sizes the photo with this one function.
#include <QRect>
#include <QSize>

namespace velmora {

struct Creation;

// The largest box side accepted, in canvas pixels; a zoom that would exceed it (only a damaged
// project file can hold one) gives an empty box.
inline constexpr int kMaxPhotoBoxSide = 1'000'000;

// Whether the photo's width spans the canvas width at zoom 1 (else its height spans the canvas
// height): a landscape photo spans the width, a portrait one the height, and a square one the
// canvas's shorter side, so at zoom 1 it lies wholly inside the canvas in every format.
bool PhotoBoxSpansWidth(int photoWidth, int photoHeight, int canvasWidth, int canvasHeight);

// Box of a photo of photoWidth x photoHeight pixels at the given zoom on a canvas of
// canvasWidth x canvasHeight. Empty (0 x 0) for a photo without pixels, for a zoom that is
// not above 0 (or not a number), and for a box beyond kMaxPhotoBoxSide.
QSize PhotoBox(int photoWidth, int photoHeight, double zoom, int canvasWidth, int canvasHeight);

// The same with the creation's zoom and canvas size.
QSize PhotoBox(const Creation& creation, int photoWidth, int photoHeight);

// The creation's photo box placed at (photoX, photoY), before rotation; empty without photo.
QRect PhotoRect(const Creation& creation);

}  // namespace velmora
