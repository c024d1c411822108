#pragma once
// The preview of the project saved last, shown by the main menu: that project's saved JPEG.
// Held open once loaded; whoever rewrites or deletes the JPEG releases it first and loads it
// again afterwards.
#include <QString>

#include <cstdint>

#include "imaging/image.h"

namespace velmora {

class ProjectPreview {
public:
    // Decodes the project's JPEG straight from MyFrames: without picture when it is missing or
    // cannot be decoded.
    void Load(const QString& installDirectory, int32_t projectNumber);
    // Lets go of the picture; the preview becomes none.
    void Release() { picture_.Reset(); }

    const Image& Picture() const { return picture_; }

private:
    Image picture_;
};

}  // namespace velmora
