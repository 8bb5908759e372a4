#pragma once
// The birthday party: the companion, ashamed at first, asks the child about six feelings in
// turn. Question 0 has a yes and a no button (both right); questions 1 to 5 three drag
// buttons with icons, one dropped onto the companion's speech bubble. Between questions the
// child walks the companion through the party; an arrow then points to the next area.
// One class in several sources: the flow and questions (K6_LIA_PEM.cpp, the tables in
// K6_LIA_PEMTables.cpp), the answer buttons and bubble (K6_LIA_PEMButtons.cpp), the camera and
// scripted scenes (K6_LIA_PEMCamera.cpp, K6_LIA_PEMScenes.cpp).
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"
#include "games/social/K6_LIA_PEM/ArrowHintSimple.h"
#include "games/social/K6_LIA_PEM/CompanionHands.h"
#include "games/social/K6_LIA_PEM/Pinhata.h"
#include "util/assets/VFS.h"

namespace vandoria {

class ActionOnTrigger;
class AnimateScaleUpDown;
class EyeLook;
class CameraPositions;
class CameraRotations;
class FootballPlayers;
class GyroRadialPosition;
class BubbleDialogue3D;
class ButtonBasicsAnimations;
class CharacterMovementSimple;
class CompanionBehavior;
class Drag3DSimple;
class OrientationMan;
class RotateTowards;
class ScaleOnClick;
class Speak;
class UIHintVR;

class K6_LIA_PEM : public LearningActivity {
public:
    enum class cards { UAC_TDASE = 0, UAC_ASEE = 1, UAC_TDE = 2 };

    static constexpr const char* CODE = "K6_LIA_PEM";
    static constexpr int QUESTIONS = 6;
    static constexpr int INSTRUCTION_CLIPS = 24;
    static constexpr int WRONG_ANSWER_CLIP = 23;
    static inline const std::string MUSIC = "sounds/Background Sound/round_and_round_we_go";

    // One answer of the answer table: its cards in order, its icon and its clip's name
    // ("her"/"him" added to the one that ends in "_").
    struct Answer {
        const char* id;
        std::vector<cards> acs;
        const char* icon;
        const char* clip;
    };

    // The flow.
    engine::Ref<UIHintVR> uiHintVR;
    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    engine::Ref<engine::AudioSource> audioSrc;
    engine::Ref<engine::GameObject> companion;
    engine::Ref<CompanionBehavior> companionScr;
    engine::Ref<engine::Transform> companionTransform;
    engine::Ref<RotateTowards> companionRotationScr;
    engine::Ref<CharacterMovementSimple> companionMvmtScr;
    engine::Ref<ArrowHintSimple> companionArrowHint;
    engine::Ref<engine::GameObject> cryingChildGenre;
    engine::Ref<engine::GameObject> companionMa;
    engine::Ref<RotateTowards> maRotationScr;
    engine::Ref<Speak> maSpeakScr;
    engine::Ref<engine::GameObject> oldman;
    engine::Ref<RotateTowards> oldmanRotationScr;
    engine::Ref<engine::GameObject> takenPicture;
    engine::Ref<engine::GameObject> pictureCamera;
    engine::Ref<engine::Transform> world;
    engine::Ref<ActionOnTrigger> footballArea, playFootballTrigger, pinhataArea, cakeArea, danceArea;
    engine::Ref<engine::Transform> footballStayArea, pinhataStayArea, cakeStayArea;
    std::vector<engine::Ref<engine::Transform>> viewingAreas;
    engine::Ref<Pinhata> pinhataScr;
    engine::Ref<engine::GameObject> cake;
    // A free walk opens the next area after a whole number of seconds from min to max.
    int freeWalkSecondsMin = 30, freeWalkSecondsMax = 59;
    bool readyToPlayFootball = false;
    int currentQuestionsIndex = 0;
    std::array<std::vector<std::string>, QUESTIONS> BUTTON_ANSWER_IDS;
    std::array<std::vector<std::string>, QUESTIONS> BUTTON_ANSWER_IDS_CORRECT;
    VFS vfs;
    bool hiddenBehindMom = false;
    std::array<engine::Ref<engine::GameObject>, 8> candles;
    std::vector<engine::Ref<EyeLook>> childrenOnPinnataEyesScr;

