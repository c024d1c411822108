/*
 * Turns a frame design into a picture by building a height map and then lighting it. Design sizes
 * are scaled by the picture's short side and rounded to whole pixels, so the moulding, the mats
 * and the opening meet without gaps. The first pass stores a height, a material code and a raised
 * value per pixel. The second takes slopes from neighbouring heights, so it can start only when
 * the first has covered the whole picture. Painted motifs go on last, over the lit result.
 */
#include "frame_render.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame_decorations.h"
#include "frame_finish.h"
#include "frame_profile.h"

namespace velmora::art {

namespace {
// Light from the top left, a little above the frame.
constexpr float kLightX = -0.55f, kLightY = -0.65f, kLightZ = 0.52f;

struct Band {
    float moulding;  // pixels
    float matsTotal;
    float bevel;  // pixels of each mat's bevel cut
};

// Returns the distance to the nearest edge and that edge's index, numbered as in
// FinishSample::side. The nearest side changes on the corner diagonals, which gives the moulding
// its mitred corners. On a tie the lower index wins, so a point equally far from top and left
// belongs to the top.
float SidesDistance(float x, float y, int w, int h, int* side) {
    const float d[4] = {y, w - x, h - y, x};
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        if (d[i] < d[best]) best = i;
    }
    *side = best;
    return d[best];
}

// Rounds each mat on its own, as MatHeight does, so the opening starts exactly where the last mat
// ends. Widths of 30.4 and 20.4 at unit 1 give 30 + 20 = 50, where rounding the sum would give 51.
float MatsWidth(const FrameDesign& design, float unit) {
    float total = 0;
    for (const MatBoard& mat : design.mats) total += std::round(mat.width * unit);
    return total;
}

// Height of a mat position: flat paper, a 45 degree bevel at its inner edge, an optional
// V-groove. Returns the mat's index in *matIndex and whether the point lies on a cut.
float MatHeight(const FrameDesign& design, float into, float unit, float bevel, int* matIndex,
                bool* onCut) {
    *onCut = false;
    float start = 0;
    for (size_t i = 0; i < design.mats.size(); ++i) {
        const MatBoard& mat = design.mats[i];
        const float width = std::round(mat.width * unit);
        // Each mat lies half a bevel lower than the one outside it, which is just how far a bevel
        // falls over its width. With a bevel of 5, mat 0 lies at 0 and drops to -2.5, where mat 1
        // begins.
        const float level = -static_cast<float>(i) * bevel * 0.5f;
        // The last mat takes whatever distance remains, so a point past its nominal width still
        // gets a mat.
        if (into < start + width || i + 1 == design.mats.size()) {
            *matIndex = static_cast<int>(i);
            const float local = into - start;
            if (local > width - bevel) {
                *onCut = true;
                // A mat's bevel is cut at 45 degrees but, seen from the front, reads as a
                // gentler slope: half the height keeps the shaded sides from turning grey.
                return level - 0.5f * (local - (width - bevel));
            }
            if (mat.vGroove > 0) {
                // Half the groove's width. At unit 1 it is 3.2 pixels, and the groove is 2.24 deep
                // at its centre; below unit 0.5 it stays at 1.6 so that the line does not vanish.
                const float groove = 1.6f * std::max(1.0f, unit * 2);
                const float centre = mat.vGroove * width;
                const float offset = std::abs(local - centre);
                if (offset < groove) {
                    *onCut = true;
                    return level - (groove - offset) * 0.7f;
                }
            }
            return level;
        }
        start += width;
    }
    *matIndex = 0;
    return 0;
}

// Soft shadow cast inward from the four edges of rectangle r; stronger from the lit sides.
float EdgeShadow(float x, float y, const QRectF& r, float strength, float reach) {
    if (!r.contains(x, y)) return 0;
    const float d[4] = {static_cast<float>(y - r.top()), static_cast<float>(r.right() - x),
                        static_cast<float>(r.bottom() - y), static_cast<float>(x - r.left())};
    // Far from every edge the shadow is below half a step of alpha.
    if (std::min({d[0], d[1], d[2], d[3]}) > 7 * reach) return 0;
    // Order as in d: top, right, bottom, left. The light comes from the top left, so the top and
    // left edges cast the full shadow.
    const float weight[4] = {1.0f, 0.3f, 0.3f, 1.0f};
    float light = 1;
    for (int i = 0; i < 4; ++i) {
        const float s = strength * weight[i] * std::exp(-d[i] / reach);
        // Multiplying the light that is left keeps overlapping shadows below full black: with
        // strength 0.6, the top left corner gets 1 - 0.4 * 0.4 = 0.84.
        light *= 1 - s;
    }
    return 1 - light;
}

// Rounds to the nearest step and clamps, since highlights can push a lit colour above 1.
QRgb Pack(const Rgb& c, float alpha) {
    auto channel = [](float v) {
        return std::clamp(static_cast<int>(std::floor(v * 255.0f + 0.5f)), 0, 255);
    };
    return qRgba(channel(c.r), channel(c.g), channel(c.b), channel(alpha));
}

// Lights a point from its slope: gx and gy are the rise in height per pixel to the right and
// downwards. A surface rising to the right faces left, towards the light, and turns brighter.
Rgb Shade(const SurfacePoint& p, float gx, float gy) {
    const float len = std::sqrt(gx * gx + gy * gy + 1);
    const float nx = -gx / len, ny = -gy / len, nz = 1 / len;
    const float diffuse = std::max(0.0f, nx * kLightX + ny * kLightY + nz * kLightZ);
    // Half vector between the light and a viewer straight above.
    float hx = kLightX, hy = kLightY, hz = kLightZ + 1;
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= hl, hy /= hl, hz /= hl;
    const float specular =
        p.gloss * std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), p.shininess);
    // Metal tints its highlight with its own colour and has less ambient light, for stronger
    // contrast; other finishes get a nearly white highlight.
    if (p.metallic) {
        const Rgb tint = Mix(p.albedo, {1, 1, 1}, 0.45f);
        const Rgb base = Scale(p.albedo, 0.36f + 1.0f * diffuse);
        return {base.r + tint.r * specular, base.g + tint.g * specular, base.b + tint.b * specular};
    }
    // A flat surface has diffuse 0.52, so its factor is 0.6 + 0.76 * 0.52 = 0.995 and it keeps
    // almost exactly its design colour. Change these numbers and the light's height together.
    const Rgb base = Scale(p.albedo, 0.6f + 0.76f * diffuse);
    return {base.r + specular * 0.85f, base.g + specular * 0.85f, base.b + specular * 0.85f};
}
}  // namespace

