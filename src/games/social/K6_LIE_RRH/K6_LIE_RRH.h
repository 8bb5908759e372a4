#pragma once
// The good citizen: a small city seen from an orthographic camera, where the child walks a
// helper by taps and helps five citizens in a drawn order (a wheelchair at the stairs, the
// grandpa across the street, a wheelchair to the hospital, the lost dog, a wheelchair to the
// zeppelin), bringing each into its totem. Magic-word questions (help, please, thanks,
// excuse me) on four word buttons are the scored answers, on the card "UAC_RSACS"; taps where
// the helper may not go, or on the crossing at red, give street tips.
// One class in two sources: the flow, scenes, camera, rain, banners and leavings
// (K6_LIE_RRH.cpp) and the magic words and street tips (K6_LIE_RRHWords.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "util/assets/VFS.h"

namespace vandoria {

class ActionOnMouseClick;
class ActionOnTrigger;
class AnimateScaleUpDown;
class BubbleDialogue3D;
class CameraOrthographicSizes;
class CameraPositions;
class CameraRotations;
class CharacterMovementSimple;
class CompanionGrandPa;
class DogMovement;
class GroundMovementIndicator;
class TileTrafficLightpost;
class TotemController;

class K6_LIE_RRH : public LearningActivity {
public:
    enum class cards { UAC_RSACS = 0 };
    static constexpr const char* CODE = "K6_LIE_RRH";
    static constexpr const char* CARD = "UAC_RSACS";
    static constexpr int TILE_WALK = 17;
    static constexpr int TILE_NOT_WALK = 12;
    static constexpr int CHARACTERS = 5;
    static constexpr float CAMERA_SECONDS = 4.0f;
    static constexpr float LEAVING_WAIT = 1.75f;

    static inline const std::array<const char*, 5> instructionsStrings{
        "companion_help_me_to_be_good_citizen", "companion_help_me_climb_stairs", "companion_help_grandpa_cross_street",
        "companion_what_i_have_to_do_go_hospital", "companion_help_me_find_pet_owner"};
    static inline const std::array<int, 5> instructionsOrder{1, 2, 3, 4, 1};
    static constexpr const char* TIP_1_CLIP = "companion_tips_cross_the_street_peatonal_bridge";
    static constexpr const char* TIP_2_CLIP = "companion_tips_cross_the_street_peatonal_traffic_light_is_green";
    static constexpr const char* TIP_3_CLIP = "companion_tips_cross_the_street_peatonal_traffic_light_is_red";
    static constexpr const char* EXPRESSION_1_CLIP = "companion_expression_thanks_old_man";
    static constexpr const char* QUESTION_1_CLIP = "companion_what_should_i_say";
    static constexpr const char* QUESTION_2_CLIP = "companion_what_should_i_say_after_receive_help";
    static inline const std::string MUSIC = "sounds/Background Sound/POL-hide-and-seek-short";
    static inline const std::array<engine::Vector3, 5> lightRotations{
        engine::Vector3(126.86f, 138.8f, 0), engine::Vector3(126.86f, 138.8f, 0), engine::Vector3(126.86f, 138.8f, 0),
        engine::Vector3(126.86f, 233.9f, 0), engine::Vector3(126.86f, 138.8f, 0)};

    // Set on the scene.
    std::array<engine::Ref<CharacterMovementSimple>, 5> companionMvmtScr{};
    engine::Ref<engine::Light> fillLight;
    engine::Ref<engine::Transform> world;
    engine::Ref<TileTrafficLightpost> trafficLightPost;
    engine::Ref<engine::GameObject> rainParticles;
    engine::Ref<DogMovement> dog;
    engine::Ref<CompanionGrandPa> grandpa;
    engine::Ref<ActionOnTrigger> zeppelinCitizenObstacleTrigger;
    engine::Ref<engine::Animator> zeppelinCitizen1, zeppelinCitizen2;
    engine::Ref<engine::GameObject> path1, path2, path3, path4;
    engine::Ref<engine::TextMesh> text1, text2;
    engine::Ref<BubbleDialogue3D> bubbleDialogue, bubbleDialogueImg;
    engine::Ref<ActionOnTrigger> movingToHelpCompanionOnWheelchairTrigger, crossedToPlane1, crossedToPlane2,
        pedestrianLinesTrigger;
    engine::Ref<ActionOnMouseClick> plane1, plane2, pedestrianLines;
    engine::Ref<engine::GameObject> pedestrianLinesComplement;
    engine::Ref<engine::Image> overlayImage;
    engine::Ref<GroundMovementIndicator> groundClickIndicator;
    std::array<engine::Ref<engine::GameObject>, 4> buttons{};

