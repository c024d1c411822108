#pragma once
// Every picture of Game.Pak, drawn as stored: one column wider than it shows.
#include <QImage>
#include <QString>

#include <vector>

namespace velmora::art {

struct SkinPicture {
    QString name;  // entry name, as the skin loads it
    QImage image;
};

// The distinct pictures in load order (the Back pair once), with `scale` pixels per shown
// pixel on each side (plus the one extra column). Needs LoadStyleFonts first.
std::vector<SkinPicture> DrawSkinPictures(int scale = 1);

// The picture as the program holds it after reading it from the pak: the rightmost column
// dropped.
QImage AsReadFromPak(const QImage& stored);

}  // namespace velmora::art
