/*
 * Runs one pet runner from loading to crash and restart. Start loads the assets, builds the pet
 * and the road, then passes to ClearGame and StartRoutine, whose countdown ends by setting
 * gameStatus to Playing; Update adds speed and distance only in that state. The road is a fixed
 * pool: NewRoad moves hidden pieces to the far end and asks the spawn methods what each one
 * carries. Crash sets GameOver and brings up the panel, and PlayAgain goes through ClearGame and
 * StartRoutine once more.
 */
#include "games/pet/KIN_VIS_Runner_Pets_1/Challenge_KIN_VIS_Runner_Pets_1.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"

#include "activity/base/CanvasUnits.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/audio/AudioPlayer.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Player.h"
#include "games/pet/KIN_VIS_Runner_Pets_1/KIN_VIS_Runner_Road.h"
#include "games/pet/common/RealisticPetTemplate.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(Challenge_KIN_VIS_Runner_Pets_1);

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {
constexpr const char* ROOT = "AssetBundle/KIN_VIS_Runner_Pets_1/";
int WholeSeconds(float t) { return static_cast<int>(std::lround(t)); }
}  // namespace

void Challenge_KIN_VIS_Runner_Pets_1::Awake() {
    instance = this;
    audioPlayer_ = GetComponent<AudioPlayer>();
}

void Challenge_KIN_VIS_Runner_Pets_1::OnDestroy() {
    // Cleared only by its own object, so one destroyed late doesn't wipe out the instance that
    // replaced it.
    if (instance == this) instance = nullptr;
}

engine::AudioClipPtr Challenge_KIN_VIS_Runner_Pets_1::Clip(const std::string& name) {
    return soundsVfs.Get<engine::AudioClip>(name, true, true);
}

