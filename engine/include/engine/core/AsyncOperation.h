#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Work that finishes over several frames (scene load, web request, bundle download).
// Routines await it with `co_await op` (a shared_ptr<AsyncOperation>); the player checks
// `isDone` once per frame.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // For scene loads: activation waits while this is false (progress stays at 0.9).
    bool allowSceneActivation = true;

    // Runs once when the operation finishes (at once if it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (done_) {
            callback(*this);
            return;
        }
        completed_.push_back(std::move(callback));
    }

    // Called by the producer.
    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        completed_.clear();
        for (auto& c : callbacks) c(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
