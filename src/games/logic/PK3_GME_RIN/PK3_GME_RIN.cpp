/*
 * Runs the ring toss: the companion's base swings, a press throws the ring, and towers fill up
 * over three levels of three phases. Start loads everything and puts up the first towers, but play
 * begins only when RunGame has let the introduction finish. AddRing counts the rings and, when the
 * round's goal is met, moves to the next phase or level through ResetGame, or ends the game
 * through Finished. gameStatus gates both the swing and the throws.
 */
#include "games/logic/PK3_GME_RIN/PK3_GME_RIN.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/host/GameShortcuts.h"
#include "companion/CompanionTemplate.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/logic/PK3_GME_RIN/RIN_Ring.h"
#include "games/logic/PK3_GME_RIN/RIN_Tower.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/hints/UIHandMove.h"
#include "util/orientation/InputUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_GME_RIN);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

constexpr const char* COMPANION_TEMPLATE = "Companion/Templates/Companion";
constexpr float COMPANION_ON_BASE = 0.3f;  // height of the base's top

// The zero is part of the text, so the pattern fits the numbers 1 to 9: 3 gives ring_tower_03.
std::string TowerName(int n) { return "ring_tower_0" + std::to_string(n); }

// Null means the template was not found; callers test for it and go on without that object.
engine::GameObject* Make(VFS& vfs, const std::string& name) {
    engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(name);
    if (!t) return nullptr;
    return engine::ObjectTemplates::Instantiate(*t);
}

}  // namespace

void PK3_GME_RIN::Awake() {
    instance = this;
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

void PK3_GME_RIN::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a newer game that has already woken
    // keeps its place.
    if (instance == this) instance = nullptr;
}

