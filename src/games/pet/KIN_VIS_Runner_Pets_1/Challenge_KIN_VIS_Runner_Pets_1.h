#pragma once
// The pet runner: a lifelike cat or dog runs on a three-lane road rebuilt ahead of it from a
// pool of 40 pieces; swipes change lanes and jump, coins lie in rows on one lane, obstacles
// on the others or across the road, a power-up about once a minute protects the pet and
// pulls coins in for 15 s. A crash ends the run; play again starts a new one. Nothing is
// paid, saved or sent, and the host's finish view never shows: the child leaves by the exit.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "games/pet/KIN_VIS_Runner_Pets_1/ObstacleRunner.h"
#include "games/pet/common/PetAssets.h"

namespace vandoria {

class KIN_VIS_Runner_Road;
class KIN_VIS_Runner_Player;
class AudioPlayer;

class Challenge_KIN_VIS_Runner_Pets_1 : public engine::Behaviour {
public:
    static constexpr const char* CODE = "KIN_VIS_Runner_Pets_1";
    static constexpr const char* INSTRUCTION = "companion_control_player_dodge_obstacles";
    static constexpr int ROAD_PIECES = 40;
    static constexpr float NEAR = 12.0f;
    static constexpr float POWER_SECONDS = 15.0f;
    enum class gamestatus { Init = 0, Playing = 1, Pause = 2, GameOver = 3 };
    enum class ActivitySlug { KIN_VIS_Runner_Pets_1 = 0 };

    static inline Challenge_KIN_VIS_Runner_Pets_1* instance = nullptr;

    // Scene.
    engine::Ref<engine::RectTransform> uiRectBtnPlayAgain;
    engine::Ref<engine::Button> btnPlayAgain;
    engine::Ref<engine::Text> uiTextPlayAgain, uiTextCountdown;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::Renderer> background;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Vector3 cameraOffset{0.0f, 1.6f, -2.6f};
    engine::Vector3 lookAtOffset{0.0f, 0.3f, 2.0f};
    bool lookAt = true;
    float cameraSmoothSpeed = 0.125f;
    engine::Ref<engine::RectTransform> scoreContainer;
    std::vector<engine::Ref<engine::RectTransform>> scoreIcons, scoreTexts;
    engine::Ref<engine::Text> uiTextCoins, uiTextDistance;
    int roadSize = 3;
    int layerMaskRoad = 1 << 9;
    engine::Ref<engine::AudioSource> aEnv;
    std::vector<engine::Ref<engine::AudioSource>> sounds;  // 0 coins, 1 the pet, 2 music

    // The run.
    gamestatus gameStatus = gamestatus::Init;
    float gameSpeed = 10.0f;
    int totalCoins = 0;
    int totalDistance = 0;
    int distanceTimer = 0;
    int powerUpTimer = 0;
    bool powerUpActive = false;

    // The world.
    engine::Ref<engine::GameObject> player;
    engine::Ref<KIN_VIS_Runner_Player> runner;
    engine::Ref<engine::GameObject> powerUpSphere;
    engine::ObjectTemplatePtr prefabPowerUp, coinPrefab;
    std::vector<ObstacleRunner> obstacles;
    std::vector<engine::Ref<KIN_VIS_Runner_Road>> roadsPool;
    float zLastRoadPos = 0.0f;
    std::vector<float> xPositions;

    // Coin rows.
    int currentGap = 0;
    int minGapRoads = 10;
    int coinsPerSegment = 0;
    int coinCount = 0;
    float xPosCoin = 0.0f;
    float sfxCoinPitch = 1.0f;

    ActivitySlug activitySlug = ActivitySlug::KIN_VIS_Runner_Pets_1;
    std::string UNAME_AC;
    std::string petName, controllerName, powerUpName;
    PetAssets vfs, soundsVfs;
    float blockSize = 0.0f, widthCanvas = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void PlayAgain();
    void ClearGame();
    void AddCoin();
    void ActivatePower();
    void PlayCrashSound();
    void PlayJumpSound();
    void PlayMoveSound();
    void PlayRunningSound();
    void RestoreCoinCombo() { sfxCoinPitch = 1.0f; }
    // A crash into an obstacle: the run ends.
    void Crash();
    void NewRoad(KIN_VIS_Runner_Road* oldRoad);
    const ObstacleRunner* PickObstacle() const;
    bool IsNearPlayer(engine::Transform* target) const;
    // Whether the piece being rebuilt carries a coin of the row (advances the row).
    bool ShouldSpawnCoins();
    bool ShouldSpawnPowerUp();
    // A lane other than `notIn`, the lanes in random order.
    float GetEmptySpace(float notIn) const;

private:
    engine::Routine StartRoutine(float delay);
    engine::Routine PowerRoutine();
    engine::Routine CameraShake();
    void Layout();
    void BuildRoad();
    engine::AudioClipPtr Clip(const std::string& name);
    engine::Ref<AudioPlayer> audioPlayer_;
    engine::Vector3 backgroundStart_;
    engine::Quaternion sphereStart_;
    float startedAt_ = 0.0f;
};

}  // namespace vandoria
