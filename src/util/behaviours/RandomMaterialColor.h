#pragma once
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "util/behaviours/Colors.h"
#include "util/behaviours/GameObjects.h"

namespace vandoria {

// Gives its mesh a random colour of the game's strong palette when it starts, or a custom
// palette on one material and on listed children.
class RandomMaterialColor : public engine::Behaviour {
public:
    bool randomColor = true;
    bool customColors = false;
    Colors customColorsList;
    int materialIndex = 0;
    bool childrenMaterials = false;
    GameObjects childrenObjects;
    // The colour last set by SetColors.
    engine::Color color = engine::Color::white();

    struct State {
        // The seven strong colours of the view service, in its order (set by the
        // application; empty without one).
        std::function<std::vector<engine::Color>()> strongColors;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::function<std::vector<engine::Color>()>& strongColors = state().strongColors;

    // Called before the first frame: draws the colour.
    void Start() override;
    // "_Color" on every material of the object's mesh renderer.
    void SetColors(const engine::Color& c);
};

}  // namespace vandoria
