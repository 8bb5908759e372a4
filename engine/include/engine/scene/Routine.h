#pragma once
// Resumable routines as C++20 coroutines.
//
//   engine::Routine Blink(int times) {          // parameters by value
//       for (int i = 0; i < times; ++i) {
//           co_await engine::Wait::Seconds(0.5f);
//       }
//       co_await Other();                       // nested routine: waits until it ends
//       co_await request->Send();               // any AsyncOperation
//   }
//   StartCoroutine(Blink(3));
//
// A routine runs at once up to its first wait, then is resumed by the player: after
// Update for frame, time and condition waits, after each fixed step for FixedStep, and at
// the end of the frame for EndOfFrame. It is stopped by StopCoroutine, StopAllCoroutines,
// or when its behaviour's object is deactivated or destroyed; stopping destroys its frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class Routine;

namespace detail {
enum class WaitKind { None, Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until, While, Async, Child };

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double amount = 0.0;  // seconds, for time waits
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
};
}  // namespace detail

namespace Wait {
struct Awaitable {
    detail::WaitSpec what;
};
// Resumes after `seconds` of scaled game time.
inline Awaitable Seconds(float seconds) { return {{detail::WaitKind::Seconds, seconds, {}, {}}}; }
// Resumes after `seconds` of unscaled real time.
inline Awaitable RealSeconds(float seconds) { return {{detail::WaitKind::RealSeconds, seconds, {}, {}}}; }
// Resumes in the next frame.
inline Awaitable Frame() { return {{detail::WaitKind::Frame, 0.0, {}, {}}}; }
// Resumes after the next fixed step.
inline Awaitable FixedStep() { return {{detail::WaitKind::FixedStep, 0.0, {}, {}}}; }
// Resumes at the end of this frame.
inline Awaitable EndOfFrame() { return {{detail::WaitKind::EndOfFrame, 0.0, {}, {}}}; }
// Resumes in the first frame in which the predicate holds (checked once per frame).
inline Awaitable Until(std::function<bool()> pred) { return {{detail::WaitKind::Until, 0.0, std::move(pred), {}}}; }
// Resumes in the first frame in which the predicate no longer holds.
inline Awaitable While(std::function<bool()> pred) { return {{detail::WaitKind::While, 0.0, std::move(pred), {}}}; }
}  // namespace Wait

class Routine {
public:
    struct promise_type {
        uint32_t slot = 0xFFFFFFFFu;  // the scheduler's slot for this routine
        detail::WaitSpec wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* promise;
            detail::WaitSpec what;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type>) { promise->wait = std::move(what); }
            void await_resume() const noexcept {}
        };
        struct AsyncAwaiter {
            promise_type* promise;
            std::shared_ptr<AsyncOperation> op;
            bool await_ready() const noexcept { return !op || op->isDone(); }
            void await_suspend(std::coroutine_handle<promise_type>) {
                promise->wait = {detail::WaitKind::Async, 0.0, {}, op};
            }
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            promise_type* promise;
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return !child; }
            // Runs the child at once; the parent waits only if the child suspends.
            bool await_suspend(std::coroutine_handle<promise_type> parent);
            void await_resume() const noexcept {}
        };

        WaitAwaiter await_transform(Wait::Awaitable a) { return {this, std::move(a.what)}; }
        template <class T, class = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
        AsyncAwaiter await_transform(std::shared_ptr<T> op) {
            return {this, std::static_pointer_cast<AsyncOperation>(std::move(op))};
        }
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    // Hands the coroutine frame to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// Handle to a started routine, for StopCoroutine. Reads as not running once it ended.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : id_(id) {}
    // An object copy does not take the original's routine: the copied handle is empty.
    Coroutine(const Coroutine& o) : id_(detail::activeCopyRemap ? 0 : o.id_) {}
    Coroutine& operator=(const Coroutine& o) {
        id_ = detail::activeCopyRemap ? 0 : o.id_;
        return *this;
    }
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

}  // namespace engine
