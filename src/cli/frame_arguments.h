#pragma once
// velmora-cli frame: what its arguments ask for.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "workspace/print_size.h"

namespace velmora::cli {

struct FrameRequest {
    QStringList photos;
    QString pack;
    QString frame;  // as `frames` lists it, its extension optional
    QString outDir;
    int32_t printSize = kPrintSize10x8;
    uint32_t matteColour = 0;  // a Windows colour value; black
    // The photo is fitted to the frame's opening unless --zoom or --offset places it; then
    // the zoom is 1 and the offset 0,0 unless given.
    bool fit = true;
    double zoom = 1.0;
    float rotation = 0.0f;
    QPoint offset;  // canvas pixels: photoX, photoY
    bool flipHorizontal = false;
    bool flipVertical = false;
    std::optional<QString> text;
    QString font = "Arial";        // the program's default face
    uint32_t textColour = 0;       // black
    std::optional<QPoint> textAt;  // left, top; none: centred as a new text object is
    std::optional<int> quality;    // none: the CompValue setting
    std::optional<int32_t> ppi;    // none: the OutputResolution setting
};

// The value of --ppi: 100 or 300, or none for anything else.
std::optional<int32_t> PictureResolutionNamed(const QString& text);

// The request, or none with the reason in *error.
std::optional<FrameRequest> ParseFrameArguments(const QStringList& args, QString* error);

}  // namespace velmora::cli