void PK3_GME_RIN::Start() {
    const std::string lang = RoundLocator::Lang();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        // Without bundles the places are named one by one, towers and other prefabs separately,
        // which is why the same short names work in both cases.
        vfs = VFS("AssetBundle/PK3_GME_RIN/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                  "AssetBundle/PK3_GME_RIN/prefabs/towers/", "AssetBundle/PK3_GME_RIN/prefabs/",
                  "AssetBundle/Sounds/Background Sound/");
    }
    auto clip = [&](const engine::Ref<engine::AudioSource>& source, const char* name) {
        // A clip already set on the source stays; only an empty source is filled.
        if (source && !source->clip) source->clip = vfs.Get<engine::AudioClip>(name);
    };
    clip(audioLaunchRing, "sounds/ring_launch");
    clip(audioClingRing, "sounds/ring_cling");
    clip(audioSuccess, "sounds/ring_success");
    if (audioSong) {
        audioSong->clip = vfs.Get<engine::AudioClip>("background_music_game_cartoon_1");
        audioSong->loop = true;
        if (audioSong->clip) audioSong->Play();
    }

    // The nine towers, hidden until a round puts them on the floor.
    ringTowersList.clear();
    for (int n = 1; n <= TOWERS; ++n) {
        GameObject* go = Make(vfs, TowerName(n));
        // A tower that is not found shortens the list instead of leaving a hole; PutRingTowers
        // checks its indexes against the real size.
        if (!go) continue;
        go->layer = TOWER_LAYER;
        auto* tower = go->AddComponent<RIN_Tower>();
        tower->completeColor = towerSegmentCompleteColor;
        engine::Transform* t = go->transform();
        t->SetPosition(Vector3::zero());
        t->localScale = Vector3(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
        t->SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
        if (particleTowerNumber && tower->numberTransform) {
            GameObject* fx = engine::Object::Instantiate(particleTowerNumber->gameObject(), tower->numberTransform.get());
            fx->transform()->localPosition = Vector3(0.0f, 0.3f, 0.0f);
            fx->transform()->localScale = Vector3::one();
            fx->SetActive(true);
        }
        if (DataManager::lang == LANGUAGE::AR) tower->SetARNumber(arabCircleNumber.get());
        go->SetActive(false);
        ringTowersList.emplace_back(tower);
    }

    if (GameObject* floor = Make(vfs, "floor")) floor->transform()->SetPosition(Vector3::zero());
    GameObject* container = GameObject::Create("companionContainer");
    if (GameObject* base = Make(vfs, "companion_base_rings")) {
        base->transform()->SetParent(container->transform(), false);
        // FixedUpdate turns this base, and the companion's body is its child, so the two swing
        // together.
        companionTransform = base->transform();
        if (auto model = CompanionTemplate::Load(COMPANION_TEMPLATE))
            if (GameObject* body = model->Instantiate(base)) {
                body->transform()->localPosition = Vector3(0.0f, COMPANION_ON_BASE, 0.0f);
                body->transform()->localScale = Vector3(0.8f, 0.8f, 0.8f);
            }
        // Looked up after the body has been attached, since the search goes through the base's
        // children.
        companionBehavior = base->GetComponentInChildren<CompanionBehavior>();
    }

    if (GameObject* go = Make(vfs, "ring_trow")) {
        go->transform()->localScale = Vector3(0.25f, 0.25f, 0.25f);
        auto* body = go->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the ring stays where it is put instead of falling once
        // the scene runs.
        body->isKinematic = true;
        body->useGravity = false;
        ring = go->transform();
        rinRing = go->AddComponent<RIN_Ring>();
        rinRing->mainScript = this;
        rinRing->Init(companionTransform.get());
    }
    ringFit = vfs.Get<engine::ObjectTemplate>("ring_fit");
    if (arabCircleNumber) arabCircleNumber->gameObject()->SetActive(false);

    ActivityManager* host = ActivityManager::instance;
    ActivityManager::isGame = true;
    ActivityManager::addCoinsDirectly = true;
    if (host) {
        host->DisplayButtonExitFirst();
        host->InitAttemps(CODE, false);
    }
    ActivityManager::activityIntelligence = "MAT";
    if (host) host->LoadInfoIntelligenceSimulate(CODE, true);
    if (UICompanionMessage* banner = TheBanner()) banner->PutInTop();
    if (host) host->PrepareCongratsCompanion();

    PrepareInstructions();
    // Only puts the towers up at this point. PrepareGame calls StartGame itself once firstTime is
    // false, which ResetGameDelayed sets; the first round waits for RunGame.
    PrepareGame();
    if (buttonPlay) buttonPlay->gameObject()->SetActive(true);
    ringsObtain = 0;
}

void PK3_GME_RIN::PrepareInstructions() {
    instructionsCompanion.clear();
    // The order here fixes the indexes used with Instruction: 0 is the introduction, 1 the call to
    // try again, 2 the near miss.
    for (const char* key : {INTRO, TRY_AGAIN, WAS_CLOSE}) instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(key));
}

engine::AudioClipPtr PK3_GME_RIN::Instruction(size_t i) const {
    // An index past the end gives null, so asking before the list is filled is harmless.
    return i < instructionsCompanion.size() ? instructionsCompanion[i] : nullptr;
}

void PK3_GME_RIN::RunGame() { StartCoroutine(DoRunGame()); }

engine::Routine PK3_GME_RIN::DoRunGame() {
    PlayIntro();
    if (buttonPlay) buttonPlay->gameObject()->SetActive(false);
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->SetInfo(ROUNDS, false);
    // Presses do nothing during this wait, because Update needs the Playing status that StartGame
    // sets afterwards.
    co_await Wait::Seconds(Length(Instruction(0)));
    StartGame();
}

void PK3_GME_RIN::PlayIntro() {
    engine::AudioClipPtr clip = Instruction(0);
    if (audioSource && clip) {
        audioSource->Stop();
        audioSource->clip = clip;
        audioSource->Play();
    }
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO));
        // The text stays for the length of the voice, but not less than the default time, so a
        // short or missing clip still leaves it readable.
        banner->ShowMessage(std::max(Length(clip), UICompanionMessage::DEFAULT_MESSAGE_SECONDS));
    }
}

