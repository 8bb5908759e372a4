/*
 * Runs a search for lost pets in a city against a clock. Start loads the assets, lays out the
 * screen and launches StartGame, which places the pets and opens the controls. ShowQuestions
 * pauses the clock and offers three options; an accepted answer leads through OnTouchAnswer and
 * OnTouchCorrect to FindNextPet, which resumes the search or finishes the activity. Update counts
 * down and calls OnGameOver, from where the try-again button leads back to StartGame. Pets and the
 * open question point into lostPets, so its records must not move during a round.
 */
#include "games/pet/VIS_NAT_Home_Adopt_1/Challenge_VIS_NAT_Home_Adopt_1.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "activity/bar/ActivityBar.h"
#include "activity/base/CanvasUnits.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/audio/AudioPlayer.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Answer.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Camera.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Pet.h"
#include "games/pet/common/RealisticPetTemplate.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(Challenge_VIS_NAT_Home_Adopt_1);

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Anim = PetRealistic::PetAnimations;
using FX = PetRealistic::PetEffect;
namespace Wait = engine::Wait;

namespace {

constexpr const char* ROOT = "AssetBundle/VIS_NAT_Home_Adopt_1";
constexpr const char* CAT = "companion_home_adopt_pet_message_found_cat";
constexpr const char* DOG = "companion_home_adopt_pet_message_found_dog";
constexpr const char* SELECT = "companion_home_adopt_select_best_option";
// Put before a question's icon name to find its sprite: "cat" is looked up as "icon_outline_cat".
constexpr const char* ICON_PREFIX = "icon_outline_";

// Null when no host is present; callers test the result, so the game also runs without the bar.
ActivityBar* Bar() { return ActivityManager::instance ? ActivityManager::instance->bar.get() : nullptr; }

// The cast gives null when the current banner is of another type, which callers treat like having
// no banner.
UICompanionMessage* BannerOf() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

// Zero points mark an option that OnTouchAnswer never accepts.
LostPetQuestion Q(const char* id, const char* icon, int points, bool special = false) {
    return {id, icon, points, special};
}

}  // namespace

// The 13 records a round draws from. Each one needs an option with more than zero points, because
// an accepted answer is the only way to close a question. The texts "trash" and "thin" are the
// values StartGame compares with specialProp.
std::vector<LostPet> Challenge_VIS_NAT_Home_Adopt_1::LostPets() {
    const auto S = LostPetWeather::Sunny, R = LostPetWeather::Rainy;
    std::vector<LostPet> pets;
    pets.reserve(13);
    pets.emplace_back("cat", Anim::Fear, FX::None, S,
                      std::array{Q("bad_1", "cat", 0), Q("good_1", "volunteer", 1), Q("good_2", "pet_carrier", 5, true)},
                      CAT, "");
    pets.emplace_back("dog", Anim::Fear, FX::None, S,
                      std::array{Q("bad_2", "dog_tree", 0), Q("good_3", "care", 1), Q("good_4", "doctor", 1)}, "", "");
    pets.emplace_back("cat", Anim::Lick, FX::None, S,
                      std::array{Q("bad_3", "pets_hospital", 0), Q("good_5", "adult_help", 1), Q("good_6", "doctor", 1)},
                      CAT, "");
    pets.emplace_back("dog", Anim::Sleep, FX::Dirt, S,
                      std::array{Q("bad_4", "dog_tree", 0), Q("good_7", "collar", 1), Q("bad_5", "food_candy", 0)}, DOG,
                      "");
    pets.emplace_back("cat", Anim::Fear, FX::Dirt, S,
                      std::array{Q("bad_6", "cat_paw_up", 0), Q("good_8", "care_cat", 1), Q("good_9", "checklist", 1)},
                      "", "");
    pets.emplace_back("dog", Anim::Sleep, FX::Dirt, R,
                      std::array{Q("good_10", "hands_care", 2), Q("good_11", "care", 1), Q("good_12", "collar", 1)}, DOG,
                      "");
    pets.emplace_back("cat", Anim::Fear, FX::Dirt, R,
                      std::array{Q("good_13", "care_cat", 2), Q("good_14", "cleaning", 1), Q("bad_7", "food", 0)}, "",
                      "trash");
    pets.emplace_back("dog", Anim::Sit, FX::Dirt, R,
                      std::array{Q("good_15", "wanted", 1), Q("good_14", "cleaning", 1), Q("good_16", "volunteer", 1)},
                      DOG, "");
    pets.emplace_back("cat", Anim::Jump, FX::None, R,
                      std::array{Q("good_17", "checklist", 1), Q("good_14", "cleaning", 5, true),
                                 Q("bad_8", "cat_paw_up", 0)},
                      CAT, "");
    pets.emplace_back("dog", Anim::Sit, FX::None, S,
                      std::array{Q("good_18", "food_water", 1), Q("bad_9", "hamburger", 0), Q("good_19", "volunteer", 1)},
                      DOG, "");
    pets.emplace_back("cat", Anim::Fear, FX::None, R,
                      std::array{Q("good_17", "checklist", 1), Q("good_14", "cleaning", 5, true),
                                 Q("bad_8", "cat_paw_up", 0)},
                      CAT, "");
    pets.emplace_back("dog", Anim::None, FX::None, S,
                      std::array{Q("good_20", "doctor", 2, true), Q("good_21", "food_dog", 1), Q("good_22", "checklist", 1)},
                      "", "thin");
    pets.emplace_back("cat", Anim::None, FX::None, S,
                      std::array{Q("good_23", "heart_paw", 5, true), Q("good_24", "hands_care", 1),
                                 Q("bad_10", "cat_paw_up", 0)},
                      CAT, "thin");
    return pets;
}

