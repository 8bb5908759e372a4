#pragma once
// The gate's question and its nine numbered options: a sum of a digit and a multiple of ten,
// or a digit times 11; one option carries the answer, eight distinct distractors fill the
// rest (five from 0 to 10, three from 11 to 99).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"

namespace vandoria {

class UIParentsAccess;
class UIParentAccessMatrixButton;

class UIParentAccessMatrix : public engine::Behaviour {
public:
    // The shuffle's own generator, created once per run; tests seed it.
    struct State {
        std::mt19937 rng{std::mt19937::default_seed};
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::mt19937& rng = state().rng;
    static void SeedShuffle(std::uint32_t seed) { rng.seed(seed); }

    engine::Ref<UIParentsAccess> uIParentsAccess;
    std::vector<engine::Ref<UIParentAccessMatrixButton>> options;  // positions 0 to 8
    std::string stringOperation;                                   // "7 x 11", "3 + 40"

    // Draws a new question and fills every option.
    void SetAccessOperation();
    void ResetReadyOption();
    // Gives every option not yet ready a distinct number.
    void FillOptions();
    // Fisher-Yates from the end, on rng.
    static void Shuffle(std::vector<int>& list);
    // No option shows the decimal text of `num`.
    bool CanUseOption(int num) const;
};

}  // namespace vandoria
