#pragma once
// The ocean clean-up activity: the child turns the view by moving the device and drags the
// waste on the sea floor into the basket the companion holds in front of the camera. Five
// pieces fill the basket; the companion empties it and brings it back. From the second level
// on sea animals are littered one at a time and the child pulls the waste off them. Ten
// pieces end the activity. With `isMiniGame` the same component runs the oxygen free game
// (K6_OxygenGame.cpp); the littering is in K6_LitteredAnimals.cpp.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "games/nature/common/ocean/WasteOnAnimal.h"
#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"

namespace vandoria {

class AnimateCamera;
class AnimateInitRotation;
class CameraPositions;
class DragWasteObject;
class OrientationMan;
class RandomMovement;
class RotateTowards;
class UnderwaterAnimals;

class K6_LNK_RCA : public LearningActivity {
public:
    static constexpr const char* CODE = "K6_LNK_RCA";
    static constexpr const char* GAME_CODE = "K6_GME_ROX";

    static constexpr int INTRO_CLIP_INDEX = 0;
    static constexpr int QUESTION_1_CLIP_INDEX = 1;
    static constexpr int BASKET_FULL_TO_CLEAN_INDEX = 2;
    static constexpr int HELP_REMOVE_WASTE_ON_ANIMAL_INDEX = 3;
    static constexpr const char* INTRO_CLIP = "companion_intro_help_me_clean_waste_ocean";
    static constexpr const char* QUESTION_1_CLIP = "companion_explore_marine_clean_waste";
    static constexpr const char* BASKET_FULL_TO_CLEAN = "companion_basket_full_to_clean";
    static constexpr const char* HELP_REMOVE_WASTE_ON_ANIMAL = "companion_help_marine_animal_remove_waste";

    enum class cards_K6_LNK_RCA { UAC_IRCEN = 0, UAC_RAPMMA = 1 };
    enum class cards_K6_GME_ROX { UAC_RITOX = 0 };
    enum class IDOptionOxygen { collected_in_time = 0 };

    // The joints the littered animals wear their waste on.
    static const std::string crabBodyPath, crabHeadPath, crabLArm, crabRArm, sharkJawsPath, turtleChestPath,
        turtleRFinPath, fishSpinePath, fishHeadPath, octopusCogPath, octopusTentacleLA2, octopusTentacleLB8,
        octopusTentacleRA2, octopusTentacleRB7;

    // The animal waiting for help.
    struct AnimalToHelp {
        engine::Ref<engine::Transform> animalTransform;
        engine::Ref<RandomMovement> mvmtScr;
        engine::Ref<DragWasteObject> dragWasteObject;
        engine::Ref<RotateTowards> rotationScr;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::BoxCollider> collider;
        engine::Ref<engine::GameObject> waste;
        void SetAnimalToHelp(engine::Transform* t, RandomMovement* m, RotateTowards* r, engine::Animator* a,
                             engine::BoxCollider* c);
    };

    // Tuning.
    int wasteOnSeabed = 5;
    std::vector<int> levelWasteLimit{5, 5};
    float initWasteYPosition = 9.0f;
    float minDelayThrowWasteOnAnimal = 3.0f;
    float maxDelayThrowWasteOnAnimal = 10.0f;
    std::vector<std::string> teachWords{"companion_tips_clean_our_oceans",
                                        "companion_tips_waste_damage_marine_animal_health_help_them",
                                        "companion_tips_did_you_know_living_species_in_oceans",
                                        "companion_tips_did_you_know_species_eat_plastic_then_get_sick",
                                        "companion_tips_did_you_know_birds_eat_plastic_then_get_sick",
                                        "companion_tips_pollution_by_plastic"};
    std::vector<WasteOnAnimal> wasteOnCrab, wasteOnShark, wasteOnTurtle, wasteOnFish, wasteOnOctopus;

    // Game state.
    int level = 0;
    int totalWasteToCollect = 0;
    int totalWasteCollected = 0;
    std::vector<engine::Ref<engine::GameObject>> wasteCollectedOnLevel;
    bool cleaningBasket = false;
    std::string currentAC;
    std::vector<engine::Ref<DragWasteObject>> wasteDragScr;
    std::vector<engine::Ref<engine::GameObject>> wasteObjects;
    std::vector<engine::ObjectTemplatePtr> draggingWasteObjectsPrefabs;
    engine::Coroutine correctAnswerAnimation, validatingProgressFinished;
    bool validateProgressFinished = false;
    engine::Coroutine throwingWasteOnAnimals;
    bool helpingAnimal = false;
    AnimalToHelp animalToHelp;
    engine::Coroutine oxygenTimer;
    bool oxygenEmpty = false;
    int timesPlayed = 0;
    float timerCooldown = 0.0f;
    VFS vfs;
    VFS builtIn;  // materials come from the built-in folders in both modes
    engine::Quaternion lastGyroRotation;
    engine::Ref<engine::GameObject> basket;
    engine::Ref<engine::Transform> basketTarget;
    engine::Ref<engine::MeshRenderer> basketBorder;
    engine::Ref<engine::GameObject> basketExternalCollidersHelpers;
    engine::Ref<UnderwaterAnimals> underwaterAnimalsScr;
    engine::Ref<engine::AudioSource> audioSource;