void Challenge_VIS_NAT_Home_Adopt_1::Awake() {
    instance = this;
    audioPlayer = GetComponent<AudioPlayer>();
    // PlayVoice needs the player, so one is added when the object has none.
    if (!audioPlayer) audioPlayer = gameObject()->AddComponent<AudioPlayer>();
    engine::Ref<Challenge_VIS_NAT_Home_Adopt_1> self(this);
    if (btnMap)
        btnMap->onClick.AddListener([self] {
            if (self) self->ToggleMap();
        });
    if (btnTryAgain)
        btnTryAgain->onClick.AddListener([self] {
            // The same routine serves the first round and each retry.
            if (self) self->StartCoroutine(self->StartGame(0.5f));
        });
}

void Challenge_VIS_NAT_Home_Adopt_1::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer challenge that has already
    // registered itself is kept.
    if (instance == this) instance = nullptr;
}

void Challenge_VIS_NAT_Home_Adopt_1::Start() {
    const std::string lang = RoundLocator::Lang();
    const std::string p = ROOT;
    // The locators come first, since the clips, sprites and templates below are loaded through
    // them.
    vfs = PetAssets::Make({"/", "/" + lang + "/", "/Textures/", "/Materials/"},
                          {"AssetBundle/Realistic/", "AssetBundle/Icons/Outline/", p + "/", p + "/" + lang + "/",
                           p + "/Textures/", p + "/Materials/"});
    soundsVfs = PetAssets::Make({"/" + lang + "/", "/" + lang + "/Sounds/", "/" + lang + "/Sounds/Instructions/", "/Sounds/", "/"},
                                {p + "/" + lang + "/Sounds/", p + "/" + lang + "/Sounds/Instructions/", p + "/Sounds/",
                                 "AssetBundle/Sounds/Background Sound/"});
    RealisticPetTemplate::Register();
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    SetCanvasGroup(cgJoy.get(), false);
    SetCanvasGroup(cgQuestions.get(), false);
    SetCanvasGroup(cgMap.get(), false);
    if (btnMap) btnMap->gameObject()->SetActive(false);
    ViewManager::DisplayRenderTexture(mapCam.get(), mapRaw.get());
    if (ActivityBar* bar = Bar()) bar->SetInfo(petsToFind, false);
    // Filled after the groups above are hidden: SetCanvasGroup plays no map sound while this list
    // is empty, so an earlier fill would let one sound at start-up.
    lostPets = LostPets();
    Layout();

    if (Source(3)) {
        Source(3)->clip = soundsVfs.Get<engine::AudioClip>("steps");
        Source(3)->loop = true;
    }
    if (aEnv) {
        aEnv->clip = soundsVfs.Get<engine::AudioClip>("babys_adventure");
        aEnv->loop = true;
        aEnv->volume = 0.2f;
        aEnv->Play();
    }
    if (auto t = vfs.Get<engine::ObjectTemplate>("City")) city = engine::ObjectTemplates::Instantiate(*t);
    if (city) {
        // Locations that were assigned beforehand are kept; the city's own are looked up only when
        // missing.
        if (!petLocations) petLocations = city->transform()->Find("PetLocations");
        if (!playerStartLocations) playerStartLocations = city->transform()->Find("PlayerStartLocations");
    } else {
        engine::Debug::LogError("<adopt> no City in the locator");
    }
    if (camera3D && playerStartLocations && playerStartLocations->childCount() > 0) {
        // The upper bound is exclusive, so each child can be drawn and the index stays valid.
        engine::Transform* start =
            playerStartLocations->GetChild(engine::Random::Range(0, playerStartLocations->childCount()));
        camera3D->transform()->SetPosition(start->position());
        camera3D->transform()->SetRotation(start->rotation());
    }
    if (cameraPet) cameraPet->SetRotation();
    if (btnTryAgain) btnTryAgain->gameObject()->SetActive(false);
    if (ActivityManager* host = ActivityManager::instance) {
        host->PlayTimer();
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        if (auto* banner = BannerOf()) banner->PutInTop();
        host->PrepareCongratsCompanion();
    }
    StartCoroutine(StartGame(0.5f));
}

