/*
 * Writes the GameArt folder one scale at a time: a picture archive, a splash and a wait cursor for
 * each, then a single click sound, which has no scale. Fonts and the folder come first, since
 * drawing and writing depend on them. The first failure ends the run with false, and nothing here
 * removes files already written.
 */
#include "skin_art.h"

#include <QDir>

#include "encode_image.h"
#include "pak_writer/pak_writer.h"
#include "pak_writer/write_file.h"
#include "skin_cursor.h"
#include "skin_layout/skin_layout.h"
#include "skin_pictures.h"
#include "skin_sound.h"
#include "skin_splash.h"
#include "style.h"

namespace velmora::art {

namespace {

constexpr int kSplashQuality = 92;

// One scale of the skin: the archive of pictures, the splash and the wait cursor, each named
// for its scale (SkinFileAtScale).
bool WriteSkinScale(const QString& artDir, int scale, QString* error) {
    std::vector<PakFile> files;
    for (const SkinPicture& picture : DrawSkinPictures(scale)) {
        QByteArray png = EncodeImage(picture.image, "png");
        // An empty array is how a failed encode shows, so the run stops before an empty entry can
        // reach the pak.
        if (png.isEmpty()) return Fail(error, "cannot encode " + picture.name);
        files.push_back({picture.name, std::move(png), true});
    }
    const OutputResult pak = WritePak(artDir + "/" + SkinFileAtScale("Game.Pak", scale), files);
    if (!pak) return Fail(error, pak.reason);

    const QString splashName = SkinFileAtScale("SplashScreen.jpg", scale);
    const QByteArray splash = EncodeImage(DrawSplash(scale), "jpeg", kSplashQuality);
    if (splash.isEmpty()) return Fail(error, "cannot encode " + splashName);
    return WriteOutputFile(artDir + "/" + splashName, splash, error) &&
           WriteOutputFile(artDir + "/" + SkinFileAtScale("wait3d.ani", scale),
                           MakeWaitCursor(scale), error);
}

}  // namespace

bool WriteSkinArt(const QString& outDir, QString* error) {
    if (!LoadStyleFonts(error)) return false;
    const QString artDir = outDir + "/GameArt";
    // mkpath also succeeds when the folder is already there, so a second run writes into it.
    if (!QDir().mkpath(artDir)) return Fail(error, "cannot create " + artDir);
    return WriteSkinScale(artDir, 1, error) && WriteSkinScale(artDir, kSkinHighScale, error) &&
           WriteOutputFile(artDir + "/click.wav", MakeClickWave(), error);
}

}  // namespace velmora::art
