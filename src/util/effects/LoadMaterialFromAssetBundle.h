#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

// Puts a material of a served bundle in one slot of its renderer's materials when it starts.
class LoadMaterialFromAssetBundle : public engine::Behaviour {
public:
    ~LoadMaterialFromAssetBundle() override;

    std::string bundleName;
    std::string materialName;
    int materialIndex = 0;

    // Called before the first Update; without the material the renderer keeps its own.
    void Start() override;
};

}  // namespace vandoria
