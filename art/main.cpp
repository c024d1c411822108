// velmora-art OUTDIR          draws the default skin, sounds, cursor and frame packs into OUTDIR
// velmora-art --sheets DIR    writes review contact sheets (PNG) into DIR
// velmora-art --icons DIR     writes the application icon in the hicolor sizes into DIR
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "app_icon.h"
#include "frame_art.h"
#include "skin_art.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString error;
    if (args.size() == 2 && args[0] == "--sheets") {
        if (!velmora::art::WriteSkinSheets(args[1], &error) ||
            !velmora::art::WriteFrameSheets(args[1], &error)) {
            std::fprintf(stderr, "velmora-art: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (args.size() == 2 && args[0] == "--icons") {
        if (!velmora::art::WriteAppIcons(args[1], &error)) {
            std::fprintf(stderr, "velmora-art: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (args.size() != 1 || args[0].startsWith("-")) {
        std::fprintf(stderr,
                     "usage: velmora-art OUTDIR | velmora-art --sheets DIR | "
                     "velmora-art --icons DIR\n");
        return 2;
    }
    if (!velmora::art::WriteSkinArt(args[0], &error) ||
        !velmora::art::WriteFramePackArt(args[0], &error)) {
        std::fprintf(stderr, "velmora-art: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
