/*
 * Runs one lifelike pet: it walks, idles, barks, answers touches and shows effects and dirt. Awake
 * must come first, as it gathers the components and remembers the clean materials that IsClean,
 * CleanLook and DirtyLook work from. FixedUpdate moves the pet by joystick or after followObject
 * and, through SetRandomAnimationsStatus, switches off the random idles that Update picks. Touch
 * and Animate go on to PlayVoice and PlayEffect, which keeps its particle systems in psPool for
 * reuse. Where the animator, body or sounds handler is missing, its part is skipped.
 */
#include "games/pet/common/PetRealistic.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "games/pet/common/PetEffectDone.h"
#include "util/assets/VFS.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PetRealistic);

using engine::Vector3;

namespace {
// The built-in resources of every lifelike pet.
VFS& BuiltIn() {
    static VFS vfs("");
    return vfs;
}
}  // namespace

// Indexed by the enum's value, so the table must follow the order of PetEffect. The name also
// forms the template and sound paths and names the pooled object, so renaming one means renaming
// its assets.
std::string PetRealistic::Name(PetEffect fx) {
    static const char* names[] = {"none", "happy", "love", "sad", "dirt", "tick", "food", "bubbles"};
    return names[static_cast<int>(fx)];
}

std::string PetRealistic::Name(PetAnimations anim) {
    static const char* names[] = {"none", "sit", "sleep", "eat", "jump", "fear", "lick"};
    return names[static_cast<int>(anim)];
}

void PetRealistic::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!soundsHandler) soundsHandler = GetComponent<SoundsHandler>();
    if (!voice) voice = GetComponent<engine::AudioSource>();
    if (!voice) {
        voice = gameObject()->AddComponent<engine::AudioSource>();
        voice->playOnAwake = false;
    }
    // A second source, because PlayVoice changes the pitch and volume of the first and would bend
    // an effect's sound with it.
    effects = gameObject()->AddComponent<engine::AudioSource>();
    effects->playOnAwake = false;
    if (animator && m_animatorOC) animator->SetController(m_animatorOC);
    // The body: the first skinned mesh, else the first drawn mesh below the pet.
    body = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!body) body = GetComponentInChildren<engine::MeshRenderer>(true);
    if (body) {
        // Copied before any dirt is put on. The texture comes from the first material alone, and
        // DirtyLook uses it for all parts.
        m_originalMaterial = body->sharedMaterials;
        if (auto m = body->sharedMaterial()) m_originalTexture = m->GetTexture("_MainTex");
    }
}

void PetRealistic::Start() {
    // Between 1 and 1.5 times normal speed, so pets side by side do not move in step.
    if (animator) animator->speed = 1.0f + engine::Random::Range(0.0f, 0.5f);
}

void PetRealistic::Update() {
    if (!randomize || walking || !animator) return;
    // The clock folded into two seconds and rounded: 4.3 gives 0.3 and so 0, 4.9 gives 1, 5.7
    // gives 2. So r is 0 for about the first half second of each two, and generateRnd lets only
    // one number be drawn in that window.
    const int r = static_cast<int>(std::nearbyint(std::fmod(engine::Time::time(), 2.0f)));
    if (r == 0) {
        if (generateRnd) {
            animator->SetInteger("rnd", engine::Random::Range(0, maxRnd));
            generateRnd = false;
        }
    } else {
        generateRnd = true;
    }
}

