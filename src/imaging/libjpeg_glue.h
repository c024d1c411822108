#pragma once
// What the program's own JPEG reader and writer share over libjpeg-turbo: Qt's pixel words as
// libjpeg's bytes, and fatal errors that jump back instead of ending the process.
#include <QtGlobal>

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace velmora {

// Qt's 32-bit pixel words (0xAARRGGBB) as bytes in memory, the alpha byte left out: libjpeg-turbo
// skips it when it writes and fills it with 0xff when it reads.
inline constexpr J_COLOR_SPACE kRgb32Layout =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the setjmp of `jump`, whose caller then gives up, with libjpeg's own words for it in `message`.
struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] inline void JumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<JumpingErrors*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// The error manager of a reader or writer: a fatal error jumps back (JumpBack); with quiet,
// libjpeg's warnings are not printed either (a read that fails says why in its own words).
inline jpeg_error_mgr* JumpingErrorManager(JumpingErrors& errors, bool quiet) {
    jpeg_error_mgr* manager = jpeg_std_error(&errors.manager);
    manager->error_exit = JumpBack;
    if (quiet) manager->output_message = [](j_common_ptr) {};
    return manager;
}

}  // namespace velmora
