/*
 * Looks up the current world key in a fixed table and gives the flag's renderer the matching
 * material.
 */
#include "world/props/TileFlag.h"

#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(TileFlag);

void TileFlag::SetFlagWorld() {
    if (!flag) return;
    const std::string key = DataManager::instance ? DataManager::instance->keyWorld : std::string();
    const std::pair<const char*, engine::MaterialPtr*> table[] = {
        {"LIN", &flagLIN}, {"MAT", &flagMAT}, {"KIN", &flagKIN},     {"MUS", &flagMUS},
        {"NAT", &flagNAT}, {"VIS", &flagVIS}, {"INTER", &flagINTER}, {"INTRA", &flagINTRA}};
    engine::MaterialPtr chosen;
    for (const auto& [k, m] : table)
        if (key == k) chosen = *m;
    // Cleared even when nothing matched, so an unknown key or a missing DataManager leaves no
    // material from before.
    flag->sharedMaterials.clear();
    if (chosen) flag->sharedMaterials.push_back(chosen);
}

}  // namespace vandoria
