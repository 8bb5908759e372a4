#pragma once
// Ring toss, a free game: the companion stands on a base and swings slowly left and right;
// a tap throws a ring. Facing a tower, the ring flies onto it, lights its next segment and
// earns a coin; facing none, it lands on the floor ahead. A round is won when the towers on
// the floor took all their rings: three levels of three rounds (one tower, then two, then
// three), nine bar steps; the coins paid are the rings that reached a tower.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

#include "activity/base/LearningActivity.h"
#include "companion/CompanionBehavior.h"
#include "util/assets/VFS.h"

namespace vandoria {

class RIN_Ring;
class RIN_Tower;

class PK3_GME_RIN : public LearningActivity {
public:
    static constexpr const char* CODE = "PK3_GME_RIN";
    static constexpr const char* CARD = "UAC_SRIN";
    static constexpr const char* CONCEPT = "TROW";
    static constexpr const char* INTRO = "companion_intro_help_me_fit_rings";
    static constexpr const char* TRY_AGAIN = "companion_try_again";
    static constexpr const char* WAS_CLOSE = "companion_oh_was_close";
    static constexpr int TOWERS = 9;
    static constexpr int ROUNDS = 9;
    static constexpr int TOWER_LAYER = 8;  // the towers' layer, aimed at by the ring
    enum class GAME_STATUS { Loading = 0, Playing = 1, Pause = 2, GameOver = 3 };
    enum class cards { UAC_SRIN = 0 };
    enum class nameOptions { TROW = 0 };

    static inline PK3_GME_RIN* instance = nullptr;

    GAME_STATUS gameStatus = GAME_STATUS::Loading;
    int level = 1;
    int phase = 1;
    int ringGoal = 0;
    int ringCurrent = 0;
    int ringsObtain = 0;
    int timesIncorrect = 0;
    int maxTowerSumTotal = 10;
    float rotationSpeed = 0.5f;
    int maxRotation = 25;
    bool firstTime = true;
    std::vector<engine::Ref<RIN_Tower>> ringTowersList;

    // Scene.
    std::vector<engine::Ref<engine::Transform>> ringTowerZones;  // zone k: the places of tower k
    int towerLayer = 1 << TOWER_LAYER;                           // layers the aim ray tests
    engine::Color towerSegmentCompleteColor{1.0f, 0.78f, 0.0f, 1.0f};
    engine::Ref<engine::Transform> companionTransform;
    engine::Ref<CompanionBehavior> companionBehavior;
    engine::Ref<engine::Transform> ring;
    engine::Ref<RIN_Ring> rinRing;
    engine::ObjectTemplatePtr ringFit;
    engine::Ref<engine::Transform> arrowIndicator;
    engine::Ref<engine::ParticleSystem> particleRingOk, particleTowerNumber;
    engine::Ref<engine::Transform> arabCircleNumber;
    engine::Ref<engine::Button> buttonPlay;
    engine::Ref<engine::AudioSource> audioSource, audioLaunchRing, audioClingRing, audioSuccess, audioSong;
    VFS vfs;

    // Called when the object is created: the running game, the banner white.
    void Awake() override;
    void OnDestroy() override;
    // Called before the first update: the locator, music, towers, floor, companion, ring,
    // host set-up, the instructions, the first round waiting for the play button.
    void Start() override;
    // Physics step: the companion's swing while playing.
    void FixedUpdate() override;
    // Frame: a tap throws the ring.
    void Update() override;

    // The play button: the intro, then play.
    void RunGame();
    void PrepareGame();
    void PutRingTowers();
    // `quantity` distinct picks of from .. to-1 in drawing order, lowered while their
    // towers' numbers add up to more than maxTowerSumTotal (a pick only onto a free value).
    std::vector<int> GetRandomNumbers(int from, int to, int quantity);
    // The lowering passes of GetRandomNumbers, down to no value below `lowest`.
    static void LowerPicks(std::vector<int>& picks, int maxSum, int lowest);
    void StartGame();
    // A ring counted by a tower.
    void AddRing();
    void ResetGame();
    void PrepareInstructions();
    void PlayIntro();
    void PlayTryAgain();
    void PlayOhWasClose();
    void PlayCongratsSound();
    void PlayLaunchRing();
    void PlayClingRing();
    // A throw recorded on the card.
    void RecordThrow(bool ok);
    // The towers on the floor.
    std::vector<RIN_Tower*> ShownTowers() const;
    bool resetRunning() const { return resetRunning_; }

private:
    engine::Routine DoRunGame();
    engine::Routine ResetGameDelayed();
    engine::Routine Finished();
    engine::Routine SetIdleAnimation();
    engine::AudioClipPtr Instruction(size_t i) const;
    bool resetRunning_ = false;
};

}  // namespace vandoria
