// The job velmora-cli frame does, done with libvips' C API, for bench/frame_compare.sh: the photo
// thumbnailed with shrink-on-load to cover the frame's opening (cropped to it, centred), placed on
// a black matte of the picture's size, the frame picture (already at that size) composited over
// it, and the result saved as a JPEG with 4:2:0 chroma, as velmora-cli writes it. Built by that
// script or with -DVELMORA_BENCH=ON, never by the normal build.
//
// usage: vips_frame PHOTO FRAME.png OUT.jpg WIDTH HEIGHT X Y BOX_WIDTH BOX_HEIGHT QUALITY
#include <vips/vips.h>

#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "vips_frame: %s: %s\n", what, vips_error_buffer());
    vips_error_clear();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 11) {
        std::fprintf(stderr,
                     "usage: vips_frame PHOTO FRAME.png OUT.jpg WIDTH HEIGHT X Y BOX_WIDTH "
                     "BOX_HEIGHT QUALITY\n");
        return 2;
    }
    if (VIPS_INIT(argv[0])) return Fail("init");
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    const int x = std::atoi(argv[6]);
    const int y = std::atoi(argv[7]);
    const int boxWidth = std::atoi(argv[8]);
    const int boxHeight = std::atoi(argv[9]);
    const int quality = std::atoi(argv[10]);

    VipsImage* photo = nullptr;
    if (vips_thumbnail(argv[1], &photo, boxWidth, "height", boxHeight, "crop",
                       VIPS_INTERESTING_CENTRE, nullptr)) {
        return Fail("thumbnail");
    }
    VipsImage* placed = nullptr;
    double matte[] = {0, 0, 0};
    if (vips_embed(photo, &placed, x, y, width, height, "extend", VIPS_EXTEND_BACKGROUND,
                   "background", vips_array_double_new(matte, 3), nullptr)) {
        return Fail("embed");
    }
    VipsImage* frame = vips_image_new_from_file(argv[2], nullptr);
    if (frame == nullptr) return Fail("frame");
    VipsImage* framed = nullptr;
    if (vips_composite2(placed, frame, &framed, VIPS_BLEND_MODE_OVER, nullptr)) {
        return Fail("composite");
    }
    VipsImage* flat = nullptr;
    if (vips_flatten(framed, &flat, nullptr)) return Fail("flatten");
    if (vips_jpegsave(flat, argv[3], "Q", quality, "subsample_mode", VIPS_FOREIGN_SUBSAMPLE_ON,
                      nullptr)) {
        return Fail("save");
    }
    g_object_unref(flat);
    g_object_unref(framed);
    g_object_unref(frame);
    g_object_unref(placed);
    g_object_unref(photo);
    vips_shutdown();
    return 0;
}
