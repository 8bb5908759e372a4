#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Colours one material of its mesh renderer when it starts: `color`, or with `random` a
// random strong colour of the colour table.
class MaterialColor : public engine::Behaviour {
public:
    ~MaterialColor() override;

    engine::Ref<engine::MeshRenderer> mesh;
    int materialIndex = 0;
    engine::Color color = engine::Color::white();
    bool random = false;

    // Called before the first Update.
    void Start() override;
};

}  // namespace vandoria
