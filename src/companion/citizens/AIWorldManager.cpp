/*
 * Fills a world with citizens once it is ready. Update waits for the world and its navigation
 * meshes, spawns the placed citizens listed for that world, then scatters random ones, and sets
 * worldLoaded so that this happens once. The template lists must be filled before that frame,
 * because they are not looked at again. Each citizen gets its Init call from here, which starts
 * its agent.
 */
#include "companion/citizens/AIWorldManager.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/citizens/AIWorldChar.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(AIWorldManager);

void AIWorldManager::Awake() {
    FillDict();
    citizensContainer = engine::GameObject::Create(CONTAINER_NAME);
}

void AIWorldManager::FillDict() {
    // The table holds pointers to the member lists, so templates added to a list later are seen
    // through it. The guard lets a loader call this before Awake does.
    if (!dict.empty()) return;
    dict = {{"PK_INTER_World", &PK_INTER_World}, {"PK_INTRA_World", &PK_INTRA_World}, {"PK_VIS_World", &PK_VIS_World},
            {"PK_NAT_World", &PK_NAT_World},     {"PK_MUS_World", &PK_MUS_World},     {"PK_MAT_World", &PK_MAT_World},
            {"PK_LIN_World", &PK_LIN_World},     {"PK_KIN_World", &PK_KIN_World}};
}

// Read once: onboarding that ends later does not change the flag here.
void AIWorldManager::Start() { isOnBoarding = DataManager::ONBOARDING_COMPLETED_APP != 1; }

void AIWorldManager::OnDestroy() {
    // The table points into this component.
    dict.clear();
}

void AIWorldManager::Update() {
    if (isOnBoarding || worldLoaded) return;
    CompanionWorldLink* world = CompanionWorldLinks::world;
    if (!world || !world->worldCreated() || !world->navMeshesCreated()) return;
    const std::string name = world->worldId();
    if (!name.empty()) {
        // Integer halving, so 10 becomes 5 and 5 becomes 2. It runs once because worldLoaded is
        // set in the same call.
        if (name == "PK_VIS_World") citizensToGenerate /= 2;
        auto it = dict.find(name);
        if (it != dict.end()) {
            for (const engine::ObjectTemplatePtr& t : *it->second)
                if (t) Spawn(*t);
            if (name != "PK_INTRA_World") Scatter(citizensToGenerate);
        }
    }
    // Set for an empty or unknown world name too, so those spawn nothing and are not tried again.
    worldLoaded = true;
}

AIWorldChar* AIWorldManager::Spawn(const engine::ObjectTemplate& t) {
    engine::GameObject* go =
        engine::ObjectTemplates::Instantiate(t, citizensContainer ? citizensContainer->transform() : nullptr);
    AIWorldChar* c = go ? go->GetComponent<AIWorldChar>() : nullptr;
    if (c) c->Init();
    return c;
}

int AIWorldManager::Scatter(int n) {
    if (n <= 0 || citizenTemplates.empty()) return 0;
    int placed = 0;
    // Bounds the loop where few spots qualify: 10 citizens get at most 1001 tries. The wide type
    // keeps the product from overflowing.
    const long long tries = 100LL * n + 1;
    for (long long attempt = 0; attempt < tries && placed < n; ++attempt) {
        const int r1 = engine::Random::Range(0, 20);
        const int r2 = engine::Random::Range(0, 100);
        const int r3 = engine::Random::Range(0, 20);
        const int r4 = engine::Random::Range(0, 100);
        // The distance is 5 to 24 on each axis, so the strips along both axes near the origin stay
        // free. With r1 = 3 and r2 = 20, x is -8.
        const float x = static_cast<float>((r2 <= 50 ? -1 : 1) * (r1 + 5));
        const float z = static_cast<float>((r4 <= 50 ? -1 : 1) * (r3 + 5));
        const engine::Vector3 from(x, RAY_HEIGHT, z);
        engine::RaycastHit hit;
        // One avoided collider anywhere on the vertical line rejects the spot, even when it lies
        // below the ground.
        if (engine::Physics::Raycast(from, engine::Vector3::down(), hit, engine::Mathf::Infinity,
                                     avoidGenerationLayers))
            continue;
        if (!engine::Physics::Raycast(from, engine::Vector3::down(), hit, engine::Mathf::Infinity, generationLayers))
            continue;
        // Only where a citizen can walk: not on a tree top or a roof of the generation layers.
        engine::NavMeshHit ground;
        if (!engine::NavMesh::SamplePosition(hit.point, ground, WALK_REACH, engine::NavMesh::AllAreas)) continue;
        const auto& t =
            citizenTemplates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(citizenTemplates.size())))];
        if (!t) continue;
        engine::GameObject* go =
            engine::ObjectTemplates::Instantiate(*t, citizensContainer ? citizensContainer->transform() : nullptr);
        AIWorldChar* c = go ? go->GetComponent<AIWorldChar>() : nullptr;
        if (!c) continue;
        // Placed before Init, which leaves a random citizen's position alone and switches its
        // agent on. That order is why Spawn is not used here.
        go->transform()->SetPosition(hit.point);
        c->Init();
        ++placed;
    }
    return placed;
}

}  // namespace vandoria
