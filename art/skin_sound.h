#pragma once
// GameArt/click.wav: the soft click every skinned button makes when pressed.
#include <QByteArray>

namespace velmora::art {

inline constexpr int kClickRate = 44100;
inline constexpr int kClickMilliseconds = 30;

// A RIFF WAVE file: 44.1 kHz, 16-bit, mono PCM.
QByteArray MakeClickWave();

}  // namespace velmora::art