float FrameUnit(int width, int height) {
    return std::min(width, height) / 800.0f;
}

int MouldingPixels(const FrameDesign& design, int width, int height) {
    // The minimum of 2 also keeps RenderFrame's divisions by the moulding width valid.
    return std::max(2,
                    static_cast<int>(std::round(design.mouldingWidth * FrameUnit(width, height))));
}

QRect FrameOpening(const FrameDesign& design, int width, int height) {
    const float unit = FrameUnit(width, height);
    // The same inset applies on all four sides: a moulding of 70 and a mat of 40 in 1000 x 800
    // leave 780 x 580 at (110, 110).
    const int inset =
        MouldingPixels(design, width, height) + static_cast<int>(MatsWidth(design, unit));
    return QRect(inset, inset, width - 2 * inset, height - 2 * inset);
}

QImage RenderFrame(const FrameDesign& design, int width, int height) {
    const float unit = FrameUnit(width, height);
    const float moulding = static_cast<float>(MouldingPixels(design, width, height));
    const float bevel = std::max(2.0f, std::round(5.0f * unit));
    const QRect opening = FrameOpening(design, width, height);
    const std::vector<float> ornament = OrnamentRelief(design, width, height, moulding, unit);

    // Pass 1: the height of every pixel and what it is made of.
    std::vector<float> heights(static_cast<size_t>(width) * height, 0.0f);
    // -1 opening, >= 0 a finish, -2 - m mat m's paper, -1000 - m mat m's cut (bevel, groove).
    std::vector<int> finishOf(heights.size(), -1);
    std::vector<float> raisedOf(heights.size(), 0.0f);
    // Continues the mats' steps, so the innermost bevel runs out level with the opening and its
    // slope shows no false cliff there.
    const float openingLevel = -static_cast<float>(design.mats.size()) * bevel * 0.5f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            int side = 0;
            const float t = SidesDistance(x + 0.5f, y + 0.5f, width, height, &side);
            const float along = (side == 0 || side == 2) ? x + 0.5f : y + 0.5f;
            if (t < moulding) {
                const ProfilePoint p =
                    EvaluateProfile(design.profile, t / moulding, along / moulding);
                // The extra 0.15 lifts even a profile height of 0 above the outermost mat, which
                // lies at 0.
                heights[i] = (p.height + 0.15f) * moulding + ornament[i];
                finishOf[i] = p.finish;
                // Ornaments count as raised too, so a relief a quarter of the moulding width high
                // reaches 1 by itself.
                raisedOf[i] = std::clamp(p.raised + 4 * ornament[i] / moulding, 0.0f, 1.0f);
            } else if (!opening.contains(x, y)) {
                int mat = 0;
                bool onCut = false;
                heights[i] = MatHeight(design, t - moulding, unit, bevel, &mat, &onCut);
                finishOf[i] = onCut ? -1000 - mat : -2 - mat;
            } else {
                heights[i] = openingLevel;
            }
        }
    }

    // Pass 2: light every surface; shadow the mats and the opening.
    QImage image(width, height, QImage::Format_ARGB32);
    const QRectF inside(moulding, moulding, width - 2 * moulding, height - 2 * moulding);
    const float reach = 0.09f * moulding + 3 * unit;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const float px = x + 0.5f, py = y + 0.5f;
            float shadow = EdgeShadow(px, py, inside, 0.6f, reach);
            // The opening is black with the shadow as its alpha, so the photo shows through and is
            // darkened only near the edges.
            if (finishOf[i] == -1) {
                // The innermost mat adds a fainter, tighter shadow. Without mats the opening is
                // the moulding's inside, and its edge would be counted twice.
                if (!design.mats.empty()) {
                    shadow = 1 - (1 - shadow) * (1 - EdgeShadow(px, py, QRectF(opening), 0.3f,
                                                                2.5f * unit + 1));
                }
                line[x] = qRgba(0, 0, 0, std::clamp(static_cast<int>(shadow * 255), 0, 255));
                continue;
            }
            auto heightAt = [&](int xx, int yy) {
                xx = std::clamp(xx, 0, width - 1);
                yy = std::clamp(yy, 0, height - 1);
                return heights[static_cast<size_t>(yy) * width + xx];
            };
            // The limit keeps sudden drops, such as moulding to mat, from tilting the normal
            // almost flat. Border pixels use their own height for the neighbour outside the
            // picture.
            const float gx =
                std::clamp((heightAt(x + 1, y) - heightAt(x - 1, y)) * 0.5f, -2.5f, 2.5f);
            const float gy =
                std::clamp((heightAt(x, y + 1) - heightAt(x, y - 1)) * 0.5f, -2.5f, 2.5f);
            int side = 0;
            const float t = SidesDistance(px, py, width, height, &side);
            FinishSample at{
                (side == 0 || side == 2) ? px : py, t, side, raisedOf[i], unit, design.seed};
            SurfacePoint surface;
            if (finishOf[i] >= 0) {
                surface = EvaluateFinish(design.finishes[finishOf[i]], at);
                shadow = 0;
            } else {
                const bool cut = finishOf[i] <= -1000;
                // Undoes the codes of the first pass: -3 is the paper of mat 1, -1001 its cut.
                const MatBoard& mat = design.mats[cut ? -1000 - finishOf[i] : -2 - finishOf[i]];
                Finish paper{mat.linen ? Material::Linen : Material::Mat,
                             cut ? mat.core : mat.colour,
                             {},
                             0.02f,
                             8,
                             0.8f};
                // Mats are sampled by picture position, so the two coordinates do not swap at the
                // corners as they do on the moulding.
                at.along = px, at.across = py;
                surface = EvaluateFinish(paper, at);
            }
            const Rgb lit = Shade(surface, gx, gy);
            line[x] = Pack(Scale(lit, 1 - shadow), 1);
        }
    }
    // PaintDecoration expects premultiplied pixels, while the loop above writes plain ARGB.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PaintDecoration(image, design, moulding, unit);
    return image;
}

}  // namespace velmora::art
