#pragma once
// The lost-pet search: the child walks a small city in first person with an on-screen stick
// to find six lost dogs and cats within six minutes; a map shows where they are. A near pet
// touched opens its question: three picture options, the first touch reads one aloud, a
// second touch on it chooses it. A right choice makes the pet happy, it follows a moment and
// goes, and the host's bar grows by one of six. Six found end the activity; time up offers a
// retry. No attempts or cards are recorded.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "games/pet/VIS_NAT_Home_Adopt_1/LostPet.h"
#include "games/pet/common/PetAssets.h"

namespace vandoria {

class AudioPlayer;
class VIS_NAT_Home_Adopt_Answer;
class VIS_NAT_Home_Adopt_Camera;

class Challenge_VIS_NAT_Home_Adopt_1 : public engine::Behaviour {
public:
    static constexpr const char* CODE = "VIS_NAT_Home_Adopt_1";
    static constexpr float TOO_FAR = 7.0f;
    enum class ActivitySlug { VIS_NAT_Home_Adopt_1 = 0 };

    static inline Challenge_VIS_NAT_Home_Adopt_1* instance = nullptr;
    // The thirteen lost pets, in order, their breeds drawn.
    static std::vector<LostPet> LostPets();

    ActivitySlug slug = ActivitySlug::VIS_NAT_Home_Adopt_1;
    int petsToFind = 6;
    int petsFound = 0;
    std::vector<LostPet> lostPets;
    LostPet* currentLostPet = nullptr;
    bool inQuestion = false;
    engine::Ref<VIS_NAT_Home_Adopt_Answer> lastTouched;
    float timeRemaining = 0.0f;
    bool timerIsRunning = false;
    float blockSize = 0.0f, widthCanvas = 0.0f;

    // Scene.
    engine::Ref<VIS_NAT_Home_Adopt_Camera> cameraPet;
    engine::Ref<engine::GameObject> camera3D;
    engine::Ref<engine::CanvasGroup> cgJoy, cgQuestions, cgMap;
    std::function<VIS_NAT_Home_Adopt_Answer*(engine::Transform* parent)> optionPrefab;
    engine::Ref<engine::RectTransform> optionsContainer;
    engine::Ref<engine::Text> questionText, petLeftStatusText, countDownText, tryAgainText;
    engine::Ref<engine::RectTransform> joyRect, joyKnob, petLeftStatusIcon, mapPanel;
    engine::Ref<engine::RectTransform> statusPanel;  // the pets-found row, the clock and the map button below it
    engine::Ref<engine::Button> btnMap, btnTryAgain;
    engine::Ref<engine::Camera> mapCam;
    engine::Ref<engine::RawImage> mapRaw;  // shows what mapCam draws
    engine::ObjectTemplatePtr mapIndicatorPetLocation;
    engine::Ref<engine::GameObject> mapIndicatorPlayer;
    engine::Color skyNormal, skyRainy;
    engine::Ref<engine::ParticleSystem> weatherRain;
    engine::Ref<engine::Transform> petLocations, playerStartLocations;
    engine::Ref<engine::AudioSource> aEnv;
    std::vector<engine::Ref<engine::AudioSource>> sounds;  // voice, map and rain, sad music, footsteps
    std::vector<engine::Ref<engine::RoundedImage>> roundedImages;
    PetAssets vfs, soundsVfs;
    engine::Ref<AudioPlayer> audioPlayer;
    engine::Ref<engine::GameObject> city;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void SetCanvasGroup(engine::CanvasGroup* cg, bool visible);
    void ShowQuestions(LostPet& lostPet);
    void OnTouchAnswer(VIS_NAT_Home_Adopt_Answer* a);
    void OnTouchCorrect();
    void OnGameOver();
    void ClearGame();
    bool IsTooFarFromPet(engine::Transform* t);
    void DisplayCountDown(float time);
    void PlayWalkSound();
    void StopWalkSound();
    // The pets placed in this try.
    std::vector<PetRealistic*> PlacedPets() const;

    engine::Routine StartGame(float startDelay);

private:
    engine::Routine FindNextPet();
    engine::Routine EnableOptions(float t);
    void Layout();
    void Banner(const std::string& key, float hideAfter);
    float PlayVoice(const std::vector<std::string>& keys);
    float PlayKey(const std::string& key);
    engine::AudioSource* Source(size_t i) const;
    void ToggleMap();
    // The map camera draws into the map panel's place on the screen.
    std::vector<engine::Ref<engine::GameObject>> placed_;  // pets and bins of this try
};

}  // namespace vandoria
