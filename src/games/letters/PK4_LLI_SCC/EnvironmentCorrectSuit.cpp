/*
 * Runs one place of the suit game from activation to teardown. Awake keeps the camera's background
 * gradient, Start brings in the scenery, sound, particles and first outfit,
 * SetCorrectAnswerEnvironment changes to the right outfit and adds props, and CleanEnvironment
 * retires the scenery and fades the sky back. Templates and ambient sound come from the bundles
 * when ABManager has an instance, otherwise from built-in paths. The running sky fade is held in a
 * state shared by all places, so that one place can stop another's.
 */
#include "games/letters/PK4_LLI_SCC/EnvironmentCorrectSuit.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/CompanionBehavior.h"
#include "companion/avatar/AvatarProfile.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/AvatarItem.h"
#include "core/bundles/ABManager.h"
#include "util/assets/VFS.h"

namespace vandoria {

ENGINE_COPYABLE(EnvironmentCorrectSuit);

using engine::Color;
using engine::ColorGradient;
using engine::GameObject;
namespace Wait = engine::Wait;

namespace {

engine::ObjectTemplatePtr BuiltInTemplate(const std::string& path) {
    VFS builtIn("");
    return builtIn.Get<engine::ObjectTemplate>(path);
}

// The first and last colours of a gradient (white without keys).
void Ends(const ColorGradient& g, Color& first, Color& last) {
    // The fade works with these two colours alone, so keys between them do not count. A single key
    // serves as both ends.
    first = g.keys.empty() ? Color::white() : g.keys.front().color;
    last = g.keys.empty() ? Color::white() : g.keys.back().color;
}

}  // namespace

void EnvironmentCorrectSuit::Awake() {
    cam = engine::Camera::main();
    gradientSkyCamera = cam;
    // Kept so that CleanEnvironment can fade back to it; it stays unset when the camera has a
    // plain colour.
    if (cam) initCamGradient = cam->backgroundGradient;
    if (companion) {
        avatarProfile = companion->GetComponent<AvatarProfile>();
        avatarAccessories = companion->GetComponent<AvatarAccessories>();
        companionBehavior = companion->GetComponentInChildren<CompanionBehavior>();
    }
}

// Returns null, without logging, when the name in use is empty or the template does not load; a
// place may thus go without a sky subject or ground. With ABManager present only bundleName
// counts: "rain" would ask bundle "prefabs/environment/rain" for "context_rain". Without it only
// path counts.
GameObject* EnvironmentCorrectSuit::PlaceTemplate(const std::string& path, const std::string& bundleName,
                                                  engine::Transform* under, bool atTransform) {
    engine::ObjectTemplatePtr t;
    if (ABManager::instance) {
        if (bundleName.empty()) return nullptr;
        t = ABManager::instance->GetAsset<engine::ObjectTemplate>(ENVIRONMENT_BUNDLE + bundleName,
                                                                  ENVIRONMENT_ASSET + bundleName);
    } else {
        if (path.empty()) return nullptr;
        t = BuiltInTemplate(path);
    }
    if (!t) return nullptr;
    GameObject* go = engine::ObjectTemplates::Instantiate(*t);
    if (!go) return nullptr;
    // The template's own pose: its position kept, or moved to the transform it hangs under.
    const engine::Vector3 pos = go->transform()->localPosition;
    // The pose is read before SetParent and written back after it, so the template's values hold
    // relative to the new parent.
    const engine::Quaternion rot = go->transform()->localRotation;
    go->transform()->SetParent(under, false);
    // The sky subject lands exactly on its transform, whatever position its template had; the
    // ground takes the other branch and keeps its offset.
    if (atTransform && under) {
        go->transform()->SetPosition(under->position());
        go->transform()->localRotation = rot;
    } else {
        go->transform()->localPosition = pos;
        go->transform()->localRotation = rot;
    }
    return go;
}

void EnvironmentCorrectSuit::Start() {
    skySubject = PlaceTemplate(skySubjectPrefabPath, skySubjectPrefab_assetBundleName, skyTransform.get(), true);
    groundSubject = PlaceTemplate(groundPrefabPath, groundPrefab_assetBundleName, groundTransform.get(), false);
    engine::AudioClipPtr ambient;
    if (ABManager::instance) {
        if (!backgroundAudioClip_assetBundleName.empty())
            ambient = ABManager::instance->GetAsset<engine::AudioClip>(
                AMBIENT_BUNDLE + backgroundAudioClip_assetBundleName, backgroundAudioClip_assetBundleName);
    } else if (!backgroundAudioClipPath.empty()) {
        ambient = engine::LoadAudioClip(backgroundAudioClipPath);
    }
    if (ambient && bgAudioSource) {
        bgAudioSource->clip = ambient;
        bgAudioSource->loop = true;
        bgAudioSource->Play();
    }
    // A place without its own gradient starts no fade, and one still running from the previous
    // place is left to go on.
    if (backgroundGradient) StartSkyTransition(*backgroundGradient);
    if (envParticleSystem) envParticleSystem->Play();
    // Comes before the first animation is asked for, so that the reset cannot undo it.
    if (companionBehavior) companionBehavior->ResetAllTriggers();
    SetCompanionAnimation(companionInitAnimation);
    SetCompanionInitialAccessories();
}

void EnvironmentCorrectSuit::SetCompanionAnimation(const std::string& name) {
    CompanionBehavior* c = companionBehavior.get();
    if (!c) return;
    if (name == "shaking")
        c->SetShaking();
    else if (name == "with_umbrella")
        c->WithUmbrella();
    else if (name == "transformation")
        c->AnimateTransform();
    else if (name == "sleep")
        c->SetSleepy();
    else if (name == "idle")
        c->SetIdle();
    else if (name == "sad")
        c->SetSad();
    else if (name == "celebrate")
        c->Celebrate();
}

void EnvironmentCorrectSuit::WearItems(const std::vector<std::string>& ids) {
    if (!avatarAccessories) return;
    for (const std::string& id : ids)
        if (engine::ObjectTemplatePtr t = AvatarItem::LoadById(id)) avatarAccessories->WearItem(t);
}

void EnvironmentCorrectSuit::SetCompanionInitialAccessories() {
    if (avatarAccessories) avatarAccessories->RemoveAllItems();
    WearItems(initSuitItems);
}

void EnvironmentCorrectSuit::SetCorrectAnswerEnvironment() {
    if (bgGlow) bgGlow->SetActive(true);
    SetCompanionSuit();
    // Asked for after SetCompanionSuit, which may itself request "transformation", so this
    // animation is the last one requested.
    SetCompanionAnimation(companionCorrectSuitAnimation);
    ActivateItemsOnSceneByName();
}

void EnvironmentCorrectSuit::SetCompanionSuit() {
    if (avatarAccessories) avatarAccessories->RemoveAllItems();
    // Nothing waits for the animation here: the old items come off and the new ones go on within
    // the same call.
    if (animateTransformation) SetCompanionAnimation("transformation");
    WearItems(correctSuitItems);
}

void EnvironmentCorrectSuit::ActivateItemsOnSceneByName() {
    for (const ResourceToSceneWithParent& item : nameOfItemsInSceneToActivate) {
        // The parent is looked up by name in the scene. A prop whose parent or template is not
        // found is skipped, and the rest are still placed.
        GameObject* parent = GameObject::Find(item.parentNameOnScene);
        if (!parent) continue;
        engine::ObjectTemplatePtr t;
        if (ABManager::instance)
            t = ABManager::instance->GetAsset<engine::ObjectTemplate>(item.assetBundleName, item.assetName);
        else
            t = BuiltInTemplate(item.resourcePath);
        if (!t) continue;
        GameObject* go = engine::ObjectTemplates::Instantiate(*t);
        if (!go) continue;
        const engine::Vector3 pos = go->transform()->localPosition;
        const engine::Quaternion rot = go->transform()->localRotation;
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->localRotation = rot;
        go->transform()->localPosition = pos;
    }
}

void EnvironmentCorrectSuit::CleanEnvironment() {
    // The sky subject is not destroyed here but gets its "retire" trigger, while the ground goes
    // at once.
    if (skySubject)
        if (auto* animator = skySubject->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("retire");
    if (groundSubject) engine::Destroy(groundSubject.get());
    groundSubject = nullptr;
    if (envParticleSystem) StartCoroutine(RemoveParticles());
    if (bgAudioSource) bgAudioSource->Stop();
    if (bgGlow) bgGlow->SetActive(false);
    ColorGradient back;
    if (initCamGradient) {
        back = *initCamGradient;
    } else if (cam) {
        // Two equal keys make a gradient of one flat colour. With no camera at all the gradient
        // stays empty, and the transition ends before using it.
        back.keys = {{0.0f, cam->backgroundColor}, {1.0f, cam->backgroundColor}};
    }
    StartSkyTransition(back);
}

void EnvironmentCorrectSuit::StartSkyTransition(const ColorGradient& toGradient) {
    State& s = state();
    // A coroutine is stopped through the component that started it, which is why the owner is kept
    // beside the handle. The Ref is tested because that place may be gone by now.
    if (s.skyOwner) s.skyOwner->StopCoroutine(s.skyTransition);
    s.skyOwner = engine::Ref<EnvironmentCorrectSuit>(this);
    s.skyTransition = StartCoroutine(BackgroundGradientTransition(toGradient));
}

engine::Routine EnvironmentCorrectSuit::RemoveParticles() {
    engine::Ref<engine::ParticleSystem> particles = envParticleSystem;
    if (!particles) co_return;
    // Ends the emission only, so particles already in the air live on while the system drifts
    // away.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    engine::Transform* t = particles->transform();
    // Drifts 4 units to either side along x, with an even chance.
    const float side = engine::Random::value() > 0.5f ? PARTICLES_SHIFT : -PARTICLES_SHIFT;
    const engine::Vector3 target = t->position() + engine::Vector3(side, 0, 0);
    float f = 0.0f;
    while (f < 1.0f) {
        f = std::min(1.0f, f + engine::Time::deltaTime() / PARTICLES_SECONDS);
        if (!particles) co_return;
        // Moves on from the current position, not the starting one, so the steps compound and the
        // target is nearly reached well before the time is up. With frames of 0.5 s, f = 0.1
        // covers 0.4 of the 4 units, then f = 0.2 covers 0.72 of the remaining 3.6. At f = 1 it
        // lands exactly on the target.
        particles->transform()->SetPosition(
            engine::Vector3::LerpUnclamped(particles->transform()->position(), target, f));
        co_await Wait::Frame();
    }
    if (particles) engine::Destroy(particles->gameObject());
}

engine::Routine EnvironmentCorrectSuit::BackgroundGradientTransition(ColorGradient toGradient) {
    engine::Ref<engine::Camera> camera = gradientSkyCamera;
    if (!camera) co_return;
    Color toFirst, toLast;
    Ends(toGradient, toFirst, toLast);
    ColorGradient present = camera->backgroundGradient.value_or(
        ColorGradient{{{0.0f, camera->backgroundColor}, {1.0f, camera->backgroundColor}}});
    // A gradient without keys is replaced by the flat background colour, because front() and
    // back() below need at least one key.
    if (present.keys.empty()) present.keys = {{0.0f, camera->backgroundColor}, {1.0f, camera->backgroundColor}};
    Color first, last;
    Ends(present, first, last);
    float t = 0.0f;
    while (t < 1.0f) {
        t = std::clamp(t + engine::Time::deltaTime() / GRADIENT_SECONDS, 0.0f, 1.0f);
        // Blends from the last result, so the change compounds as in RemoveParticles: after t =
        // 0.1 and t = 0.2 the share left is 0.9 * 0.8 = 0.72. At t = 1 both ends equal their
        // targets.
        first = Color::LerpUnclamped(first, toFirst, t);
        last = Color::LerpUnclamped(last, toLast, t);
        // Tested again after each wait, since the camera can be destroyed between frames.
        if (!camera) co_return;
        ColorGradient g = camera->backgroundGradient.value_or(present);
        if (g.keys.empty()) g = present;
        // Only the outer keys are recoloured; the camera's key times and inner keys stay as they
        // are, and inner keys of the target gradient are not carried over.
        g.keys.front().color = first;
        g.keys.back().color = last;
        camera->backgroundGradient = g;
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