// Derives the sizes from one block, a sixth of the canvas width. On a canvas 1200 wide a block is
// 200, the joystick 300 and its knob 100. Parts that are missing are skipped.
void Challenge_VIS_NAT_Home_Adopt_1::Layout() {
    // Either rect serves to find the canvas size; the joystick is the fallback when there is no
    // options container.
    const Vector2 canvasSize = CanvasUnits::SizeOf(optionsContainer ? optionsContainer.get() : joyRect.get());
    widthCanvas = canvasSize.x;
    blockSize = widthCanvas / 6.0f;
    auto size = [](engine::RectTransform* rt, float w, float h) {
        if (rt) rt->SetSizeDelta(Vector2(w, h));
    };
    auto font = [](engine::Text* t, float s) {
        // Font sizes are whole numbers, so the value is rounded rather than cut: a block of 200
        // gives 200 / 3 = 66.7, which becomes 67.
        if (t) t->fontSize = static_cast<int>(std::nearbyint(s));
    };
    size(joyRect.get(), 1.5f * blockSize, 1.5f * blockSize);
    size(joyKnob.get(), 0.5f * blockSize, 0.5f * blockSize);
    if (cameraPet && cameraPet->joystick) cameraPet->joystick->maxMovRadius = 0.5f * blockSize;
    if (optionsContainer)
        if (auto* grid = optionsContainer->GetComponent<engine::GridLayoutGroup>()) {
            grid->cellSize = Vector2(1.2f * blockSize, 1.2f * blockSize);
            grid->spacing = Vector2(0.125f * blockSize, 0.125f * blockSize);
        }
    font(questionText.get(), blockSize / 5.0f);
    font(petLeftStatusText.get(), blockSize / 3.0f);
    font(countDownText.get(), blockSize / 2.0f);
    font(tryAgainText.get(), blockSize / 4.0f);
    if (btnMap) size(btnMap->GetComponent<engine::RectTransform>(), blockSize, blockSize);
    size(petLeftStatusIcon.get(), blockSize, blockSize);
    // The map fits the screen's height where four blocks would not.
    const float canvasHeight = canvasSize.y;
    // On a canvas of 1200 by 700 the four blocks would be 800, so the height decides: 0.9 * 700 =
    // 630.
    const float map = std::min(4.0f * blockSize, 0.9f * canvasHeight);
    size(mapPanel.get(), map, map);
    // The top right column: the pets found, the clock, the map button.
    const float margin = blockSize / 12.0f;
    if (statusPanel) {
        statusPanel->SetSizeDelta(Vector2(2.1f * blockSize, 0.85f * blockSize));
        statusPanel->SetAnchoredPosition(Vector2(-margin, -margin));
    }
    if (countDownText)
        if (auto* rt = countDownText->GetComponent<engine::RectTransform>()) {
            rt->SetSizeDelta(Vector2(2.1f * blockSize, 0.65f * blockSize));
            // Follows directly under the status panel, which is 0.85 block high. With a block of
            // 200 the margin is 16.7, so the clock starts at -186.7 and ends at -316.7, and the
            // map button starts one margin lower, at -333.3. A change to one height has to be
            // carried into the offsets below it.
            rt->SetAnchoredPosition(Vector2(-margin, -margin - 0.85f * blockSize));
        }
    if (btnMap)
        if (auto* rt = btnMap->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(Vector2(-margin, -2.0f * margin - 1.5f * blockSize));
    if (btnTryAgain) size(btnTryAgain->GetComponent<engine::RectTransform>(), 2.0f * blockSize, blockSize);
    for (auto& r : roundedImages)
        if (r) {
            r->round = false;
            r->borderWidth = blockSize / 30.0f;
            r->radius = blockSize / 10.0f;
        }
}

// By index: 0 speaks, 1 plays map sounds and rain, 2 the sad music, 3 the steps. An index without
// a source gives null, so callers test the result.
engine::AudioSource* Challenge_VIS_NAT_Home_Adopt_1::Source(size_t i) const {
    return i < sounds.size() ? sounds[i].get() : nullptr;
}

// Shows or hides a group without deactivating its object; once hidden it neither reacts nor blocks
// touches.
void Challenge_VIS_NAT_Home_Adopt_1::SetCanvasGroup(engine::CanvasGroup* cg, bool visible) {
    if (!cg) return;
    cg->alpha = visible ? 1.0f : 0.0f;
    cg->interactable = visible;
    cg->blocksRaycasts = visible;
    // The remaining lines concern the map alone: its camera is enabled only while the map is
    // visible.
    if (cg != cgMap.get()) return;
    if (mapCam) mapCam->SetEnabled(visible);
    if (!lostPets.empty() && Source(1))
        if (auto clip = soundsVfs.Get<engine::AudioClip>(visible ? "closemap" : "openmap")) Source(1)->PlayOneShot(clip);
}

void Challenge_VIS_NAT_Home_Adopt_1::ToggleMap() {
    // The exact comparison works because SetCanvasGroup writes only 0 or 1.
    if (cgMap) SetCanvasGroup(cgMap.get(), cgMap->alpha == 0.0f);
}

void Challenge_VIS_NAT_Home_Adopt_1::Banner(const std::string& key, float hideAfter) {
    if (auto* banner = BannerOf()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(key));
        banner->ShowMessage(hideAfter, false);
    }
}

