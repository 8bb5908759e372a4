#pragma once
#include <memory>

#include "engine/present/AudioOutput.h"

namespace engine {

// Sends each frame's sound to an output: after the frame, the playing sources are mixed
// from where they now stand for as long as the frame lasted (game time, as the sources
// advance), so the output keeps the engine's timing.
class SoundPresenter {
public:
    explicit SoundPresenter(std::unique_ptr<AudioOutput> output);
    // Mixes `seconds` of the current player's sources.
    void Frame(float seconds);
    AudioOutput& output() { return *output_; }

private:
    std::unique_ptr<AudioOutput> output_;
    double carry_ = 0.0;  // fractions of a frame left over
};

}  // namespace engine
