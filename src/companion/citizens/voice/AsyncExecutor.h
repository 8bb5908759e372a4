#pragma once
// One background job: a function and its argument(s), run once on the player's worker
// pool. The worker writes `result` or `error` first and `finished` last (a release store);
// the main thread reads `Finished()` (an acquire load) before it touches either, so it sees
// what the worker wrote. Hold it in a std::shared_ptr: the queued job keeps its own copy, so
// the executor lives until both sides are done with it.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/WorkerPool.h"

namespace vandoria {

template <class... Args>
class AsyncExecutor;

template <class D, class T>
class AsyncExecutor<D, T> : public std::enable_shared_from_this<AsyncExecutor<D, T>> {
public:
    std::atomic<bool> finished{false};
    T result{};
    std::function<T(D)> function;
    D parameter;
    std::exception_ptr error;

    AsyncExecutor(std::function<T(D)> f, D p) : function(std::move(f)), parameter(std::move(p)) {}

    // Queues the job; false when the pool refuses it (nothing will run).
    bool Start() {
        finished.store(false, std::memory_order_relaxed);
        auto self = this->shared_from_this();
        return engine::WorkerPool::Queue([self] { self->Run(); });
    }
    bool Finished() const { return finished.load(std::memory_order_acquire); }
    const T& Result() const { return result; }
    std::exception_ptr Error() const { return error; }

private:
    void Run() {
        try {
            result = function(std::move(parameter));
        } catch (...) {
            error = std::current_exception();
        }
        finished.store(true, std::memory_order_release);
    }
};

template <class D, class D2, class T>
class AsyncExecutor<D, D2, T> : public std::enable_shared_from_this<AsyncExecutor<D, D2, T>> {
public:
    std::atomic<bool> finished{false};
    T result{};
    std::function<T(D, D2)> function;
    D parameter;
    D2 parameter2;
    std::exception_ptr error;

    AsyncExecutor(std::function<T(D, D2)> f, D p, D2 p2)
        : function(std::move(f)), parameter(std::move(p)), parameter2(std::move(p2)) {}

    bool Start() {
        finished.store(false, std::memory_order_relaxed);
        auto self = this->shared_from_this();
        return engine::WorkerPool::Queue([self] { self->Run(); });
    }
    bool Finished() const { return finished.load(std::memory_order_acquire); }
    const T& Result() const { return result; }
    std::exception_ptr Error() const { return error; }

private:
    void Run() {
        try {
            result = function(std::move(parameter), std::move(parameter2));
        } catch (...) {
            error = std::current_exception();
        }
        finished.store(true, std::memory_order_release);
    }
};

}  // namespace vandoria