// Returns the time in seconds that callers wait for. Without a player or voice source it is 0, so
// a waiting routine goes on after its own extra pause instead of hanging.
float Challenge_VIS_NAT_Home_Adopt_1::PlayVoice(const std::vector<std::string>& keys) {
    std::vector<engine::AudioClipPtr> clips;
    for (const auto& k : keys) clips.push_back(soundsVfs.Get<engine::AudioClip>(k));
    if (!audioPlayer || !Source(0)) return 0.0f;
    return audioPlayer->PlaySequence(sounds[0], clips, 0.1f);
}

float Challenge_VIS_NAT_Home_Adopt_1::PlayKey(const std::string& key) {
    return PlayVoice(std::vector<std::string>{key});
}

// Starts a round from any earlier state: it removes what the last round left, places new pets,
// then opens the controls, after the spoken introduction if there is one.
engine::Routine Challenge_VIS_NAT_Home_Adopt_1::StartGame(float startDelay) {
    co_await Wait::Seconds(startDelay);
    ClearGame();
    petsFound = 0;
    timerIsRunning = false;
    inQuestion = false;
    if (btnTryAgain) btnTryAgain->gameObject()->SetActive(false);
    // The references are tested because an object may already be gone.
    for (auto& g : placed_)
        if (g) engine::Destroy(g.get());
    placed_.clear();
    // One minute per pet: six pets give 360 seconds.
    timeRemaining = static_cast<float>(petsToFind) * 60.0f;
    DisplayCountDown(timeRemaining);

    std::vector<engine::Transform*> spots = petLocations ? petLocations->children() : std::vector<engine::Transform*>{};
    MathUtils::Shuffle(spots);
    // Reordering is allowed only here, after the old pets are dropped and before new ones take
    // pointers to the records. Later it would leave each pet pointing at another pet's data.
    MathUtils::Shuffle(lostPets);
    // Limited by the shortest supply, so neither list is read past its end. Without a city there
    // are no spots and n is 0.
    const size_t n = std::min({static_cast<size_t>(petsToFind), spots.size(), lostPets.size()});
    for (size_t k = 0; k < n; ++k) {
        LostPet& record = lostPets[k];
        engine::Transform* spot = spots[k];
        engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(record.name);
        GameObject* go = t ? engine::ObjectTemplates::Instantiate(*t, spot) : nullptr;
        if (!go) {
            engine::Debug::LogError("<adopt> no pet " + record.name);
            // A pet that cannot be created is logged and its spot stays empty; the others are
            // still placed.
            continue;
        }
        placed_.emplace_back(go);
        engine::Debug::Log("<adopt> " + record.name + " at " + spot->gameObject()->name);
        auto* pet = go->GetComponent<PetRealistic>();
        if (pet) pet->canTouch = false;
        if (mapIndicatorPetLocation)
            if (GameObject* marker = engine::ObjectTemplates::Instantiate(*mapIndicatorPetLocation, go->transform())) {
                marker->transform()->localPosition = Vector3(0, 1, 0);
                marker->SetActive(true);
            }
        // Has to come before the position is read below, so that the direction is taken from the
        // spot itself.
        go->transform()->localPosition = Vector3::zero();
        // Turned toward the middle of the city, upright.
        const Vector3 at = go->transform()->position();
        // Points from the pet to the world origin with the height left out: a pet at (10, 0, -5)
        // looks along (-10, 0, 5). A pet on the origin has no direction to take and keeps its
        // rotation.
        const Vector3 look(-at.x, 0.0f, -at.z);
        if (look.magnitude() > 1e-3f) go->transform()->SetRotation(engine::Quaternion::LookRotation(look));
        record.petRealistic = pet;
        if (pet) {
            pet->Animate(record.animation, false);
            pet->PlayEffect(record.effect, true, false);
        }
        // Stores the address of the record in lostPets, not a copy.
        go->AddComponent<VIS_NAT_Home_Adopt_Pet>()->lostPet = &record;
        if (record.specialProp == "trash") {
            if (auto bin = vfs.Get<engine::ObjectTemplate>("trash"))
                if (GameObject* b = engine::ObjectTemplates::Instantiate(*bin, spot)) {
                    b->transform()->localPosition = Vector3::zero();
                    // Kept in the same list as the pets, so the next round removes the bin as
                    // well.
                    placed_.emplace_back(b);
                }
            // The bin stands on the spot itself and the pet is raised above it.
            go->transform()->localPosition = Vector3(0, 0.853f, 0);
        } else if (record.specialProp == "thin" && pet) {
            pet->PlayEffect(FX::Tick, false, false);
        }
    }

    ActivityBar* bar = Bar();
    // When the bar reports it is finished, the introduction is skipped and the controls and clock
    // start at once.
    if (bar && bar->Finish()) {
        SetCanvasGroup(cgJoy.get(), true);
        if (cameraPet) cameraPet->canWalk = true;
        if (btnMap) btnMap->gameObject()->SetActive(true);
        timerIsRunning = true;
        co_return;
    }
    Banner("companion_home_adopt_intro_you_have_a_mission", 0.0f);
    // Waits for the spoken line plus one second, so the next message does not cut it off.
    co_await Wait::Seconds(PlayKey("companion_home_adopt_intro_you_have_a_mission") + 1.0f);
    SetCanvasGroup(cgJoy.get(), true);
    if (cameraPet) cameraPet->canWalk = true;
    Banner("companion_home_adopt_move_with_joystick", 0.0f);
    co_await Wait::Seconds(PlayKey("companion_home_adopt_move_with_joystick") + 1.0f);
    if (auto* banner = BannerOf()) banner->HideMessageNow();
    if (btnMap) btnMap->gameObject()->SetActive(true);
    // Set last, so the introduction costs the player no search time.
    timerIsRunning = true;
}

