#pragma once
// The coding board's builder: turns a level's moves into a random path (CodingRoute), and
// fits the camera over the board. One per coding scene, beside its controller.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class CharacterMovementSimple;

class CodingWorldCreator : public engine::Behaviour {
public:
    static constexpr float MIN_ORTHOGRAPHIC_SIZE = 6.0f;
    static constexpr float BASE_ASPECT = 0.5622189f;  // 375 / 667, the layout's width over height

    std::vector<std::string> levels;
    std::vector<std::vector<std::string>> worldMatrix;
    bool worldDataCreated = false;
    std::vector<engine::Vector2> tilesInstanceSequence;
    std::vector<std::string> tilesTypeWithCoins{"3", "4"};
    engine::Ref<engine::Camera> cam;
    int playerSequenceIndex = 0;
    // The templates of codes "1" to "4", and the coin's (scene settings).
    std::vector<engine::Ref<engine::GameObject>> tiles;
    engine::Ref<engine::GameObject> coinPrefab;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> tilesInstances;
    engine::Ref<engine::GameObject> worldTiles, playerInstance, prizeInstance, portalTile;
    bool destroyingTiles = false;
    bool transportingPlayer = false;
    engine::Ref<engine::ParticleSystem> transporterParticles;  // the transport flash (scene setting)

    // Called when created: the scene's main camera.
    void Awake() override;

    void SetLevels(std::vector<std::string> l) { levels = std::move(l); }
    // The distinct moves of a level, in the order each first occurs.
    std::vector<std::string> GetLevelDirections(int level) const;
    // The route generator: rounds of CodingRoute::ATTEMPTS attempts in one frame; a round
    // that finds nothing logs its errors and a new round starts a second later.
    engine::Routine LoadWorldDataByRoute(std::string route);
    void AddMatrixTileValue(int y, int x, const std::string& value);

    // The camera over the board: at the corners' midpoint, 10 units back along its view;
    // its size the corners' distance + BASE_ASPECT / its aspect, at least the minimum.
    void SetCameraPosition(engine::Vector3 low, engine::Vector3 high);
    // The two corners the camera frames: the tile nearest the board's origin and the one
    // farthest from it (row + column), as visited row by row.
    static void CameraCorners(const std::vector<std::vector<std::string>>& matrix, engine::Vector3& low,
                              engine::Vector3& high);
    // Generates and builds a level's board: tiles dropping in, coins, the character and the prize.
    engine::Routine CreateWorld(int lvlIndex);
    // Tiles fall away; then the board, the character and the prize are destroyed.
    engine::Routine DestroyWorld();
    // Carries the character back to the start tile; a second request meanwhile is dropped.
    engine::Routine ReturnPlayerToStart(float delay);
    engine::Vector3 GetPlayerStartPoint() const;
    // The transport flash at `pos`, with the controller's transport sound.
    void ShowTransportationEffect(engine::Vector3 pos);
    // Every tile's trigger forgets what entered it, so a new run fires them again.
    void ResetTilesTriggers();
    // The character reached the portal's last move: success mark, celebration, PortalReached.
    engine::Routine AnimatePlayerCelebration(engine::Ref<CharacterMovementSimple> movement);

    // The character template of the next level: the next index, back to 0 past the last.
    static int NextPlayerIndex(int index, int players) { return index + 1 < players ? index + 1 : 0; }

private:
    void CreateTile(int x, int y, engine::GameObject* tmpl, const std::string& code);
    void CreateCoins();
    void CreatePlayer();
    void CreatePrizeForPlayer();
    void OnPortalEntered(engine::GameObject* entered);
    engine::Routine DropIn(engine::Ref<engine::GameObject> obj, float height);
};

}  // namespace vandoria
