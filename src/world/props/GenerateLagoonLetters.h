#pragma once
// A lagoon of floating letters: at start a grid of cloneCount x cloneCount letters, 2 apart,
// each lying flat at a random turn and showing one character of the alphabet string.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class GenerateLagoonLetters : public engine::Behaviour {
public:
    // N before L, as the lagoon has always shown it.
    static inline const char* ALPHABET = "ABCDEFGHIJKMNLOPQRSTUVWXYZ";
    static constexpr int MAX_CLONES = 8;
    static constexpr float SPACING = 2.0f;

    engine::ObjectTemplatePtr letterPrefab;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> lettersArray;
    std::string alphabetArray;
    int cloneCount = 8;

    // Called before the first frame: builds the grid under the lagoon.
    void Start() override;
};

}  // namespace vandoria
