#include "skin_backgrounds.h"

#include <QLinearGradient>
#include <QPainter>

#include "skin_base.h"
#include "skin_layout/skin_layout.h"
#include "style.h"

namespace velmora::art {

namespace {

// A row title with its explanation under it, as on the options screen.
void RowTitle(QPainter& p, int top, const QString& title, const QString& detail) {
    DrawCaption(p, QRectF(40, top, 270, 22), title, 18, true, Tone::Cream);
    DrawCaption(p, QRectF(40, top + 22, 280, 18), detail, 13, false, Tone::CreamDim);
}

void MainMenu(QPainter& p) {
    DrawCaption(p, QRectF(70, 40, 420, 70), "Velmora", 58, true, Tone::Brass);
    DrawBrassRule(p, QPointF(72, 112), QPointF(400, 112));
    DrawCaption(p, QRectF(72, 118, 400, 24), "Photo framing studio", 18, false, Tone::CreamDim);

    // The menu: a panel behind the five commands.
    DrawPanel(p, QRectF(496, 144, 250, 312));

    // The last creation, framed; a click anywhere on it reopens it.
    DrawCaption(p, QRectF(102, 174, 302, 24), "Continue your last creation", 17, true, Tone::Cream,
                Qt::AlignCenter);
    const QRectF well(112, 220, 282, 226);
    DrawMoulding(p, well, 13);
    DrawWell(p, well);
    DrawCaption(p, well.adjusted(20, 0, -20, 0), "Your last creation\nappears here", 14, false,
                Tone::CreamDim, Qt::AlignCenter);
    DrawCaption(p, QRectF(102, 468, 302, 20), "Click the picture to reopen it", 14, false,
                Tone::CreamDim, Qt::AlignCenter);
}

void Framing(QPainter& p) {
    DrawCaption(p, QRectF(24, 14, 200, 40), "Velmora", 28, true, Tone::Brass);
    DrawCaption(p, QRectF(330, 18, 156, 34), "Print format", 15, false, Tone::CreamDim,
                Qt::AlignRight | Qt::AlignVCenter);

    // The canvas stands here (at most 500 x 400 at 164, 82): a calm, even well.
    const QRectF canvas(160, 78, 508, 408);
    DrawWell(p, canvas);
    p.save();
    QLinearGradient floor(canvas.topLeft(), canvas.bottomLeft());
    floor.setColorAt(0.0, QColor(255, 240, 210, 10));
    floor.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(canvas.adjusted(4, 4, -1, -1), floor);
    p.restore();

    // Tools for the photo, left; size, loading and frame stepping, right; outputs, bottom.
    DrawPanel(p, QRectF(40, 104, 66, 444));
    DrawCaption(p, QRectF(40, 82, 66, 20), "Photo", 13, true, Tone::CreamDim, Qt::AlignCenter);
    DrawPanel(p, QRectF(699, 86, 98, 382));
    DrawCaption(p, QRectF(699, 226, 98, 18), "Size", 13, false, Tone::CreamDim, Qt::AlignCenter);
    DrawCaption(p, QRectF(699, 392, 98, 18), "Step frame", 13, false, Tone::CreamDim,
                Qt::AlignCenter);
    DrawPanel(p, QRectF(180, 502, 426, 46));
    DrawCaption(p, QRectF(60, 508, 112, 34), "Share", 15, false, Tone::CreamDim,
                Qt::AlignRight | Qt::AlignVCenter);
}

void FrameBrowser(QPainter& p) {
    // The cells' wells and nameplates are the frame cell picture, drawn for each cell in use.
    DrawScreenTitle(p, "Choose a frame", "Click a pack to open it, then click the frame you like.");
}

void ProjectBrowser(QPainter& p) {
    DrawScreenTitle(p, "Your projects",
                    "Click a project to open it. Right-click a project to delete it.");
    // The cells' wells are the project cell picture, drawn for each cell in use.
}

void Options(QPainter& p) {
    DrawScreenTitle(p, "Options", "");
    RowTitle(p, 106, "JPEG quality", "Quality of the pictures you save");
    DrawCaption(p, QRectF(303, 150, 100, 16), "Smaller file", 13, false, Tone::CreamDim,
                Qt::AlignCenter);
    DrawCaption(p, QRectF(546, 150, 100, 16), "Best picture", 13, false, Tone::CreamDim,
                Qt::AlignCenter);
    RowTitle(p, 196, "Grow step", "Size change for each Grow or Shrink");
    RowTitle(p, 285, "Rotation step", "Degrees for each step of Turn");
    // The picture size of Save as JPG: a column of its own, its two choices under its title
    // with the resolution each gives.
    DrawCaption(p, QRectF(640, 196, 156, 22), "Picture size", 18, true, Tone::Cream,
                Qt::AlignCenter);
    DrawCaption(p, QRectF(640, 218, 156, 18), "Of the JPGs you save", 13, false, Tone::CreamDim,
                Qt::AlignCenter);
    DrawCaption(p, QRectF(646, 290, 70, 16), "100 ppi", 13, false, Tone::CreamDim, Qt::AlignCenter);
    DrawCaption(p, QRectF(718, 290, 70, 16), "300 ppi", 13, false, Tone::CreamDim, Qt::AlignCenter);
    RowTitle(p, 386, "Screen mode", "Takes effect at the next start");
    DrawCaption(p, QRectF(326, 398, 84, 20), "Full screen", 14, false, Tone::Cream);
    DrawCaption(p, QRectF(458, 398, 84, 20), "Windowed", 14, false, Tone::Cream);
    DrawCaption(p, QRectF(560, 413, 156, 18), "Default photo folder", 13, false, Tone::Cream,
                Qt::AlignCenter);
    DrawBrassRule(p, QPointF(40, 452), QPointF(760, 452));
    DrawCaption(p, QRectF(40, 477, 38, 33), "Web", 14, true, Tone::CreamDim);

    // Print calibration: a band of its own, its title on the left and each number field's
    // caption straight above the field's box.
    const QRectF band(kCalibrationBand);
    DrawPanel(p, band);
    DrawCaption(p, QRectF(band.left() + 14, band.top() + 14, 150, 20), "Print calibration", 14,
                true, Tone::Cream);
    DrawCaption(p, QRectF(band.left() + 14, band.top() + 36, 150, 18), "Lines up the print", 13,
                false, Tone::CreamDim);
    const char* names[4] = {"Horizontal offset", "Vertical offset", "Horizontal scale %",
                            "Vertical scale %"};
    for (int i = 0; i < 4; ++i) {
        const QRectF field(kCalibrationFields[i]);
        DrawWell(p, field.adjusted(-2, -2, 2, 2));
        DrawCaption(p,
                    QRectF(field.center().x() - kCalibrationCaptionWidth / 2.0,
                           kCalibrationCaptionTop, kCalibrationCaptionWidth, 17),
                    names[i], 13, false, Tone::Cream, Qt::AlignCenter);
    }
}

void TextEditor(QPainter& p, QSize size) {
    p.save();
    p.setPen(QPen(ToneColour(Tone::BrassDark), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    p.restore();
    DrawCaption(p, QRectF(24, 14, 260, 28), "Text layer", 20, true, Tone::Brass);
    DrawCaption(p, QRectF(30, 50, 251, 20), "Your text", 14, true, Tone::Cream);
    DrawWell(p, QRectF(27, 69, 257, 134), Tone::Paper);
    DrawCaption(p, QRectF(24, 230, 190, 20), "Typeface", 14, true, Tone::Cream);
    // The face list (190 x 148 at 24, 252) in a well that ends inside the window.
    DrawWell(p, QRectF(21, 249, 196, 154), Tone::Paper);
    // "Style" heads the Bold, Italic and Colour buttons as "Typeface" heads the list.
    DrawCaption(p, QRectF(222, 230, 184, 20), "Style", 14, true, Tone::Cream);
    DrawCaption(p, QRectF(226, 366, 72, 20), "Cancel", 14, false, Tone::CreamDim,
                Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

QImage DrawBackground(SkinScreen screen, int scale) {
    const ScreenLayout& layout = LayoutOf(screen);
    const QSize size(layout.size.width() + kBackgroundSpare, layout.size.height());
    QImage image = StudioWall(size, kStudioSeed, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (screen) {
        case SkinScreen::MainMenu:
            MainMenu(painter);
            break;
        case SkinScreen::Framing:
            Framing(painter);
            break;
        case SkinScreen::FrameBrowser:
            FrameBrowser(painter);
            break;
        case SkinScreen::ProjectBrowser:
            ProjectBrowser(painter);
            break;
        case SkinScreen::Options:
            Options(painter);
            break;
        case SkinScreen::TextEditor:
            TextEditor(painter, layout.size);
            break;
    }
    return image;
}

}  // namespace velmora::art