void Challenge_VIS_NAT_Home_Adopt_1::Update() {
    if (petLeftStatusText) petLeftStatusText->text = std::to_string(petsFound) + "/" + std::to_string(petsToFind);
    // The clock stands still before the round has opened, after it has ended and while a question
    // is open.
    if (!timerIsRunning || inQuestion) return;
    // Running out is noticed one frame late: 0.01 left minus a frame of 0.016 gives -0.006, shown
    // as 00:00, and the next Update ends the round. Clearing timerIsRunning makes that happen
    // once.
    if (timeRemaining > 0.0f) {
        timeRemaining -= engine::Time::deltaTime();
        DisplayCountDown(timeRemaining);
    } else {
        timeRemaining = 0.0f;
        timerIsRunning = false;
        OnGameOver();
    }
}

void Challenge_VIS_NAT_Home_Adopt_1::DisplayCountDown(float t) {
    if (!countDownText) return;
    // Whole seconds left, rounded up: six minutes show 06:00, a moment later still 06:00.
    const int whole = std::max(static_cast<int>(std::ceil(t)), 0);
    // 125.4 seconds round up to 126, which gives 2 minutes and 6 seconds, shown as 02:06.
    const int minutes = whole / 60;
    const int seconds = whole % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    countDownText->text = text;
    // Tests the unrounded time, so at 59.5 the text still reads 01:00 but is already red.
    countDownText->color = t < 60.0f ? engine::Color(1, 0, 0, 1) : engine::Color::white();
}

