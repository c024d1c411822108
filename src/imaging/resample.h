#pragma once
// The one resampler for photos: reductions and enlargements alike go through a Lanczos filter
// of three lobes (libswscale's), which keeps a repeating pattern finer than the new pixels from
// turning into false stripes and keeps an enlarged photo sharp.
#include <QImage>
#include <QSize>

namespace velmora {

// The picture resampled to exactly the size, aspect not kept. A large reduction first averages
// whole blocks of pixels (an exact box shrink by a whole factor that leaves at least twice the
// size), then filters the rest, which is much faster than filtering every source pixel and
// looks the same; the filter runs in bands on up to eight threads. RGB32 stays RGB32 and
// ARGB32_Premultiplied stays premultiplied; other formats are converted to one of the two. A null
// picture or an empty size gives a null picture.
QImage ResamplePicture(const QImage& picture, const QSize& size);

}  // namespace velmora
