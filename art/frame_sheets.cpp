// Review sheets of the default frame packs: every frame in 6X4 and in 8X10 over a sample
// photo, with its name, and the pack labels.
#include <QDir>
#include <QPainter>
#include <QRegularExpression>

#include "frame_art.h"
#include "frame_packs.h"
#include "frame_pictures.h"
#include "packmaker/frame_formats.h"
#include "sample_photo.h"
#include "style.h"

namespace velmora::art {

namespace {

// Cuts the last four characters, so "walnut.png" becomes "walnut"; names need a dot and a
// three-letter extension.
QString Caption(const QString& fileName) {
    return fileName.left(fileName.size() - 4);
}

// Writes PNG whatever the path's extension. The error pointer may be null, and the text is set
// only on failure.
bool SaveSheet(const QImage& sheet, const QString& path, QString* error) {
    if (sheet.save(path, "PNG")) return true;
    if (error) *error = "cannot write " + path;
    return false;
}

// Lays out one pack in one format, four frames to a row. The pictures must have been drawn with
// their images kept and at the output size only: the print flag is not tested here, so print
// pictures would land on the same cells.
QImage PackSheet(const FramePackDesign& pack, const std::vector<FramePicture>& pictures,
                 size_t packIndex, size_t format, int cellWidth) {
    const FrameFormat& f = kFrameFormats[format];
    const int cellHeight = cellWidth * f.height / f.width;
    const int columns = 4;
    // Rounds up so that a part-filled row still counts: 9 frames give (9 + 3) / 4 = 3 rows, 8 give
    // 2.
    const int rows = (static_cast<int>(pack.frames.size()) + columns - 1) / columns;
    const int gap = 16, caption = 26, title = 40;
    QImage sheet(columns * (cellWidth + gap) + gap,
                 title + rows * (cellHeight + caption + gap) + gap, QImage::Format_RGB32);
    sheet.fill(Mix(Tone::Charcoal, Tone::Paper, 0.5));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawLabel(p, QRectF(0, 0, sheet.width(), title),
              QString("%1  -  %2").arg(pack.folderName, f.folder), {20, true, Tone::Ink});
    for (const FramePicture& picture : pictures) {
        if (picture.pack != packIndex || picture.format != format) continue;
        // The cell follows from the frame's index in its pack, not from its place in the list:
        // frame 5 goes to column 1, row 1.
        const int i = static_cast<int>(picture.frame);
        const int column = i % columns;
        const int row = i / columns;
        const QRectF cell(gap + column * (cellWidth + gap),
                          title + row * (cellHeight + caption + gap), cellWidth, cellHeight);
        // The photo goes down first, as the frame drawn over it is opaque except for its opening.
        PaintSamplePhoto(p, cell);
        // What the program shows: the picture without its last column, fitted to the cell.
        const QImage shown =
            picture.image.copy(0, 0, picture.image.width() - 1, picture.image.height());
        // Scaled beforehand because the painter's own smoothing drops detail in a strong
        // reduction.
        p.drawImage(cell, shown.scaled(cellWidth, cellHeight, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
        DrawLabel(p, QRectF(cell.left(), cell.bottom() + 2, cell.width(), caption),
                  Caption(pack.frames[picture.frame].fileName), {15, false, Tone::Ink});
    }
    return sheet;
}

}  // namespace

bool WriteFrameSheets(const QString& sheetDir, QString* error) {
    if (!LoadStyleFonts(error)) return false;
    QDir().mkpath(sheetDir);
    const std::vector<FramePackDesign>& packs = DefaultFramePacks();
    // PackSheet needs the decoded images, hence the true; the output size alone saves drawing the
    // print pictures.
    const std::vector<FramePicture> pictures =
        DrawAllFramePictures(packs, FrameSizes::Output, true);
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        QString slug = packs[pack].folderName.toLower();
        // Lower case comes first, as the pattern would replace capitals too. "Classic Wood"
        // becomes "classic_wood"; two packs with the same result would share a file name.
        slug.replace(QRegularExpression("[^a-z0-9]+"), "_");
        // These are indexes into kFrameFormats, so reordering that table changes which formats are
        // shown.
        for (size_t format : {size_t{3}, size_t{0}}) {
            const int cellWidth =
                kFrameFormats[format].width > kFrameFormats[format].height ? 360 : 240;
            const QImage sheet = PackSheet(packs[pack], pictures, pack, format, cellWidth);
            const QString path = QDir(sheetDir).filePath(
                QString("frames_%1_%2.png").arg(slug, kFrameFormats[format].folder));
            if (!SaveSheet(sheet, path, error)) return false;
        }
    }
    // The labels at the size the browser shows them.
    QImage labels(static_cast<int>(packs.size()) * (kLabelWidth + 16) + 16, kLabelHeight + 32,
                  QImage::Format_RGB32);
    labels.fill(Mix(Tone::Charcoal, Tone::Paper, 0.5));
    QPainter p(&labels);
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        p.drawImage(16 + static_cast<int>(pack) * (kLabelWidth + 16), 16,
                    DrawDefaultPackLabel(packs[pack]));
    }
    // Ends painting before the image is saved, so nothing is still drawing on it.
    p.end();
    return SaveSheet(labels, QDir(sheetDir).filePath("frame_labels.png"), error);
}

}  // namespace velmora::art
