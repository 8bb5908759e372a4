#pragma once
// The alphabet spiral runner, a free game: the companion rides a board down an endless road
// winding around a vertical axis, built from pooled pieces that carry letters, obstacles and
// holes. A tap jumps; a letter touched is collected (its name heard, a point scored). A
// deadly contact ends the run. The whole alphabet, or the goal piece laid with the "z",
// shows the continue button; from then on the next loss leads to the finish screen, which
// pays the score as coins.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "util/assets/VFS.h"

namespace vandoria {

class SPI_Camera;
class SPI_Chunk;
class SPI_Companion;

class PK3_GME_SPI : public LearningActivity {
public:
    static constexpr const char* CODE = "PK3_GME_SPI";
    static constexpr const char* CARD = "UAC_SPI";
    static constexpr const char* SEGMENT = "spiral_segment";
    static constexpr const char* RIDER = "companion_in_board";
    static constexpr const char* START_PIECE = "spiral_segment_start_top";
    static constexpr const char* CLOUDS = "spiral_clouds";
    static constexpr const char* INTRO = "companion_intro_play_alphabet";
    static constexpr const char* GET_ALL = "companion_get_all_letters";
    static constexpr const char* JUMP_TO_GET = "companion_jump_to_get_letters";
    static constexpr const char* JUMP = "companion_jump";
    static constexpr int INITIAL_PIECES = 7;  // the first pieces of a game carry nothing
    static constexpr int FIRST_PIECES = 15;   // laid by a new game
    // Distinct letters that complete the alphabet in Arabic: every distinct id of the list.
    static constexpr int ARABIC_ALPHABET = 32;
    enum class GAME_STATUS { Loading = 0, Playing = 1, Pause = 2, GameOver = 3 };
    enum class cards { UAC_SPI = 0 };

    static inline PK3_GME_SPI* instance = nullptr;

    // Settings.
    bool useFixedUpdate = false;
    engine::Ref<engine::AudioSource> BGM;
    engine::AudioClipPtr startSound;
    float spiralHeight = 1.085f;
    float spiralAngle = 75.6f;
    int letterSpawnPercent = 50;
    engine::Ref<engine::ParticleSystem> particleEffectLetter;
    engine::Vector3 startPosition;
    int boardType = 0;
    float jumpForce = 7.0f;
    float gravityMultiplier = 3.0f;
    float rotateSpeed = 1.0f;
    float addThisSpeed = 0.01f;
    float everyThisSeconds = 2.0f;
    engine::Ref<SPI_Camera> spiCamera;
    engine::Vector3 offsetPosition, offsetRotation;
    engine::Ref<engine::Text> scoreText, continueText, playText;
    engine::Ref<engine::GameObject> buttonContinue, buttonPlay;
    int createHoleMinRoads = 6;
    int maxChunksInGame = 30;
    int poolAmount = 40;
    std::vector<std::string> lettersToBeUsed = DefaultLetters();
    bool noHoles = false;
    int roadLayers = 1 << 9;       // the floor tiles' layer, under the rider's ground ray
    int obstacleLayers = 1 << 10;  // the obstacles', ahead of its dodge ray

    // Run state.
    GAME_STATUS gameStatus = GAME_STATUS::Loading;
    int score = 0;
    float initialSpeed = 1.0f;
    int roadIndex = 0;
    int holeIndex = 0;
    int ingameIndex = 0;
    int letterIndex = 0;
    bool randomLetters = false;
    std::vector<engine::Ref<SPI_Chunk>> listOfChunksPooled;
    std::vector<engine::Ref<SPI_Chunk>> listOfChunksIngame;
    std::vector<engine::Ref<engine::GameObject>> listOfChars;
    std::vector<std::string> lettersObtained;
    std::string lastLetterObtained = "A";
    bool completedAlphabet = false;
    bool completed = false;
    bool firstTimeSpawn = false;
    bool goalReached = false;
    bool lostBefore = false;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClipPtr> audioArray;
    engine::Ref<SPI_Companion> rider;
    VFS vfs;

    // The 27 ids of the first pass ("nn" is ñ).
    static std::vector<std::string> DefaultLetters();
    // Distinct letters that complete the alphabet in the current language.
    static int AlphabetSize();

    void Awake() override;
    void OnDestroy() override;
    // The locator, templates, letters, clips, pools, rider, host set-up, intro and a new game.
    void Start() override;
    // Jump input, the score label and the speed growth while playing; the continue step
    // while the alphabet is complete.
    void Update() override;

    // The play button: hint, countdown, the run.
    void BeginGame();
    void PlayJump();
    void ClearPooling();
    void SetRandomHoleSeed();
    void NewGame();
    // Lays the next piece of the road.
    void MakeRoad(bool intialRun);
    void SetLetter(const std::string& objectName);
    void AddLetter();
    void AddScore();
    void SetAudioLetter();
    void ShowContinueButton();
    void GameOver();
    void ShowCongratsView();
    // One of the pooled letter objects, or none.
    bool IsLetter(const engine::GameObject* go) const;
    int HoleDistance() const;

private:
    engine::GameObject* GetChar();
    engine::GameObject* LetterObject(const std::string& id, bool hiddenOnly) const;
    void PlaceLetter(engine::GameObject* letter, SPI_Chunk& piece);
    void GrowSpeed();
    void PlayBanner(const engine::AudioClipPtr& clip, bool twoLines, float seconds);
    engine::AudioClipPtr Instruction(size_t i) const;
    engine::Routine RunRoutine();
    engine::Routine FinishLater();
    bool tickTaken_ = false;
};

}  // namespace vandoria
