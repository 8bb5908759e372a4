#pragma once
// A face cloud of the albatross game: a tinted cloud carrying a face picture and a value
// word; shown at the top of the sea it drifts towards the flock; a bird flying into it
// triggers it, and one passing the flock's end line records the value as missed or avoided.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class ALB_Face : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::TextMesh>> textMesh;
    std::vector<engine::Ref<engine::Renderer>> meshColor;
    engine::Ref<engine::Renderer> meshFace;
    engine::Ref<engine::ParticleSystem> badParticle, goodParticle;
    engine::Ref<engine::Animation> anima;
    bool isBad = false;
    std::string idWord;
    engine::Ref<engine::BoxCollider> bc;
    float cloudSpeed = 1.0f;

    // Called when created: its collider.
    void Awake() override;
    // The word, the picture, a colour drawn from `colours` (alpha 200 from the part
    // "face_cloud" on), the labels; deactivated and named "face_bad" or "face_good".
    void Init(const std::string& word, const engine::Texture2DPtr& picture, const std::vector<engine::Color>& colours,
              bool bad);
    // Placed at the top in a random lane; skips this turn when another face lies within 2.
    void Show();
    // Every frame while playing: drifts towards the flock; past the end line it records its
    // passing and goes.
    void Update() override;
    // A bird flew into it: no more contacts, the burst, the word spoken, the animation, hidden
    // 3 s later.
    void Triggered();

private:
    engine::Routine Hide();
};

}  // namespace vandoria
