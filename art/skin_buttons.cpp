/*
 * Makes the two pictures of a button by cutting its area out of the screen background and drawing
 * the plate over it. DrawButtonPictures picks the second look, lit or pressed, and runs DrawOne
 * once for each.
 */
#include "skin_buttons.h"

#include <QPainter>

#include "button_art.h"
#include "skin_icons.h"
#include "style.h"

namespace velmora::art {

namespace {

QImage DrawOne(const QString& name, const QImage& background, ButtonLook look, int scale) {
    const ButtonArt& art = ArtOf(name.toStdString());
    const QRect shown = ShownRect(name);
    // The extra column is one image pixel at each scale. The copy must stay within the background,
    // since QImage::copy fills what lies outside with zero pixels.
    QImage picture = background.copy(shown.x() * scale, shown.y() * scale,
                                     shown.width() * scale + 1, shown.height() * scale);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    ButtonFace face;
    face.label = QString::fromUtf8(art.label);
    face.labelPixels = art.labelPixels;
    face.iconAbove = !art.iconBeside;
    if (art.icon != Icon::None) {
        const Icon icon = art.icon;
        face.icon = [icon](QPainter& p, const QRectF& box, const QColor& ink) {
            DrawIcon(p, icon, box, ink);
        };
    }
    // The plate's screen position becomes relative to the cut-out.
    DrawButton(painter, QRectF(PlateRect(name).translated(-shown.topLeft())), look, face);
    return picture;
}

}  // namespace

ButtonPictures DrawButtonPictures(const QString& name, const QImage& background, int scale) {
    const ButtonLook over =
        FirstButton(name).over == OverLook::Lit ? ButtonLook::Lit : ButtonLook::Pressed;
    return {DrawOne(name, background, ButtonLook::Normal, scale),
            DrawOne(name, background, over, scale)};
}

}  // namespace velmora::art