void PetRealistic::FixedUpdate() {
    engine::Transform* t = transform();
    const float dt = engine::Time::fixedDeltaTime();
    // The joystick wins over followObject. The last branch runs once after walking or following
    // ends, as it sets the delay that let it in back to zero.
    if (joystick) {
        const float x = joystick->X(), y = joystick->Y();
        const Vector3 move(x, 0.0f, y);
        t->LookAt(t->position() + move);
        t->SetPosition(t->position() + move * dt * STICK_SPEED);
        walking = x + y != 0.0f;
        if (animator) animator->SetBool("walk", walking);
        if (!walking) {
            if (animator) {
                animator->speed = 1.0f;
                animator->SetBool("is_walking", false);
            }
            isWalkingDelay = 0.0f;
            if (!randomize) SetRandomAnimationsStatus(true);
        } else {
            SetRandomAnimationsStatus(false);
            if (animator) animator->speed = std::abs(x) + std::abs(y);
            isWalkingDelay += dt;
            if (isWalkingDelay > 0.1f && animator) animator->SetBool("is_walking", true);
        }
    } else if (followObject) {
        SetRandomAnimationsStatus(false);
        const Vector3 at = t->position();
        const Vector3 target = followObject->position();
        t->LookAt(Vector3(target.x, at.y, target.z));
        // With a step of 0.02 s, k is 0.01, so each step covers a hundredth of the way left: the
        // pet slows as it comes near.
        const float k = std::clamp(0.5f * dt, 0.0f, 1.0f);
        t->SetPosition(Vector3(at.x + (target.x - at.x) * k, at.y, at.z + (target.z - at.z) * k));
        isWalkingDelay += dt;
        if (animator) {
            if (isWalkingDelay > 0.1f) animator->SetBool("walk", true);
            if (isWalkingDelay > 0.3f) animator->SetBool("is_walking", true);
        }
    } else if (isWalkingDelay > 0.0f) {
        if (animator) {
            animator->SetBool("walk", false);
            animator->SetBool("is_walking", false);
        }
        isWalkingDelay = 0.0f;
        SetRandomAnimationsStatus(true);
    }
}

void PetRealistic::OnMouseDown() {
    if (touchDelay < engine::Time::time()) Touch();
}

// Counts touches only while the pet is clean; CLEAN_TOUCHES of them ask for one effect and start
// the count again. The one-second pause is set here but checked in OnMouseDown, so a direct call
// is not held back by it.
void PetRealistic::Touch() {
    if (!canTouch) return;
    if (IsClean()) {
        if (++touchCount >= CLEAN_TOUCHES) {
            PlayEffect(engine::Random::Range(0, 100) <= 50 ? PetEffect::Happy : PetEffect::Love, true, true);
            touchCount = 0;
        }
    }
    touchDelay = engine::Time::time() + 1.0f;
    PlayVoice(1.0f, false);
}

// Compares the material pointers, not their look, so it turns false once DirtyLook has put in its
// new materials. A pet without a body counts as clean.
bool PetRealistic::IsClean() const { return !body || body->sharedMaterials == m_originalMaterial; }

void PetRealistic::CleanLook() {
    if (!body) return;
    body->sharedMaterials = m_originalMaterial;
    if (auto m = body->sharedMaterial(); m && m_originalTexture) m->SetTexture("_MainTex", m_originalTexture);
}

void PetRealistic::DirtyLook() {
    if (!body) return;
    // The dirt material on every part: the clean colour muddied, the clean texture under the
    // overlay of the pet's kind.
    auto overlay = BuiltIn().Get<engine::Texture2D>(DIRT_OVERLAY + Name(petType), true, true);
    std::vector<engine::MaterialPtr> dirty;
    for (const auto& clean : m_originalMaterial) {
        auto m = std::make_shared<engine::Material>("effect_dirt", "Standard");
        const engine::Color c = clean ? clean->color() : engine::Color::white();
        // White (1, 1, 1) becomes (0.67, 0.53, 0.39): red is kept most and blue least, which gives
        // brown, and the added amounts lift black a little too.
        m->SetColor(engine::Color(c.r * 0.55f + 0.12f, c.g * 0.45f + 0.08f, c.b * 0.35f + 0.04f, c.a));
        if (m_originalTexture) m->SetTexture("_MainTex", m_originalTexture);
        if (overlay) m->SetTexture("_MainTex2", overlay);
        dirty.push_back(m);
    }
    body->sharedMaterials = dirty;
}