void PK3_GME_RIN::PlayTryAgain() {
    if (audioSource && Instruction(1)) {
        audioSource->clip = Instruction(1);
        audioSource->Play();
    }
}

void PK3_GME_RIN::PlayOhWasClose() {
    if (audioSource && Instruction(2)) {
        audioSource->clip = Instruction(2);
        audioSource->Play();
    }
}

void PK3_GME_RIN::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Called before the clip is read, as the banner's text is looked up by the name of the clip
    // now on the companion's source.
    host->NextCongrat();
    if (!host->audioCompanion || !host->audioCompanion->clip) return;
    host->audioCompanion->Play();
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetOneLineExpresion(DataManager::GetTextCompanion(host->audioCompanion->clip->name));
        banner->ShowMessage(Length(host->audioCompanion->clip));
    }
}

void PK3_GME_RIN::PlayLaunchRing() {
    if (audioLaunchRing) audioLaunchRing->Play();
}

void PK3_GME_RIN::PlayClingRing() {
    if (audioClingRing) audioClingRing->Play();
}

void PK3_GME_RIN::RecordThrow(bool ok) {
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(ok, CARD, CONCEPT, false);
        host->AddAttempt(CARD, CONCEPT, ok);
    }
}

void PK3_GME_RIN::PrepareGame() {
    // Objects tagged as disposable from the round before are removed before new towers come in.
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Disposable")) engine::Destroy(go);
    PutRingTowers();
    if (!firstTime) StartGame();
}

void PK3_GME_RIN::StartGame() {
    engine::Debug::Log(">> StartGame");
    gameStatus = GAME_STATUS::Playing;
    if (ActivityManager::instance) ActivityManager::instance->PlayTimer();
    // The hint is started only while it has not been shown, so later rounds do not repeat it.
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHint(1));
}

// Draws up to quantity different tower indexes from from to to - 1. An index counts as one ring
// more than its value, so picks 4 and 3 make a sum of 5 + 4 = 9. The result may then be lowered to
// keep the round within maxTowerSumTotal.
std::vector<int> PK3_GME_RIN::GetRandomNumbers(int from, int to, int quantity) {
    std::vector<int> candidates;
    for (int i = from; i < to; ++i) candidates.push_back(i);
    std::vector<int> picks;
    const int n = std::min(quantity, static_cast<int>(candidates.size()));
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const int pick = candidates[static_cast<size_t>(at)];
        // Taking the pick out of the candidates is what keeps the towers of a round different.
        candidates.erase(candidates.begin() + at);
        engine::Debug::Log(" +++ " + std::to_string(pick));
        picks.push_back(pick);
        sum += pick + 1;
    }
    engine::Debug::Log(" === " + std::to_string(sum));
    LowerPicks(picks, maxTowerSumTotal, from);
    return picks;
}

// Example with maxSum 20 and lowest 0: picks 8, 7 and 5 make 9 + 8 + 6 = 23. One pass turns 5 into
// 4, 7 into 6, and then 8 into 7, since 7 has just become free; the sum is 20 and the loop ends.
// Each pass may lower several picks, so the sum can also land below the limit.
void PK3_GME_RIN::LowerPicks(std::vector<int>& picks, int maxSum, int lowest) {
    int sum = 0;
    for (int p : picks) sum += p + 1;
    // Each pass lowers, smallest first, the picks whose value below is free, so the towers
    // stay different; a pass that lowers nothing cannot bring the sum down any more.
    while (sum > maxSum) {
        std::vector<size_t> order(picks.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return picks[a] < picks[b]; });
        int lowered = 0;
        for (size_t i : order) {
            const int below = picks[i] - 1;
            // Compares with the picks as they are now, including those lowered earlier in this
            // pass.
            if (below < lowest || std::find(picks.begin(), picks.end(), below) != picks.end()) continue;
            picks[i] = below;
            ++lowered;
        }
        // Picks 0, 1 and 2 are such a case: 0 is at the floor and the others are blocked by their
        // neighbour, so the sum stays 6 even for a smaller limit.
        if (lowered == 0) break;
        sum -= lowered;
    }
}

