#pragma once
// DrawCreation: the one creation renderer. Matte, photo turned about its box centre, frame,
// text layers in slot order, placed on the target as LayOutCreation gives them. The canvas's
// selection highlight and drag outline are the canvas's own and are not drawn here.
#include <QPainter>

#include <vector>

#include "output/render_target.h"

namespace velmora {

struct Creation;

// The refitted box of one text layer, for the caller to write into the slot.
struct RefittedTextBox {
    int slot;
    int32_t right;
    int32_t bottom;
};

// Draws the creation; never changes it. Returns the refitted boxes when the target refits
// (empty otherwise). The painter's state is left as it was.
std::vector<RefittedTextBox> DrawCreation(QPainter& painter, const Creation& creation,
                                          const RenderTarget& target);

// Writes refitted boxes into their slots.
void ApplyRefittedTextBoxes(Creation& creation, const std::vector<RefittedTextBox>& boxes);

}  // namespace velmora
