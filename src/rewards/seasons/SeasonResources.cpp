/*
 * Supplies the egg materials, filling in three coloured ones when none are set, and finds or
 * creates the component that holds them.
 */
#include "rewards/seasons/SeasonResources.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SeasonResources);

void SeasonResources::Awake() {
    if (!eggsMaterials.empty()) return;
    const engine::Color colours[] = {engine::Color::FromBytes(0xFF, 0x9C, 0xC8),
                                     engine::Color::FromBytes(0x9C, 0xE0, 0x6E),
                                     engine::Color::FromBytes(0xFF, 0xD8, 0x4A)};
    int i = 0;
    for (const auto& c : colours) {
        // The counter rises before use, so the names run from egg_easter_1 to egg_easter_3.
        auto m = std::make_shared<engine::Material>("egg_easter_" + std::to_string(++i));
        m->SetColor(c);
        eggsMaterials.push_back(std::move(m));
    }
}

SeasonResources* SeasonResources::InScene() {
    // An existing component wins, so its materials are kept.
    if (auto* found = engine::FindObjectOfType<SeasonResources>()) return found;
    return engine::GameObject::Create("SeasonResources")->AddComponent<SeasonResources>();
}

}  // namespace vandoria
