#include "output/clipboard_output.h"

#include <QImage>
#include <QPainter>

#include "imaging/image.h"
#include "output/dib_header.h"
#include "output/dib_reader.h"
#include "output/draw_creation.h"
#include "output/output_targets.h"
#include "platform/clipboard.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

// Draws the copy and writes it to `path`; refits the creation's text boxes either way.
bool WriteCopy(Creation& creation, const QString& path, ReducedPhotoCache* photoCache) {
    if (creation.canvasWidth <= 0 || creation.canvasHeight <= 0) return false;
    Image bitmap(QImage(creation.canvasWidth, creation.canvasHeight, QImage::Format_RGB888));
    if (!bitmap.HasPicture()) return false;
    RenderTarget target = ClipboardTarget(creation);
    target.photoCache = photoCache;
    std::vector<RefittedTextBox> refitted;
    {
        QPainter painter(&bitmap.Picture());
        refitted = DrawCreation(painter, creation, target);
    }
    ApplyRefittedTextBoxes(creation, refitted);
    return EncodeImage(bitmap, path, "image/bmp");
}

}  // namespace

bool CopyCreationToClipboard(Creation& creation, platform::Clipboard& clipboard,
                             const QString& installDirectory, ReducedPhotoCache* photoCache) {
    const QString path = installDirectory + kClipFileName;
    std::optional<DibRead> dib;
    if (WriteCopy(creation, path, photoCache)) dib = ReadDibFile(path);
    const QByteArray bmpFile = dib ? BmpFileOfDib(dib->packed) : QByteArray();
    const QImage picture = QImage::fromData(bmpFile, "BMP");
    if (picture.isNull()) {
        clipboard.Empty();
        return false;
    }
    return clipboard.PlaceImage(bmpFile, picture);
}

}  // namespace velmora
