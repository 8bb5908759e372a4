/*
 * Assembles the hint pieces on and around the companion and hands the manager its references to
 * them. The balloon is reused when the companion already has one, while the other objects are
 * created by each call. The arrow and ground marker start at the scene's root because the manager
 * places them in world space; the compass starts under the companion until Init moves it out.
 */
#include "companion/hints/HintSystemBuilder.h"

#include <memory>

#include "engine/fx/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Player.h"

#include "companion/hints/HintPictures.h"
#include "companion/hints/HintSystemManager.h"

namespace vandoria {

using engine::GameObject;

HintSystemManager* BuildHintSystem(GameObject* companion) {
    engine::AwakeBatch batch;
    auto* hints = companion->AddComponent<HintSystemManager>();
    engine::Transform* found = companion->transform()->Find("hint_balloon");
    GameObject* balloon = found ? found->gameObject() : nullptr;
    // A balloon that is already there keeps its own tag, place, collider and active state; a new
    // one starts hidden.
    if (!balloon) {
        balloon = GameObject::Create("hint_balloon", companion);
        balloon->tag = HintSystemManager::BALLOON_TAG;
        balloon->transform()->localPosition = {0, 2.2f, 0};
        balloon->AddComponent<engine::SphereCollider>()->radius = 0.35f;
        balloon->SetActive(false);
    }
    hints->companionBalloon = balloon;
    auto* picture = GameObject::Create("hint_picture", balloon)->AddComponent<engine::MeshRenderer>();
    // SetBalloonTexture puts each hint's picture on the renderer's material and does nothing when
    // there is none.
    picture->sharedMaterials = {std::make_shared<engine::Material>()};
    hints->companionBalloonImage = picture;
    GameObject* hand = GameObject::Create("hint_hand", balloon);
    hand->transform()->localPosition = {0.3f, -0.3f, -0.1f};
    hints->handHintSprite = hand->AddComponent<engine::SpriteRenderer>();
    hand->SetActive(false);
    hints->companionCompass = GameObject::Create("hint_compass", companion)->transform();
    hints->companionCompassBG = GameObject::Create("hint_compass_bg", companion)->transform();
    hints->arrowHint3D = GameObject::Create("hint_arrow")->transform();
    // The ground marker: a slow rise of small gold dots, shown by the hint system when needed.
    hints->groundHint = GameObject::Create("hint_ground")->AddComponent<engine::ParticleSystem>();
    // PutGroundHint calls Play itself once it has found the ground. At 12 dots a second living 1.2
    // s each, about 14 show at a time.
    hints->groundHint->main.playOnAwake = false;
    hints->groundHint->main.startLifetime = 1.2f;
    hints->groundHint->main.startSpeed = 0.6f;
    hints->groundHint->main.startSize = 0.15f;
    hints->groundHint->main.startColor = engine::Color(1.0f, 0.78f, 0.18f, 1.0f);
    hints->groundHint->emission.rateOverTime = 12.0f;
    hints->groundHint->shape.radius = 0.4f;
    hints->textureCheckmark = HintPictures::Load(HintPictures::FOLDER + "checkmark");
    return hints;
}

}  // namespace vandoria