    // Scene.
    engine::Ref<AnimateCamera> animateCamera;
    engine::Ref<CameraPositions> cameraPositions;
    engine::Ref<AnimateInitRotation> cameraInitRotation;
    engine::Ref<OrientationMan> gyroscopeScr;
    engine::Ref<engine::GameObject> world;
    engine::Ref<engine::GameObject> companion;
    engine::Ref<engine::GameObject> companionBody;
    engine::Ref<engine::Animator> companionAnimator;
    engine::Ref<RandomMovement> companionMovement;
    engine::Ref<RotateTowards> companionRotationScr;
    engine::Ref<engine::Transform> companionPositionFrontCameraAway, companionPositionOnCameraWithBasket,
        companionPositionToEmptyBasket, basketOnCameraPosition, basketPositionOnCompanion;
    engine::Color basketNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color basketHighlightColor{0.0f, 0.835f, 0.576f, 1.0f};
    engine::Vector3 minPositionRange, maxPositionRange;
    engine::Ref<engine::AudioSource> waterInSound;
    engine::Ref<UIHintVR> uiHintVR;
    engine::Ref<engine::Transform> crabCameraPosition, sharkCameraPosition, turtleCameraPosition, fishCameraPosition,
        octopusCameraPosition;
    engine::Ref<RotateTowards> hintArrow;
    // Oxygen game.
    bool isMiniGame = false;
    float timerDuration = 60.0f;
    engine::Ref<engine::Transform> timerIndicator;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<AnimateInitRotation> cameraInitialRotationAnimation;
    engine::Color basketBorderNormalColor{0.6f, 0.9f, 1.0f, 1.0f};

    K6_LNK_RCA();
    // Creation step: the screen never sleeps, the banner white.
    void Awake() override;
    // Set-up, in its nine steps.
    void Start() override;

    static std::string getWastePath(WasteId wasteId) { return WasteOnAnimal::getWastePath(wasteId); }
    // The basket's size for the level, the last entry past the table.
    int LevelLimit() const;

    void CorrectAnswer(engine::GameObject* newWasteCollected);
    void ActivateHelperColliders();
    void DeactivateHelperColliders();
    void EnableWasteDragging();
    void DisableWasteDragging();
    engine::Routine PlayIntro();
    engine::Routine PlayNewOptionSound();
    engine::Routine AnimateCorrectAnswer();
    engine::Routine SetNewOption();
    engine::Routine bringBasketToCamera(float duration);
    engine::Routine bringCompanionToCamera(float duration);
    engine::Routine FixBasketPosition(engine::Ref<engine::Transform> target);
    engine::Routine ActivateGyro();
    void PlayCongratsSound();
    void PlayTeachWord();
    void SetTextIntruction();
    void PlayPhraseToCleanBasket();
    void PlayEcosystemSound();
    void CleanBasket();
    void CreateWaste();
    void LoadWastePrefabs();
    void PrepareInstructions();
    void DeactivateGyro();
    void BringCompanionToCleanBasket();

    // Littered animals.
    engine::Routine ThrowWasteOnAnimal();
    engine::Routine SetWasteOnCrab();
    engine::Routine SetWasteOnShark();
    engine::Routine SetWasteOnTurtle();
    engine::Routine SetWasteOnFish();
    engine::Routine SetWasteOnOctopus();
    void SetAnimalToHelp(engine::GameObject* animal);
    engine::Routine CreateWasteAndMoveToAnimal(float fallingDuration, std::vector<WasteOnAnimal> wasteOnAnimals);
    engine::Routine MoveAnimalToFrontOfCamera(engine::Ref<engine::Transform> cameraPosition, float duration);
    engine::Routine FixAnimalRotationOnCamera(float rotationDuration, engine::Quaternion animalOnCameraRotation);
    void SetWasteDragValues();
    void ActivateArrowHint();
    void DeactivateArrowHint();
    void OnWasteRemovedFromAnimal(engine::GameObject* piece);
    // Frees an animal left waiting: movement, collider and turner on, arrow hidden.
    void ReleaseAnimalToHelp();

    // Oxygen game.
    void ShowPlayMiniGameButton();
    void StartMiniGame();
    void PlayMiniGame();
    engine::Routine RestartMiniGame();
    void StartOxygenConsumption(float delayToStart);
    engine::Routine MiniGameTimer(float delayToStart);
    engine::Routine AnimateCompanionDrowning();
    void AddCorrectOxygenCorrect();
    void CleanAllWasteOfOcean();

    // The banner at the top with the text of `key`, two lines, for `seconds` (0: no hide).
    static void Banner(const std::string& key, float seconds);
    static float Length(const engine::AudioClipPtr& clip) { return clip ? clip->length : 0.0f; }
    engine::AudioClipPtr Instruction(int index) const;
    std::string LangName() const;

private:
    engine::Routine LitterKind(const std::vector<engine::Ref<engine::GameObject>>* animals,
                               const std::vector<WasteOnAnimal>* table, engine::Ref<engine::Transform> cameraPoint,
                               int kind);
    // The companion moves from where it is to `target` over `seconds` (eased out unless linear).
    engine::Routine MoveCompanion(engine::Ref<engine::Transform> target, float seconds, bool linear);
    void SetBorderColor(const engine::Color& c);
    engine::Transform* Cam() const;
};

}  // namespace vandoria
