/*
 * Prepares one pooled road piece for each use. Setup looks up the parts and fills two lists,
 * meshes and colliders, that share an index: entry i of both belongs to floor tile i. Initialize
 * then draws a random look from those lists and turns the tiles solid again, which undoes an
 * earlier CreateHole. CreateHole and IsGoal change what Initialize has set, so they have to come
 * after it.
 */
#include "games/letters/PK3_GME_SPI/SPI_Chunk.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"
#include "games/letters/PK3_GME_SPI/PK3_GME_SPI.h"

namespace vandoria {

ENGINE_COPYABLE(SPI_Chunk);

using engine::Random;
using engine::Transform;
using engine::Vector3;

namespace {

// The part of that name anywhere below the piece.
Transform* Child(Transform* t, const char* name) {
    for (Transform* c : t->children()) {
        if (c->gameObject()->name == name) return c;
        if (Transform* below = Child(c, name)) return below;
    }
    return nullptr;
}

void Show(const engine::Ref<Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

void SPI_Chunk::Setup() {
    Transform* root = transform();
    if (!letterSpawn) letterSpawn = Child(root, "letterSpawn");
    if (!obstacle) obstacle = Child(root, "obstacle");
    if (!segments) segments = Child(root, "segments");
    if (!tunnels) tunnels = Child(root, "tunnels");
    if (!goal) goal = Child(root, "goal");
    // Kept as the base for the sideways shifts in Initialize, so they do not add up over many
    // uses.
    if (obstacle) obstacleInitialPosition = obstacle->localPosition;
    Show(obstacle, false);
    if (tunnels)
        for (Transform* c : tunnels->children()) c->gameObject()->SetActive(false);
    meshes.clear();
    colliders.clear();
    if (segments)
        for (Transform* c : segments->children()) {
            // A tile without the component still gets an entry, a null one, so both lists stay in
            // step; the users test for null.
            meshes.emplace_back(c->gameObject()->GetComponent<engine::MeshRenderer>());
            colliders.emplace_back(c->gameObject()->GetComponent<engine::Collider>());
        }
    Show(goal, false);
}

void SPI_Chunk::Initialize() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    if (!game) return;
    if (game->gameStatus == PK3_GME_SPI::GAME_STATUS::Playing && obstacle) {
        obstacle->localPosition = obstacleInitialPosition;
        // Draws 51 to 99 show the obstacle, 49 in 100. Of those shown, 66 in 100 move 0.7 along z
        // to one side and the rest stay in the middle.
        const bool shown = Random::Range(0, 100) >= 51;
        obstacle->gameObject()->SetActive(shown);
        if (shown) {
            const float offset = Random::Range(0, 100) > 50 ? 0.7f : -0.7f;
            if (Random::Range(0, 100) >= 34) obstacle->localPosition = obstacleInitialPosition + Vector3(0.0f, 0.0f, offset);
        }
    }
    if (tunnels) {
        const std::vector<Transform*> options(tunnels->children().begin(), tunnels->children().end());
        for (Transform* c : options) c->gameObject()->SetActive(false);
        // 70 in 100 pieces get a decoration; the empty test keeps the index valid.
        if (Random::Range(0, 100) >= 30 && !options.empty())
            options[static_cast<size_t>(Random::Range(0, static_cast<int>(options.size())))]->gameObject()->SetActive(true);
    }
    // One of the first six strong colours: violet is never drawn.
    std::vector<engine::Color> strong = ViewManager::instance ? ViewManager::instance->GetStrongColors()
                                                              : std::vector<engine::Color>{engine::Color::white()};
    const int n = std::min<int>(6, static_cast<int>(strong.size()));
    const engine::Color colour = n > 0 ? strong[static_cast<size_t>(Random::Range(0, n))] : engine::Color::white();
    for (size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i]) {
            meshes[i]->enabled = true;
            if (auto m = meshes[i]->material()) m->SetColor(colour);
        }
        if (i < colliders.size() && colliders[i]) colliders[i]->isTrigger = false;
    }
    gameObject()->SetActive(true);
}

void SPI_Chunk::CreateHole() {
    if (!meshes.empty()) {
        const size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(meshes.size())));
        if (meshes[k]) meshes[k]->enabled = false;
        // A trigger does not hold the rider up: the ground ray in SPI_Companion::MoveStep ignores
        // triggers.
        if (k < colliders.size() && colliders[k]) colliders[k]->isTrigger = true;
    }
    Show(obstacle, false);
    if (tunnels)
        for (Transform* c : tunnels->children()) c->gameObject()->SetActive(false);
}

void SPI_Chunk::IsGoal() {
    Show(goal, true);
    Show(obstacle, false);
    Show(tunnels, false);
}

}  // namespace vandoria
