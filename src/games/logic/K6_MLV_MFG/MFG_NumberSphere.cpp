/*
 * Shows one numbered dot and recolours it as the stroke goes on. Awake finds the text and the
 * ball's renderer and fixes the size, then SetSphere places and numbers the dot, so it must come
 * after Awake. The state setters take their colours from K6_MLV_MFG::instance and change nothing
 * in the colour when there is no game.
 */
#include "games/logic/K6_MLV_MFG/MFG_NumberSphere.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "games/logic/K6_MLV_MFG/K6_MLV_MFG.h"

namespace vandoria {

ENGINE_COPYABLE(MFG_NumberSphere);

void MFG_NumberSphere::Awake() {
    if (!textMesh && transform()->childCount() > 0)
        textMesh = transform()->GetChild(0)->gameObject()->GetComponent<engine::TextMesh>();
    // The number has a renderer of its own, so the search takes the first one that also has a
    // MeshFilter. Inactive children are searched too.
    if (!mesh)  // the ball's renderer, not the number's
        for (engine::MeshRenderer* r : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->gameObject()->GetComponent<engine::MeshFilter>()) {
                mesh = r;
                break;
            }
    const float width = K6_MLV_MFG::instance ? K6_MLV_MFG::instance->lineWidth : 0.01f;
    // A line width of 0.02 gives a scale of 0.08; without a game the fallback 0.01 gives 0.04.
    transform()->localScale = engine::Vector3::one() * (width * 4.0f);
    initScale = transform()->localScale;
}

void MFG_NumberSphere::Update() {
    if (engine::Camera* c = engine::Camera::main()) {
        const engine::Vector3 away = transform()->position() - c->transform()->position();
        // The forward axis points away from the camera, which lets the number read the right way
        // round instead of mirrored. Almost on top of the camera there is no direction to turn to,
        // so the old rotation stays.
        if (away.sqrMagnitude() > 1e-8f) transform()->SetRotation(engine::Quaternion::LookRotation(away));
    }
}

void MFG_NumberSphere::SetSphere(const engine::Vector3& pos, int number) {
    transform()->SetPosition(pos);
    num = number;
    if (textMesh) {
        const std::string n = std::to_string(number);
        textMesh->text = RoundLocator::Lang() == "AR" ? DataManager::GetArabicString(n) : n;
    }
    if (K6_MLV_MFG::instance) Paint(K6_MLV_MFG::instance->dotIncomplete);
}

void MFG_NumberSphere::SetDragged() {
    if (K6_MLV_MFG::instance) Paint(K6_MLV_MFG::instance->dotDrag);
}

void MFG_NumberSphere::SetNormalized() {
    if (joined) return;
    if (K6_MLV_MFG::instance) Paint(K6_MLV_MFG::instance->dotIncomplete);
    transform()->localScale = initScale;
}

void MFG_NumberSphere::SetConnected() {
    if (K6_MLV_MFG::instance) Paint(K6_MLV_MFG::instance->dotComplete);
    // Puts back the size from Awake, in case the sphere was scaled during the drag.
    transform()->localScale = initScale;
}

void MFG_NumberSphere::SetError() {
    if (K6_MLV_MFG::instance) Paint(K6_MLV_MFG::instance->dotError);
}

engine::Color MFG_NumberSphere::colour() const {
    // Reads the shared material, so asking for the colour does not give the renderer a material of
    // its own.
    return mesh && mesh->sharedMaterial() ? mesh->sharedMaterial()->color() : engine::Color::white();
}

void MFG_NumberSphere::Paint(const engine::Color& c) {
    // The renderer's own material: one sphere's colour leaves the others'.
    if (mesh)
        if (engine::MaterialPtr m = mesh->material()) m->SetColor(c);
}

}  // namespace vandoria