std::vector<RIN_Tower*> PK3_GME_RIN::ShownTowers() const {
    std::vector<RIN_Tower*> out;
    for (const auto& t : ringTowersList)
        if (t && t->gameObject()->activeSelf()) out.push_back(t.get());
    return out;
}

void PK3_GME_RIN::PutRingTowers() {
    ringGoal = 0;
    std::vector<int> free{0, 1, 2};
    for (auto& t : ringTowersList) {
        if (!t) continue;
        t->Restore();
        t->gameObject()->SetActive(false);
        // Stops a slide still running from the last round, which would otherwise go on moving a
        // tower that is being placed again.
        engine::Tween::Kill(t->transform());
    }
    auto put = [&](int index, int zone, int place) {
        if (index < 0 || index >= static_cast<int>(ringTowersList.size()) || !ringTowersList[static_cast<size_t>(index)])
            return;
        if (zone >= static_cast<int>(ringTowerZones.size()) || !ringTowerZones[static_cast<size_t>(zone)]) return;
        engine::Transform* z = ringTowerZones[static_cast<size_t>(zone)].get();
        if (z->childCount() == 0) return;
        RIN_Tower* tower = ringTowersList[static_cast<size_t>(index)].get();
        // Place is bounded to the children the zone really has; a zone without children was
        // refused just before.
        const Vector3 to = z->GetChild(std::clamp(place, 0, z->childCount() - 1))->position();
        tower->transform()->SetPosition(Vector3(4.0f, to.y, to.z));
        tower->gameObject()->SetActive(true);
        // The goal grows only for a tower that is really put up, so one refused by the checks
        // above adds no rings to the round.
        ringGoal += tower->towerNumber;
        // Speed-based, so 2.0 is units per second: from x = 4 to a place at x = 0 the slide takes
        // two seconds.
        engine::Tween::Move(tower->transform(), to, 2.0f)->SetSpeedBased()->SetEase(engine::Ease::InOutSine);
    };
    if (level == 1) {
        const int places = !ringTowerZones.empty() && ringTowerZones[0] ? ringTowerZones[0]->childCount() : 0;
        // Level 1 shows one tower, and phases 1 to 3 take the first three of the list in order.
        put(phase - 1, 0, places > 0 ? engine::Random::Range(0, places) : 0);
    } else {
        // Level 2 draws two towers from the first five, level 3 three from all nine.
        const std::vector<int> picks = level == 2 ? GetRandomNumbers(0, 5, 2) : GetRandomNumbers(0, 9, 3);
        for (size_t k = 0; k < picks.size(); ++k) {
            const int at = engine::Random::Range(0, static_cast<int>(free.size()));
            const int p = free[static_cast<size_t>(at)];
            // Each tower uses up one of the three place numbers, so no two towers are given the
            // same one; there are at most three picks, so the list does not run out.
            free.erase(free.begin() + at);
            put(picks[k], static_cast<int>(k), p);
        }
    }
}

void PK3_GME_RIN::FixedUpdate() {
    if (gameStatus != GAME_STATUS::Playing || !companionTransform) return;
    // The sine carries the angle between -maxRotation and +maxRotation. Each level adds 0.1 to the
    // speed factor, so level 3 swings with rotationSpeed + 0.3.
    const float angle = std::sin(engine::Time::time() * (rotationSpeed + level * 0.1f)) * static_cast<float>(maxRotation);
    const engine::Quaternion r = engine::Quaternion::Euler(0.0f, angle, 0.0f);
    companionTransform->SetRotation(r);
    if (arrowIndicator) arrowIndicator->SetRotation(r);
}

