/*
 * Runs the rounds from intro to finish view. NewOption starts NextNumber, which announces a target
 * and spawns cells; merges then report back through OnNumberCompleted, IncorrectSum or
 * AmountCheck, and a win leads through EndNumber to NewOption again. levelId and opId point at the
 * next target and move on at the win, while targetValue keeps the old one until the next number
 * has been spoken. Cells are found through the container's children, with the removed mark hiding
 * those that are due to be destroyed.
 */
#include "games/logic/K6_MLV_CNB/K6_MLV_CNB.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/rounds/RoundSounds.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/logic/K6_MLV_CNB/CellsRules.h"
#include "games/logic/K6_MLV_CNB/CellsWatcher.h"
#include "games/logic/K6_MLV_CNB/CollisionDetector.h"
#include "games/logic/K6_MLV_CNB/DragObject.h"
#include "games/logic/K6_MLV_CNB/Mover.h"
#include "games/logic/K6_MLV_CNB/SquishAndRotate.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K6_MLV_CNB);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {
float Length(const engine::AudioClipPtr& c) { return c ? c->length : 0.0f; }
}  // namespace

K6_MLV_CNB::K6_MLV_CNB() { levels = CellsRules::Levels(); }

void K6_MLV_CNB::Awake() {
    // A banner assigned beforehand is kept; the view manager's is only a fallback.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
}

float K6_MLV_CNB::Play(engine::AudioSource* source, const engine::AudioClipPtr& clip, const std::string& what) {
    return PlayRoundClip(source, clip, CODE, what);
}

void K6_MLV_CNB::Start() {
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        // The bar's length is the number of rounds: 2 targets in each of 4 levels make 8.
        if (host->bar) host->bar->SetInfo(optionsPerLevel * static_cast<int>(levels.size()), false);
        host->PrepareCongratsCompanion();
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    const std::string lang = RoundLocator::Lang();
    vfs = VFS();
    // With a bundle manager the paths are relative to the bundle, the language folder added first;
    // without one they are the asset folders themselves.
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation("AssetBundle/K6_MLV_CNB/");
        vfs.AddLocation("AssetBundle/Sounds/Background Sound/");
        vfs.AddLocation("AssetBundle/K6_MLV_CNB/Sounds/" + lang + "/");
        vfs.AddLocation("AssetBundle/Numbers/Sounds/" + lang + "/");
    }
    if (cameraObj)
        if (auto* loop = cameraObj->GetComponent<engine::AudioSource>()) {
            loop->clip = vfs.Get<engine::AudioClip>("Underground_Stream_Looping");
            loop->loop = true;
            if (loop->clip) loop->Play();
        }
    if (CellsContainer)
        if (auto* watcher = CellsContainer->GetComponent<Cells::CellsWatcher>())
            watcher->soundClip = vfs.Get<engine::AudioClip>("positive_01");
    MetaBallPrefab = vfs.Get<engine::ObjectTemplate>(CELL);
    if (!MetaBallPrefab) engine::Debug::LogError("<K6_MLV_CNB> NULL cell template");
    if (auto particles = vfs.Get<engine::ObjectTemplate>(PARTICLES)) engine::ObjectTemplates::Instantiate(*particles);
    createNumberClip = vfs.Get<engine::AudioClip>(CREATE_NUMBER);
    introClip = vfs.Get<engine::AudioClip>(INTRO);
    numberClips.clear();
    // The clip for number n sits at index n - 1, and ten clips cover the highest target, 10.
    for (int i = 0; i < 10; ++i) numberClips.push_back(vfs.Get<engine::AudioClip>(std::to_string(i + 1)));
    if (host) host->PlayTimer();
    StartCoroutine(PlayIntro());
}

void K6_MLV_CNB::Update() {
    // Latches on the first hold and isn't cleared here, so ShowHint stops for good even after the
    // cell is let go.
    if (dragging) dragged = true;
}

engine::Routine K6_MLV_CNB::PlayIntro() {
    const float length = Play(audioSource.get(), introClip, "Intro");
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(introClip ? introClip->name : INTRO));
        banner->ShowMessage(length + 1.0f, false);
    }
    co_await Wait::Seconds(length + 1.3f);
    // Shuffled once, before the first target is read. NextNumber then uses only the first
    // optionsPerLevel entries of each level, so a level of three leaves one out.
    CellsRules::ShuffleLevels(levels);
    NewOption();
}

void K6_MLV_CNB::NewOption() {
    // Reopens the win check that OnNumberCompleted closed; without this the next target could not
    // be won.
    levComp = false;
    if (levelId == static_cast<int>(levels.size())) {
        if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
        return;
    }
    StartCoroutine(NextNumber());
}

