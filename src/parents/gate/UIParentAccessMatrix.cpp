/*
 * Draws an arithmetic question and spreads its answer and eight wrong numbers over nine options.
 * SetAccessOperation clears the options' flags, places the answer and lets FillOptions fill
 * whatever is not ready. The generator is shared by all instances, so a given seed reproduces a
 * run only while the order of the draws stays the same.
 */
#include "parents/gate/UIParentAccessMatrix.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/scene/ObjectCopy.h"
#include "parents/gate/UIParentAccessMatrixButton.h"

namespace vandoria {

ENGINE_COPYABLE(UIParentAccessMatrix);

namespace {
constexpr std::array<int, 9> TENS = {0, 10, 20, 30, 40, 50, 60, 70, 80};
constexpr int OPTIONS = 9;
constexpr int SMALL_DISTRACTORS = 5;

// A whole number from min to max - 1.
int Range(std::mt19937& gen, int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(gen); }
}  // namespace

std::uint32_t UIParentAccessMatrix::FreshSeed() {
    if (const char* text = std::getenv("VANDORIA_GATE_SEED")) {
        char* end = nullptr;
        const unsigned long seed = std::strtoul(text, &end, 10);
        // The whole text must be a number: "12" is used, while "12x" or an empty value falls
        // through to the system's seed.
        if (end != text && *end == '\0') return static_cast<std::uint32_t>(seed);
    }
    return std::random_device{}();
}

UIParentAccessMatrix::Question UIParentAccessMatrix::Draw(std::mt19937& gen) {
    Question q;
    // The upper bound is excluded, so kind is 0 or 1. The draws run in the order kind, position,
    // b, c; reordering them changes the question a seed gives.
    const int kind = Range(gen, 0, 2);
    q.position = Range(gen, 0, OPTIONS);
    const int b = Range(gen, 0, 10);
    if (kind == 1) {
        q.answer = b * 11;
        q.text = std::to_string(b) + " x 11";
    } else {
        const int c = TENS[static_cast<std::size_t>(Range(gen, 0, static_cast<int>(TENS.size())))];
        // The largest sum is 9 + 80 = 89 and the largest product 99, so an answer has at most two
        // digits.
        q.answer = b + c;
        q.text = std::to_string(b) + " + " + std::to_string(c);
    }
    return q;
}

void UIParentAccessMatrix::ResetReadyOption() {
    for (auto& option : options)
        if (option) {
            option->isCorrect = false;
            option->isReady = false;
        }
}

void UIParentAccessMatrix::SetAccessOperation() {
    // Flags go first: a stale isReady would make FillOptions skip an option, and a stale isCorrect
    // would leave two right answers.
    ResetReadyOption();
    const Question q = Draw(rng);
    stringOperation = q.text;
    const int position = q.position;
    const int answer = q.answer;
    if (position < static_cast<int>(options.size()) && options[position]) {
        UIParentAccessMatrixButton& correct = *options[position];
        correct.isCorrect = true;
        correct.isReady = true;
        // Written before FillOptions runs, so that CanUseOption rejects the answer as a wrong
        // number.
        correct.SetNumber(answer);
    }
    FillOptions();
}

void UIParentAccessMatrix::FillOptions() {
    std::vector<int> order(OPTIONS);
    for (int i = 0; i < OPTIONS; ++i) order[i] = i;
    Shuffle(order);
    int small = SMALL_DISTRACTORS;
    for (int position : order) {
        int n = 0;
        do {
            // Numbers left on options from the previous question are rejected too. Nine options
            // cannot use up the eleven numbers from 0 to 10, so a free one is always found.
            n = small >= 1 ? Range(rng, 0, 11) : Range(rng, 11, 100);
        } while (!CanUseOption(n));
        if (position >= static_cast<int>(options.size()) || !options[position]) continue;
        UIParentAccessMatrixButton& option = *options[position];
        // The answer's place is passed over and the number drawn for it dropped. As small falls
        // only after a number is placed, the other eight still get five small and three large
        // ones.
        if (option.isReady) continue;
        option.SetNumber(n);
        option.isReady = true;
        if (small > 0) --small;
    }
}

void UIParentAccessMatrix::Shuffle(std::vector<int>& list) {
    for (std::size_t k = list.size(); k >= 2; --k) {
        // j may equal k - 1, leaving an item where it is; excluding that would make some orders
        // impossible.
        const std::size_t j = std::uniform_int_distribution<std::size_t>(0, k - 1)(rng);
        std::swap(list[j], list[k - 1]);
    }
}

bool UIParentAccessMatrix::CanUseOption(int num) const {
    const std::string text = std::to_string(num);
    for (const auto& option : options)
        if (option && option->textOption && option->textOption->text == text) return false;
    return true;
}

}  // namespace vandoria
