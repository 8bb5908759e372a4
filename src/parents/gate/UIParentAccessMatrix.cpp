#include "parents/gate/UIParentAccessMatrix.h"

#include <array>
#include <utility>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "parents/gate/UIParentAccessMatrixButton.h"

namespace vandoria {

ENGINE_COPYABLE(UIParentAccessMatrix);

namespace {
constexpr std::array<int, 9> TENS = {0, 10, 20, 30, 40, 50, 60, 70, 80};
constexpr int OPTIONS = 9;
constexpr int SMALL_DISTRACTORS = 5;
}  // namespace

void UIParentAccessMatrix::ResetReadyOption() {
    for (auto& option : options)
        if (option) {
            option->isCorrect = false;
            option->isReady = false;
        }
}

void UIParentAccessMatrix::SetAccessOperation() {
    ResetReadyOption();
    const int kind = engine::Random::Range(0, 2);
    const int position = engine::Random::Range(0, OPTIONS);
    int answer = 0;
    if (kind == 1) {
        const int b = engine::Random::Range(0, 10);
        answer = b * 11;
        stringOperation = std::to_string(b) + " x 11";
    } else {
        const int b = engine::Random::Range(0, 10);
        const int c = TENS[engine::Random::Range(0, static_cast<int>(TENS.size()))];
        answer = b + c;
        stringOperation = std::to_string(b) + " + " + std::to_string(c);
    }
    if (position < static_cast<int>(options.size()) && options[position]) {
        UIParentAccessMatrixButton& correct = *options[position];
        correct.isCorrect = true;
        correct.isReady = true;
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
            n = small >= 1 ? engine::Random::Range(0, 11) : engine::Random::Range(11, 100);
        } while (!CanUseOption(n));
        if (position >= static_cast<int>(options.size()) || !options[position]) continue;
        UIParentAccessMatrixButton& option = *options[position];
        if (option.isReady) continue;
        option.SetNumber(n);
        option.isReady = true;
        if (small > 0) --small;
    }
}

void UIParentAccessMatrix::Shuffle(std::vector<int>& list) {
    for (std::size_t k = list.size(); k >= 2; --k) {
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
