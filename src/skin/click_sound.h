#pragma once
// The click every skinned button makes, played synchronously: the caller goes on when the
// sound has ended. The program's click is WaveClickSound; tests count clicks instead.
namespace velmora {

class ClickSound {
public:
    virtual ~ClickSound() = default;

    // Plays the click to its end.
    virtual void Play() = 0;
};

// A click that makes no sound, where no one is listening.
class NullClickSound final : public ClickSound {
public:
    void Play() override {}
};

}  // namespace velmora
