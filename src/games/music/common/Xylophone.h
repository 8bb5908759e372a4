#pragma once
// The xylophone note model both music games share: the bars of a "Prefabs/Xylophone" copy,
// each with its own note, and the rule that chooses the labels' language.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

#include "games/music/common/Key.h"
#include "util/assets/VFS.h"

namespace vandoria {

struct Xylophone {
    static constexpr int BARS = 8;

    // "xylophone_bar_0" + 1..8, depth first below `xylophone`; bar i gets its own source
    // with "Sounds/Notes/" + `Key::keyAudioNames[i]` from `vfs` (not playing on start) and a
    // `Key` of index i for `owner`. A missing bar is logged and its slot left empty.
    static std::vector<engine::Ref<Key>> SetUpBars(engine::GameObject* xylophone, VFS& vfs, KeyOwner* owner);
    // English labels in English, and in Arabic with English as the secondary language;
    // solfège otherwise.
    static bool EnglishLabels();
    // The bar's name in the model.
    static std::string BarName(int i) { return "xylophone_bar_0" + std::to_string(i + 1); }
};

}  // namespace vandoria