    // The game's own.
    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    engine::Ref<CameraPositions> cameraPositions;
    engine::Ref<CameraRotations> cameraRotations;
    engine::Ref<CameraOrthographicSizes> cameraOrthographicSizes;
    engine::Ref<engine::Transform> camTrans;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::AudioSource> audioSource;
    std::array<engine::Ref<TotemController>, 5> totems{};  // totem1 ... totem5
    std::array<int, 5> charactersToHelp{0, 1, 2, 3, 4};
    std::vector<std::string> optionByCharacterOrder{"magic_word_help", "", "magic_word_please", "magic_word_thanks",
                                                    "magic_word_excuse_me"};
    std::array<engine::AudioClipPtr, 5> optionByCharacterClipsOrdered{};
    engine::Ref<engine::GameObject> companionOnWheelchair1, companionOnWheelchair2, companionOnWheelchair3;
    engine::Ref<CharacterMovementSimple> currentCharacter;
    engine::Ref<ActionOnMouseClick> street;
    engine::AudioClipPtr trafficLightIsGreen, cantCrossStreetMessageClip, crossStreetOnGreenLightClip;
    engine::AudioClipPtr grandPaThanksClip, question1Clip, question2Clip;
    VFS vfs;
    bool streetCrossed = false;
    bool showingCompanionBanner = false;
    int cameraPosition = 0;
    std::vector<engine::Ref<engine::GameObject>> lastGameobjects;
    bool raining = false;
    int helpedCharacters = 0;
    bool continueToNextAmbient = false;
    engine::Ref<engine::Transform> zeppelin;
    std::array<std::string, 4> optionsIds{"magic_word_please", "magic_word_excuse_me", "magic_word_thanks",
                                          "magic_word_help"};
    bool continueGameflow = true;

    // Called before the first frame: the whole set-up (the base's start step first).
    void Start() override;
    void OnDestroy() override;

    // Draws the order: 1 and 3 never side by side.
    void SetCharactersToHelpOrder();
    void CreateTotems();
    void CreateCharacters();
    void PrepareInstructions();
    void StartRainImmediate();
    void StopRainImmediate();
    engine::Routine StartRain();
    engine::Routine StopRain();
    engine::Routine PrepareNextScene(bool animated);
    engine::Routine AnimateCameraTransformation(int initialInterpolation);
    void InvalidateCurrentCharacter();
    void ValidateCurrentCharacter(CharacterMovementSimple* helper);
    engine::Routine PlayIntro();
    engine::Routine ShowCompanionBanner(engine::AudioClipPtr clip, std::string messageId, float duration,
                                        bool showInTop);
    void PlayNewOptionSound();
    void PlayCongratsSound();
    void TotemActivated(int i);
    void AnimateCompanionOnWheelchair1GoOut();
    void AnimateCompanionOnWheelchair2GoOut();
    engine::Routine AnimateGrandPaGoOut();
    engine::Routine AnimateCompanionOnWheelchair3GoOut();
    void AnimateDogFound() { continueToNextAmbient = true; }
    void CompanionOnWheelchair1StopMovement();
    void SetBubblesText(const std::string& id, int i);
    engine::Routine FinishGame();

    // The magic words and street tips.
    engine::Routine ShowButtonOptions(std::string correctOption, bool before);
    engine::Routine CorrectAnswer(std::string buttonAnswer, engine::AudioClipPtr buttonNameClip);
    engine::Routine WrongAnswer(std::string buttonName, engine::AudioClipPtr buttonNameClip);
    engine::Routine HideButtonOptions();
    void RegisterAC(const std::string& value, bool correct);
    engine::Routine ZeppelinCitizenMovement();
    void SetMessageOnStreetClicked();
    void ShowCrossStreetOverBridgeOrPedestrianLines(ActionOnMouseClick* clicked);
    void ShowCrossStreetOnGreenLightMessage(ActionOnMouseClick* clicked);
    void OnPedestrianLinesClicked(ActionOnMouseClick* clicked);
    void OnLightsChanged();
    void CrossedToPlane1();
    void CrossedToPlane2();
    // The spoken clip of a magic word, or none.
    engine::AudioClipPtr WordClip(const std::string& word) const;
    // The colours drawn for the last question's buttons, in button order.
    std::array<int, 4> lastColours{-1, -1, -1, -1};

private:
    void SetPlane(ActionOnMouseClick* plane, bool walkable);
    void StopHelper(int i);
    // A template from the asset-bundle manager's bundle, else from the built-in
    // "AssetBundle/" + bundle folder.
    engine::ObjectTemplatePtr Template(const std::string& bundle, const std::string& asset) const;
    engine::GameObject* Create(const std::string& bundle, const std::string& asset, engine::Vector3 at, float yaw,
                               float scale);
    void Switch(engine::GameObject* go, bool on);
    int lightListener_ = -1;
};

}  // namespace vandoria