void Challenge_KIN_VIS_Runner_Pets_1::Start() {
    const std::string lang = RoundLocator::Lang();
    const std::string root = ROOT;
    vfs = PetAssets::Make({"/" + lang + "/", "/"}, {"AssetBundle/Realistic/", "AssetBundle/Realistic/cat_realistic/Assets/",
                                                    root, root + lang + "/"});
    soundsVfs = PetAssets::Make(
        {"/" + lang + "/Sounds/", "/" + lang + "/Sounds/Instructions/", "/" + lang + "/", "/Sounds/", "/Background Sound/"},
        {root + lang + "/Sounds/", root + lang + "/Sounds/Instructions/", root + "Sounds/",
         "AssetBundle/Numbers/Sounds/" + lang + "/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
         "AssetBundle/Sounds/Background Sound/"});
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    // Has to be filled before BuildRoad, because ShouldSpawnCoins picks a lane from it by index 0
    // to 2.
    xPositions = {-0.8f, 0.0f, 0.8f};
    UNAME_AC = "UAC_RUNP";
    RealisticPetTemplate::Register();

    // Numbers above 50 give the cat, so it comes slightly less often than the dog. Model,
    // controller and power-up names are chosen together, so that they belong to the same animal.
    if (engine::Random::Range(0, 100) > 50) {
        petName = "cat_tabby_orange", controllerName = "catController", powerUpName = "prefabs/Powerup_cat";
    } else {
        petName = "dog_labrador", controllerName = "dogController", powerUpName = "prefabs/Powerup_dog";
    }
    Layout();

    if (auto tmpl = vfs.Get<engine::ObjectTemplate>(petName))
        if (GameObject* go = engine::ObjectTemplates::Instantiate(*tmpl)) {
            if (auto* animator = go->GetComponent<engine::Animator>())
                if (auto controller = vfs.Get<engine::AnimatorController>(controllerName))
                    animator->SetController(controller);
            runner = go->AddComponent<KIN_VIS_Runner_Player>();
            auto* rb = go->AddComponent<engine::Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
            go->transform()->SetPosition(Vector3(0.0f, 0.1f, 3.0f));
            go->name = "player";
            player = go;
            if (auto glow = vfs.Get<engine::ObjectTemplate>("prefabs/PowerUpSphere"))
                if (GameObject* sphere = engine::ObjectTemplates::Instantiate(*glow, go->transform())) {
                    sphere->transform()->localPosition = Vector3(0.0f, 0.45f, -0.5f);
                    sphere->transform()->localScale = Vector3::one();
                    sphereStart_ = sphere->transform()->localRotation;
                    powerUpSphere = sphere;
                    sphere->SetActive(false);
                }
        }
    prefabPowerUp = vfs.Get<engine::ObjectTemplate>(powerUpName);

    obstacles.clear();
    // The number is the speed the run has to exceed before the obstacle can be picked. From a
    // start of 10 with 0.1 gained a second, logs join after about 10 s, the broken fence after 20
    // and the bike after 30; the rock and the plain fence are there from the beginning.
    const std::pair<const char*, float> table[] = {{"prefabs/obstacles/rock_1", 0.0f}, {"prefabs/obstacles/bike", 13.0f},
                                                   {"prefabs/obstacles/bin", 10.0f},   {"prefabs/obstacles/fence", 0.0f},
                                                   {"prefabs/obstacles/logs", 11.0f},  {"prefabs/obstacles/fence-broken", 12.0f}};
    for (const auto& [name, speed] : table)
        if (auto t = vfs.Get<engine::ObjectTemplate>(name)) obstacles.push_back({t, speed});
    coinPrefab = vfs.Get<engine::ObjectTemplate>("prefabs/Coin");
    if (background) {
        if (auto m = background->material()) m->SetMainTexture(vfs.Get<engine::Texture2D>("textures/bg", true, true));
        Vector3 at = background->transform()->position();
        at.x = -2.0f;
        background->transform()->SetPosition(at);
        backgroundStart_ = at;
    }
    // Comes after the lanes and coinPrefab, which it uses, and before ClearGame, which goes over
    // the finished pool.
    BuildRoad();

    if (sounds.size() > 2 && sounds[2]) {
        sounds[2]->clip = Clip("POL-chubby-cat-short");
        sounds[2]->loop = true;
        sounds[2]->Play();
    }
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        host->PlayTimer();
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->DisplayButtonExitFirst();
    }
    if (UICompanionMessage* banner = TheBanner()) banner->PutInTop();
    if (host) host->PrepareCongratsCompanion();
    ClearGame();
    // Zero point for the sphere's spin and the background's sway; PlayAgain doesn't reset it, so
    // both go on smoothly over a restart.
    startedAt_ = engine::Time::time();
    StartCoroutine(StartRoutine(0.5f));
}

void Challenge_KIN_VIS_Runner_Pets_1::Layout() {
    widthCanvas = CanvasUnits::SizeOf(uiTextCountdown ? uiTextCountdown->transform() : nullptr).x;
    // The sizes below derive from a sixth of the canvas width. A width of 1200 gives blockSize 200
    // and r 50: icons 50 wide at x 25, and score texts 75 wide at x 80, which is the icon's width,
    // a gap of 5 and another 25.
    blockSize = widthCanvas / 6.0f;
    const float r = blockSize / 4.0f;
    if (uiTextCountdown) uiTextCountdown->fontSize = static_cast<int>(std::lround(blockSize));
    if (uiTextPlayAgain) uiTextPlayAgain->fontSize = static_cast<int>(std::lround(blockSize / 4.0f));
    if (uiRectBtnPlayAgain) uiRectBtnPlayAgain->SetSizeDelta(Vector2(std::round(2 * blockSize), std::round(blockSize)));
    for (auto& icon : scoreIcons)
        if (icon) {
            icon->SetSizeDelta(Vector2(std::round(r), std::round(r)));
            icon->SetAnchoredPosition(Vector2(r / 2.0f, 0.0f));
        }
    for (auto& text : scoreTexts)
        if (text) {
            text->SetAnchoredPosition(Vector2(r + 5.0f + r / 2.0f, 0.0f));
            text->SetSizeDelta(Vector2(std::round(1.5f * r), std::round(r)));
            if (auto* t = text->GetComponent<engine::Text>()) t->fontSize = static_cast<int>(std::lround(blockSize / 5.0f));
        }
}

