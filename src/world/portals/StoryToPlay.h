#pragma once
// The story the story player shows next; a story portal sets it before the Loader runs.
// The player (rewards/stories/Story) reads it as `Story::idStory`.
#include <string>

#include "engine/core/StaticReset.h"

namespace vandoria {

class StoryToPlay {
public:
    static constexpr const char* DEFAULT_STORY = "K_NAT_Extinction_Dinosaurs";
    struct State {
        std::string idStory = DEFAULT_STORY;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& idStory = state().idStory;
};

}  // namespace vandoria
