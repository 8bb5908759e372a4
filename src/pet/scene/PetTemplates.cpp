/*
 * Turns checked JSON templates into game objects. `Register` ties each builder to the name that
 * templates ask for. A builder refuses data that is not a JSON object, creates an inactive root,
 * reads its values through the small readers at the top, adds the parts and activates the root
 * last. The readers swap a missing or wrongly typed value for a default and clamp numbers, so one
 * bad field costs that field and not the whole object.
 */
#include "pet/scene/PetTemplates.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

#include "pet/behaviour/PetEye.h"
#include "pet/behaviour/PetObject.h"
#include "pet/items/PetObjectItem.h"
#include "pet/items/Poo.h"
#include "engine/render/SpriteRenderer.h"
#include "util/images/BuiltInSprite.h"
#include "pet/scene/PetsManager.h"

namespace vandoria {

using namespace engine;
using json = nlohmann::json;

namespace {
// Bounds each vector component to -100..100 and also caps the radius of a sphere collider.
constexpr float kMaxCoord = 100.0f;
constexpr float kMaxSeconds = 3600.0f;
// Counts list positions, so an entry skipped as malformed still uses up one of the sixteen.
constexpr std::size_t kMaxSounds = 16;

// A missing key, a wrong type or a non-finite value gives `fallback`; a finite number is clamped.
// With the limits of "modelScale", 500 becomes 100 while the text "500" gives 1. The fallback
// itself is not clamped, so callers must pass one inside the range.
float Number(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    // A huge JSON number can turn infinite when narrowed to float; it then takes the fallback, not
    // `hi`.
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

// Only JSON true and false count: 1 or "true" gives the fallback.
bool Flag(const json& d, const char* key, bool fallback) {
    auto it = d.find(key);
    return it != d.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Missing and wrongly typed text both come back empty, so callers cannot tell the two apart.
std::string Text(const json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The shape is all or nothing, the range is not: [1, "x", 3] gives the whole fallback, while [250,
// 0, -3] becomes (100, 0, -3).
Vector3 Vec(const json& d, const char* key, Vector3 fallback = Vector3::zero()) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || it->size() != 3) return fallback;
    float v[3];
    for (int i = 0; i < 3; ++i) {
        const json& e = (*it)[static_cast<std::size_t>(i)];
        if (!e.is_number() || !std::isfinite(e.get<float>())) return fallback;
        v[i] = std::clamp(e.get<float>(), -kMaxCoord, kMaxCoord);
    }
    return Vector3(v[0], v[1], v[2]);
}

// An opaque colour from three numbers, each clamped to 0..1; white when missing.
Color Rgb(const json& d, const char* key) {
    // `Vec` checks the shape first, so a malformed colour is white too. [2, 0.5, -1] becomes (1,
    // 0.5, 0).
    const Vector3 c = Vec(d, key, Vector3::one());
    return Color(std::clamp(c.x, 0.0f, 1.0f), std::clamp(c.y, 0.0f, 1.0f), std::clamp(c.z, 0.0f, 1.0f), 1);
}

// The model under `parent`, or nothing when the template names none or it is missing.
GameObject* AddModel(const json& d, Transform* parent) {
    const std::string path = Text(d, "model");
    // No model is a normal outcome: the callers go on and build the object without one.
    if (path.empty()) return nullptr;
    auto model = LoadModel(path);
    if (!model) return nullptr;
    GameObject* drawn = model->Instantiate(parent);
    // The scale sits on the model's own transform, so the root and the collider on it keep their
    // size.
    drawn->transform()->localScale = Vector3::one() * Number(d, "modelScale", 1.0f, 0.01f, 100.0f);
    return drawn;
}

// A collider: {"box": [x, y, z], "center": [...]} or {"sphere": r, "center": [...]}.
void AddCollider(const json& d, GameObject* g) {
    auto it = d.find("collider");
    if (it == d.end() || !it->is_object()) return;
    const json& c = *it;
    // The presence of "sphere" decides, whatever its value: {"sphere": "big"} makes a sphere of
    // radius 0.5, and a "box" beside it is ignored. With neither key the result is a box of size
    // 1, 1, 1.
    if (c.contains("sphere")) {
        auto* s = g->AddComponent<SphereCollider>();
        s->radius = Number(c, "sphere", 0.5f, 0.001f, kMaxCoord);
        s->center = Vec(c, "center");
        s->isTrigger = Flag(c, "trigger", false);
    } else {
        auto* b = g->AddComponent<BoxCollider>();
        b->size = Vec(c, "box", Vector3::one());
        b->center = Vec(c, "center");
        b->isTrigger = Flag(c, "trigger", false);
    }
}

// Depth first and including `root` itself; with duplicate names the first one met in child order
// wins.
Transform* FindDeep(Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name == name) return root;
    for (Transform* c : root->children())
        if (Transform* found = FindDeep(c, name)) return found;
    return nullptr;
}

// The point is made even when the key is missing, then at the parent's origin, so the pet's
// attachment points are never null.
Transform* Point(const json& d, const char* key, const std::string& name, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->localPosition = Vec(d, key);
    return g->transform();
}
}  // namespace

void PetTemplates::Register() {
    // The `Has` checks keep an existing registration and make repeated calls harmless; PetsManager
    // calls this before each folder it loads.
    if (!ObjectTemplates::Has("PetObject")) ObjectTemplates::Register("PetObject", BuildPet);
    if (!ObjectTemplates::Has("PetItem")) ObjectTemplates::Register("PetItem", BuildItem);
    if (!ObjectTemplates::Has("PetEffect")) ObjectTemplates::Register("PetEffect", BuildEffect);
    if (!ObjectTemplates::Has("PetDropping")) ObjectTemplates::Register("PetDropping", BuildDropping);
}

GameObject* PetTemplates::BuildPet(const ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);  // every part is in place before the components wake
    // PetsManager finds leftover pets by this tag when it swaps the pet.
    root->tag = PetsManager::PET_TAG;
    const float scale = Number(d, "scale", 1.0f, 0.01f, 100.0f);
    root->transform()->localScale = Vector3(scale, scale, scale);
    GameObject* drawn = AddModel(d, root->transform());
    // Eyelids and coat are looked up below the model, or below the root when there is no model.
    Transform* body = drawn ? drawn->transform() : root->transform();
    auto* animator = root->AddComponent<Animator>();
    if (auto controller = AnimatorController::Load(Text(d, "controller"))) animator->SetController(controller);
    auto* rb = root->AddComponent<Rigidbody>();
    // Physics may still move the pet but cannot tip it over.
    rb->constraints = RigidbodyConstraints::FreezeRotation;
    AddCollider(d, root);
    root->AddComponent<AudioSource>();
    auto* eyes = GameObject::Create("Eyes", root->transform());
    auto* petEye = eyes->AddComponent<PetEye>();
    // The eyes get an Animator only if their controller loads, whereas the root has one in either
    // case.
    if (auto eyeController = AnimatorController::Load(Text(d, "eyeController")))
        eyes->AddComponent<Animator>()->SetController(eyeController);
    // Entries that are not text, match no object or have no Renderer are dropped without a
    // message; the other eyelids still work.
    if (auto lids = d.find("eyeLids"); lids != d.end() && lids->is_array())
        for (const json& name : *lids)
            if (name.is_string())
                if (Transform* lid = FindDeep(body, name.get<std::string>()))
                    if (auto* r = lid->GetComponent<Renderer>()) petEye->eyeLids.emplace_back(r);
    auto* pet = root->AddComponent<PetObject>();
    pet->petEye = petEye;
    pet->mouthPoint = Point(d, "mouth", "mouth", root->transform());
    pet->neckPoint = Point(d, "neck", "neck", root->transform());
    pet->headPoint = Point(d, "headtop", "headtop", root->transform());
    pet->scaleModifierForCostumes = Number(d, "scaleModifierForCostumes", 0.1f, 0.001f, 100.0f);
    pet->idleWaitTime = Number(d, "idleWaitTime", 5.0f, 0.1f, kMaxSeconds);
    pet->chaseWaitTime = Number(d, "chaseWaitTime", 1.0f, 0.0f, kMaxSeconds);
    pet->sleepWaitTime = Number(d, "sleepWaitTime", 30.0f, 0.0f, kMaxSeconds);
    pet->eyeLidColor = Rgb(d, "eyeLidColor");
    // The coat is part of the pet's model and starts hidden; PetsManager sends "SetClothes" when
    // the coat item is active.
    if (Transform* coat = FindDeep(body, Text(d, "clothes"))) {
        pet->clothes = coat->gameObject();
        coat->gameObject()->SetActive(false);
    }
    root->SetActive(true);
    return root;
}

GameObject* PetTemplates::BuildItem(const ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    GameObject* root = GameObject::Create(t.name);
    // Kept inactive until the fields below are filled, so the components do not wake with half-set
    // values.
    root->SetActive(false);
    AddModel(d, root->transform());
    AddCollider(d, root);
    if (Flag(d, "rigidbody", true)) root->AddComponent<Rigidbody>();
    auto* item = root->AddComponent<PetObjectItem>();
    // PetsManager picks item templates by this name and later gives it to the spawned copy.
    item->referenceItemName = Text(d, "referenceItemName");
    item->isInteractable = Flag(d, "isInteractable", true);
    item->canBeLaunched = Flag(d, "canBeLaunched", true);
    item->houseBehaviour = Flag(d, "houseBehaviour", false);
    item->indestructible = Flag(d, "indestructible", false);
    item->destroyIfOtherItemIsUsed = Flag(d, "destroyIfOtherItemIsUsed", false);
    item->allowMultipleInstances = Flag(d, "allowMultipleInstances", true);
    // Zero means "not set": PetsManager then leaves the item at the spot in front of the camera.
    item->spawnAt = Vec(d, "spawnAt");
    item->onDragRotation = Vec(d, "onDragRotation");
    item->inMouthRotation = Vec(d, "inMouthRotation");
    item->radiusOfDetection = Number(d, "radiusOfDetection", 10.0f, 0.0f, 1000.0f);
    item->destroyDelayTime = Number(d, "destroyDelayTime", 0.0f, 0.0f, kMaxSeconds);
    // Clamped before the cast so that the enum value stays within 0..3; fractions are cut, so 2.9
    // gives 2 and 7 gives 3.
    item->startsIn = static_cast<PetObjectItem::STARTS_IN>(static_cast<int>(Number(d, "startsIn", 0.0f, 0.0f, 3.0f)));
    item->putInMouth = Flag(d, "putInMouth", false);
    item->destroyIfReachedByPet = Flag(d, "destroyIfReachedByPet", false);
    item->doAnimationOnReached = Flag(d, "doAnimationOnReached", false);
    item->lookUserOnReached = Flag(d, "lookUserOnReached", false);
    item->loopHitOnReached = Flag(d, "loopHitOnReached", false);
    item->returnToUserOnCatch = Flag(d, "returnToUserOnCatch", false);
    item->destroyIfReturnedToOwner = Flag(d, "destroyIfReturnedToOwner", false);
    item->doAnimationOnReturned = Flag(d, "doAnimationOnReturned", false);
    item->lookUserOnReturned = Flag(d, "lookUserOnReturned", false);
    item->objectNest = Flag(d, "objectNest", false);
    item->restoreOnEndDrag = Flag(d, "restoreOnEndDrag", false);
    item->nestPosition = Vec(d, "nestPosition");
    item->nestRotation = Vec(d, "nestRotation");
    if (auto sounds = d.find("soundList"); sounds != d.end() && sounds->is_array())
        for (std::size_t i = 0; i < sounds->size() && i < kMaxSounds; ++i) {
            const json& s = (*sounds)[i];
            if (!s.is_object()) continue;
            PetItemSound sound;
            sound.soundName = Text(s, "soundName");
            // Same clamp and cut as for "startsIn", here to 0..6: 9 becomes 6 and a missing
            // category 0.
            sound.category =
                static_cast<PetItemSound::SOUND_CATEGORY>(static_cast<int>(Number(s, "category", 0, 0, 6)));
            item->soundList.push_back(sound);
        }
    root->SetActive(true);
    return root;
}

// A one-shot effect: it neither loops nor plays on waking, so it stays still until something plays
// it.
GameObject* PetTemplates::BuildEffect(const ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);
    auto* fx = root->AddComponent<ParticleSystem>();
    fx->main.loop = false;
    fx->main.playOnAwake = false;
    fx->main.duration = Number(d, "duration", 0.5f, 0.01f, 60.0f);
    fx->main.startLifetime = Number(d, "lifetime", 0.8f, 0.01f, 60.0f);
    fx->main.startSpeed = Number(d, "speed", 1.0f, 0.0f, 100.0f);
    fx->main.startSize = Number(d, "size", 0.1f, 0.001f, 10.0f);
    fx->main.gravityModifier = Number(d, "gravity", 0.0f, -10.0f, 10.0f);
    fx->main.startColor = Rgb(d, "color");
    // With no steady rate, all particles come from the single burst at time 0.
    fx->emission.rateOverTime = 0.0f;
    // The count is clamped to 1..200 and cut to a whole number, so 300 gives 200 particles.
    fx->emission.bursts = {{0.0f, static_cast<int>(Number(d, "count", 12.0f, 1.0f, 200.0f))}};
    root->SetActive(true);
    return root;
}

