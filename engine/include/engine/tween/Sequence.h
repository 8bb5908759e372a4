#pragma once
#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// A timeline of tweens, intervals and callbacks, played as one tween (its delay, loops,
// ease and callbacks apply to the whole). Parts start when the timeline reaches them, so
// an appended move starts from where the previous one left the object. Parts must be fresh
// tweens, set up before they are added; they are then driven by the sequence only.
class Sequence : public Tween {
public:
    static SequencePtr Create();

    // At the end of the timeline.
    SequencePtr Append(const TweenPtr& t);
    // At the start of the last part added.
    SequencePtr Join(const TweenPtr& t);
    // At `atTime` seconds.
    SequencePtr Insert(float atTime, const TweenPtr& t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(Callback fn);
    SequencePtr InsertCallback(float atTime, Callback fn);

    Sequence();  // use Create

protected:
    void Evaluate(float e, int cycle) override;
    void OnLoopStart() override;
    void OnRewind() override;
    int KillParts(const void* key, bool complete) override;
    bool PartsUse(const void* key) const override;

private:
    struct Part {
        double start;
        TweenPtr tween;
    };
    struct Cue {
        double time;
        Callback fn;
    };
    SequencePtr Self();
    bool Adopt(const TweenPtr& t);
    void Extend(double end);

    std::vector<Part> parts_;
    std::vector<Cue> cues_;
    double lastStart_ = 0.0;
    double position_ = 0.0;    // timeline position last shown
    double cueCursor_ = -1.0;  // cues after this time are still to come
};

}  // namespace engine
