/*
 * Start does all the work in two passes: it places the letter objects in a grid, then writes one
 * character on each. lettersArray links the passes, and a cell left empty by the first is skipped
 * by the second.
 */
#include "world/props/GenerateLagoonLetters.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(GenerateLagoonLetters);

void GenerateLagoonLetters::Start() {
    alphabetArray.clear();
    // Three copies give 78 characters; a full 8 by 8 grid reads up to index 63, while one copy
    // would end at 25.
    for (int k = 0; k < 3; ++k) alphabetArray += ALPHABET;
    // More than 8 a side would run past the string.
    cloneCount = std::clamp(cloneCount, 0, MAX_CLONES);
    lettersArray.assign(cloneCount, std::vector<engine::Ref<engine::GameObject>>(cloneCount));
    if (!letterPrefab) return;
    // The grid starts at the lagoon's own place (a lagoon at the origin fills (0..14, 0..14)).
    const engine::Vector3 origin = transform()->position();
    int made = 0;
    for (int i = 0; i < cloneCount; ++i)
        for (int j = 0; j < cloneCount; ++j) {
            engine::GameObject* letter = engine::ObjectTemplates::Instantiate(*letterPrefab);
            if (!letter) continue;
            engine::Transform* t = letter->transform();
            // The template's height is added to the lagoon's: 0.5 over a lagoon at 3 gives 3.5.
            const float height = t->position().y;
            t->SetPosition(origin + engine::Vector3(SPACING * i, height, SPACING * j));
            t->SetRotation(engine::Quaternion::Euler(90, 0, static_cast<float>(engine::Random::Range(0, 360))));
            t->SetParent(transform(), true);
            lettersArray[i][j] = letter;
            ++made;
        }
    engine::Debug::Log("Letters: " + std::to_string(made));
    // The text runs along i first: with 8 a side, i = 2 and j = 1 read index 10, the letter K.
    for (int i = 0; i < cloneCount; ++i)
        for (int j = 0; j < cloneCount; ++j)
            if (engine::GameObject* letter = lettersArray[i][j].get())
                if (auto* text = letter->GetComponentInChildren<engine::TextMesh>())
                    text->text = std::string(1, alphabetArray[j * cloneCount + i]);
}

}  // namespace vandoria
