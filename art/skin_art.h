#pragma once
// The default skin: GameArt/Game.Pak with every screen picture, and the loose files
// GameArt/SplashScreen.jpg, GameArt/click.wav and GameArt/wait3d.ani; and the same pictures,
// splash and cursor drawn at twice the size for high-density screens: GameArt/Game@2x.Pak,
// GameArt/SplashScreen@2x.jpg and GameArt/wait3d@2x.ani.
#include <QString>

namespace velmora::art {

// Writes OUTDIR/GameArt/... . Returns false with a reason in *error.
bool WriteSkinArt(const QString& outDir, QString* error);
// Review sheets: every skin picture with its name, and one mock-up per screen.
bool WriteSkinSheets(const QString& sheetDir, QString* error);

}  // namespace velmora::art
