#include "engine/core/StaticReset.h"

#include <utility>
#include <vector>

namespace engine::StaticReset {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void Register(std::function<void()> reset) {
    if (reset) Resets().push_back(std::move(reset));
}

void RunAll() {
    // A reset may touch another state for the first time and so add to the list.
    for (std::size_t i = 0; i < Resets().size(); ++i) {
        const std::function<void()> reset = Resets()[i];
        reset();
    }
}

}  // namespace engine::StaticReset
