#pragma once
// One world for project tests: a temporary install directory with its pack reader, frame list,
// creation, settings, project number and preview, handed to the project operations as a
// ProjectWorld; and a JPEG writer standing in for the renderer.
#include <QColor>
#include <QImage>
#include <QString>
#include <memory>

#include "frames/frame_fixtures.h"
#include "frames/frame_list.h"
#include "pack/pack_reader.h"
#include "platform/settings.h"
#include "projects/project_number.h"
#include "projects/project_preview.h"
#include "projects/project_save.h"
#include "projects/project_world.h"
#include "support/temp_install_dir.h"
#include "workspace/creation.h"

namespace velmora::test {

// Writes a JPEG of the format's output size (1000 x 800 for 10X8, ...) filled with the matte
// colour, so tests can tell saves apart by the picture.
OutputResult WriteMatteJpeg(const Creation& creation, const QString& path);

// A photo whose four quarters have different colours, so a mirroring shows in its pixels:
// red top-left, green top-right, blue bottom-left, yellow bottom-right.
QImage QuarteredPhoto(int width = 40, int height = 30);
inline constexpr QRgb kTopLeft = 0xFFFF0000;
inline constexpr QRgb kTopRight = 0xFF00FF00;
inline constexpr QRgb kBottomLeft = 0xFF0000FF;
inline constexpr QRgb kBottomRight = 0xFFFFFF00;

class ProjectWorldFixture {
    // First: the members below are made in the directory these name.
    std::unique_ptr<TempInstallDir> temporary_;  // none when an install directory was given
    QString install_;

public:
    // Over a fresh temporary install directory, removed with the fixture, or over the one given
    // (ending with "/").
    ProjectWorldFixture();
    explicit ProjectWorldFixture(const QString& installDirectory);

    ProjectWorld World();
    QString Install() const { return install_; }
    QString MyFrames(const QString& name) const { return install_ + "MyFrames/" + name; }
    // Saves a photo file in the install directory and gives the creation that photo.
    void GivePhoto(const QImage& photo, const QString& fileName = "photo.png");
    // SaveProject with WriteMatteJpeg.
    OutputResult Save();

    std::unique_ptr<PackReader> reader;
    std::unique_ptr<FrameList> frames;
    Creation creation;
    platform::SettingsStore settings;
    ProjectNumber projectNumber;
    ProjectPreview preview;
};

}  // namespace velmora::test
