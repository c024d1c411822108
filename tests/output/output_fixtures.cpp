/*
 * Builds the inputs of the output tests and measures their results: creations laid out for a print
 * size, text objects, two kinds of picture, and the grey level of an area. The functions share no
 * state. The photo-like picture takes its random numbers from a fixed seed, so runs can be
 * compared.
 */
#include "output/output_fixtures.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>
#include <cstdlib>

#include "workspace/canvas_layout.h"
#include "workspace/text_fit.h"

namespace velmora::test {

Creation CreationIn(int32_t printSize) {
    Creation creation;
    ApplyCanvasLayout(creation, printSize);
    creation.printSize = printSize;
    return creation;
}

// The box is stored as given and not fitted to the text, so drawing may refit it.
TextObject TextBox(int32_t left, int32_t top, int32_t right, int32_t bottom, const char* text) {
    TextObject object;
    object.state = kTextObjectInUse;
    object.left = left;
    object.top = top;
    object.right = right;
    object.bottom = bottom;
    object.font = NewTextObjectFont("DejaVu Sans", false, false);
    SetTextObjectText(object, text);
    return object;
}

// Columns one pixel wide are the finest detail a picture can hold. Blending neighbours turns them
// grey and lowers the spread that GreyStatsOf reports.
QImage StripesPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) row[x] = (x % 2 == 0) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return picture;
}

QImage PhotoLikePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Integer steps keep the channels in range: red runs from 40 to below 210, and blue
            // falls from 200 but stays above 50.
            row[x] = qRgb(40 + x * 170 / width, 60 + y * 150 / height,
                          200 - (x + y) * 150 / (width + height));
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Discs and grain draw from this one sequence, so an added draw changes everything after it.
    QRandomGenerator random(11);
    for (int i = 0; i < 12; ++i) {
        const QPointF centre(random.bounded(width), random.bounded(height));
        const double radius = (0.05 + random.bounded(0.15)) * width;
        QRadialGradient disc(centre, radius);
        disc.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 160, 230));
        disc.setColorAt(1, Qt::transparent);
        painter.setBrush(disc);
        painter.drawEllipse(centre, radius, radius);
    }
    // The painter has to let go of the picture before its rows are written directly.
    painter.end();
    // Texture a few levels deep, as a photo's grain.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // From -4 to 4, the same for all three channels, so the grain changes brightness and
            // hardly the hue.
            const int grain = int(random.bounded(9)) - 4;
            const QRgb p = row[x];
            // qRgb keeps only the low 8 bits, so without the bounds 258 would wrap to 2.
            row[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                          qBound(0, qBlue(p) + grain, 255));
        }
    }
    return picture;
}

// The area must not be empty, as its pixel count is the divisor, and must lie inside the picture.
GreyStats GreyStatsOf(const QImage& picture, const QRect& area) {
    double sum = 0;
    double squares = 0;
    const double count = double(area.width()) * area.height();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const double grey = (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
            sum += grey;
            squares += grey * grey;
        }
    }
    const double mean = sum / count;
    // The spread is the root of the mean square less the squared mean. Equal parts of 0 and 255
    // give 32512.5 - 16256.25, so 127.5. On a flat area rounding can leave a tiny negative number,
    // which the max turns into 0.
    return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

}  // namespace velmora::test
