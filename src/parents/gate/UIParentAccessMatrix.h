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
    // The question's own generator, drawn anew each run (a fixed start would repeat the
    // questions, and the answers' places, from one launch to the next); tests and driven runs
    // seed it ($VANDORIA_GATE_SEED).
    struct State {
        std::mt19937 rng{FreshSeed()};
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::mt19937& rng = state().rng;
    static void SeedShuffle(std::uint32_t seed) { rng.seed(seed); }
    // $VANDORIA_GATE_SEED when it is a whole number, else a seed from the system.
    static std::uint32_t FreshSeed();

    // One question as drawn: its text, its answer and the option that carries it.
    struct Question {
        std::string text;
        int answer = 0;
        int position = 0;
    };
    // The next question from `gen`: a digit plus a multiple of ten, or a digit times 11.
    static Question Draw(std::mt19937& gen);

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