// Not a plain query: when the distance exceeds the limit it also shows and speaks a message. A
// missing transform or camera counts as too far, without a message.
bool Challenge_VIS_NAT_Home_Adopt_1::IsTooFarFromPet(engine::Transform* t) {
    if (!t || !camera3D) return true;
    if (Vector3::Distance(camera3D->transform()->position(), t->position()) <= TOO_FAR) return false;
    Banner("companion_home_adopt_pet_is_too_far", 3.0f);
    PlayVoice({"companion_home_adopt_pet_is_too_far"});
    return true;
}

// Opens the question for one pet. The record must belong to lostPets and stay in place, as its
// address is kept until ClearGame.
void Challenge_VIS_NAT_Home_Adopt_1::ShowQuestions(LostPet& lostPet) {
    inQuestion = true;
    currentLostPet = &lostPet;
    if (btnMap) btnMap->gameObject()->SetActive(false);
    SetCanvasGroup(cgMap.get(), false);
    engine::Camera* cam = camera3D ? camera3D->GetComponent<engine::Camera>() : nullptr;
    // Rain swaps the city music for sad music and rain sound and darkens the sky; OnTouchAnswer
    // undoes this once an answer is accepted.
    if (lostPet.weather == LostPetWeather::Rainy) {
        if (aEnv) aEnv->Stop();
        if (auto* sad = Source(2)) {
            sad->clip = soundsVfs.Get<engine::AudioClip>("sad");
            sad->loop = true;
            sad->Play();
        }
        if (auto* rain = Source(1)) {
            rain->clip = soundsVfs.Get<engine::AudioClip>("rain1");
            rain->loop = true;
            rain->Play();
        }
        if (weatherRain) weatherRain->Play();
        if (cam) cam->backgroundColor = skyRainy;
    }
    PetRealistic* pet = lostPet.petRealistic.get();
    if (pet) pet->PlayEffect(FX::Sad, false, true);
    if (cameraPet) {
        cameraPet->canWalk = false;
        // The step sound loops, so it has to be stopped when walking is blocked.
        StopWalkSound();
        if (pet) cameraPet->Look(pet->transform());
        cameraPet->ZoomIn();
    }
    if (pet) pet->PlayVoice(1.0f, true);
    if (questionText)
        questionText->text = DataManager::GetTextActivities(lostPet.title) + "\n\n" + DataManager::GetTextActivities(SELECT);
    const float d = PlayVoice({lostPet.title, SELECT});
    // Shuffles a copy, so the record keeps its own order for a later round.
    std::array<LostPetQuestion, 3> options = lostPet.questions;
    MathUtils::Shuffle(options);
    if (optionPrefab && optionsContainer)
        for (const auto& q : options)
            if (VIS_NAT_Home_Adopt_Answer* a = optionPrefab(optionsContainer.get()))
                a->Set(q, blockSize, vfs.Get<engine::Sprite>(ICON_PREFIX + q.icon), q.isSpecial);
    SetCanvasGroup(cgJoy.get(), false);
    SetCanvasGroup(cgQuestions.get(), true);
    // SetCanvasGroup has just made the group interactable, so this must follow it. The options are
    // visible but locked until the text has been read out.
    if (cgQuestions) cgQuestions->interactable = false;
    StartCoroutine(EnableOptions(d));
}