    // The answer buttons and the speech bubble.
    engine::Ref<engine::GameObject> companionBubbleDialogue;
    engine::Ref<engine::BoxCollider> bubbleDialogueCollider;
    engine::Ref<engine::SpriteRenderer> bubbleDialogueContainer, bubbleDialogueIconContainer, bubbleDialogueIcon,
        bubbleDiagogueLines;
    engine::Ref<engine::TextMesh> bubbleDialogueTxt;
    engine::Color emptyBubbleDialogueColor = engine::Color(1, 1, 1, 0.5f);
    engine::Ref<AnimateScaleUpDown> companionBubbleDialogueScaleAnim;
    engine::Ref<BubbleDialogue3D> bubbleDialoguePositionScr;
    engine::Ref<engine::GameObject> gyroArrowHint;
    engine::Ref<engine::Transform> buttonsParent;
    engine::ObjectTemplatePtr clickableButtonModelGreen, clickableButtonModelRed, draggableButtonModel;
    std::vector<engine::Ref<engine::GameObject>> currentBtns;
    std::vector<engine::Ref<ScaleOnClick>> currentButtonsScaleOnClickScr;
    std::vector<engine::Ref<ButtonBasicsAnimations>> currentButtonsAnimations;
    static inline const std::array<engine::Vector3, 2> twoButtonPositions = {engine::Vector3(-0.5f, 0.61f, -2.66f),
                                                                             engine::Vector3(0.5f, 0.61f, -2.66f)};
    static inline const std::array<std::array<engine::Vector3, 3>, 4> threeButtonPositions = {{
        {engine::Vector3(-0.8f, 0.61f, -2.66f), engine::Vector3(0, 0.61f, -2.66f),
         engine::Vector3(0.8f, 0.61f, -2.66f)},
        {engine::Vector3(-18.06269f, 3.09f, -3.61459f), engine::Vector3(-17.83f, 3.09f, -4.38f),
         engine::Vector3(-17.59731f, 3.09f, -5.14541f)},
        {engine::Vector3(-7.910824f, 0.5061326f, 4.893509f), engine::Vector3(-8.492446f, 0.5061326f, 4.419994f),
         engine::Vector3(-9.074068f, 0.5061326f, 3.94648f)},
        {engine::Vector3(-0.365f, 0.4600631f, 6.927687f), engine::Vector3(0.38f, 0.4600631f, 6.927687f),
         engine::Vector3(-1.11f, 0.4600631f, 6.927686f)},
    }};
    engine::Vector3 initialScalebtnInPreviewIconTransform = engine::Vector3::one();
    bool alreadyInPreview = false;
    engine::Color btnColor{1, 1, 1, 1}, btnColorTransp{1, 1, 1, 0};
    engine::Color btnShadowColor{0, 0, 0, 0.125f}, btnShadowColorTransp{0, 0, 0, 0};
    engine::Color bubbleIconContainerNormalColor{1, 1, 1, 0.1875f}, bubbleIconContainerHighlightedColor{1, 1, 1, 0.25f};
    engine::Ref<Drag3DSimple> btnInPreview;
    engine::Ref<engine::Transform> btnInPreviewIconTransform;
    engine::Ref<engine::SpriteRenderer> btnInPreviewContainer, btnInPreviewWrapper;
    engine::Coroutine animatingPreviewAnswer;
    engine::Vector3 iconCorrectAnswerScale{0.75f, 0.75f, 0.75f};
    engine::Ref<engine::Transform> UI;
    engine::Ref<OrientationMan> cameraGyroCtrl;

    // The camera and the scripted scenes.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> camTransform;
    engine::Ref<CameraPositions> cameraPositions;
    engine::Ref<CameraRotations> cameraRotations;
    engine::Ref<GyroRadialPosition> cameraRadialPositionOverCompanion;
    engine::Vector3 positionFixFollowingCompanion{0, 1.6f, -3.2f};
    engine::Vector3 rotationFixFollowingCompanion{15, 0, 0};
    engine::Ref<engine::Transform> camera3rdPersonPosition;
    engine::Ref<engine::Camera> UICamera;
    std::vector<engine::Ref<engine::Animator>> childrenOnPinnata;
    engine::Ref<engine::Animator> childCryingOnPinnata;
    std::array<engine::Ref<engine::GameObject>, 2> childCryingTears;
    std::vector<CompanionHands> childrenHands;
    CompanionHands companionHands, childCryingHands;
    engine::Ref<engine::Transform> shareCandyPosition;
    std::vector<engine::Ref<engine::Animator>> adultMusicPeople;
    bool onDanceArea = false;
    float timerToDance = 1.5f;
    int danceAnimationHash = engine::Animator::StringToHash("Base Layer.dance");
    engine::Quaternion lastCamRot;
    engine::Vector3 lastCamPos;
    bool adjustCameraTo3rdPerson = false;
    float fixingInterpolator = 1.0f;
    float fixingCameraDuration = 2.0f;
    engine::Coroutine companionMoved;
    std::array<engine::Ref<engine::GameObject>, 40> candies;
    std::vector<engine::Ref<CharacterMovementSimple>> childrenMvmtScr;
    std::vector<engine::Ref<engine::BoxCollider>> childrenColliders;
    std::vector<engine::Ref<RotateTowards>> childrenRotateScr;
    std::vector<engine::Ref<engine::NavMeshObstacle>> childrenNavMeshObstacle;
    std::vector<engine::Ref<engine::Transform>> cakePositions;
    engine::Ref<FootballPlayers> footballPlayers;
    std::vector<engine::Ref<RotateTowards>> rotateToLookBall;

    // What was said or shown last (read by the tests and the road).
    std::string lastBannerText;
    int bannersShown = 0;

    K6_LIA_PEM();

    // Creation step: banner, bar, the camera's source and the characters' components.
    void Awake() override;
    // Set-up when the scene starts: locator, party, host, clips, the start routine.
    void Start() override;

