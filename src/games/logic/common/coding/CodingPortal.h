#pragma once
// The end tile's portal: light lines are born at its foot and rise; sparks flash up along
// them; a line that rose past its height fades and goes. Activated when the character steps
// in: the lines rise faster and are born more often, and the ring takes the active colour.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CodingPortal : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> lines;     // rising, oldest first
    std::vector<engine::MaterialPtr> linesMaterial;         // each line's own material
    engine::Ref<engine::GameObject> lineModel, sparkModel;  // templates (scene settings)
    engine::Ref<engine::Transform> t;
    float minY = 0.0f, maxY = 1.5f;  // local heights: a line's birth, and where it starts to fade
    engine::Vector3 speed{0, 1, 0};
    float coolddown = 0.0f, linesCooldown = 0.0f;
    float linesCooldownBase = 2.0f;
    float sparksCooldownMax = 0.1f;
    float lineLifeDuration = 1.0f;
    float sparkAnimationDuration = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> dyingLines;
    engine::Color activeColor = engine::Color(1.0f, 0.85f, 0.2f, 1.0f);
    engine::Ref<engine::Renderer> portalMeshRdr;
    bool activated = false;

    // Called before the first frame: its own transform.
    void Start() override;
    // Every frame: births of lines and sparks, the rise, and the fading of lines past maxY.
    void Update() override;
    void ActivatePortal();

private:
    void NewLine();
    void NewSpark();
    engine::Routine FadeLine(engine::Ref<engine::GameObject> line, engine::MaterialPtr material);
    engine::Routine AnimateSpark(engine::Ref<engine::GameObject> spark, engine::MaterialPtr material);
};

}  // namespace vandoria
