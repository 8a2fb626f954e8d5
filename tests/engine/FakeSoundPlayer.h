#pragma once
// A sound player that only records: tests decide when it is busy.
#include <memory>
#include <vector>

#include "engine/Audio.h"

class FakeSoundPlayer : public engine::SoundPlayer {
public:
    void Play() override {
        playing = true;
        played.push_back(Clip());
    }
    void Stop() override {
        if (playing) ++stops;
        playing = false;
    }
    bool IsPlaying() const override { return playing; }
    // The clip ends by itself.
    void Finish() { playing = false; }

    bool playing = false;
    int stops = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> played;
};
