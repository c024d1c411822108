#pragma once
// Outlines of the motifs the frames are decorated with, each centred on or starting at the
// origin, in pixels.
#include <QPainterPath>

#include <cstdint>

namespace velmora::art {

// A small deterministic random sequence for placing motifs.
class MotifRandom {
public:
    explicit MotifRandom(uint32_t seed) : state_(seed * 2654435761U + 1) {}
    float Next();  // [0, 1)
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t state_;
};

QPainterPath HollyLeaf(float length);                     // base at the origin, tip at (length, 0)
QPainterPath MapleLeaf(float radius);                     // centred
QPainterPath Petal(float length);                         // base at the origin, pointing along +x
QPainterPath Heart(float size);                           // centred, point down
QPainterPath Star(float outer, float inner, int points);  // centred, a point up
QPainterPath Snowflake(float radius);                     // centred; to be stroked
QPainterPath Scroll(float length);  // acanthus scroll from the origin along +x

}  // namespace velmora::art
