/*
 * Spawns the sea animals once and hands each one to its own movement components. Start loads a
 * template for each kind, then gives it to Make with that kind's numbers. Make picks a point
 * through GetAnimalPosition, builds the object, applies its rig and adds the turner and the mover.
 * Octopuses and crabs get a second pass afterwards for animation, colour and walking. Start reads
 * the counts, ranges, base position, parent and night settings while it runs, so they must be set
 * before it.
 */
#include "games/nature/common/ocean/UnderwaterAnimals.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"

#include "core/bundles/ABManager.h"
#include "games/nature/common/ocean/OceanTemplates.h"
#include "util/assets/VFS.h"
#include "util/behaviours/RandomMovement.h"
#include "util/behaviours/RotateTowards.h"

namespace vandoria {

ENGINE_COPYABLE(UnderwaterAnimals);

using engine::GameObject;
using engine::Random;
using engine::Vector3;

// For "shark" the bundle manager is asked for "prefabs/experiences/shark", and the built-in folder
// for "shark/Models/shark". When a manager exists its answer is final: an empty result isn't
// retried in the built-in folder.
engine::ObjectTemplatePtr UnderwaterAnimals::LoadTemplate(const char* kind) {
    const std::string name(kind);
    if (ABManager::instance)
        return ABManager::instance->GetAsset<engine::ObjectTemplate>("prefabs/experiences/" + name, name);
    VFS builtIn("AssetBundle/Experiences/Models/");
    return builtIn.Get<engine::ObjectTemplate>(name + "/Models/" + name);
}

// The ranges hold distances from the base, and a coin toss picks the side. With x from 5 to 20, a
// draw of 7 and a toss of 0.3 give -7, so a base x of 10 ends at 3. The strip nearer than the
// minimum stays empty on both axes.
Vector3 UnderwaterAnimals::GetAnimalPosition() {
    float x = Random::Range(minPositionRange.x, maxPositionRange.x);
    if (!(Random::value() > 0.5f)) x = -x;
    x += basePosition.x;
    const float y = Random::Range(animalsYRange.x, animalsYRange.y) + basePosition.y;
    float z = Random::Range(minPositionRange.z, maxPositionRange.z);
    if (!(Random::value() > 0.5f)) z = -z;
    z += basePosition.z;
    return Vector3(x, y, z);
}

GameObject* UnderwaterAnimals::Make(const engine::ObjectTemplatePtr& prefab, const Kind& kind, bool crab) {
    if (!prefab) return nullptr;
    Vector3 at = GetAnimalPosition();
    // The drawn height is dropped for a crab, which must stand at the same -1.2 as its flat
    // movement box below.
    if (crab) at.y = basePosition.y - 1.2f;
    const float yaw = static_cast<float>(Random::Range(0, 360));
    GameObject* animal = engine::ObjectTemplates::Instantiate(*prefab, parent ? parent.get() : nullptr);
    if (!animal) return nullptr;
    // The rig comes before the caller's extra pass, because Start looks for an Animator that the
    // template data may add here.
    OceanTemplates::ApplyRig(animal, prefab->data);
    animal->name += "(Clone)";
    animal->transform()->SetPosition(at);
    animal->transform()->SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
    animal->transform()->localScale = Vector3::one() * kind.scale;
    auto* turner = animal->AddComponent<RotateTowards>();
    turner->speed = kind.turnSpeed;
    auto* mover = animal->AddComponent<RandomMovement>();
    mover->minDuration = kind.minDuration;
    mover->maxDuration = kind.maxDuration;
    // Equal limits give the crab a box without height, so its targets stay on one level, while
    // swimmers get 1 to 6 above the base.
    const float lowY = crab ? -1.2f : 1.0f, highY = crab ? -1.2f : 6.0f;
    mover->minRange = basePosition + Vector3(-kind.boxHalf, lowY, -kind.boxHalf);
    mover->maxRange = basePosition + Vector3(kind.boxHalf, highY, kind.boxHalf);
    mover->rotates = true;
    return animal;
}

void UnderwaterAnimals::Start() {
    sharkPrefab = LoadTemplate("shark");
    turtlePrefab = LoadTemplate("turtle");
    fishPrefab = LoadTemplate("fish");
    dolphinPrefab = LoadTemplate("dolphin");
    crabPrefab = LoadTemplate("crab");
    octopusPrefab = LoadTemplate("octopus");

    // Returns the animals made by this call as well as adding them to the list, so the octopus and
    // crab loops touch just those. A missing template yields none.
    auto fill = [&](const engine::ObjectTemplatePtr& prefab, const Kind& kind,
                    std::vector<engine::Ref<GameObject>>& list, bool crab) {
        std::vector<GameObject*> made;
        for (int i = 0; i < kind.count; ++i)
            if (GameObject* animal = Make(prefab, kind, crab)) {
                list.push_back(animal);
                made.push_back(animal);
            }
        return made;
    };
    // The numbers follow the order of Kind: count, scale, shortest and longest duration, turn
    // speed, half box.
    fill(sharkPrefab, {sharks, 6, 8, 16, 1, 30}, sharkInstances, false);
    fill(turtlePrefab, {turtles, 2, 12, 30, 2, 30}, turtlesInstances, false);
    fill(fishPrefab, {fishes, 2, 12, 20, 1, 30}, fishesInstances, false);
    fill(dolphinPrefab, {dolphins, 2, 8, 16, 1, 30}, dolphinsInstances, false);
    for (GameObject* octopus : fill(octopusPrefab, {octopuses, 2, 8, 16, 1, 30}, octopusesInstances, false)) {
        if (auto* animator = octopus->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("swim");
        if (!nightMode) continue;
        // Its skinned mesh when it has one, else its first drawn part.
        engine::Renderer* skin = octopus->GetComponentInChildren<engine::SkinnedMeshRenderer>();
        if (!skin) skin = octopus->GetComponentInChildren<engine::MeshRenderer>();
        if (skin && skin->material()) {
            engine::Debug::Log("Setting Color to Octopus");
            skin->material()->SetColor(octopusNightColor);
        }
    }
    for (GameObject* crab : fill(crabPrefab, {crabs, 2, 16, 24, 1, 20}, crabsInstances, true)) {
        // Used without a null check because Make adds this component to each animal it returns.
        auto* mover = crab->GetComponent<RandomMovement>();
        auto* animator = crab->GetComponentInChildren<engine::Animator>();
        mover->animateSpeed = true;
        mover->minSpeed = 0.25f;
        mover->maxSpeed = 1.0f;
        mover->parameterName = "walk_speed";
        mover->movementType = LERP_TYPE::SMOOTHERSEP;
        mover->animator = animator;
        if (animator) {
            animator->SetBool("walking", true);
            engine::Transform* a = animator->transform();
            // Multiplying on the right adds a quarter turn about the model's own y axis and keeps
            // the pose it already had.
            a->localRotation = a->localRotation * engine::Quaternion::Euler(Vector3(0.0f, 90.0f, 0.0f));
        }
    }
}

}  // namespace vandoria