void Challenge_KIN_VIS_Runner_Pets_1::BuildRoad() {
    GameObject* world = GameObject::Create("world");
    auto piece = vfs.Get<engine::ObjectTemplate>("prefabs/Road");
    roadsPool.clear();
    for (int i = 0; i < ROAD_PIECES && piece; ++i) {
        GameObject* go = engine::ObjectTemplates::Instantiate(*piece, world->transform());
        if (!go) break;
        go->transform()->SetPosition(Vector3(0.0f, 0.0f, static_cast<float>(i * roadSize)));
        // Layer 9 is the one layerMaskRoad (1 << 9) selects, so the two have to change together.
        for (engine::Transform* c : go->transform()->children())
            if (c->gameObject()->name == "road") c->gameObject()->layer = 9;
        auto* road = go->AddComponent<KIN_VIS_Runner_Road>();
        road->mainScript = this;
        road->CreateRoad();
        road->CreateCoins(coinPrefab);
        // Pieces 0 to 20, up to z 60 with a roadSize of 3, get neither coins nor obstacles here,
        // which leaves a free stretch at the start.
        if (i > 20) {
            if (ShouldSpawnCoins()) road->ShowCoins(xPosCoin);
            // Evaluated after ShouldSpawnCoins, which may have just drawn a new coin lane; the
            // obstacle is then kept off it.
            if (engine::Random::Range(0, 100) > 90) road->AddObstacles(GetEmptySpace(xPosCoin));
        }
        roadsPool.emplace_back(road);
    }
    // The first free z past the pool, 40 * 3 = 120; NewRoad carries on from here.
    zLastRoadPos = static_cast<float>(ROAD_PIECES * roadSize);
}

void Challenge_KIN_VIS_Runner_Pets_1::ClearGame() {
    gameStatus = gamestatus::Init;
    gameSpeed = static_cast<float>(engine::Random::Range(10, 15));
    if (uiTextCountdown) uiTextCountdown->text = "";
    if (m_canvasGroup) {
        m_canvasGroup->alpha = 0.0f;
        m_canvasGroup->interactable = false;
        m_canvasGroup->blocksRaycasts = false;
    }
    for (auto& road : roadsPool)
        if (road) road->Clear();
    totalCoins = 0;
    totalDistance = 0;
    distanceTimer = 0;
    powerUpTimer = WholeSeconds(engine::Time::time() + 30.0f);
}

void Challenge_KIN_VIS_Runner_Pets_1::PlayAgain() {
    ClearGame();
    StartCoroutine(StartRoutine(0.5f));
}

