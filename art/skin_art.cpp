#include "skin_art.h"

#include <QDir>

#include "encode_image.h"
#include "pak_writer/pak_writer.h"
#include "pak_writer/write_file.h"
#include "skin_cursor.h"
#include "skin_pictures.h"
#include "skin_sound.h"
#include "skin_splash.h"
#include "style.h"

namespace velmora::art {

namespace {

constexpr int kSplashQuality = 92;

}  // namespace

bool WriteSkinArt(const QString& outDir, QString* error) {
    if (!LoadStyleFonts(error)) return false;
    const QString artDir = outDir + "/GameArt";
    if (!QDir().mkpath(artDir)) return Fail(error, "cannot create " + artDir);

    std::vector<PakFile> files;
    for (const SkinPicture& picture : DrawSkinPictures()) {
        QByteArray png = EncodeImage(picture.image, "png");
        if (png.isEmpty()) return Fail(error, "cannot encode " + picture.name);
        files.push_back({picture.name, std::move(png), true});
    }
    if (!WritePak(artDir + "/Game.Pak", files, error)) return false;

    const QByteArray splash = EncodeImage(DrawSplash(), "jpeg", kSplashQuality);
    if (splash.isEmpty()) return Fail(error, "cannot encode SplashScreen.jpg");
    return WriteOutputFile(artDir + "/SplashScreen.jpg", splash, error) &&
           WriteOutputFile(artDir + "/click.wav", MakeClickWave(), error) &&
           WriteOutputFile(artDir + "/wait3d.ani", MakeWaitCursor(), error);
}

}  // namespace velmora::art
