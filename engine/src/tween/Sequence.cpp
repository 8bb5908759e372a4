/*
 * A tween whose progress is a position on a timeline of nested tweens and callback cues. The
 * timeline is built before the start, and each addition can lengthen the duration. Evaluate
 * renders each living part at the position less its start time, as nested tweens are skipped by
 * Tween::Advance. The cue cursor remembers how far the cues have run, so moving forward does not
 * repeat them.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace engine {

// The timeline itself runs evenly; its parts bring their own eases.
Sequence::Sequence() { ease_ = Ease::Linear; }

SequencePtr Sequence::Create() {
    auto s = std::make_shared<Sequence>();
    Register(s);
    return s;
}

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Adopt(const TweenPtr& t) {
    // Only a fresh tween is taken: one that is nested already would be driven by two timelines,
    // and one that has started has fixed its start values.
    if (!t || t.get() == this || t->nested_ || t->started_ || t->killed_) return false;
    t->nested_ = true;
    if (t->loops_ < 0) t->loops_ = 1;  // an endless part would never let the timeline go on
    return true;
}

void Sequence::Extend(double end) {
    if (end > duration_) duration_ = static_cast<float>(end);
}

SequencePtr Sequence::Append(const TweenPtr& t) { return Insert(duration_, t); }

// Shares the start of the latest addition. After appending A of 2 seconds and then B, both B and a
// joined C start at 2.
SequencePtr Sequence::Join(const TweenPtr& t) { return Insert(static_cast<float>(lastStart_), t); }

SequencePtr Sequence::Insert(float atTime, const TweenPtr& t) {
    // Once the sequence has started, or if the tween is refused, the timeline stays as it was.
    if (started_ || !Adopt(t)) return Self();
    double start = atTime > 0.0f ? atTime : 0.0f;
    parts_.push_back({start, t});
    lastStart_ = start;
    // The total time includes delay and loops: at start 1, a delay of 0.5 and two loops of 1
    // second extend the timeline to 3.5.
    Extend(start + t->TotalTime());
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (started_) return Self();
    // Taken before the timeline grows, so a Join after an interval starts together with the
    // interval.
    lastStart_ = duration_;
    Extend(static_cast<double>(duration_) + (seconds > 0.0f ? seconds : 0.0f));
    return Self();
}

SequencePtr Sequence::AppendCallback(Callback fn) { return InsertCallback(duration_, std::move(fn)); }

SequencePtr Sequence::InsertCallback(float atTime, Callback fn) {
    if (started_ || !fn) return Self();
    double at = atTime > 0.0f ? atTime : 0.0f;
    cues_.push_back({at, std::move(fn)});
    // The stable sort keeps cues with the same time in the order they were added, and Evaluate
    // needs them in time order for its single pass.
    std::stable_sort(cues_.begin(), cues_.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
    lastStart_ = at;
    Extend(at);
    return Self();
}

void Sequence::Evaluate(float e, int /*cycle*/) {
    const double pos = e == 1.0f ? static_cast<double>(duration_) : static_cast<double>(e) * duration_;
    const bool forward = pos >= position_;
    position_ = pos;
    auto keep = shared_from_this();
    // Going forward, parts and cues run in timeline order; going back, parts rewind from the
    // last, so the earliest part's start values are the ones left standing.
    std::vector<Part> parts = parts_;
    if (forward) {
        std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.start < b.start; });
        // Skips the cues that have run. A cursor of -1 lies before the whole timeline, so even a
        // cue at 0 is still due.
        size_t cue = 0;
        while (cue < cues_.size() && cues_[cue].time <= cueCursor_) ++cue;
        for (const Part& p : parts) {
            // Cues due before this part begins come first.
            while (cue < cues_.size() && cues_[cue].time <= pos && cues_[cue].time <= p.start) {
                // Moved before the call, so that if the callback renders the sequence further,
                // this cue counts as done.
                cueCursor_ = cues_[cue].time;
                Callback fn = cues_[cue++].fn;
                fn();
                // The callback may have killed the sequence, and then no further part may be
                // touched.
                if (killed()) return;
            }
            // The time may lie before the part's start or past its end. Render leaves an unstarted
            // part alone in the first case and holds it at its final value in the second.
            if (!p.tween->killed_) p.tween->Render(pos - p.start);
            if (killed()) return;
        }
        while (cue < cues_.size() && cues_[cue].time <= pos) {
            cueCursor_ = cues_[cue].time;
            Callback fn = cues_[cue++].fn;
            fn();
            if (killed()) return;
        }
    } else {
        std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.start > b.start; });
        for (const Part& p : parts) {
            if (!p.tween->killed_) p.tween->Render(pos - p.start);
            if (killed()) return;
        }
        // Cues after the new position become due again: going back from 4 to 1.5 lets a cue at 2
        // run on the next way forward.
        cueCursor_ = std::min(cueCursor_, pos);
    }
}

// Render raises loopsDone_ before this call, so with Yoyo an even count means that the loop now
// beginning runs forward.
void Sequence::OnLoopStart() {
    // A loop that plays forward again runs its cues again; a yoyo's way back runs none.
    if (loopType_ != LoopType::Yoyo || loopsDone_ % 2 == 0) cueCursor_ = -1.0;
}

void Sequence::OnRewind() { cueCursor_ = -1.0; }

int Sequence::KillParts(const void* key, bool complete) {
    int n = 0;
    for (auto& p : parts_) {
        if (p.tween->killed_) continue;
        // A matching part is killed whole, with its own parts not counted; in others the search
        // goes deeper, as a part may be a sequence itself.
        if (p.tween->targetKey_ == key) {
            p.tween->Kill(complete);
            ++n;
        } else {
            n += p.tween->KillParts(key, complete);
        }
    }
    return n;
}

bool Sequence::PartsUse(const void* key) const {
    for (auto& p : parts_) {
        // A part whose target is gone does not count as using the key.
        if (p.tween->killed_ || !p.tween->TargetAlive()) continue;
        if (p.tween->targetKey_ == key || p.tween->PartsUse(key)) return true;
    }
    return false;
}

}  // namespace engine