// Also takes the plus signs, which are children of the container too. The loop walks a copy of the
// list because SetParent changes the container's children.
void K6_MLV_CNB::CleanCells() {
    if (!CellsContainer) return;
    // Destroys run at the end of the frame: the old cells leave the container at once.
    const std::vector<engine::Transform*> old = CellsContainer->transform()->children();
    for (engine::Transform* c : old) {
        if (auto* d = c->gameObject()->GetComponent<Cells::CollisionDetector>()) d->removed = true;
        c->SetParent(nullptr, true);
        engine::Destroy(c->gameObject());
    }
}

engine::Routine K6_MLV_CNB::NextNumber() {
    CleanCells();
    // Valid only while levelId is below the number of levels, which NewOption checks before
    // starting this routine.
    const int n = levels[static_cast<size_t>(levelId)][static_cast<size_t>(opId)];
    const float createLength = Play(audioSource.get(), createNumberClip, "Create");
    if (banner) {
        const std::string key = createNumberClip ? createNumberClip->name : CREATE_NUMBER;
        banner->SetOneLine(DataManager::GetArabicString(DataManager::GetTextActivities(key) + " " + std::to_string(n)));
        banner->ShowMessage(createLength + 1.5f, false);
    }
    co_await Wait::Seconds(createLength);
    const float numberLength = Play(
        audioSource.get(),
        numberClips.size() >= static_cast<size_t>(n) ? numberClips[static_cast<size_t>(n - 1)] : nullptr, "Number");
    co_await Wait::Seconds(numberLength);
    // Set only after both clips and before spawning, because each new cell compares its number
    // with the target.
    targetValue = n;
    Spawn(targetValue, levelId + 1);
    // Extra cells that sum to the level. For target 5 in level 1 the first call makes cells of 1
    // or 2 that sum to 5, and this one adds a single 1. Level 0 adds none.
    Spawn(levelId, std::min(targetValue - 1, levelId + 1));
    // For target 2 the cells are two 1s, each followed in the container by its plus sign, so
    // children 0 and 2 are the cells.
    if (targetValue == 2 && CellsContainer && CellsContainer->transform()->childCount() > 2)
        StartCoroutine(ShowHint(CellsContainer->transform()->GetChild(0), CellsContainer->transform()->GetChild(2)));
}

// Draws numbers until n is used up. With n = 5 and rmax = 2, draws of 2, 2 and 2 give cells 2, 2
// and 1, as the last is capped at what is left. An n of 0 or less spawns nothing.
void K6_MLV_CNB::Spawn(int n, int rmax, engine::Transform* src) {
    if (!MetaBallPrefab || !CellsContainer) return;
    engine::Camera* cam = engine::Camera::main();
    const Vector3 a = cam ? cam->ViewportToWorldPoint(Vector3(0, 0, 0)) : Vector3(-1, -1, 0);
    const Vector3 b = cam ? cam->ViewportToWorldPoint(Vector3(1, 1, 1)) : Vector3(1, 1, 0);
    while (n > 0) {
        const Vector3 at(engine::Random::Range(a.x, b.x), engine::Random::Range(a.y, b.y), 0);
        GameObject* cell = engine::ObjectTemplates::Instantiate(*MetaBallPrefab, CellsContainer->transform());
        if (!cell) return;
        cell->transform()->SetPosition(at);
        cell->transform()->localRotation = engine::Quaternion::identity();
        auto* detector = cell->GetComponent<Cells::CollisionDetector>();
        if (!detector) {
            engine::Debug::LogError("<K6_MLV_CNB> the cell template has no detector");
            engine::Destroy(cell);
            // Leaves the whole loop: n shrinks only at its end, so trying again with the same
            // template would never finish.
            return;
        }
        // Set before SetNumber, whose colour update looks at the game's target.
        detector->parent = this;
        if (auto* drag = cell->GetComponent<Cells::DragObject>()) drag->parent = this;
        // The 1 added to the upper bound makes rmax itself a possible draw, and the inner max
        // keeps the range from being empty when rmax is 0.
        const int number = std::min(engine::Random::Range(1, std::max(rmax, 1) + 1), n);
        detector->SetNumber(number);
        if (auto* mover = cell->GetComponent<Cells::Mover>()) mover->movementSpeed = engine::Random::Range(0.1f, 0.5f);
        if (src) cell->transform()->SetPosition(src->position());
        if (auto* squish = cell->GetComponentInChildren<SquishAndRotate>())
            squish->rotationSpeedAngle = engine::Random::Range(RotationSpeedLimits.x, RotationSpeedLimits.y);
        n -= number;
    }
}

std::vector<Cells::CollisionDetector*> K6_MLV_CNB::LiveCells() const {
    std::vector<Cells::CollisionDetector*> out;
    if (!CellsContainer) return out;
    // Plus signs share the container but have no detector, so they drop out here.
    for (engine::Transform* c : CellsContainer->transform()->children())
        if (auto* d = c->gameObject()->GetComponent<Cells::CollisionDetector>())
            if (!d->removed) out.push_back(d);
    return out;
}

