#pragma once
// The story the story player shows next; a story portal sets it before the Loader runs.
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

class Story {
public:
    struct State {
        std::string idStory;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& idStory = state().idStory;
};

}  // namespace vandoria
