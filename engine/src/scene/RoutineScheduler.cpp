/*
 * Drives coroutine routines for the current player: a started routine runs at once to its first
 * wait, then one of the frame, fixed-step or end-of-frame passes resumes it when that wait is
 * over. Step resumes a routine, and NoteWait and Enqueue then file it under what it awaits. Passes
 * take entries in start order and hand them to Visit, which resumes the routine or files it again.
 * Queues are not searched when a routine stops; entries carry an order and a ticket, and stale
 * ones are dropped later. Ended slots wait in dying_ until no pass is open, so slot numbers stay
 * valid up the call stack.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Player.h"

namespace engine {

using detail::AsyncInbox;
using detail::kNoRoutine;
using detail::RoutineTask;
using detail::TimerEntry;
using detail::WaitEntry;
using detail::WaitKind;

namespace {
// Visit compares ranks with <, so FramePhase must list its phases in the order they run within a
// frame.
int PhaseRank(FramePhase p) { return static_cast<int>(p); }

// Comparators as function objects, so the sorts and heap operations inline them.
struct EarlierOrderFn {
    bool operator()(const WaitEntry& a, const WaitEntry& b) const { return a.order < b.order; }
};
// Heap comparators: the smallest on top.
struct LaterOrderFn {
    bool operator()(const WaitEntry& a, const WaitEntry& b) const { return a.order > b.order; }
};
struct LaterDueFn {
    // Equal deadlines fall back to start order, so of two timers due at 2.5 the routine started
    // first is popped first.
    bool operator()(const TimerEntry& a, const TimerEntry& b) const {
        return a.due > b.due || (a.due == b.due && a.entry.order > b.entry.order);
    }
};
constexpr EarlierOrderFn EarlierOrder;
constexpr LaterOrderFn LaterOrder;
constexpr LaterDueFn LaterDue;

void PushTimer(std::vector<TimerEntry>& heap, double due, const WaitEntry& e) {
    heap.push_back({due, e});
    std::push_heap(heap.begin(), heap.end(), LaterDue);
}

// Queue entries of stopped routines stay until their turn; a queue that has grown well past
// the routines alive sheds them at once, so stopping long waits over and over stays bounded.
constexpr size_t kPruneSlack = 64;
// With 10 routines alive, a queue is pruned from 65 entries on; with 40 alive, from 81 on. The
// fixed slack keeps small queues from being scanned over and over.
bool Overgrown(size_t queued, size_t alive) { return queued > kPruneSlack && queued > 2 * alive; }

// Moves the entries whose deadline has come from the heap to `out`.
void PopDue(std::vector<TimerEntry>& heap, double now, std::vector<WaitEntry>& out) {
    // The slack absorbs rounding: a deadline computed as 0.1 + 0.2 lies slightly above 0.3, yet
    // counts as reached at 0.3. Visit must use the same slack, or it would push back what was
    // popped here. Entries of stopped routines come out too, and Visit drops them.
    while (!heap.empty() && now + 1e-9 >= heap.front().due) {
        std::pop_heap(heap.begin(), heap.end(), LaterDue);
        out.push_back(heap.back().entry);
        heap.pop_back();
    }
}
}  // namespace

RoutineScheduler::RoutineScheduler() : inbox_(std::make_shared<AsyncInbox>()) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

uint64_t RoutineScheduler::IdOf(uint32_t slot) const {
    // Generation in the high half, slot plus one in the low half: slot 0 in generation 1 gives
    // 0x100000001. The plus one keeps 0 free to mean no routine.
    return (static_cast<uint64_t>(slots_[slot].generation) << 32) | (static_cast<uint64_t>(slot) + 1);
}

uint32_t RoutineScheduler::Create(std::coroutine_handle<Routine::promise_type> h, Behaviour* owner) {
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        i = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    RoutineTask& t = slots_[i];
    // Generation and ticket survive the reset and go up by one, so ids and queue entries left from
    // the slot's previous routine no longer match.
    uint32_t generation = t.generation + 1;
    uint32_t ticket = t.ticket + 1;
    t = RoutineTask{};
    t.generation = generation;
    t.ticket = ticket;
    t.handle = h;
    t.owner = owner;
    t.order = nextOrder_++;
    t.alive = true;
    h.promise().slot = i;
    // Appends the routine to the tail of its owner's linked list, which runs through the slots by
    // index. The list therefore stays in start order, and a parent comes before the children it
    // starts.
    if (owner) {
        auto* o = const_cast<Behaviour*>(owner);
        t.ownerPrev = o->lastRoutine_;
        if (o->lastRoutine_ != kNoRoutine)
            slots_[o->lastRoutine_].ownerNext = i;
        else
            o->firstRoutine_ = i;
        o->lastRoutine_ = i;
    }
    ++alive_;
    return i;
}

Coroutine RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    auto h = routine.Release();
    if (!h) return {};
    // Keeps the slot from being reused while the first step runs, even if the routine ends in it.
    // The id then simply reads as not running.
    ++iterating_;
    uint32_t i = Create(h, owner);
    uint64_t id = IdOf(i);
    Step(i);
    --iterating_;
    Compact();
    return Coroutine(id);
}

bool RoutineScheduler::StartChild(std::coroutine_handle<Routine::promise_type> child, uint32_t parent) {
    ++iterating_;
    bool hasParent = parent != kNoRoutine && parent < slots_.size() && slots_[parent].alive;
    // A child takes over its parent's owner, so stopping the owner's routines reaches the children
    // as well.
    uint32_t c = Create(child, hasParent ? slots_[parent].owner : nullptr);
    if (hasParent) {
        slots_[c].parent = parent;
        slots_[parent].child = c;
    }
    // The child runs to its first wait inside the parent's await. If it ends there, the result is
    // false and the parent carries on without suspending.
    Step(c);
    // Still running: the parent waits for it. (Slots are not reused while a pass runs.)
    bool suspended = slots_[c].alive;
    if (!suspended && hasParent) slots_[parent].child = kNoRoutine;
    --iterating_;
    return suspended;
}

void RoutineScheduler::NoteWait(uint32_t i) {
    const auto& c = Player::Current().clock();
    RoutineTask& t = slots_[i];
    auto& w = t.handle.promise().wait;
    // These stamps let Visit tell whether a later frame or fixed step has come since the wait
    // began. Deadlines are absolute: 0.5 seconds awaited at time 2.0 gives 2.5, on the scaled or
    // the real clock depending on the kind.
    t.waitFrame = c.frameCount;
    t.waitPhase = PhaseRank(c.phase);
    t.waitFixed = c.fixedCount;
    if (w.kind == WaitKind::Seconds) t.waitUntil = c.time + w.amount;
    if (w.kind == WaitKind::RealSeconds) t.waitUntil = c.realtime + w.amount;
    Enqueue(i);
}

void RoutineScheduler::Enqueue(uint32_t i) {
    RoutineTask& t = slots_[i];
    auto& w = t.handle.promise().wait;
    // The entry copies the current ticket. Once the routine is resumed or stopped the slot's
    // ticket moves on, which makes this copy stale without a search for it.
    WaitEntry e{t.order, i, t.ticket};
    auto valid = [this](const WaitEntry& x) { return Valid(x); };
    if (Overgrown(timers_.size(), alive_)) {
        std::erase_if(timers_, [&](const TimerEntry& x) { return !valid(x.entry); });
        // Erasing from the middle breaks the heap order that PopDue relies on, so the heap is
        // rebuilt.
        std::make_heap(timers_.begin(), timers_.end(), LaterDue);
    }
    if (Overgrown(realTimers_.size(), alive_)) {
        std::erase_if(realTimers_, [&](const TimerEntry& x) { return !valid(x.entry); });
        std::make_heap(realTimers_.begin(), realTimers_.end(), LaterDue);
    }
    if (Overgrown(fixedQueue_.size(), alive_))
        std::erase_if(fixedQueue_, [&](const WaitEntry& x) { return !valid(x); });
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::Frame: frameQueue_.push_back(e); break;
        case WaitKind::Seconds: PushTimer(timers_, t.waitUntil, e); break;
        case WaitKind::RealSeconds: PushTimer(realTimers_, t.waitUntil, e); break;
        case WaitKind::FixedStep: fixedQueue_.push_back(e); break;
        case WaitKind::EndOfFrame: endQueue_.push_back(e); break;
        case WaitKind::Until:
        case WaitKind::While: polled_.push_back(e); break;
        case WaitKind::Async:
            if (!w.op) {
                frameQueue_.push_back(e);
            } else {
                // The operation can outlive the scheduler, so its callback holds the inbox weakly
                // and does nothing once that is gone. It just records the entry; the routine
                // itself is resumed from ResumeFrame, not from inside the completion.
                std::weak_ptr<AsyncInbox> inbox = inbox_;
                w.op->OnCompleted([inbox, e](AsyncOperation&) {
                    if (auto in = inbox.lock()) in->done.push_back(e);
                });
            }
            break;
        case WaitKind::Child: break;  // the child's end resumes it
    }
}

void RoutineScheduler::Step(uint32_t i) {
    RoutineTask& t = slots_[i];
    if (!t.alive) return;
    auto& promise = t.handle.promise();
    promise.wait = {};
    ++t.ticket;  // entries of the wait that ends here are stale
    t.running = true;
    t.handle.resume();
    t.running = false;
    if (!t.alive) return;  // torn down from inside (the player ending)
    // A coroutine frame must not be destroyed while it executes, so Kill leaves a flag on a
    // running routine and the stop is carried out here, after it has suspended.
    if (t.stopRequested) {
        Kill(i);
        return;
    }
    if (t.handle.done()) {
        Finish(i);
        return;
    }
    // A live child means the routine suspended on it. This kind is not queued; the child's Finish
    // steps the parent, and a stopped child moves it to a frame wait.
    if (t.child != kNoRoutine && slots_[t.child].alive) promise.wait.kind = WaitKind::Child;
    NoteWait(i);
}

void RoutineScheduler::Release(uint32_t i) {
    RoutineTask& t = slots_[i];
    t.alive = false;
    // Makes entries still queued for this routine stale at once.
    ++t.ticket;
    if (t.owner) {
        auto* o = t.owner;
        if (t.ownerPrev != kNoRoutine)
            slots_[t.ownerPrev].ownerNext = t.ownerNext;
        else
            o->firstRoutine_ = t.ownerNext;
        if (t.ownerNext != kNoRoutine)
            slots_[t.ownerNext].ownerPrev = t.ownerPrev;
        else
            o->lastRoutine_ = t.ownerPrev;
        t.owner = nullptr;
        t.ownerPrev = t.ownerNext = kNoRoutine;
    }
    --alive_;
    // The slot is not free yet: callers further up may still read it by number, as StartChild does
    // after Step. Compact frees it later.
    dying_.push_back(i);
}

void RoutineScheduler::Finish(uint32_t i) {
    RoutineTask& t = slots_[i];
    auto& promise = t.handle.promise();
    // The exception ends here as a log line. It is not passed on to a waiting parent, which
    // continues as if the child had ended normally.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
        } catch (...) {
            Debug::LogError("Routine stopped by an exception");
        }
    }
    uint32_t parent = t.parent;
    t.parent = kNoRoutine;
    auto h = t.handle;
    t.handle = {};
    Release(i);
    h.destroy();
    // A parent that was waiting goes on at once. (A parent still inside its own
    // await_suspend is running and picks the result up itself.)
    if (parent != kNoRoutine) {
        // The parent continues in the same pass as the child's end, so a chain of finished
        // children unwinds without losing a frame per level.
        RoutineTask& p = slots_[parent];
        p.child = kNoRoutine;
        if (!p.running && p.alive) Step(parent);
    }
}

void RoutineScheduler::Kill(uint32_t i) {
    RoutineTask& t = slots_[i];
    if (!t.alive) return;
    if (t.running) {
        t.stopRequested = true;
        return;
    }
    if (t.child != kNoRoutine) {
        uint32_t c = t.child;
        // Both links are cut before the child is killed, otherwise its own Kill would find this
        // parent and queue it to go on.
        t.child = kNoRoutine;
        slots_[c].parent = kNoRoutine;
        Kill(c);
    }
    if (t.parent != kNoRoutine) {
        // A stopped child lets its parent go on next frame.
        uint32_t p = t.parent;
        t.parent = kNoRoutine;
        RoutineTask& pt = slots_[p];
        pt.child = kNoRoutine;
        if (pt.alive) {
            pt.handle.promise().wait = {WaitKind::Frame, 0.0, {}, {}};
            // The parent's wait is replaced, so entries from before are made stale ahead of
            // queuing the new one.
            ++pt.ticket;
            NoteWait(p);
        }
    }
    // The slot is released before the frame is destroyed. Destructors of the routine's locals may
    // call back into the scheduler, and must find this routine already dead.
    auto h = t.handle;
    t.handle = {};
    Release(i);
    if (h) h.destroy();
}

void RoutineScheduler::Stop(uint64_t id) {
    if (!IsRunning(id)) return;
    ++iterating_;
    // Undoes the plus one of IdOf; IsRunning has already rejected 0, slots out of range and old
    // generations.
    Kill(static_cast<uint32_t>((id & 0xFFFFFFFFu) - 1));
    --iterating_;
    Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (!owner || owner->firstRoutine_ == kNoRoutine) return;
    ++iterating_;
    // The list changes as routines stop (a stopped parent takes its child along): walk a copy.
    std::vector<WaitEntry> mine;
    for (uint32_t i = owner->firstRoutine_; i != kNoRoutine; i = slots_[i].ownerNext)
        mine.push_back({slots_[i].order, i, 0});
    for (const WaitEntry& e : mine)
        if (slots_[e.slot].alive && slots_[e.slot].order == e.order) Kill(e.slot);
    --iterating_;
    Compact();
}

void RoutineScheduler::StopEverything() {
    ++iterating_;
    std::vector<WaitEntry> all;
    for (uint32_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].alive) all.push_back({slots_[i].order, i, 0});
    // Slot numbers say nothing about age, since a reused slot 0 can hold a newer routine than slot
    // 5. Sorting stops the routines in start order.
    std::sort(all.begin(), all.end(), EarlierOrder);
    for (const WaitEntry& e : all) {
        RoutineTask& t = slots_[e.slot];
        if (!t.alive || t.order != e.order) continue;
        t.running = false;
        Kill(e.slot);
    }
    --iterating_;
    Compact();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    uint64_t low = id & 0xFFFFFFFFu;
    if (low == 0 || low > slots_.size()) return false;
    const RoutineTask& t = slots_[static_cast<size_t>(low - 1)];
    // For id 0x200000003 this checks that slot 2 is alive and still in generation 2; a later
    // routine in that slot has a higher generation.
    return t.alive && t.generation == static_cast<uint32_t>(id >> 32);
}

bool RoutineScheduler::Valid(const WaitEntry& e) const {
    const RoutineTask& t = slots_[e.slot];
    return t.alive && t.order == e.order && t.ticket == e.ticket;
}

// Resumes the routine of a valid entry when its wait is over in this pass; otherwise puts
// the entry back where the routine waits.
void RoutineScheduler::Visit(const WaitEntry& e, Pass pass) {
    if (!Valid(e)) return;
    RoutineTask& t = slots_[e.slot];
    if (t.running || t.child != kNoRoutine) return;
    const auto& c = Player::Current().clock();
    auto& w = t.handle.promise().wait;
    // Apart from fixed-step and end-of-frame waits, a wait lasts at least until the next frame:
    // one begun in frame 10 ends in frame 11 at the earliest, even with zero seconds or a
    // condition that already holds.
    const bool later = c.frameCount > t.waitFrame;
    bool ready = false;
    switch (w.kind) {
        case WaitKind::FixedStep:
            ready = pass == Pass::Fixed && c.fixedCount > t.waitFixed;
            if (!ready) fixedQueue_.push_back(e);
            break;
        case WaitKind::EndOfFrame:
            // A wait begun earlier in the frame ends in this frame's pass; one begun during the
            // end-of-frame phase itself waits for the next frame's, so a loop on it runs once per
            // frame.
            ready = pass == Pass::End && (later || t.waitPhase < PhaseRank(FramePhase::EndOfFrame));
            if (!ready) endQueue_.push_back(e);
            break;
        case WaitKind::None:
        case WaitKind::Frame:
        case WaitKind::Child:
            ready = later;
            if (!ready) frameQueue_.push_back(e);
            break;
        case WaitKind::Seconds:
        case WaitKind::RealSeconds: {
            double now = w.kind == WaitKind::Seconds ? c.time : c.realtime;
            ready = later && now + 1e-9 >= t.waitUntil;
            if (!ready && later) PushTimer(w.kind == WaitKind::Seconds ? timers_ : realTimers_, t.waitUntil, e);
            if (!ready && !later) frameQueue_.push_back(e);  // due, but the wait began this frame
            break;
        }
        // The frame test comes first, so the predicate is not called in the frame the wait began.
        // A missing predicate ends the wait, for both kinds.
        case WaitKind::Until: ready = later && (!w.predicate || w.predicate()); break;  // stays in polled_
        case WaitKind::While: ready = later && (!w.predicate || !w.predicate()); break;
        case WaitKind::Async:
            ready = later && (!w.op || w.op->isDone());
            if (!ready && !w.op) frameQueue_.push_back(e);
            if (!ready && w.op && w.op->isDone()) carry_.push_back(e);  // done in the frame it was awaited
            break;
    }
    if (ready) Step(e.slot);
}

void RoutineScheduler::ResumeFrame() {
    const auto& c = Player::Current().clock();
    ++iterating_;
    std::vector<WaitEntry> due;
    due.swap(scratch_);
    due.clear();
    // The queue is copied and emptied before the visits, so entries filed during the pass are left
    // for the next one.
    due.insert(due.end(), frameQueue_.begin(), frameQueue_.end());
    frameQueue_.clear();
    PopDue(timers_, c.time, due);
    PopDue(realTimers_, c.realtime, due);
    // Polled entries stay listed while their condition is open, so this is where those of resumed
    // or stopped routines are removed.
    std::erase_if(polled_, [&](const WaitEntry& e) { return !Valid(e); });
    due.insert(due.end(), polled_.begin(), polled_.end());
    due.insert(due.end(), inbox_->done.begin(), inbox_->done.end());
    inbox_->done.clear();
    if (!std::is_sorted(due.begin(), due.end(), EarlierOrder)) std::sort(due.begin(), due.end(), EarlierOrder);

    // Routines started during the pass wait for the next one; an operation completed by a
    // routine resumes its waiter in this pass when that one comes later in the order.
    inFramePass_ = true;
    limit_ = nextOrder_;
    cursor_ = 0;
    late_.clear();
    carry_.clear();
    size_t next = 0;
    for (;;) {
        for (const WaitEntry& e : inbox_->done) {
            // With cursor 5 and limit 9, a completion for routine 7 is merged into this pass.
            // Routine 3 has had its turn and routine 9 started during the pass, so both are
            // carried over.
            if (e.order > cursor_ && e.order < limit_) {
                late_.push_back(e);
                std::push_heap(late_.begin(), late_.end(), LaterOrder);
            } else {
                carry_.push_back(e);
            }
        }
        inbox_->done.clear();
        WaitEntry e;
        // Merges two ordered sources, the sorted list and the heap of late arrivals, by taking the
        // smaller order, so visits stay in start order.
        if (!late_.empty() && (next == due.size() || late_.front().order < due[next].order)) {
            std::pop_heap(late_.begin(), late_.end(), LaterOrder);
            e = late_.back();
            late_.pop_back();
        } else if (next < due.size()) {
            e = due[next++];
        } else {
            break;
        }
        cursor_ = e.order;
        Visit(e, Pass::Frame);
    }
    inFramePass_ = false;
    // Carried entries return to the inbox, where the next frame's pass picks them up.
    inbox_->done.insert(inbox_->done.end(), carry_.begin(), carry_.end());
    carry_.clear();
    due.clear();
    scratch_.swap(due);
    --iterating_;
    Compact();
}

void RoutineScheduler::ResumeList(std::vector<WaitEntry>& queue, Pass pass) {
    if (queue.empty()) return;
    ++iterating_;
    std::vector<WaitEntry> due;
    // The queue receives the spare buffer and gives up its own, which becomes the next spare. The
    // two rotate, so a steady load needs no new allocations.
    due.swap(scratch_);
    due.clear();
    due.swap(queue);  // entries put back while visiting go to the emptied queue
    if (!std::is_sorted(due.begin(), due.end(), EarlierOrder)) std::sort(due.begin(), due.end(), EarlierOrder);
    for (const WaitEntry& e : due) Visit(e, pass);
    due.clear();
    if (scratch_.capacity() < due.capacity()) scratch_.swap(due);
    --iterating_;
    Compact();
}

void RoutineScheduler::ResumeFixed() { ResumeList(fixedQueue_, Pass::Fixed); }
void RoutineScheduler::ResumeEndOfFrame() { ResumeList(endQueue_, Pass::End); }

void RoutineScheduler::Compact() {
    // Only the outermost call gets past this test. Freeing slots in a nested call could give a
    // number still in use up the stack to a new routine.
    if (iterating_ > 0 || dying_.empty()) return;
    free_.insert(free_.end(), dying_.begin(), dying_.end());
    dying_.clear();
}

bool Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    // Returning true leaves the parent suspended; false resumes it immediately, which is the case
    // when the child ended in its first step.
    return Player::Current().routines().StartChild(child, parent.promise().slot);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    // Releasing the handle takes the frame from the Routine object; from then on Finish or Kill
    // destroys it.
    return {this, child.Release()};
}

bool Coroutine::IsRunning() const {
    // Uses TryCurrent so that a handle kept after the player has ended reads as not running.
    Player* p = Player::TryCurrent();
    return p && id_ != 0 && p->routines().IsRunning(id_);
}

}  // namespace engine
