/*
 * Runs a levelled ant game from a single scene component. Start launches a coroutine that loads
 * the assets, fills a pool of switched-off ants and, after the introduction, hands over to
 * AntSpawner, which wakes one pooled ant per cycle. MoveSlider shifts the score, and Update polls
 * the slider; once it is full, Update either shows the congratulation or calls NextLevel.
 * NextLevel stops all coroutines, resets ants and slider, and starts a new spawner, so the
 * spawners of two levels never overlap.
 */
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANV.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "games/social/S1G7_LIE_ANV/ANV_Ant.h"
#include "games/social/S1G7_LIE_ANV/ANV_Leaf.h"
#include "games/social/S1G7_LIE_ANV/ANV_Paths.h"
#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

ENGINE_COPYABLE(S1G7_LIE_ANV);

using engine::Vector3;

void S1G7_LIE_ANV::Awake() { instance = this; }

void S1G7_LIE_ANV::OnDestroy() {
    // Cleared only while it still points here, so destroying an old component cannot wipe the
    // pointer of a newer one that has already run Awake.
    if (instance == this) instance = nullptr;
}

void S1G7_LIE_ANV::Start() { StartCoroutine(StartSequence()); }

engine::Routine S1G7_LIE_ANV::StartSequence() {
    const std::string lang = LangName();
    // The locator has to be set before the first Get below and before it is handed to
    // VFSClipLocator.
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/S1G7_LIE_ANV/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                  "AssetBundle/Sounds/Value Words/" + lang + "/");
    }
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    anvNuvix = GetComponent<Companion_System_Common>();
    audioSource = GetComponent<engine::AudioSource>();

    const engine::ObjectTemplatePtr ant = vfs.Get<engine::ObjectTemplate>(ANT_TEMPLATE);
    const engine::ObjectTemplatePtr environment = vfs.Get<engine::ObjectTemplate>(ENVIRONMENT_TEMPLATE);
    audioList = {vfs.Get<engine::AudioClip>("Shared Sounds/lose"), vfs.Get<engine::AudioClip>("Shared Sounds/success")};
    audioListGame = {vfs.Get<engine::AudioClip>("sounds/ant_move"), vfs.Get<engine::AudioClip>("sounds/ant_stand")};
    if (BGM) {
        BGM->clip = vfs.Get<engine::AudioClip>(MUSIC);
        BGM->loop = true;
    }
    // This fills antPooling and also sets anvPaths, so the Init pass comes after it, when the
    // whole pool and the environment exist.
    CreatePool(ant, environment);
    for (const auto& a : antPooling)
        if (a) a->Init();

    if (BGM && BGM->clip) BGM->Play();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->SetInfo(3, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    if (UICompanionMessage* banner = TheBanner()) banner->PutInTop();
    if (host) host->PrepareCongratsCompanion();
    // Held in a member because PrepareInstructions gets only a raw pointer; a local would be gone
    // when this coroutine ends.
    clipLocator_ = std::make_shared<VFSClipLocator>(vfs);
    if (anvNuvix)
        anvNuvix->PrepareInstructions({INTRO, INSTRUCTIONS, WRONG_PICK}, "scenes/activity/s1g7_lie_anv/sounds",
                                      clipLocator_.get());
    if (host) host->PlayTimer();
    co_await engine::Wait::Seconds(1.0f);
    if (anvNuvix) anvNuvix->Message(INTRO, 3);
    co_await engine::Wait::Seconds(5.0f);
    StartGame();
}

// The templates by name: the ant gives the pool, the environment the paths and anthill.
void S1G7_LIE_ANV::CreatePool(const engine::ObjectTemplatePtr& ant, const engine::ObjectTemplatePtr& environment) {
    // The template's name, not its position in the list, decides how it is used, and a null
    // template is skipped.
    for (const engine::ObjectTemplatePtr& t : {ant, environment}) {
        if (!t) continue;
        if (t->name == "animal_ant_animation") {
            for (int i = 0; i < POOL_SIZE; ++i) {
                engine::GameObject* go = engine::ObjectTemplates::Instantiate(*t);
                if (!go) break;
                go->name = ANT_NAME;
                go->transform()->SetPosition(Vector3(0, 10, 0));
                go->transform()->SetRotation(engine::Quaternion::identity());
                // Being inactive is what marks an ant as free for AntSpawner.
                go->SetActive(false);
                if (auto* a = go->GetComponent<ANV_Ant>()) antPooling.emplace_back(a);
            }
        } else if (t->name == "ant_environment") {
            if (engine::GameObject* go = engine::ObjectTemplates::Instantiate(*t)) {
                go->transform()->SetPosition(Vector3::zero());
                go->transform()->SetRotation(engine::Quaternion::identity());
                anvPaths = go->GetComponent<ANV_Paths>();
                // onGoal must be assigned before Start runs, otherwise the anthill keeps its own
                // texture.
                if (anvPaths && anvPaths->goal && onGoal) anvPaths->goal->material()->SetMainTexture(onGoal);
            }
        }
    }
    if (!ant || !environment) engine::Debug::LogError("<S1G7_LIE_ANV> The ant or its environment was not found");
}

