#pragma once
// The description of one frame design: a moulding profile cut from one or more finishes,
// optional mat boards inside it and an optional decoration. Sizes are in pixels of the
// 10X8 output (its short side is 800); each format scales them by its own short side, so a
// design looks the same in every format while its corners are drawn, never stretched.
#include <QString>

#include <cstdint>
#include <vector>

namespace velmora::art {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

enum class Material {
    Wood,    // colour = light wood, colour2 = dark growth rings
    Gold,    // gold leaf laid in squares; colour2 = the red bole showing in recesses
    Metal,   // brushed or plain metal; texture sets the brushing
    Patina,  // bronze or copper: colour2 gathers in recesses
    Paint,   // lacquer or paint; texture adds a faint orange-peel
    Mat,     // mat board: flat paper
    Linen,   // linen-covered mat
};

struct Finish {
    Material material = Material::Paint;
    Rgb colour;
    Rgb colour2;
    float gloss = 0.2f;      // strength of the highlight
    float shininess = 20.f;  // tightness of the highlight
    float texture = 0.5f;    // strength of grain, brushing or paper texture
};

// One step of the moulding profile, from the outer edge inwards.
enum class Shape {
    Flat,    // constant height `from`
    Slope,   // straight from `from` to `to`
    Round,   // half-round bead rising `to` above `from`
    Cove,    // concave quarter from `from` to `to`
    Ogee,    // S-curve from `from` to `to`
    Pearls,  // row of beads `to` high on `from`
    Rope,    // twisted rope `to` high on `from`
};

struct ProfileStep {
    float width;  // share of the moulding width
    Shape shape;
    float from;  // heights in moulding widths
    float to;
    int finish;  // index into FrameDesign::finishes
};

struct MatBoard {
    float width;  // visible width
    Rgb colour;
    Rgb core;  // colour of the bevel cut
    bool linen = false;
    float vGroove = 0;  // 0: none, else where a V-groove runs, as a share of the width
};

enum class Decoration {
    None,
    OrnateCorners,   // raised acanthus scrolls in the corners
    BaroqueCorners,  // raised shells and scrolls in the corners and side centres
    Holly,
    AutumnLeaves,
    Blossoms,
    Snowflakes,
    Confetti,
    Lace,
    Hearts,
    Stars,
};

struct FrameDesign {
    QString fileName;     // entry name in frame.pak, e.g. "walnut.png"
    float mouldingWidth;  // pixels at the 10X8 scale
    std::vector<ProfileStep> profile;
    std::vector<Finish> finishes;
    std::vector<MatBoard> mats;  // outside in
    Decoration decoration = Decoration::None;
    uint32_t seed = 1;
};

struct FramePackDesign {
    QString folderName;  // e.g. "Classic Wood"
    QString motto;       // one line on the pack label
    std::vector<FrameDesign> frames;
    int labelFrame = 0;  // the frame shown in miniature on the pack's label
};

}  // namespace velmora::art
