#pragma once
// Deleting a project from the browser: everything the project keeps in MyFrames goes.
#include <QString>

namespace velmora {

// Removes the listed picture (MyFrames/NAME.jpg), its project file, the project file's companion
// and the photo kept for it under a short name (MyFrames/photos/NAME or NAME.suffix, a link or a
// copy: the photo a link points to is never touched). Files of other projects stay.
void DeleteProjectFiles(const QString& installDirectory, const QString& pictureName);

}  // namespace velmora