void S1G7_LIE_ANV::StartGame() {
    if (anvNuvix) anvNuvix->Message(INSTRUCTIONS, 3);
    StartCoroutine(AntSpawner());
}

// Loops until NextLevel stops it. Each cycle takes the first inactive ant of the pool; if all are
// active, nothing is sent and it waits another antSpawnTime. At 2.5 the ants leave at 0 s, 2.5 s,
// 5 s and so on.
engine::Routine S1G7_LIE_ANV::AntSpawner() {
    for (;;) {
        for (const auto& a : antPooling) {
            if (!a || a->gameObject()->activeSelf()) continue;
            a->gameObject()->SetActive(true);
            engine::Transform* t = a->transform();
            // The ant's own scale is read before it is zeroed, because it is the target the
            // one-second growth tween returns to.
            const Vector3 scale = t->localScale;
            t->localScale = Vector3::zero();
            engine::Tween::Scale(t, scale, 1.0f)->SetEase(engine::Ease::InOutSine);
            a->Walk();
            break;
        }
        co_await engine::Wait::Seconds(antSpawnTime);
    }
}

void S1G7_LIE_ANV::Update() {
    // The exact float comparison works because the slider keeps its value within its range, so an
    // overshoot lands on maxValue itself. phaseCompleted lets each full slider count once; after
    // the last level it stays true, so the congratulation is not opened again every frame.
    if (phaseCompleted || !antSlider || antSlider->value() != antSlider->maxValue()) return;
    phaseCompleted = true;
    if (currentLevel > 2) {
        engine::Debug::Log("FINISH ACTIVITY");
        if (anvNuvix) anvNuvix->ShowCongratsView();
    } else {
        engine::Debug::Log("CONTINUE");
        if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->Increase();
        NextLevel();
    }
}

void S1G7_LIE_ANV::NextLevel() {
    // Ends the running spawner first; otherwise the one started below would run beside it and
    // double the ants.
    StopAllCoroutines();
    currentLevel += 1;
    if (antSlider) {
        // The maximum is set before the value, which is derived from it: level 2 runs to 10 and
        // starts at 5, level 3 runs to 15 and starts at 7.5.
        antSlider->SetMaxValue(5.0f * static_cast<float>(currentLevel));
        antSlider->SetValue(antSlider->maxValue() / 2.0f);
    }
    // Gives 0.8 on level 2 and 1.2 on level 3; level 1 keeps the field's default of 0.5.
    antSpeed = static_cast<float>(currentLevel) * 0.4f;
    for (const auto& a : antPooling) {
        if (!a) continue;
        a->KillTween();
        a->gameObject()->SetActive(false);
        a->Init();
    }
    // Reopened only after the slider is back at half, so Update cannot take the old full value for
    // a second win.
    phaseCompleted = false;
    if (anvNuvix) anvNuvix->Message(INSTRUCTIONS, 3);
    StartCoroutine(AntSpawner());
}

void S1G7_LIE_ANV::MoveSlider(float delta) {
    if (antSlider) antSlider->SetValue(antSlider->value() + delta);
}

void S1G7_LIE_ANV::PlayAudio(const std::string& audio) {
    // A request made while something is playing is dropped, not queued.
    if (!audioSource || audioSource->isPlaying()) return;
    engine::AudioClipPtr clip;
    for (const auto& c : audioList)
        if (c && c->name == audio) clip = c;
    if (!clip) clip = vfs.Get<engine::AudioClip>(audio, true, true);
    if (!clip) return;
    audioSource->clip = clip;
    audioSource->loop = false;
    audioSource->Play();
}

void S1G7_LIE_ANV::PlayAudio(const engine::AudioClipPtr& audio) {
    if (!audioSource || !audio || audioSource->isPlaying()) return;
    audioSource->PlayOneShot(audio);
}

engine::Routine S1G7_LIE_ANV::AnimFaceSad() {
    if (!animSadFace) co_return;
    animSadFace->SetAnimToTarget();
    co_await engine::Wait::Seconds(animSadFace->secondsToTarget);
    // Checked again because the face may have been destroyed during the wait.
    if (animSadFace) animSadFace->SetAnimToOrigin();
}

engine::Routine S1G7_LIE_ANV::AnimFaceHappy() {
    if (!animHappyFace) co_return;
    animHappyFace->SetAnimToTarget();
    co_await engine::Wait::Seconds(animHappyFace->secondsToTarget);
    if (animHappyFace) animHappyFace->SetAnimToOrigin();
}

void S1G7_LIE_ANV::DoFaceSad() { StartCoroutine(AnimFaceSad()); }
void S1G7_LIE_ANV::DoFaceHappy() { StartCoroutine(AnimFaceHappy()); }

}  // namespace vandoria
