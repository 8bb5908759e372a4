#pragma once
// The pet bath: a lifelike dog or cat bathed in five steps (water, shampoo, sponge, towel,
// comb). Each step offers three picture cards: a first tap speaks a card's word, a second
// answers. The right card makes the pet react and fills one of five rounds of the host's
// bar; at the sponge step the child also scrubs the dirty pet clean. After the fifth step
// the host's finish view closes the activity. No attempts are recorded: the last answered
// card's code is only kept in `currentAC`.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "games/pet/common/PetAssets.h"

namespace vandoria {

class DCCard2;
class PetRealistic;
class PetRealisticBath;
class ParticleSystemUI;
class Companion_System_Common;

class Challenge_INTER_NAT_Home_Shower_1 : public engine::Behaviour {
public:
    static constexpr const char* CODE = "INTER_NAT_Home_Shower_1";
    static constexpr int STEPS = 5;
    enum class ActivitySlug { INTER_NAT_Home_Shower_1 = 0 };

    struct PetCareOption {
        int number = 0;
        std::string icon;
        bool correct = false;
        std::string variant;
        std::string AC;
    };

    static inline Challenge_INTER_NAT_Home_Shower_1* instance = nullptr;
    // The pets drawn from (all but the last).
    static const std::vector<std::string>& PetNames();
    // The five steps' options, right card first.
    static std::map<int, std::vector<PetCareOption>> Quiz();

    // Scene.
    ActivitySlug slug = ActivitySlug::INTER_NAT_Home_Shower_1;
    engine::Ref<engine::CanvasGroup> cgActivity;
    engine::Ref<engine::Transform> container3d;
    engine::Ref<engine::RectTransform> gridContainerOptions;
    // Makes a card under the grid.
    std::function<DCCard2*(engine::Transform* grid)> optionCardPrefab;
    engine::Ref<ParticleSystemUI> uiParticles;
    engine::Ref<engine::Image> m_cursor;
    std::vector<engine::Ref<engine::AudioSource>> sounds;  // the first carries every voice clip
    std::vector<engine::Ref<engine::RoundedImage>> roundedImages;
    engine::Ref<Companion_System_Common> companion;

    std::map<int, std::vector<PetCareOption>> quiz;
    std::vector<engine::Ref<DCCard2>> optionsInGame;
    int correctsByLevelCount = 0;
    int correctsByLevelTotal = 0;
    std::vector<std::string> pets;
    bool blockInteraction = true;
    engine::Ref<PetRealistic> obj3dPet;
    engine::Ref<PetRealisticBath> obj3dPetBath;
    engine::Ref<engine::GameObject> world;
    engine::Ref<engine::ParticleSystem> m_psShower;
    PetAssets vfs, soundsVfs;
    float blockSize = 0.0f, widthCanvas = 0.0f;
    bool bathCompleted = false;
    std::string lastCorrectId;
    std::string currentAC;
    std::string petName;  // the pet drawn

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void PlayVoice(const std::string& id);
    void OnTouchCorrectCard(const std::string& id);
    void OnTouchIncorrectCard();

private:
    engine::Routine StepRoutine(float delay);
    engine::Routine CorrectRoutine();
    engine::Routine Continuation(std::string id, bool love);
    void Layout();
    void Banner(const std::string& key);
    float PlayClip(const std::string& name);
};

}  // namespace vandoria
