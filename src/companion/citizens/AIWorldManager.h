#pragma once
// Spawns a World scene's citizens once, on the first frame the world is built and its
// navigation meshes are baked (never during the app's onboarding): the world's placed
// citizens, then, except in the intrapersonal world, random citizens scattered on the ground.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class AIWorldChar;

class AIWorldManager : public engine::Behaviour {
public:
    using Templates = std::vector<engine::ObjectTemplatePtr>;

    static inline const std::string CONTAINER_NAME = "Citizens_AI";
    static constexpr float RAY_HEIGHT = 20.0f;
    static constexpr float WALK_REACH = 0.5f;  // how far a placement may lie from the walkable mesh

    Templates citizenTemplates;  // scene
    int citizensToGenerate = 10;
    int generationLayers = 0;       // scene
    int avoidGenerationLayers = 0;  // scene
    Templates PK_INTER_World, PK_INTRA_World, PK_VIS_World, PK_NAT_World, PK_MUS_World, PK_MAT_World, PK_LIN_World,
        PK_KIN_World;
    std::map<std::string, Templates*> dict;
    bool worldLoaded = false;
    bool isOnBoarding = false;
    engine::Ref<engine::GameObject> citizensContainer;

    // Called when created: the table of worlds and the container.
    void Awake() override;
    // The table of the eight world lists (again only when empty).
    void FillDict();
    // Called before the first frame: whether the app's onboarding is still running.
    void Start() override;
    // Every frame until done: the spawning.
    void Update() override;
    void OnDestroy() override;

    // The citizen of a template under the container, readied; null when it makes none.
    AIWorldChar* Spawn(const engine::ObjectTemplate& t);
    // Scatters up to n random citizens in at most 100 n + 1 tries; returns how many.
    int Scatter(int n);
};

}  // namespace vandoria