engine::Routine Challenge_KIN_VIS_Runner_Pets_1::StartRoutine(float delay) {
    co_await Wait::Seconds(delay);
    UICompanionMessage* banner = TheBanner();
    if (banner) {
        banner->SetText(DataManager::GetTextActivities(INSTRUCTION), false);
        banner->ShowMessage(0.0f);
    }
    float length = 0.0f;
    if (auto clip = Clip(INSTRUCTION)) {
        if (audioPlayer_ && aEnv) audioPlayer_->PlaySequence(aEnv, {clip}, 0.1f);
        length = clip->length;
    }
    co_await Wait::Seconds(length + 1.0f);
    // Looked up again, since the banner may have gone during the wait.
    if ((banner = TheBanner())) banner->HideMessageNow();
    const engine::Color colours[] = {engine::Color(1, 0, 0, 1), engine::Color(1, 0.92156863f, 0.015686275f, 1),
                                     engine::Color(0, 1, 0, 1)};
    for (int n = 3; n >= 1; --n) {
        if (aEnv)
            if (auto clip = Clip(std::to_string(n))) aEnv->PlayOneShot(clip);
        if (uiTextCountdown) {
            uiTextCountdown->color = colours[3 - n];
            uiTextCountdown->text = DataManager::GetArabicString(std::to_string(n));
            engine::Transform* t = uiTextCountdown->transform();
            for (float s = 0.0f; s < 0.5f; s += engine::Time::deltaTime()) {
                const float k = engine::Easing::Evaluate(engine::Ease::OutBounce, s / 0.5f);
                t->localScale = Vector3(k, k, k);
                co_await Wait::Frame();
            }
            // The loop ends before s / 0.5 reaches 1, so the full size is set by hand.
            t->localScale = Vector3::one();
            co_await Wait::Seconds(0.5f);
        } else {
            co_await Wait::Seconds(1.0f);
        }
    }
    if (aEnv)
        if (auto clip = Clip("companion_expression_lets_go")) aEnv->PlayOneShot(clip);
    if (uiTextCountdown) uiTextCountdown->text = "";
    gameStatus = gamestatus::Playing;
}

void Challenge_KIN_VIS_Runner_Pets_1::Update() {
    const float now = engine::Time::time();
    if (gameStatus == gamestatus::Playing) {
        gameSpeed += 0.1f * engine::Time::deltaTime();
        if (now > static_cast<float>(distanceTimer)) {
            ++totalDistance;
            // Rounding to a whole second sets the pace: a metre counted at 10.02 gives
            // lround(10.52) = 11 as the next limit, so the distance grows by about one a second,
            // whatever gameSpeed is.
            distanceTimer = WholeSeconds(now + 0.5f);
        }
    }
    const std::string distance = std::to_string(totalDistance) + "m", coins = std::to_string(totalCoins);
    if (uiTextDistance) uiTextDistance->text = distance;
    if (uiTextCoins) uiTextCoins->text = coins;
    if (scoreContainer && blockSize > 0.0f) {
        // Its upper right corner stays at (-blockSize / 6, -blockSize / 6) from the screen's.
        const Vector2 size(
            blockSize * (static_cast<float>(distance.size() + coins.size()) / (blockSize / 3.0f) + 1.6f), blockSize / 2.0f);
        scoreContainer->SetSizeDelta(size);
        // Half the size is taken off because the position refers to the middle of the box:
        // blockSize 120 and a width of 200 give x = -20 - 100 = -120, which leaves the right edge
        // at -20.
        scoreContainer->SetAnchoredPosition(Vector2(-blockSize / 6.0f - size.x / 2.0f, -blockSize / 6.0f - size.y / 2.0f));
    }
    if (powerUpSphere) {
        powerUpSphere->SetActive(powerUpActive);
        const float k = std::fmod(now - startedAt_, 1.0f);
        powerUpSphere->transform()->localRotation =
            engine::Quaternion::Slerp(sphereStart_, engine::Quaternion::Euler(180.0f, 180.0f, 180.0f), k);
    }
    if (background) {
        Vector3 at = backgroundStart_;
        at.x = -2.0f + engine::Mathf::PingPong((now - startedAt_) * 0.4f, 4.0f);
        background->transform()->SetPosition(at);
    }
}

bool Challenge_KIN_VIS_Runner_Pets_1::ShouldSpawnCoins() {
    // Each call stands for one road piece and moves the row on, so call it once per piece. With a
    // gap of 5 it returns false five times, true three times, then false once more while the next
    // gap and lane are drawn. xPosCoin thus holds through the gap and its row, and obstacles
    // placed in the gap already avoid the coming coins' lane.
    if (currentGap < minGapRoads) {
        // A gap of 3 or 4 leaves no room to draw in: the row is then 3 long.
        coinsPerSegment = minGapRoads - 1 > 3 ? engine::Random::Range(3, minGapRoads - 1) : 3;
        ++currentGap;
        return false;
    }
    if (coinCount < coinsPerSegment) {
        ++coinCount;
        return true;
    }
    minGapRoads = engine::Random::Range(3, 10);
    xPosCoin = xPositions.empty() ? 0.0f : xPositions[static_cast<size_t>(engine::Random::Range(0, 3))];
    currentGap = 0;
    coinCount = 0;
    return false;
}

