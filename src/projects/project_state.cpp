/*
 * Copies the stored fields between a creation's document and a project file's header and text
 * objects, one function for each direction. The two lists of assignments mirror each other: a
 * field added to only one of them is lost on a save or not brought back on a load. Neither
 * function reads or writes a file.
 */
#include "projects/project_state.h"

#include <algorithm>

#include "workspace/creation.h"

namespace velmora {

ProjectFile ProjectFileOfCreation(const CreationDocument& creation) {
    ProjectFile project;
    ProjectHeader& h = project.header;
    h.frameName = creation.frameName;
    // Copied at full length; ProjectFileToSave afterwards swaps a path that does not fit its field
    // for a short link, where one can be made.
    h.photoPath = creation.photoPath;
    h.printSize = creation.printSize;
    h.photoX = creation.photoX;
    h.photoY = creation.photoY;
    // Within the bound first: a double beyond the range of float cannot be narrowed.
    h.zoom = static_cast<float>(std::clamp(creation.zoom, -kMaxProjectZoom, kMaxProjectZoom));
    h.framePosition = creation.framePosition;
    h.matteColour = creation.matteColour;
    h.packName = creation.packName;
    h.storedPackName = creation.storedPackName;
    h.storedFrameName = creation.storedFrameName;
    h.flipHorizontal = creation.flipHorizontal;
    h.flipVertical = creation.flipVertical;
    h.rotation = creation.rotation;
    project.textObjects = creation.textObjects;
    return project;
}

void RestoreProjectFields(CreationDocument& creation, const ProjectFile& project) {
    const ProjectHeader& h = project.header;
    creation.frameName = h.frameName;
    creation.photoPath = h.photoPath;
    creation.printSize = h.printSize;
    creation.photoX = h.photoX;
    creation.photoY = h.photoY;
    // Widened from float, so a zoom saved as 0.1 comes back as about 0.1000000015.
    creation.zoom = h.zoom;
    creation.framePosition = h.framePosition;
    creation.matteColour = h.matteColour;
    creation.packName = h.packName;
    creation.storedPackName = h.storedPackName;
    creation.storedFrameName = h.storedFrameName;
    creation.rotation = h.rotation;
    creation.flipHorizontal = h.flipHorizontal;
    creation.flipVertical = h.flipVertical;
    // Replaces the whole set, so no text object the creation held before remains.
    creation.textObjects = project.textObjects;
}

}  // namespace velmora
