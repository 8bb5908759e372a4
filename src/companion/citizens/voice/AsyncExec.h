#pragma once
// The main thread's side of a background job: start it, poll `Finished()` once a frame,
// then hand the result to `callback`. A job's error is raised in the routine (the routine
// stops with it and calls nothing); so is a job the pool refuses.
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/scene/Routine.h"

#include "companion/citizens/voice/AsyncExecutor.h"

namespace vandoria {

template <class D, class T>
engine::Routine AsyncExec(std::function<T(D)> func, D data, std::function<void(T)> callback) {
    auto executor = std::make_shared<AsyncExecutor<D, T>>(std::move(func), std::move(data));
    if (!executor->Start()) throw std::runtime_error("the worker pool refused the job");
    co_await engine::Wait::Frame();
    while (!executor->Finished()) co_await engine::Wait::Frame();
    if (executor->Error()) std::rethrow_exception(executor->Error());
    if (callback) callback(executor->Result());
}

template <class D, class D2, class T>
engine::Routine AsyncExec(std::function<T(D, D2)> func, D data, D2 data2, std::function<void(T)> callback) {
    auto executor = std::make_shared<AsyncExecutor<D, D2, T>>(std::move(func), std::move(data), std::move(data2));
    if (!executor->Start()) throw std::runtime_error("the worker pool refused the job");
    co_await engine::Wait::Frame();
    while (!executor->Finished()) co_await engine::Wait::Frame();
    if (executor->Error()) std::rethrow_exception(executor->Error());
    if (callback) callback(executor->Result());
}

}  // namespace vandoria