bool Challenge_KIN_VIS_Runner_Pets_1::ShouldSpawnPowerUp() {
    const float now = engine::Time::time();
    // Answering true also uses up the turn: at 95.3 the next limit becomes 155. A caller should
    // therefore place a power-up whenever it gets true.
    if (now > static_cast<float>(powerUpTimer)) {
        powerUpTimer = WholeSeconds(now + 60.0f);
        return true;
    }
    return false;
}

// The result points into obstacles, so it holds only until that list changes. The speed test is
// strict: at exactly 13 the bike is still out. Null means no obstacle qualifies.
const ObstacleRunner* Challenge_KIN_VIS_Runner_Pets_1::PickObstacle() const {
    std::vector<const ObstacleRunner*> eligible;
    for (const auto& o : obstacles)
        if (o.minSpeedToSpawn < gameSpeed) eligible.push_back(&o);
    if (eligible.empty()) return nullptr;
    return eligible[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
}

// Shuffles a copy, so xPositions keeps its order. The exact float comparison works because a coin
// lane is itself taken from that list; if no other lane exists, notIn comes back.
float Challenge_KIN_VIS_Runner_Pets_1::GetEmptySpace(float notIn) const {
    std::vector<float> lanes = xPositions;
    MathUtils::Shuffle(lanes);
    for (float x : lanes)
        if (x != notIn) return x;
    return notIn;
}

bool Challenge_KIN_VIS_Runner_Pets_1::IsNearPlayer(engine::Transform* target) const {
    return player && target && Vector3(player->transform()->position() - target->position()).magnitude() < NEAR;
}

void Challenge_KIN_VIS_Runner_Pets_1::NewRoad(KIN_VIS_Runner_Road* oldRoad) {
    if (!oldRoad) return;
    oldRoad->HideRoad();
    for (auto& road : roadsPool) {
        // Every hidden piece goes to the end, and zLastRoadPos grows with each: with the end at
        // 120, two pieces land at 120 and 123.
        if (!road || road->gameObject()->activeSelf()) continue;
        road->transform()->SetPosition(Vector3(0.0f, 0.0f, zLastRoadPos));
        zLastRoadPos += static_cast<float>(roadSize);
        road->CreateRoad();
        // Asked once per piece, because the call advances the row. The power-up clock is consulted
        // only for a piece without a coin, so its turn isn't spent where a coin lies.
        const bool coin = ShouldSpawnCoins();
        if (coin)
            road->ShowCoins(xPosCoin);
        else if (ShouldSpawnPowerUp())
            road->ShowPowerUp(prefabPowerUp);
        if (engine::Random::Range(0, 100) > 90) road->AddObstacles(GetEmptySpace(xPosCoin));
        road->gameObject()->SetActive(true);
    }
}

void Challenge_KIN_VIS_Runner_Pets_1::AddCoin() {
    ++totalCoins;
    // Raised before the sound, so the first coin plays at 1.01 and the limit of 3 is reached after
    // 200 coins without a reset.
    sfxCoinPitch = std::min(3.0f, sfxCoinPitch + 0.01f);
    if (!sounds.empty() && sounds[0])
        if (auto clip = Clip("coin_pickup_sound")) {
            sounds[0]->pitch = sfxCoinPitch;
            sounds[0]->PlayOneShot(clip);
        }
}

void Challenge_KIN_VIS_Runner_Pets_1::ActivatePower() { StartCoroutine(PowerRoutine()); }

engine::Routine Challenge_KIN_VIS_Runner_Pets_1::PowerRoutine() {
    engine::AudioSource* music = sounds.size() > 2 ? sounds[2].get() : nullptr;
    if (music) {
        music->clip = Clip("POL-magical-sun-short");
        music->loop = true;
        music->Play();
    }
    powerUpActive = true;
    co_await Wait::Seconds(POWER_SECONDS);
    // Fetched again, as the source may have been destroyed during the 15 s.
    music = sounds.size() > 2 ? sounds[2].get() : nullptr;
    if (music) {
        music->clip = Clip("POL-chubby-cat-short");
        music->Play();
    }
    powerUpActive = false;
}

void Challenge_KIN_VIS_Runner_Pets_1::Crash() {
    // Must come before CameraShake is started, or it would stop that too. It also cuts off a
    // waiting PowerRoutine.
    StopAllCoroutines();
    PlayCrashSound();
    sfxCoinPitch = 1.0f;
    // The power ends with the run.
    if (powerUpActive) {
        // The stopped PowerRoutine can no longer clear the flag or bring the run's music back, so
        // both happen here.
        powerUpActive = false;
        if (sounds.size() > 2 && sounds[2]) {
            sounds[2]->clip = Clip("POL-chubby-cat-short");
            sounds[2]->Play();
        }
    }
    gameStatus = gamestatus::GameOver;
    StartCoroutine(CameraShake());
}

engine::Routine Challenge_KIN_VIS_Runner_Pets_1::CameraShake() {
    if (cameraTransform) {
        // Each jolt is taken from this fixed point, so the random offsets don't add up.
        const Vector3 at = cameraTransform->position();
        for (int i = 0; i < 20; ++i) {
            if (cameraTransform)
                cameraTransform->SetPosition(at + Vector3(engine::Random::Range(-0.1f, 0.1f),
                                                          engine::Random::Range(-0.1f, 0.1f), 0.0f));
            co_await Wait::Seconds(0.01f);
        }
    }
    if (m_canvasGroup) {
        // Blocks taps from the start of the fade, while interactable follows half a second after
        // its end, so a tap left over from the run can't press play again.
        m_canvasGroup->blocksRaycasts = true;
        for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime()) {
            if (m_canvasGroup) m_canvasGroup->alpha = t;
            co_await Wait::Frame();
        }
        if (m_canvasGroup) m_canvasGroup->alpha = 1.0f;
    }
    co_await Wait::Seconds(0.5f);
    if (m_canvasGroup) m_canvasGroup->interactable = true;
}