GameObject* PetTemplates::BuildDropping(const ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);
    AddModel(d, root->transform());
    AddCollider(d, root);
    // The hint: a white balloon over the dropping with the shovel's picture on it, the icon
    // two levels down.
    GameObject* hint = GameObject::Create("PooHint", root->transform());
    hint->transform()->localPosition = Vector3(0.0f, Number(d, "hintHeight", 0.6f, 0.0f, 10.0f), 0.0f);
    const float side = Number(d, "hintSize", 0.5f, 0.01f, 10.0f);
    GameObject* back = GameObject::Create("Back", hint->transform());
    auto* backRenderer = back->AddComponent<SpriteRenderer>();
    backRenderer->sprite = BuiltInSprite::Load("Pets/UI/need_back");
    backRenderer->SetSize(Vector2(side, side));
    GameObject* icon = GameObject::Create("Icon", back->transform());
    // Shifted slightly off the balloon's plane so that the two sprites do not lie at the same
    // depth.
    icon->transform()->localPosition = Vector3(0.0f, 0.0f, -0.01f);
    auto* iconRenderer = icon->AddComponent<SpriteRenderer>();
    // With the default side of 0.5 the icon is 0.4 wide, which leaves a rim of 0.05 on each side.
    iconRenderer->SetSize(Vector2(0.8f * side, 0.8f * side));
    auto* poo = root->AddComponent<Poo>();
    // Back and icon both hang below `hint`, so this one reference covers the whole balloon.
    poo->pooHint = hint;
    poo->animationTime = Number(d, "animationTime", 0.4f, 0.01f, kMaxSeconds);
    poo->hideDelay = Number(d, "hideDelay", 5.0f, 0.0f, kMaxSeconds);
    poo->invertLook = Flag(d, "invertLook", true);
    root->SetActive(true);
    return root;
}

}  // namespace vandoria
