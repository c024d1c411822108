#pragma once
// What a project file holds of the creation's document: taken from it for a save, put back on a
// load.
#include "projects/project_file.h"

namespace velmora {

struct CreationDocument;

// The header fields and the 25 slots as the creation holds them now. The zoom is narrowed to
// 32 bits within kMaxProjectZoom either way, the bound a load reads back.
ProjectFile ProjectFileOfCreation(const CreationDocument& creation);

// Every stored field back into the creation: names, photo path, format code, placement, turn,
// flips, matte colour and all 25 slots as stored. Images, the canvas layout, the selection and
// nextTextSlot are the caller's.
void RestoreProjectFields(CreationDocument& creation, const ProjectFile& project);

}  // namespace velmora
