#pragma once
// Plays a road script against the running game, a frame at a time, through the same input
// path the window uses (the input simulator): Before() ahead of each frame's tick feeds the
// step's input, After() behind it checks expectations and takes shots. The run fails at the
// first expectation unmet within the timeout, with a message naming the script line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

#include "app/RoadScript.h"

namespace vandoria {

class ScriptRunner {
public:
    enum class Status { Running, Passed, Failed };

    // `shot` writes the current frame to the path it is given; false when it could not.
    ScriptRunner(std::vector<RoadStep> steps, std::string shotsFolder,
                 std::function<bool(const std::string& path)> shot);

    // Before the frame's tick of `realDt` seconds: the input of the step under way. Waits,
    // drags and timeouts count the game's seconds (a frame's at most the engine's cap).
    void Before(float realDt);
    // After the frame's tick: the step's checks.
    void After();

    Status status() const { return status_; }
    bool finished() const { return status_ != Status::Running; }
    const std::string& message() const { return message_; }
    // Lines for the run's output ("step: ...", "shot: ..."), taken as they come.
    std::vector<std::string> TakeReport();

private:
    const RoadStep* Current() const { return index_ < steps_.size() ? &steps_[index_] : nullptr; }
    void Next();
    void Fail(const std::string& why);
    // The step's screen point: a fraction (y from the top) in pixels.
    static engine::Vector2 Pixels(const engine::Vector2& fraction);
    bool Expectation(const RoadStep& s) const;

    std::vector<RoadStep> steps_;
    std::string shotsFolder_;
    std::function<bool(const std::string&)> shot_;
    size_t index_ = 0;
    float elapsed_ = 0.0f;  // in the current step
    int frame_ = 0;         // frames into the current step
    bool announced_ = false;
    float timeout_ = 10.0f;
    engine::Vector2 point_;  // where the finger of a tap or drag goes down
    bool lifted_ = false;    // the drag's finger was let go
    bool held_ = false;      // a held drag's finger is still down, at `heldAt_`
    engine::Vector2 heldAt_;
    Status status_ = Status::Running;
    std::string message_;
    std::vector<std::string> report_;
    std::unique_ptr<engine::Debug::Capture> log_;
};

}  // namespace vandoria
