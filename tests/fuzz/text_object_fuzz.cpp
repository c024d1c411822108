// TextObject records come from project files. Any input must decode without reading past it,
// a record of the exact size must encode back to the same bytes, and the bounded text readers
// must stay inside their fields.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "workspace/text_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<velmora::TextObject> object = velmora::DecodeTextObject(bytes);
    if (size != velmora::kTextObjectSize) {
        if (object) std::abort();
        return 0;
    }
    if (!object) std::abort();
    const velmora::TextObjectRecord again = velmora::EncodeTextObject(*object);
    if (!std::equal(again.begin(), again.end(), bytes.begin())) std::abort();
    if (velmora::TextObjectText(*object).size() > velmora::kTextFieldSize) std::abort();
    const qsizetype faceLength = velmora::FaceName(object->font).size();
    if (faceLength > qsizetype{velmora::kLogFontFaceSize}) std::abort();
    return 0;
}
