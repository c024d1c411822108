/*
 * Builds the surroundings that project tests need: an install directory, a creation with a photo,
 * and a save that needs no real renderer. World() gathers the fixture's members for the project
 * operations, and Save() passes them to SaveProject with WriteMatteJpeg as the picture writer. A
 * test normally calls GivePhoto, sets the project number and then saves.
 */
#include "projects/project_fixtures.h"

#include <QPainter>

#include "output/output_geometry.h"
#include "workspace/photo_placement.h"

namespace velmora::test {

OutputResult WriteMatteJpeg(const Creation& creation, const QString& path) {
    // An unknown print format has no output size, so it fails here before any file is written.
    const OutputGeometry* output = FindOutputGeometry(creation.printSize);
    if (output == nullptr) return OutputResult::Failed("unknown print format", path);
    QImage picture(output->size, QImage::Format_RGB32);
    picture.fill(ColourFromColourRef(creation.matteColour));
    return EncodeImage(Image(picture), path, "image/jpeg", 90);
}

QImage QuarteredPhoto(int width, int height) {
    QImage photo(width, height, QImage::Format_RGB32);
    QPainter painter(&photo);
    painter.fillRect(0, 0, width / 2, height / 2, QColor::fromRgb(kTopLeft));
    // The right and bottom parts take what is left after halving: a width of 41 gives 20 and 21.
    // Without that, an odd size would leave a column or row of uninitialised pixels.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, QColor::fromRgb(kTopRight));
    painter.fillRect(0, height / 2, width / 2, height - height / 2, QColor::fromRgb(kBottomLeft));
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2,
                     QColor::fromRgb(kBottomRight));
    return photo;
}

ProjectWorldFixture::ProjectWorldFixture() : ProjectWorldFixture(QString()) {}

// An empty path asks for a temporary directory. File names are appended directly to install_,
// which is why a given directory must end with a slash.
ProjectWorldFixture::ProjectWorldFixture(const QString& installDirectory)
    : temporary_(installDirectory.isEmpty() ? std::make_unique<TempInstallDir>() : nullptr),
      install_(temporary_ ? temporary_->Path() : installDirectory),
      reader(MakePackReader(install_)),
      frames(std::make_unique<FrameList>()),
      settings(install_ + "settings.ini") {}

ProjectWorld ProjectWorldFixture::World() {
    return {.packReader = *reader,
            .frames = *frames,
            .creation = creation,
            .settings = settings,
            .projectNumber = projectNumber,
            .preview = preview};
}

void ProjectWorldFixture::GivePhoto(const QImage& photo, const QString& fileName) {
    const QString path = install_ + fileName;
    photo.save(path, "PNG");
    // Decodes the file just written, so the creation holds the photo as the program would load it.
    SetCreationPhoto(creation, DecodeImageFile(path));
    creation.photoPath = path.toStdString();
}

OutputResult ProjectWorldFixture::Save() {
    ProjectWorld world = World();
    return SaveProject(world, WriteMatteJpeg);
}

}  // namespace velmora::test
