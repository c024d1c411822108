#pragma once
// The creation printed at its true size on one sheet, on a printer picked in the print dialog,
// shifted and stretched by the four calibration values (print_layout.h).
#include <QSizeF>
#include <QString>

#include <functional>

#include "output/large_frame.h"
#include "platform/output_result.h"

namespace velmora {

class ReducedPhotoCache;
struct Creation;

namespace platform {
class Printer;
class SettingsStore;
}  // namespace platform

// The print job's document name.
inline constexpr const char* kPrintDocumentName = "Velmora";

// Tells the person something about the print before its sheet is printed; printing goes on
// afterwards.
using PrintNotice = std::function<void(const QString& text)>;

// Reads the calibration values afresh, lets the person set up the printer (the paper turned
// as the format's `landscape` says), lays the creation out on its page with the screen's
// resolution `screenDpi` (the canvas window's) and prints it on one sheet. A print made smaller
// to fit the sheet's printable area is told through `notice` once, before the sheet is printed
// (PrintFitNotice). A print rectangle larger than the full-size frame Image draws the frame the
// source gives instead, when it gives one (FindLargeFrame, logged in velmora.print when not).
// Cancelling the dialog, or a print rectangle with no area, prints nothing and starts no job.
// Made: "the print" (no file); a failure, a cancelled dialog too, is logged in velmora.print.
OutputResult PrintCreation(const Creation& creation, platform::Printer& printer,
                           const platform::SettingsStore& store, QSizeF screenDpi,
                           ReducedPhotoCache* photoCache = nullptr, const PrintNotice& notice = {},
                           const LargeFrameSource& largeFrames = {});

}  // namespace velmora
