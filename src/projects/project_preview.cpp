/*
 * Reads the menu's picture back from the saved JPEG, replacing whatever was held.
 */
#include "projects/project_preview.h"

#include "projects/project_paths.h"

namespace velmora {

void ProjectPreview::Load(const QString& installDirectory, int32_t projectNumber) {
    picture_ = DecodeImageFile(ProjectJpegPath(installDirectory, projectNumber));
}

}  // namespace velmora
