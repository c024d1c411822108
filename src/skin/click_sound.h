#pragma once
// The click every skinned button makes: GameArt/click.wav, read on first use and kept for the
// run, played synchronously (the caller goes on when the sound has ended). A missing file or no
// audio server means silence; the button still acts.
#include <QByteArray>
#include <QString>

namespace velmora {

class ClickSound {
public:
    explicit ClickSound(QString installDirectory) : installDirectory_(std::move(installDirectory)) {}

    // PlayClick: loads the file on the first call, then plays it to its end.
    void Play();
    // How many times Play was called, sound or not; lets a screen's tests see the click.
    int PlayCount() const { return playCount_; }

private:
    QString installDirectory_;
    bool read_ = false;
    QByteArray wave_;
    int playCount_ = 0;
};

}  // namespace velmora
