#pragma once
// A click sound for tests: makes no sound and counts how often it was played, so a screen's
// tests see the click.
#include "skin/click_sound.h"

namespace velmora::test {

class CountingClickSound final : public ClickSound {
public:
    void Play() override { ++playCount_; }
    int PlayCount() const { return playCount_; }

private:
    int playCount_ = 0;
};

}  // namespace velmora::test