engine::Routine Challenge_VIS_NAT_Home_Adopt_1::EnableOptions(float t) {
    co_await Wait::Seconds(t);
    // Checks the question again after the wait, so a late wake-up cannot unlock options that are
    // no longer in use.
    if (cgQuestions && inQuestion) cgQuestions->interactable = true;
}

// The first tap on an option reads it aloud; a second tap on the same one confirms it. Tapping A,
// then B, then A only reads A again, because B was the last one touched.
void Challenge_VIS_NAT_Home_Adopt_1::OnTouchAnswer(VIS_NAT_Home_Adopt_Answer* a) {
    if (!a || !currentLostPet) return;
    engine::AudioSource* voice = Source(0);
    if (a != lastTouched.get()) {
        lastTouched = a;
        if (voice) {
            voice->Stop();
            voice->clip = soundsVfs.Get<engine::AudioClip>("companion_home_adopt_" + a->lostPetQuestion.id);
            if (voice->clip) voice->Play();
        }
        return;
    }
    // Confirming waits until the voice has finished, and an option with zero points is refused
    // without closing the question.
    if ((voice && voice->isPlaying()) || a->lostPetQuestion.points == 0) return;
    // Locks the options at once, so further taps cannot count the same pet twice.
    if (cgQuestions) cgQuestions->interactable = false;
    a->Complete();
    PetRealistic* pet = currentLostPet->petRealistic.get();
    if (pet) {
        pet->PlayEffect(FX::Love, true, true);
        pet->PlayVoice(1.0f, false);
        if (camera3D) {
            const Vector3 c = camera3D->transform()->position();
            const Vector3 at = pet->transform()->position();
            // The height difference is dropped so that the pet turns to the camera without
            // tilting.
            const Vector3 look(c.x - at.x, 0.0f, c.z - at.z);
            if (look.magnitude() > 1e-3f) pet->transform()->SetRotation(engine::Quaternion::LookRotation(look));
        }
    }
    if (camera3D)
        if (auto* cam = camera3D->GetComponent<engine::Camera>()) cam->backgroundColor = skyNormal;
    if (weatherRain) weatherRain->Stop();
    if (Source(1)) Source(1)->Stop();
    if (Source(2)) Source(2)->Stop();
    // The music was stopped only for a rainy pet; the check keeps it from starting over after a
    // sunny one.
    if (aEnv && !aEnv->isPlaying()) aEnv->Play();
    petsFound += 1;
    OnTouchCorrect();
}

// Advances the bar for the pet just helped and hands over to the routine that decides how the
// round continues.
void Challenge_VIS_NAT_Home_Adopt_1::OnTouchCorrect() {
    if (ActivityBar* bar = Bar()) bar->Increase();
    StartCoroutine(FindNextPet());
}

