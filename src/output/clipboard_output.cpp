/*
 * Draws a creation into a bitmap, writes it to disk as a BMP and puts what is read back from the
 * file, not the bitmap in memory, on the clipboard. WriteCopy draws and encodes, PlaceCopy reads
 * back and hands over, and the public function forms the path and logs the outcome. The creation
 * changes on the way: its text boxes take their refitted edges once the drawing is done.
 */
#include "output/clipboard_output.h"

#include <QImage>
#include <QPainter>

#include "imaging/image.h"
#include "output/dib_header.h"
#include "output/dib_reader.h"
#include "output/draw_creation.h"
#include "output/render_targets.h"
#include "platform/clipboard.h"
#include "platform/data_path.h"
#include "platform/log_categories.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

// Draws the copy and writes it to `path`; refits the creation's text boxes either way.
OutputResult WriteCopy(Creation& creation, const QString& path, ReducedPhotoCache* photoCache) {
    const QSize size(creation.canvasWidth, creation.canvasHeight);
    const auto cannotDraw = [&](const char* why) {
        return OutputResult::Failed(QString("cannot draw %1: %2 %3 x %4")
                                        .arg(path, why)
                                        .arg(size.width())
                                        .arg(size.height()),
                                    path);
    };
    // True when either side is 0 or less. This return and the next leave the text boxes as they
    // were, since nothing has been drawn.
    if (size.isEmpty()) return cannotDraw("the canvas is");
    Image bitmap(QImage(size, QImage::Format_RGB888));
    if (!bitmap.HasPicture()) return cannotDraw("no memory for a picture of");
    RenderTarget target = ClipboardTarget(creation);
    target.photoCache = photoCache;
    std::vector<RefittedTextBox> refitted;
    {
        // The inner block ends the painter before the bitmap is encoded.
        QPainter painter(&bitmap.Picture());
        refitted = DrawCreation(painter, creation, target);
    }
    // Comes before the encoding, so a failed write still leaves the boxes refitted.
    ApplyRefittedTextBoxes(creation, refitted);
    return EncodeImage(bitmap, path, "image/bmp");
}

// Clip.bmp written and read back, then placed on the clipboard; any failure empties it.
OutputResult PlaceCopy(Creation& creation, platform::Clipboard& clipboard, const QString& path,
                       ReducedPhotoCache* photoCache) {
    const OutputResult written = WriteCopy(creation, path, photoCache);
    // Each failure passes on as an empty value: no write gives no DIB, no DIB gives no bytes, and
    // no bytes decode to a null picture. The one test below thus catches all of them.
    const std::optional<DibRead> dib = written ? ReadDibFile(path) : std::nullopt;
    const QByteArray bmpFile = dib ? BmpFileOfDib(dib->packed) : QByteArray();
    const QImage picture = QImage::fromData(bmpFile, "BMP");
    if (picture.isNull()) {
        clipboard.Empty();
        // A failed write keeps its own reason; the message below is for a file that was written
        // but could not be read back.
        if (!written) return written;
        return OutputResult::Failed("cannot read back " + path + " as a BMP picture", path);
    }
    if (!clipboard.PlaceImage(bmpFile, picture)) {
        return OutputResult::Failed("cannot place " + path + " on the clipboard: it cannot be used",
                                    path);
    }
    return OutputResult::Made("the clipboard copy", path);
}

}  // namespace

OutputResult CopyCreationToClipboard(Creation& creation, platform::Clipboard& clipboard,
                                     const QString& installDirectory,
                                     ReducedPhotoCache* photoCache) {
    return Logged(lcClipboard(),
                  PlaceCopy(creation, clipboard,
                            platform::DataPath(installDirectory, {kClipFileName}), photoCache));
}

}  // namespace velmora
