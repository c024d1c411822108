/*
 * Decides whether a frame picture from a source can replace the creation's full-size frame in a
 * big render, and returns an empty Image when it cannot. The size test runs first, so the source
 * is called only for a render that outgrows the frame. Its picture is then checked for size and
 * proportions, and a refusal is logged with its reason.
 */
#include "output/large_frame.h"

#include <cmath>

#include "workspace/creation.h"

namespace velmora {

namespace {

constexpr double kProportionTolerance = 0.01;

QString SizeText(const QSize& size) {
    return QString("%1 x %2").arg(size.width()).arg(size.height());
}

// Empty when the picture can stand for the full-size frame Image, else why not.
QString UnfitReason(const QImage& picture, const QSize& fullSize) {
    if (picture.width() <= fullSize.width() || picture.height() <= fullSize.height()) {
        return "its " + SizeText(picture.size()) + " picture is no larger than the " +
               SizeText(fullSize) + " one";
    }
    const double proportion = static_cast<double>(picture.width()) / picture.height();
    const double wanted = static_cast<double>(fullSize.width()) / fullSize.height();
    if (std::abs(proportion / wanted - 1.0) > kProportionTolerance) {
        return "its " + SizeText(picture.size()) + " picture is not of the proportions of the " +
               SizeText(fullSize) + " one";
    }
    return {};
}

}  // namespace

bool WantsLargeFrame(const Creation& creation, const QSize& area) {
    const Image* full = FrameImageOf(creation, creation.printSize);
    if (full == nullptr || !full->HasPicture()) return false;
    return area.width() > full->Width() || area.height() > full->Height();
}

Image FindLargeFrame(const Creation& creation, const QSize& area, const LargeFrameSource& source,
                     const QLoggingCategory& category) {
    if (!source || !WantsLargeFrame(creation, area)) return Image();
    LargeFrame large = source(creation);
    // The pointer needs no check here: WantsLargeFrame has just found this Image present and with
    // a picture.
    const QSize fullSize = FrameImageOf(creation, creation.printSize)->Picture().size();
    if (large.picture.HasPicture()) {
        large.why = UnfitReason(large.picture.Picture(), fullSize);
        if (large.why.isEmpty()) return std::move(large.picture);
    }
    // The reason is the source's own when it gave no picture, and UnfitReason's when it gave an
    // unfit one.
    qCWarning(category).noquote() << QString("the frame %1 is enlarged from %2 to %3: %4")
                                         .arg(QString::fromStdString(creation.frameName),
                                              SizeText(fullSize), SizeText(area), large.why);
    return Image();
}

}  // namespace velmora
