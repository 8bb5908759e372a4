#pragma once
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

// A "..." that grows on a 3D text: every half second "." -> ".." -> "..." -> "."; a text
// that other code set to anything else is left alone.
class TextMeshAnimatedEllipsis : public engine::Behaviour {
public:
    static constexpr float STEP_SECONDS = 0.5f;

    ~TextMeshAnimatedEllipsis() override;

    engine::Ref<engine::TextMesh> txt;
    engine::Coroutine updateEllipsis;

    // Called when the component exists: takes its text.
    void Awake() override;
    // Called before the first Update: the text becomes "." and the routine restarts.
    void Start() override;
    // Called when enabled: the routine restarts. Called when disabled: it stops.
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine UpdateEllipsis();

private:
    void Restart();
};

}  // namespace vandoria