void K6_MLV_CNB::OnNumberCompleted() {
    // A win is counted once per target, however many colour updates see the number.
    if (levComp) return;
    levComp = true;
    const std::string target = std::to_string(targetValue);
    if (CellsContainer) {
        const std::vector<engine::Transform*> all = CellsContainer->transform()->children();
        for (engine::Transform* c : all) {
            auto* d = c->gameObject()->GetComponent<Cells::CollisionDetector>();
            // The cell showing the target stays on screen until the next CleanCells; the other
            // cells and the plus signs go.
            if (d && d->Number() == targetValue) continue;
            if (d) d->removed = true;
            engine::Destroy(c->gameObject());
        }
    }
    engine::Debug::Log(" - OnNumberCompleted()");
    if (ActivityManager* host = ActivityManager::instance) {
        if (host->bar) host->bar->Increase();
        host->SetOptionInCard(true, CardOf(targetValue), target, false);
        host->AddAttempt(CardOf(targetValue), target, true);
    }
    // Moves to the next target: from level 0, option 1 to level 1, option 0. targetValue is
    // untouched, so the merge still in progress compares with the finished target.
    if (++opId >= optionsPerLevel) {
        ++levelId;
        opId = 0;
    }
    Play(rightAudio.get(), rightAudio ? rightAudio->clip : nullptr, "Right");
    StartCoroutine(EndNumber());
}

engine::Routine K6_MLV_CNB::EndNumber() {
    engine::AudioClipPtr clip;
    if (ActivityManager* host = ActivityManager::instance) {
        // Called before the companion's clip is read, so that the banner and the sound use the
        // same clip.
        host->NextCongrat();
        if (host->audioCompanion) clip = host->audioCompanion->clip;
    }
    if (banner && clip) {
        banner->SetOneLineExpresion(DataManager::GetTextCompanion(clip->name));
        banner->ShowMessage(clip->length + 1.5f, false);
    }
    const float length = Play(audioSource.get(), clip, "Congrat");
    co_await Wait::Seconds(length + 1.7f);
    NewOption();
}

void K6_MLV_CNB::IncorrectSum(Cells::CollisionDetector* bubble) {
    const std::string target = std::to_string(targetValue);
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, CardOf(targetValue), target, false);
        host->AddAttempt(CardOf(targetValue), target, false);
    }
    Play(wrongAudio.get(), wrongAudio ? wrongAudio->clip : nullptr, "Wrong");
    if (!bubble) return;
    // Spawned while the bubble still has its number and place. A 6 bursting in level 1 becomes
    // cells of 1 or 2 that sum to 6, so no value is lost.
    Spawn(bubble->Number(), levelId + 1, bubble->transform());
    // Must come before AmountCheck: the bubble is above the target, and counting it would take the
    // error path.
    bubble->Kill();
    AmountCheck();
}

void K6_MLV_CNB::AmountCheck() {
    std::vector<int> numbers;
    for (Cells::CollisionDetector* d : LiveCells()) numbers.push_back(d->Number());
    bool error = false;
    const std::optional<int> missing = CellsRules::AmountCheck(numbers, targetValue, &error);
    if (error) {
        engine::Debug::LogError("this shouldn't happen");
        return;
    }
    std::sort(numbers.begin(), numbers.end());
    std::ostringstream line;
    for (size_t i = 0; i < numbers.size(); ++i) line << (i ? " " : "") << numbers[i];
    engine::Debug::Log(line.str());
    // The cap at targetValue - 1 keeps a refill cell from being the target itself, which would win
    // the round without a merge.
    if (missing && *missing > 0) Spawn(*missing, std::min(targetValue - 1, levelId + 1));
}

// One cycle is a 0.7 second drag, a 0.5 second tap and a 2 second pause. The cells and hands are
// checked again after waits because they can be destroyed meanwhile.
engine::Routine K6_MLV_CNB::ShowHint(engine::Ref<engine::Transform> a, engine::Ref<engine::Transform> b) {
    while (!dragged && a && b && handHint1 && handHint2) {
        handHint2->SetActive(true);
        handHint2->transform()->SetPosition(a->position());
        co_await SceneUtils::MoveObject(handHint2->transform(), a.get(), b.get(), 0.7f);
        if (!handHint2 || !handHint1 || !b) break;
        handHint2->SetActive(false);
        handHint1->transform()->SetPosition(b->position());
        handHint1->SetActive(true);
        co_await Wait::Seconds(0.5f);
        if (!handHint1) break;
        handHint1->SetActive(false);
        co_await Wait::Seconds(2.0f);
    }
    if (handHint1) handHint1->SetActive(false);
    if (handHint2) handHint2->SetActive(false);
}

}  // namespace vandoria