    void LoadResources();
    // The party from its template "Prefabs/TheParty" under `world`, when the locator has it.
    void CreatePartyAmbient();
    void ShowCompanionBanner(int clipIndex, bool playWithCompanion, float duration, bool showInTop = true);
    // The instruction clip at `index`; null, with a log line, when the locator had none.
    engine::AudioClipPtr Instruction(int index) const;
    // A clip's length; 0 for none.
    static float LengthOf(const engine::AudioClipPtr& clip);
    void RegisterAC(const std::string& btnId, bool correct);
    void ValidateAnswer(const std::string& answerID);
    engine::Routine CorrectAnswer(std::string btnId);
    engine::Routine WrongAnswer(std::string btnId);
    void SetNextQuest();
    engine::Routine CreateDraggableQuestion(int questIndex, int instructionsIndex, int buttonsPositionsIndex,
                                            bool playClipsWithCompanion);
    void PlayCongratsSound();
    engine::Routine StartRoutine();
    engine::Routine SetFreeWalk(int questionIndex);
    void ShowFootballAreaQuestion(engine::GameObject* entering);
    void ShowPinhataQuestion(engine::GameObject* entering);
    void ShowCakeQuestion(engine::GameObject* entering);
    engine::Routine CompanionOnFootballArea();
    engine::Routine CompanionOnPinhataArea();
    engine::Routine CompanionOnCakeArea();
    engine::Routine FinishAnimation();
    void CompanionMovementFinished(CharacterMovementSimple* character);
    // Development shortcut, called by nothing: straight to the cake and its question.
    void DebugInitialValues();
    // The area the free walk after a question opens; null for other questions.
    ActionOnTrigger* AreaAfter(int questionIndex) const;

    // The answer table.
    static const std::vector<Answer>& Answers();
    static const Answer* AnswerOf(const std::string& id);
    // "her" when the crying child is a girl, else "him".
    std::string ChildPronoun() const;
    // The full clip name of an answer id; "" outside the table.
    std::string ButtonClipName(const std::string& id) const;

    // The answer buttons and the bubble.
    void CreateClickButtons(const engine::ObjectTemplatePtr& affirmative, const engine::ObjectTemplatePtr& negative,
                            const std::array<engine::Vector3, 2>& positions);
    engine::Routine CreateDraggableButtons(engine::ObjectTemplatePtr buttonModel,
                                           std::array<engine::Vector3, 3> positions, int questionsIndex);
    void ButtonDown(ScaleOnClick* button);
    void ButtonDownReleased(ScaleOnClick* button);
    void ButtonClicked(ScaleOnClick* button);
    void ValidateDraggedAnswer(Drag3DSimple* btnDragged);
    // The clip said when an answer's button is pressed; null, with a log line, when missing
    // or outside the table.
    engine::AudioClipPtr GetButtonAudioClip(const std::string& buttonRefId);
    static std::string GetIconSpriteId(const std::string& buttonRefId);
    engine::Routine AnimatePreviewAnswer(engine::Ref<Drag3DSimple> draggedBtn);
    engine::Routine AnimateCorrectAnswer();
    void RemovePreviewBtnAnswer();
    void ResetBubbleDialogue();
    void DisableButtonColliders();
    engine::Routine DestroyButtons();
    void EnableOrientationMan(bool enabled);
    // The point `EnableOrientationMan(false)` turns the camera toward; false when no group.
    bool AimPoint(engine::Vector3& out) const;

    // The camera and the scenes.
    void SetCameraIn3rdPerson(bool companionWalks);
    void SetCameraInHistoryMode();
    void PrepareTo3rdPerson();
    // Called late in each frame: the return to follow mode.
    void LateUpdate() override;
    // Called every frame: the dance check on the dance floor.
    void Update() override;
    engine::Routine UpdateCamera(engine::Vector3 toPos, engine::Quaternion toRot, float fieldOfView);
    void SetCameraRotationLimits(float xMin, float xMax, float yMin, float yMax);
    void SetCompanionMoveCallback();
    engine::Routine CompanionMoved();
    void SetDancingPeople();
    void OnDanceAreaEnter();
    void OnDanceAreaExit();
    void OnFootballEnter();
    void OnFootballExit();
    void CreateCandiesOnPinnata();
    // The candies' hand-out of the pinata scene: the first twelve to the first six hand
    // anchors, the rest destroyed.
    engine::Routine HandOutCandies();
    engine::Routine AnimatePinhataDown();
    engine::Routine AnimateCompanionSharingCandy(int nextQuestionIndex);
    engine::Routine MoveCharactersToCake();

private:
    void SayWithCompanion(const engine::AudioClipPtr& clip);
    void SetEyesHappy(engine::Animator* animator, bool happy);
    // Clears the companion's arrival callback; called last inside that callback, which it
    // destroys.
    void ClearArrival();
    bool atShareCandyPosition = false;
    void FlyTo(int preset, float fieldOfView);
    bool IsBubble(const engine::GameObject* go) const;
};

}  // namespace vandoria
