#pragma once
// Values and inclusion: word clouds naming values are dragged onto a planet's land. A good
// value makes a waiting citizen happy and brings it onto the land, which grows; a bad one
// makes a citizen of the land unhappy and sends it away. Four levels, each asking for more
// citizens on the land.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/LearningActivity.h"
#include "games/social/S2G8_LIE_INC/CitizenValue.h"
#include "util/assets/VFS.h"

namespace vandoria {

class DragUI;
class UIInfoCloudOption;
class UIStarParticlesGenerator;

class S2G8_LIE_INC : public LearningActivity {
public:
    enum class cards { UAC_RPES = 0, UAC_RPIS = 1 };

    static constexpr const char* CODE = "S2G8_LIE_INC";
    static constexpr const char* GOOD_CARD = "UAC_RPIS";
    static constexpr const char* BAD_CARD = "UAC_RPES";
    static constexpr int INTRO_CLIP_INDEX = 0;
    static constexpr int QUESTION_1_CLIP_INDEX = 1;
    static inline const std::string INTRO_CLIP = "companion_help_me_create_inclusive_and_diverse_community";
    static inline const std::string QUESTION_1_CLIP = "companion_add_good_values_to_include_citizen";
    static inline const std::string MUSIC = "babys_adventure";
    static inline const std::string SQUEAK = "squeak";
    // Draws a place search takes before it settles for the best one drawn.
    static constexpr int MAX_PLACE_DRAWS = 1000;

    static const std::vector<std::string>& goodValues();
    static const std::vector<std::string>& badValues();
    // The voice clip of a value key: lower case, without "value_".
    static std::string ValueClipName(const std::string& key);

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    std::array<int, 4> optionsByLevel{2, 3, 3, 4};
    std::array<int, 4> goodValuesToAddByLevel{1, 2, 1, 1};
    std::array<int, 4> communityByLevel{5, 7, 9, 12};
    int level = 0;
    int newLevel = -1;
    int currentGoodValuesAddedOnLevel = 0;
    std::vector<CitizenValue> goodValuesOptions, badValuesOptions;
    int goodOptionsIndex = -1, badOptionsIndex = -1;
    std::vector<engine::Ref<engine::GameObject>> currentButtons;
    std::vector<engine::Ref<UIInfoCloudOption>> currentClouds;
    engine::Coroutine animatingCorrect;
    engine::Coroutine planetScale;
    VFS vfs;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr squeakClip;
    int boardsShown = 0;  // boards made so far
    int commonFontSize = 0;

    // Scene: the clouds.
    engine::Ref<engine::GameObject> cloudButtonPrefab;
    engine::Ref<engine::GameObject> twoButtonsContainer, threeButtonsContainerV1, threeButtonsContainerV2,
        fourButtonsContainer;
    std::vector<engine::Ref<engine::RectTransform>> twoButtons, threeButtonsV1, threeButtonsV2, fourButtons;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::Transform> planet;
    engine::Ref<UIStarParticlesGenerator> starParticles, badParticles;
    engine::Ref<engine::AudioSource> squeakAudioSrc;
    engine::Ref<engine::Image> planetLandImage, planetLandGlow1Image, planetLandGlow2Image;

    // Scene: the citizens.
    engine::Ref<engine::GameObject> citizenModel;
    engine::Ref<engine::Transform> planetLand, planetLandContainer, outsideCitizenContainer;
    std::vector<engine::Ref<engine::GameObject>> internalCitizen, outsideCitizen;
    engine::Vector2 initialPlanetScreenPercentage{0.3f, 0.3f};
    engine::Vector2 finalPlanetScreenPercentage{0.45f, 0.45f};
    engine::Vector2 outsidePlanetScreenPercentage{0.5f, 0.5f};
    engine::Vector2 currentPlanetScreenPercentage{0.3f, 0.3f};
    int initialHappyCitizen = 1;
    float distanceBetweenCitizen = 0.05f;
    float landPadding = 0.3f;
    float outsideDistanceBetweenCitizen = 0.15f;

    // Creation step: the banner white and one happy citizen on the land.
    void Awake() override;
    // Set-up when the scene starts: locator, music, decks, host, instructions, intro.
    void Start() override;

    void PrepareOptionsToPlay();
    void PrepareInstructions();
    engine::Routine PlayIntro();
    engine::Routine SetNewOption();
    engine::Routine PlayNewOptionSound();
    std::vector<CitizenValue> GetCitizenValuesForLevel();
    void CreateButtons();
    engine::Routine AnimateCloudOptionMovement(engine::Ref<engine::RectTransform> cloud, engine::Vector3 from);
    engine::Routine SetAllCloudsTextSizeEquals();
    void OptionDroppedOnLand(DragUI* cloud);
    void CorrectAnswer(DragUI* cloud);
    void WrongAnswer();
    void ProcessConceptsInClouds(bool result);
    engine::Routine AnimateCorrectAnswer(engine::Ref<DragUI> cloud);
    engine::Routine CleanButtons();
    engine::Routine AnimateCloudOptionMovementOut(engine::Ref<engine::RectTransform> cloud);
    void AnimatePlanetReaction();
    engine::Routine ScaleUpPlanet();
    engine::Routine AnimateNegativeLand();

    // The citizens.
    void CreateRandomHappyCitizen();
    void CreateRandomOutsideCitizen();
    void MakeAHappyCitizen();
    void RemoveACitizenFromLand();
    engine::Vector3 GetLandFreeSpace();
    engine::Vector3 GetOutsideFreeSpace(const std::vector<engine::Vector3>* taken = nullptr);
    engine::Routine UpdateLandSize();
    engine::Routine MoveCitizenToNewPosition(engine::Ref<engine::GameObject> citizen, engine::Vector3 target);
    // The width places are measured in (W).
    static float Width();
    int CitizensOnLand() const { return static_cast<int>(internalCitizen.size()); }
    // The level's number of citizens on the land (the last level's past the end).
    int Community() const;

    // The slot group and slots for `n` clouds (three: either variant, drawn).
    engine::GameObject* SlotGroup(int n, std::vector<engine::Ref<engine::RectTransform>>** slots);

private:
    static void ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float seconds);
    void PlayCongratsSound();
    engine::AudioClipPtr Clip(const std::string& name);
    // Draws candidates until `accept` takes one; after MAX_PLACE_DRAWS draws, the one
    // farthest from its nearest `others`.
    template <class Draw, class Accept>
    engine::Vector3 SearchPlace(const char* what, Draw draw, Accept accept,
                                const std::vector<engine::Vector3>& others) const;
    int lastDrawCount_ = 0;

public:
    int LastSearchDraws() const { return lastDrawCount_; }
};

}  // namespace vandoria
