#pragma once
// The program's click: GameArt/click.wav, read on first use and kept for the run, played
// synchronously. A missing file or no audio server means silence; the button still acts.
#include <QByteArray>
#include <QString>

#include <functional>

#include "skin/click_sound.h"

namespace velmora {

class WaveClickSound final : public ClickSound {
public:
    // `installDirectory` gives the install directory (ending with "/") when the click is played
    // for the first time, so the sound can be made before start-up has found that directory.
    explicit WaveClickSound(std::function<QString()> installDirectory)
        : installDirectory_(std::move(installDirectory)) {}

    // Loads the file on the first call, then plays it to its end.
    void Play() override;

private:
    std::function<QString()> installDirectory_;
    bool read_ = false;
    QByteArray wave_;
};

}  // namespace velmora