engine::Routine Challenge_VIS_NAT_Home_Adopt_1::FindNextPet() {
    co_await Wait::Seconds(3.0f);
    // inQuestion is still true here, so the clock cannot run out while the finish view is on its
    // way.
    if (petsFound >= petsToFind) {
        if (auto* banner = BannerOf()) banner->HideMessageNow();
        co_await Wait::Seconds(3.0f);
        if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
        co_return;
    }
    if (cameraPet) cameraPet->ZoomOut();
    SetCanvasGroup(cgJoy.get(), true);
    SetCanvasGroup(cgQuestions.get(), false);
    co_await Wait::Seconds(1.0f);
    // The player may walk again 4 seconds after the answer, while the clock stays paused for 3.5
    // seconds more.
    if (cameraPet) cameraPet->canWalk = true;
    // A reference of its own is taken before the next waits and tested after each one, so a pet
    // destroyed meanwhile is skipped.
    engine::Ref<PetRealistic> pet = currentLostPet ? currentLostPet->petRealistic : engine::Ref<PetRealistic>();
    if (pet) {
        if (camera3D) pet->followObject = camera3D->transform();
        pet->PlayEffect(FX::Happy, true, true);
    }
    co_await Wait::Seconds(2.0f);
    if (pet) pet->PlayVoice(1.0f, false);
    co_await Wait::Seconds(1.5f);
    // The helped pet follows the camera for 3.5 seconds and is then switched off. It stays in
    // placed_ until the next round destroys it.
    if (pet) pet->gameObject()->SetActive(false);
    // The options are removed only now, long after their group was hidden, so they do not vanish
    // in view.
    ClearGame();
    if (btnMap) btnMap->gameObject()->SetActive(true);
    // Set last: this lets the clock run again, 7.5 seconds after the accepted answer.
    inQuestion = false;
}

// Called by Update only while no question is open, so the question group needs no handling. The
// pets stay where they are until StartGame replaces them.
void Challenge_VIS_NAT_Home_Adopt_1::OnGameOver() {
    SetCanvasGroup(cgJoy.get(), false);
    SetCanvasGroup(cgMap.get(), false);
    if (cameraPet) cameraPet->canWalk = false;
    StopWalkSound();
    Banner("companion_oh_no_times_up_try_again", 5.0f);
    PlayVoice({"companion_oh_no_times_up_try_again"});
    if (btnTryAgain) btnTryAgain->gameObject()->SetActive(true);
}

void Challenge_VIS_NAT_Home_Adopt_1::ClearGame() {
    if (optionsContainer) {
        // A copy, because detaching a child changes the container's list during the loop. Inactive
        // children are left in place.
        const std::vector<engine::Transform*> old = optionsContainer->children();
        for (engine::Transform* c : old)
            if (c->gameObject()->activeSelf()) {
                c->SetParent(nullptr, false);
                engine::Destroy(c->gameObject());
            }
    }
    // Forgetting the last touch makes the first tap in the next question read the option instead
    // of confirming it.
    lastTouched = nullptr;
    currentLostPet = nullptr;
}

// May be called repeatedly while walking: steps that are already playing are not restarted.
void Challenge_VIS_NAT_Home_Adopt_1::PlayWalkSound() {
    if (auto* s = Source(3))
        if (!s->isPlaying() && s->clip) s->Play();
}

void Challenge_VIS_NAT_Home_Adopt_1::StopWalkSound() {
    if (auto* s = Source(3))
        if (s->isPlaying()) s->Stop();
}

// Skips destroyed objects and those without a PetRealistic, since placed_ also holds trash bins.
// Pets already found are inactive but still included. The pointers last only until the next round
// clears the list.
std::vector<PetRealistic*> Challenge_VIS_NAT_Home_Adopt_1::PlacedPets() const {
    std::vector<PetRealistic*> out;
    for (const auto& g : placed_)
        if (g)
            if (auto* p = g->GetComponent<PetRealistic>()) out.push_back(p);
    return out;
}

}  // namespace vandoria