void Challenge_KIN_VIS_Runner_Pets_1::PlayCrashSound() {
    if (sounds.size() < 2 || !sounds[1]) return;
    sounds[1]->Stop();
    sounds[1]->clip = Clip("impact");
    sounds[1]->loop = false;
    sounds[1]->Play();
}

void Challenge_KIN_VIS_Runner_Pets_1::PlayJumpSound() {
    if (sounds.size() < 2 || !sounds[1]) return;
    // Ends the running loop, so it has to be started again through PlayRunningSound after the
    // jump.
    sounds[1]->Stop();
    if (auto clip = Clip("jumping")) sounds[1]->PlayOneShot(clip);
}

void Challenge_KIN_VIS_Runner_Pets_1::PlayMoveSound() {
    if (sounds.size() < 2 || !sounds[1]) return;
    if (auto clip = Clip("moving")) sounds[1]->PlayOneShot(clip);
}

void Challenge_KIN_VIS_Runner_Pets_1::PlayRunningSound() {
    if (sounds.size() < 2 || !sounds[1]) return;
    engine::AudioSource* s = sounds[1].get();
    // Lets this be called repeatedly: without it each call would restart the loop from its
    // beginning.
    if (s->isPlaying() && s->clip && s->clip->name == "running") return;
    s->clip = Clip("running");
    s->loop = true;
    s->Play();
}

}  // namespace vandoria
