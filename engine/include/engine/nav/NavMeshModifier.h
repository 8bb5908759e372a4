#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Changes how the geometry of its object and its children is baked: left out, or given
// its own area.
class NavMeshModifier : public Behaviour {
public:
    ~NavMeshModifier() override;
    bool ignoreFromBuild = false;
    bool overrideArea = false;
    int area = 0;
};

}  // namespace engine
