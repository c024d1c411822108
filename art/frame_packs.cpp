/*
 * Holds the default frame packs as plain data. Small helpers build finishes, mats and profiles,
 * MakePacks combines them into designs, and DefaultFramePacks builds the result once and shares
 * it. The entries are filled by position, so they depend on the member order of the structs in
 * frame_design.h. Profiles refer to finishes by index, which ties the arguments of a profile
 * helper to the finish list in the same entry.
 */
#include "frame_packs.h"

namespace velmora::art {

namespace {

// Takes 0xRRGGBB and gives channels from 0 to 1: 0x6e4a30 becomes 110, 74 and 48 over 255, or
// about 0.43, 0.29 and 0.19.
Rgb Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
}

// The fixed 28 lands in shininess, between gloss and texture; swapping the two float arguments
// would still compile.
Finish Wood(unsigned light, unsigned dark, float gloss, float texture) {
    return {Material::Wood, Hex(light), Hex(dark), gloss, 28, texture};
}
// The wear goes into texture, which caps how much bole shows: 0.35 mixes in at most 35 percent of
// the bole colour.
Finish GoldLeaf(unsigned gold, unsigned bole, float wear) {
    return {Material::Gold, Hex(gold), Hex(bole), 0.75f, 30, wear};
}
// The second colour stays black because the metal colour routine does not read it.
Finish MetalFinish(unsigned colour, float gloss, float brushing) {
    return {Material::Metal, Hex(colour), {}, gloss, 24, brushing};
}
// The amount also travels in texture: 0.8 lets the patina replace up to 80 percent of the metal
// colour in recesses.
Finish PatinaFinish(unsigned metal, unsigned patina, float amount) {
    return {Material::Patina, Hex(metal), Hex(patina), 0.45f, 18, amount};
}
Finish PaintFinish(unsigned colour, float gloss) {
    return {Material::Paint, Hex(colour), {}, gloss, 40, 0.3f};
}
// Makes a plain board without linen or groove. Designs that need either spell out the whole
// MatBoard instead, as ivory_v_groove.png and walnut_linen.png do.
MatBoard Mat(float width, unsigned colour, unsigned core = 0xf6f3ea) {
    return {width, Hex(colour), Hex(core), false, 0};
}

// Profiles, outer edge first. Heights are in moulding widths.
std::vector<ProfileStep> ClassicProfile(int outer, int inner) {
    // For Round, Pearls and Rope the second height is added to the first, while for Slope, Cove
    // and Ogee it is the end height. The third step here therefore peaks at 0.20 + 0.06 = 0.26,
    // the top of this profile. The widths in each of these profiles add up to 1, so they read
    // directly as shares of the moulding.
    return {{0.12f, Shape::Round, 0.02f, 0.07f, outer},
            {0.30f, Shape::Slope, 0.08f, 0.22f, outer},
            {0.10f, Shape::Round, 0.20f, 0.06f, outer},
            {0.33f, Shape::Cove, 0.22f, 0.05f, outer},
            {0.15f, Shape::Round, 0.03f, 0.05f, inner}};
}
std::vector<ProfileStep> FlatProfile(int finish) {
    // Neighbouring steps meet at 0.10, so the wide face joins both edges without a ledge.
    return {{0.08f, Shape::Ogee, 0.0f, 0.10f, finish},
            {0.78f, Shape::Flat, 0.10f, 0.10f, finish},
            {0.14f, Shape::Ogee, 0.10f, 0.03f, finish}};
}
std::vector<ProfileStep> OgeeProfile(int outer, int inner) {
    // The outer bead ends at height 0 and the ogee starts at 0.22, which leaves a sharp rise
    // between them.
    return {{0.10f, Shape::Round, 0.0f, 0.06f, outer},
            {0.55f, Shape::Ogee, 0.22f, 0.05f, outer},
            {0.20f, Shape::Flat, 0.05f, 0.05f, outer},
            {0.15f, Shape::Round, 0.02f, 0.05f, inner}};
}
std::vector<ProfileStep> ScoopProfile(int outer, int inner) {
    // The inner finish covers the last 0.18 + 0.12 = 0.30 of the width, about 25 pixels on the 84
    // pixel mahogany moulding.
    return {{0.18f, Shape::Round, 0.05f, 0.10f, outer},
            {0.52f, Shape::Cove, 0.25f, 0.03f, outer},
            {0.18f, Shape::Slope, 0.05f, 0.10f, inner},
            {0.12f, Shape::Slope, 0.10f, 0.0f, inner}};
}
std::vector<ProfileStep> ReverseProfile(int finish) {
    // The highest point, 0.26, lies near the outer edge and the face falls towards the picture.
    return {{0.10f, Shape::Ogee, 0.0f, 0.26f, finish},
            {0.78f, Shape::Slope, 0.26f, 0.04f, finish},
            {0.12f, Shape::Round, 0.02f, 0.04f, finish}};
}
std::vector<ProfileStep> PearlProfile(int outer, int pearls) {
    // Pearl spacing follows the step width: 0.18 * 1.15 is about 0.21 moulding widths, or some 17
    // pixels on an 80 pixel moulding.
    return {{0.14f, Shape::Round, 0.02f, 0.08f, outer},
            {0.24f, Shape::Ogee, 0.10f, 0.24f, outer},
            {0.30f, Shape::Cove, 0.24f, 0.06f, outer},
            {0.14f, Shape::Flat, 0.06f, 0.06f, outer},
            {0.18f, Shape::Pearls, 0.02f, 0.08f, pearls}};
}
std::vector<ProfileStep> RopeProfile(int outer, int rope) {
    // The two ropes share a finish but differ in width, so their twists repeat at different
    // distances, 0.224 and 0.252 moulding widths.
    return {{0.16f, Shape::Rope, 0.02f, 0.09f, rope},
            {0.50f, Shape::Ogee, 0.24f, 0.08f, outer},
            {0.16f, Shape::Flat, 0.08f, 0.08f, outer},
            {0.18f, Shape::Rope, 0.02f, 0.07f, rope}};
}
std::vector<ProfileStep> SlimProfile(int finish) {
    return {{0.25f, Shape::Round, 0.0f, 0.10f, finish},
            {0.50f, Shape::Flat, 0.12f, 0.12f, finish},
            {0.25f, Shape::Slope, 0.12f, 0.02f, finish}};
}

// Each entry lists file name, moulding width, profile, finishes, mats, decoration and seed. A
// profile built with (0, 1) needs two finishes in its entry; one built with 0 needs just the
// first. The seeds differ from design to design, so walnut.png and walnut_linen.png do not share
// their grain although their wood colours match.
std::vector<FramePackDesign> MakePacks() {
    std::vector<FramePackDesign> packs;

    FramePackDesign wood{"Classic Wood", "Fine hardwoods", {}};
    wood.frames = {
        {"walnut.png",
         78,
         ClassicProfile(0, 0),
         {Wood(0x6e4a30, 0x3a2416, 0.25f, 0.7f)},
         {},
         Decoration::None,
         11},
        {"oak.png",
         72,
         FlatProfile(0),
         {Wood(0xc79e68, 0x8c6436, 0.12f, 0.9f)},
         {},
         Decoration::None,
         12},
        {"cherry.png",
         74,
         OgeeProfile(0, 0),
         {Wood(0xa65a38, 0x6e3120, 0.3f, 0.6f)},
         {},
         Decoration::None,
         13},
        {"ebony.png",
         62,
         SlimProfile(0),
         {Wood(0x2e2620, 0x100c0a, 0.55f, 0.5f)},
         {},
         Decoration::None,
         14},
        {"maple.png",
         70,
         FlatProfile(0),
         {Wood(0xe6cc9c, 0xc9a672, 0.15f, 0.45f)},
         {},
         Decoration::None,
         15},
        {"mahogany.png",
         84,
         ScoopProfile(0, 1),
         {Wood(0x86392a, 0x4c1710, 0.4f, 0.6f), GoldLeaf(0xd9ae52, 0x8a3a22, 0.3f)},
         {},
         Decoration::None,
         16},
        {"pine.png",
         68,
         ClassicProfile(0, 0),
         {Wood(0xe2bc80, 0xb27a3e, 0.08f, 1.0f)},
         {},
         Decoration::None,
         17},
        {"teak.png",
         76,
         ReverseProfile(0),
         {Wood(0xaa7a44, 0x6e4a22, 0.2f, 0.75f)},
         {},
         Decoration::None,
         18},
    };
    packs.push_back(wood);

    FramePackDesign gilded{"Gilded & Metal", "Gold, bronze and silver", {}};
    // The copper entry spells out its Finish because PatinaFinish fixes gloss at 0.45 and
    // shininess at 18, and this one uses 0.7 and 26.
    gilded.frames = {
        {"gold_leaf.png",
         80,
         PearlProfile(0, 0),
         {GoldLeaf(0xd8b058, 0x9a4a2c, 0.35f)},
         {},
         Decoration::None,
         21},
        {"ornate_gold.png",
         96,
         ClassicProfile(0, 0),
         {GoldLeaf(0xdcb45c, 0x8e4026, 0.3f)},
         {},
         Decoration::OrnateCorners,
         22},
        {"baroque_gilt.png",
         112,
         PearlProfile(0, 0),
         {GoldLeaf(0xc89a46, 0x6e2e1c, 0.45f)},
         {},
         Decoration::BaroqueCorners,
         23},
        {"antique_bronze.png",
         82,
         OgeeProfile(0, 0),
         {PatinaFinish(0x9a7240, 0x3a4a36, 0.8f)},
         {},
         Decoration::None,
         24},
        {"brushed_silver.png",
         66,
         FlatProfile(0),
         {MetalFinish(0xc4c8cc, 0.7f, 1.0f)},
         {},
         Decoration::None,
         25},
        {"pewter.png",
         74,
         RopeProfile(0, 0),
         {MetalFinish(0x8c9094, 0.3f, 0.4f)},
         {},
         Decoration::None,
         26},
        {"copper.png",
         70,
         ReverseProfile(0),
         {{Material::Patina, Hex(0xb8683c), Hex(0x4e8270), 0.7f, 26, 0.22f}},
         {},
         Decoration::None,
         27},
        {"champagne_silver.png",
         72,
         ScoopProfile(0, 1),
         {MetalFinish(0xd4c8b0, 0.6f, 0.6f), MetalFinish(0xe0e2e4, 0.8f, 0.3f)},
         {},
         Decoration::None,
         28},
    };
    // A zero-based index into the frames above, here ornate_gold.png, so reordering the list
    // changes the label. It has to be set before push_back, which stores a copy of the pack. Packs
    // that leave it alone show their first frame.
    gilded.labelFrame = 1;
    packs.push_back(gilded);

    FramePackDesign gallery{"Gallery Mats", "Museum mat boards", {}};
    // Moulding and mats together take 124 to 138 pixels per side. For double_mat_navy.png that is
    // 28 + 88 + 14 = 130, which leaves 800 - 2 * 130 = 540 of the short side for the picture.
    // Widening a mat shrinks that opening.
    gallery.frames = {
        {"black_white_mat.png",
         26,
         SlimProfile(0),
         {PaintFinish(0x1c1c1e, 0.35f)},
         {Mat(104, 0xf7f5f0)},
         Decoration::None,
         31},
        {"white_grey_mat.png",
         26,
         SlimProfile(0),
         {PaintFinish(0xf2f1ee, 0.3f)},
         {Mat(104, 0xb9bbbd)},
         Decoration::None,
         32},
        {"natural_cream_mat.png",
         30,
         FlatProfile(0),
         {Wood(0xd8b88a, 0xb08c5c, 0.1f, 0.6f)},
         {Mat(100, 0xefe6d2)},
         Decoration::None,
         33},
        {"double_mat_navy.png",
         28,
         SlimProfile(0),
         {PaintFinish(0x1c1c1e, 0.35f)},
         {Mat(88, 0xf7f5f0), Mat(14, 0x22304e)},
         Decoration::None,
         34},
        {"ivory_v_groove.png",
         30,
         SlimProfile(0),
         {GoldLeaf(0xd4b060, 0x8a4a2a, 0.2f)},
         {{108, Hex(0xf3eddc), Hex(0xfbf8f0), false, 0.35f}},
         Decoration::None,
         35},
        {"black_on_black.png",
         24,
         SlimProfile(0),
         {PaintFinish(0x18181a, 0.4f)},
         {Mat(100, 0x202022, 0xf2f0ea)},
         Decoration::None,
         36},
        {"silver_sage_double.png",
         26,
         SlimProfile(0),
         {MetalFinish(0xc0c4c8, 0.6f, 0.8f)},
         {Mat(86, 0xf4f2ec), Mat(14, 0x8a9a80)},
         Decoration::None,
         37},
        {"walnut_linen.png",
         34,
         FlatProfile(0),
         {Wood(0x6e4a30, 0x3a2416, 0.2f, 0.7f)},
         {{100, Hex(0xe4dccb), Hex(0xf8f4ea), true, 0}},
         Decoration::None,
         38},
    };
    // Index 3 is double_mat_navy.png.
    gallery.labelFrame = 3;
    packs.push_back(gallery);

    FramePackDesign seasons{"Seasons & Celebrations", "Holidays and parties", {}};
    // Every design in this pack carries a painted motif, and the entries whose profile takes index
    // 1 for its inner steps or pearls list a second finish for it.
    seasons.frames = {
        {"holly.png",
         80,
         ScoopProfile(0, 1),
         {PaintFinish(0x1e4a2e, 0.45f), GoldLeaf(0xd8b058, 0x8a3a22, 0.2f)},
         {},
         Decoration::Holly,
         41},
        {"autumn_leaves.png",
         78,
         FlatProfile(0),
         {Wood(0x9a6a3c, 0x5e3a1c, 0.15f, 0.7f)},
         {},
         Decoration::AutumnLeaves,
         42},
        {"spring_blossoms.png",
         78,
         FlatProfile(0),
         {PaintFinish(0xdfe8d2, 0.2f)},
         {},
         Decoration::Blossoms,
         43},
        {"snowflakes.png",
         78,
         OgeeProfile(0, 1),
         {MetalFinish(0x7ea0c8, 0.5f, 0.4f), MetalFinish(0xe4ecf4, 0.8f, 0.2f)},
         {},
         Decoration::Snowflakes,
         44},
        {"birthday_confetti.png",
         76,
         FlatProfile(0),
         {PaintFinish(0xfaf7f2, 0.25f)},
         {},
         Decoration::Confetti,
         45},
        {"wedding_lace.png",
         84,
         PearlProfile(0, 1),
         {PaintFinish(0xf0e6d4, 0.35f), PaintFinish(0xfdfaf2, 0.7f)},
         {},
         Decoration::Lace,
         46},
        {"hearts.png",
         76,
         OgeeProfile(0, 0),
         {PaintFinish(0xb8283e, 0.45f)},
         {},
         Decoration::Hearts,
         47},
        {"starry_night.png",
         76,
         ScoopProfile(0, 1),
         {PaintFinish(0x1a2450, 0.4f), GoldLeaf(0xdcb45c, 0x8a3a22, 0.2f)},
         {},
         Decoration::Stars,
         48},
    };
    packs.push_back(seasons);
    return packs;
}

}  // namespace

const std::vector<FramePackDesign>& DefaultFramePacks() {
    // Built on the first call; the language guarantees that concurrent first calls wait for that
    // one build. The reference stays valid until the program's static objects are destroyed.
    static const std::vector<FramePackDesign> packs = MakePacks();
    return packs;
}

}  // namespace velmora::art