void PetRealistic::PlayEffect(PetEffect fx, bool cleanMaterial, bool playSfx) {
    if (fx == PetEffect::None) return;
    if (!IsClean() && cleanMaterial) CleanLook();
    std::string name = Name(fx);
    engine::Ref<engine::ParticleSystem> ps;
    for (auto& pooled : psPool) {
        if (!pooled) continue;
        // Meeting a playing system before a reusable one drops the request, sound included.
        if (pooled->isPlaying()) return;
        if (pooled->gameObject()->name == name && !pooled->gameObject()->activeSelf()) {
            pooled->gameObject()->SetActive(true);
            pooled->Stop();
            ps = pooled;
            break;
        }
    }
    // The muddied look comes first, so the pet turns dirty even if no template is found below; the
    // particles, sound and name are then those of Tick.
    if (fx == PetEffect::Dirt) {
        DirtyLook();
        fx = PetEffect::Tick;
        name = Name(fx);
    }
    if (!ps) {
        if (auto tmpl = BuiltIn().Get<engine::ObjectTemplate>(EFFECTS + name, true, true))
            if (engine::GameObject* go = engine::ObjectTemplates::Instantiate(*tmpl, transform())) {
                ps = go->GetComponentInChildren<engine::ParticleSystem>(true);
                if (ps) {
                    if (!go->GetComponent<PetEffectDone>()) go->AddComponent<PetEffectDone>();
                    psPool.push_back(ps);
                }
            }
    }
    if (!ps) return;
    engine::Transform* t = ps->transform();
    ps->gameObject()->name = name;
    Vector3 at = Vector3::zero();
    if (fx == PetEffect::Food) at = petType == PetType::dog ? Vector3(0, 0.05f, 0.4f) : Vector3(0, 0.05f, 0.2f);
    if (fx == PetEffect::Tick) at = Vector3(0, -0.05f, 0);
    t->localPosition = at;
    t->localRotation = engine::Quaternion::identity();
    ps->Play();
    if (playSfx && effects)
        if (auto clip = BuiltIn().Get<engine::AudioClip>(EFFECT_SOUNDS + name, true, true))
            effects->PlayOneShot(clip, EFFECT_VOLUME);
}

void PetRealistic::PlayEffect() {
    PlayEffect(static_cast<PetEffect>(engine::Random::Range(0, static_cast<int>(PetEffect::Food) + 1)), true, true);
}

void PetRealistic::PlayVoice(float volume, bool onlySound) {
    if (!voice) return;
    voice->volume = 1.0f;
    if (!soundsHandler) return;
    // A copy, so shuffling leaves the handler's own order alone. The first clip that is there and
    // whose name does not start with pet_info is played; if none fits, neither sound nor bark
    // animation starts.
    std::vector<engine::AudioClipPtr> shuffled = soundsHandler->sounds;
    MathUtils::Shuffle(shuffled);
    for (const auto& clip : shuffled) {
        if (!clip || clip->name.rfind("pet_info", 0) == 0) continue;
        if (!onlySound && animator) animator->SetTrigger("action_bark");
        voice->pitch = engine::Random::Range(0.9f, 1.1f);
        voice->volume = volume;
        voice->PlayOneShot(clip);
        return;
    }
}

void PetRealistic::PlayVoiceRandomTime(float volume) {
    StartCoroutine(VoiceLater(static_cast<float>(engine::Random::Range(0, 4)), volume));
}

engine::Routine PetRealistic::VoiceLater(float seconds, float volume) {
    co_await engine::Wait::Seconds(seconds);
    PlayVoice(volume, false);
}

void PetRealistic::Animate(PetAnimations anim, bool playVoice) {
    // The same animation asked for twice running is dropped whole, voice and effect included.
    if (anim == lastAnimation) return;
    lastAnimation = anim;
    SetRandomAnimationsStatus(false);
    if (playVoice) PlayVoice(1.0f, false);
    if (animator) animator->SetTrigger("action_" + Name(anim));
    if (anim == PetAnimations::Eat) {
        PlayEffect(PetEffect::Food, true, true);
        if (animator) animator->SetTrigger("action_eat");
    }
}

void PetRealistic::SetRandomAnimationsStatus(bool status) {
    // The flag holds back Update's draws, and the animator's bool tells it the same, so both must
    // change together.
    randomize = status;
    if (animator) animator->SetBool("randomize", status);
}

void PetRealistic::SetColliderEnabled(bool enabled) {
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

engine::AudioClipPtr PetRealistic::GetSound(const std::string& soundName) const {
    return soundsHandler ? soundsHandler->GetSound(soundName) : nullptr;
}

}  // namespace vandoria
