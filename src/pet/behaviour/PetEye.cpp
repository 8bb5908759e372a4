/*
 * Drives the eye animator: Update fires the blink trigger once timeToBlink has passed and draws
 * the next time, while CloseEyes and OpenEyes set the close flag that holds blinking back.
 */
#include "pet/behaviour/PetEye.h"

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetEye);

void PetEye::Awake() { m_animator = GetComponent<Animator>(); }

void PetEye::Init(Color colour) {
    timeToBlink = Time::time() + 2.0f;
    for (auto& lid : eyeLids)
        if (lid && lid->material()) lid->material()->SetColor(colour);
}

void PetEye::Update() {
    if (!m_animator || m_animator->GetBool("close")) return;
    if (Time::time() <= timeToBlink) return;
    m_animator->SetTrigger("blink");
    timeToBlink = Time::time() + static_cast<float>(Random::Range(2, 6));
}

void PetEye::CloseEyes() {
    // The flag is written only when it would change, so repeated calls have no effect.
    if (m_animator && !m_animator->GetBool("close")) m_animator->SetBool("close", true);
}

void PetEye::OpenEyes() {
    if (m_animator && m_animator->GetBool("close")) m_animator->SetBool("close", false);
}

}  // namespace vandoria
