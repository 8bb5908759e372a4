#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"

namespace vandoria {

// One numbered dot of a figure: its number in a 3D text (its first child), its colour by
// state, and always turned to the main camera.
class MFG_NumberSphere : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> textMesh;
    int num = 0;
    bool joined = false;  // the link from here on is done, or a stroke ends here
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Vector3 initScale = engine::Vector3::one();

    // Called when created: the scale from the game's line width (x 4), kept in initScale.
    void Awake() override;
    // Each frame: faces the main camera.
    void Update() override;

    void SetSphere(const engine::Vector3& pos, int number);
    void SetDragged();
    // Back to the plain look, unless joined (a joined sphere keeps its look).
    void SetNormalized();
    void SetConnected();
    void SetError();
    // The sphere's colour now.
    engine::Color colour() const;

private:
    void Paint(const engine::Color& c);
};

}  // namespace vandoria