void PK3_GME_RIN::Update() {
    if (gameStatus != GAME_STATUS::Playing || !rinRing) return;
    // A press on the interface is not a throw.
    if (InputUtils::IsPointerOverGameObject()) return;
    // There is a single ring, so a new throw waits until the last one has ended its flight.
    if (rinRing->isFlying) return;
    const bool touched = engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (!engine::Input::GetMouseButtonDown(0) && !touched) return;
    if (audioLaunchRing) audioLaunchRing->Play();
    rinRing->Trow();
}

void PK3_GME_RIN::AddRing() {
    ++ringCurrent;
    // The draw is 0 to 99 and must exceed 70, so about 29 rings in 100 get a spoken
    // congratulation.
    if (engine::Random::Range(0, 100) > 70) PlayCongratsSound();
    engine::Debug::Log(">> AddRing " + std::to_string(level) + " " + std::to_string(phase));
    timesIncorrect = 0;
    // Everything below runs once per round, when the rings of all shown towers together reach the
    // goal.
    if (ringCurrent < ringGoal) return;

    if (companionBehavior) companionBehavior->Celebrate();
    StartCoroutine(SetIdleAnimation());
    if (audioSuccess) audioSuccess->Play();
    engine::Debug::Log(" - Tower Completed");
    ringCurrent = 0;
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->Increase();
    // After phase 3 the count goes back to 1 and the level rises, for example from level 1 phase 3
    // to level 2 phase 1. After phase 3 of level 3 the game ends instead, without a reset.
    if (phase == 3) {
        phase = 1;
        engine::Debug::Log(" - Finish level " + std::to_string(level));
        if (level == 3) {
            if (companionBehavior) companionBehavior->Celebrate();
            engine::Debug::Log("FINISH GAME");
            // Leaving Playing stops new throws and the swing while Finished waits.
            gameStatus = GAME_STATUS::GameOver;
            StartCoroutine(Finished());
            return;
        }
        engine::Debug::Log("CONTINUE");
        ++level;
    } else {
        ++phase;
    }
    ResetGame();
}

void PK3_GME_RIN::ResetGame() {
    // A second call during a running reset is ignored, so the towers slide out once and
    // PrepareGame runs once.
    if (resetRunning_) return;
    resetRunning_ = true;
    StartCoroutine(ResetGameDelayed());
}

engine::Routine PK3_GME_RIN::ResetGameDelayed() {
    co_await Wait::Seconds(1.0f);
    for (RIN_Tower* t : ShownTowers())
        engine::Tween::Move(t->transform(), t->transform()->position() - Vector3(4.0f, 0.0f, 0.0f), 2.0f)
            ->SetSpeedBased()
            ->SetEase(engine::Ease::InOutSine);
    // The slide of 4 units at 2 units per second takes two seconds, so the towers are out of the
    // way half a second before PrepareGame hides and replaces them.
    co_await Wait::Seconds(2.5f);
    resetRunning_ = false;
    gameStatus = GAME_STATUS::Loading;
    // From now on PrepareGame starts play by itself, with no Play button and no introduction.
    firstTime = false;
    PrepareGame();
}

engine::Routine PK3_GME_RIN::Finished() {
    // The last ring is still in the air when its tower counts it: it lands first, so its
    // coin is in the score.
    co_await Wait::While([this] { return rinRing && rinRing->isFlying; });
    ActivityManager* host = ActivityManager::instance;
    if (host && host->coins) host->coins->coinsWonByPlay = ringsObtain;
    co_await Wait::Seconds(3.0f);
    // The manager is looked up again, because it may have gone during the three seconds of
    // waiting.
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

engine::Routine PK3_GME_RIN::SetIdleAnimation() {
    // Leaves the celebration four seconds before the companion goes back to idle; AddRing starts
    // this beside the reset, which does not wait for it.
    co_await Wait::Seconds(4.0f);
    if (companionBehavior) companionBehavior->SetIdle();
}

}  // namespace vandoria
