#pragma once
// What the look-around driver needs from the interface above util: the turn-the-device hint
// (the VR hint panel). The application sets these (src/app/Wiring.cpp); unset, the hint's
// flag reads set and no panel is shown.
#include <functional>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"

namespace vandoria {

class OrientationSources {
public:
    struct State {
        // Sets the hint's shared "asked for" flag and answers it.
        std::function<bool()> enableHintVR;
        // Whether `hint` (a hint panel) shows itself when the flag is set.
        std::function<bool(engine::Behaviour* hint)> showsWhenSet;
        // Shows `hint`.
        std::function<void(engine::Behaviour* hint)> showHint;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<bool()>& enableHintVR = state().enableHintVR;
    static inline std::function<bool(engine::Behaviour*)>& showsWhenSet = state().showsWhenSet;
    static inline std::function<void(engine::Behaviour*)>& showHint = state().showHint;
};

}  // namespace vandoria
