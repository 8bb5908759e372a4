/*
 * Runs a plant's life cycle as a list of steps. NextStep takes one step at a time: stage and
 * result steps speak and move on by themselves, a waiting step plays a night in which the plant
 * grows, and an option step opens the bar and waits for SelectOption. A right choice starts a
 * coroutine for a dragged tool or for the sun, which ends in FinishStep, as the night does. The
 * flags freeOption and expectedOption and the copy in currentStep tie these calls together, so a
 * step's callbacks rely on no other step starting meanwhile.
 */
#include "games/nature/K5_LNL_CVP/K5_LNL_CVP.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "games/nature/K5_LNL_CVP/Soil.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/behaviours/Rotator.h"
#include "util/drag/SimpleDrag.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K5_LNL_CVP);

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// A null root gives null, so the lookups in Start need no check of their own when the backdrop is
// missing.
engine::Transform* Under(GameObject* root, const std::string& name) {
    return root ? SceneUtils::GetObject(root->transform(), name) : nullptr;
}

}  // namespace

std::string K5_LNL_CVP::CardName(cards c) {
    switch (c) {
        case cards::UAC_IECVPT: return "UAC_IECVPT";
        case cards::UAC_IECVPS: return "UAC_IECVPS";
        case cards::UAC_IECVPA: return "UAC_IECVPA";
        case cards::UAC_IECVSO: return "UAC_IECVSO";
    }
    return "";
}

// The order here is the order of play. Option steps also carry the card and concept under which
// the answer is reported. A waiting step with an empty message id goes straight into its night,
// and the three waiting steps take the first three entries of growAmounts in turn.
std::vector<K5_LNL_CVP::Step> K5_LNL_CVP::DefaultSteps() {
    auto stage = [](int action, const char* id) { return Step{action, id, false, "", ""}; };
    auto option = [](int action, const char* id, cards card, const char* slug) {
        return Step{action, id, true, CardName(card), slug};
    };
    return {
        stage(STAGE, "companion_sprouting_stage"),
        option(SOIL, "companion_cyle_plant_1_need_soil_grow", cards::UAC_IECVPT, "SOIL"),
        option(SEED, "companion_cyle_plant_2_seed_into_soil", cards::UAC_IECVPS, "SEED"),
        option(WATER, "companion_cyle_plant_3_need_water_to_grow", cards::UAC_IECVPA, "WATER"),
        option(SUN, "companion_cyle_plant_4_need_litter_hot", cards::UAC_IECVSO, "SUN"),
        stage(WAIT, "companion_cyle_plant_5_wait_and_see_what_happens"),
        stage(RESULT, "companion_cyle_plant_6_look_your_plant_has_sprouted"),
        stage(STAGE, "companion_seedling_stage"),
        option(WATER, "companion_cyle_plant_1_need_more_water_to_grow", cards::UAC_IECVPA, "WATER"),
        stage(RESULT, "companion_tips_cyle_plant_root_help_absorb"),
        option(SUN, "companion_cyle_plant_2_plant_needs_solar_energy", cards::UAC_IECVSO, "SUN"),
        stage(WAIT, ""),
        stage(RESULT, "companion_cyle_plant_4_look_your_plant_left_first_leaves"),
        stage(STAGE, "companion_adult_plant_stage"),
        option(WATER, "companion_cyle_plant_1_need_more_water_to_grow", cards::UAC_IECVPA, "WATER"),
        option(SUN, "companion_cyle_plant_2_plant_needs_solar_energy", cards::UAC_IECVSO, "SUN"),
        stage(RESULT, "companion_tips_cyle_plant_leaves_sunlight_photosynthesis"),
        stage(WAIT, ""),
        stage(RESULT, "companion_cyle_plant_1_look_your_plant_has_already_bloomed"),
        stage(STAGE, "companion_seed_stage_cycle_closure"),
        stage(RESULT, "companion_cyle_plant_1_your_plant_will_generate_seeds"),
    };
}

void K5_LNL_CVP::Awake() {
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

// With a bundle manager present the template comes from the prefab bundle alone; the built-in
// folder serves when there is no manager.
engine::ObjectTemplatePtr K5_LNL_CVP::Template(const std::string& name) {
    if (ABManager::instance) return ABManager::instance->GetAsset<engine::ObjectTemplate>(PREFABS_BUNDLE, name);
    VFS builtIn(std::string(BUILT_IN) + "Prefabs/");
    return builtIn.Get<engine::ObjectTemplate>(name);
}

GameObject* K5_LNL_CVP::Copy(const engine::ObjectTemplatePtr& t) {
    return t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
}

void K5_LNL_CVP::LoadAssets() {
    const std::string lang = LangName();
    const std::string root = BUILT_IN;
    // 1. The locator and the option pictures.
    engine::SpritePtr pictures[4];
    // The order must match the images array below, since picture i goes to image i: "shovel" at 1
    // lands on soilImage.
    const char* names[4] = {"seed", "shovel", "waterDrop", "sun"};
    if (ABManager* ab = ABManager::instance) {
        audioLoader = VFS("/" + lang + "/");
        audioLoader.useAB = true;
        for (int i = 0; i < 4; ++i) pictures[i] = ab->GetSprite(SPRITES_BUNDLE, names[i]);
    } else {
        for (int i = 0; i < 4; ++i) pictures[i] = BuiltInSprite::Load(root + "Images/" + names[i]);
        audioLoader = VFS();
        // The sounds are spread over several folders, so each is registered with the loader;
        // PlayMessage can then ask for a clip by its bare id, whatever stage it belongs to.
        for (const char* sub :
             {"1. Sprouted/", "2. Seedling/", "3. Adult Plant/", "4. Seed/", "Elements/", "Stage Names/", "Tips/"})
            audioLoader.AddLocation(root + "Sounds/" + sub + lang + "/");
        audioLoader.AddLocation("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    engine::Image* images[4] = {seedImage.get(), soilImage.get(), waterImage.get(), sunImage.get()};
    for (int i = 0; i < 4; ++i)
        if (images[i] && pictures[i]) images[i]->sprite = pictures[i];
    // 2. The option names.
    optionsClips.clear();
    // The position is the option id minus one, as SelectOption reads it: id 3 plays "seed". Each
    // name adds an entry even if its clip is not found, so the later ones keep their places.
    for (const char* clip : {"water", "soil", "seed", "solar_light"})
        optionsClips.push_back(audioLoader.Get<engine::AudioClip>(clip));
}

// The order matters: LoadAssets sets up the loader that the intro's sound needs, the backdrop must
// exist before its points are looked up, and the sun's and moon's positions are saved before the
// first step can use them. The intro comes near the end because its callback starts the first
// step.
void K5_LNL_CVP::Start() {
    LoadAssets();
    // 3. The banner at the top.
    if (UICompanionMessage* banner = TheBanner()) banner->PutInTop();
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    // 4. The host.
    ActivityManager* host = ActivityManager::instance;
    // The bar's total counts just the steps that need a choice, eight in the default list, and
    // matches the single Increase made for each right answer.
    const int options = static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.action >= 1 && s.action <= 4; }));
    if (host) {
        if (host->bar) host->bar->SetInfo(options, false);
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->PrepareCongratsCompanion();
    }
    // 5. Effect clips and templates.
    const std::string root = BUILT_IN;
    if (ABManager* ab = ABManager::instance) {
        auto clip = [&](const char* name) { return ab->GetAsset<engine::AudioClip>(SOUNDS_BUNDLE, name); };
        shovelClip = clip("soil_effect");
        waterClip = clip("water_effect");
        clockClip = clip("time_night_effect");
        sunClip = clip("sun_effect");
        growClip = clip("growing_plant_effect");
        seedClip = clip("seed_effect");
    } else {
        VFS sounds(root + "Sounds/");
        auto clip = [&](const char* name) { return sounds.Get<engine::AudioClip>(name); };
        shovelClip = clip("soil_effect");
        waterClip = clip("water_effect");
        clockClip = clip("time_night_effect");
        sunClip = clip("sun_effect");
        growClip = clip("growing_plant_effect");
        seedClip = clip("seed_effect");
        shovelClip = clip("dust_effect");  // loaded after "soil_effect" into the same field
    }
    seedPrefab = Template("seed");
    shovelPrefab = Template("shovel");
    waterDropperPrefab = Template("water_dropper");
    budPrefab = Template("bud");
    leavePrefab = Template("leave");
    // 6. The backdrop and its points.
    bgPrefab = Template("BG");
    backdrop = Copy(bgPrefab);
    if (!backdrop) engine::Debug::LogError("<K5_LNL_CVP> no backdrop");
    if (engine::Transform* s = Under(backdrop.get(), "plant_soil")) {
        soil = s->gameObject()->AddComponent<Soil>();
        soil->parent = this;
    }
    toolOrigin = Under(backdrop.get(), "toolOrigin");
    toolTarget = Under(backdrop.get(), "toolTarget");
    seedTarget = Under(backdrop.get(), "seedTarget");
    plantBase = Under(backdrop.get(), "tallbase");
    // 7. Roots, plant and clock.
    BuildRoots();
    BuildStem();
    if (engine::Transform* clock = Under(backdrop.get(), "plant_clock")) {
        auto turn = [&](const char* hand, float speed) {
            if (engine::Transform* t = SceneUtils::GetObject(clock, hand)) {
                auto* r = t->gameObject()->AddComponent<Rotator>();
                r->axis = Vector3::forward();
                r->speed = speed;
            }
        };
        turn("indicator_hours", clockSpeed);
        turn("indicator_minutes", clockSpeed * 60.0f);
    }
    // 8. Sun and moon out of sight.
    if (engine::Transform* p = Under(backdrop.get(), "sun_particles"))
        sunParticles = p->gameObject()->GetComponent<engine::ParticleSystem>();
    if (engine::Transform* s = Under(backdrop.get(), "plant_sun")) sun = s->gameObject();
    if (engine::Transform* m = Under(backdrop.get(), "plant_moon")) moon = m->gameObject();
    if (sun) {
        sunStartPos = sun->transform()->localPosition;
        // The authored position is saved first, because it fixes the radius and the top angle of
        // the arc; the object is then parked 100 units lower until its coroutine places it.
        sun->transform()->localPosition = sunStartPos - Vector3(0, 100, 0);
    }
    if (moon) {
        moonStartPos = moon->transform()->localPosition;
        moon->transform()->localPosition = moonStartPos - Vector3(0, 100, 0);
    }
    // 9. Day, the intro, the clock of play.
    SetSky(daySkyColor);
    PlayBlockingMessage(
        INTRO, [this] { NextStep(); }, true);
    if (host) host->PlayTimer();
}

void K5_LNL_CVP::Update() {
    if (!bud) return;
    if (engine::Camera* cam = engine::Camera::main()) bud->transform()->LookAt(cam->transform()->position());
}

void K5_LNL_CVP::SetSky(const engine::Color& c) {
    if (bgCam) bgCam->backgroundColor = c;
}

void K5_LNL_CVP::SetState(int state) {
    if (!backdrop) return;
    if (auto* animator = backdrop->GetComponent<engine::Animator>()) animator->SetInteger("state", state);
}

// Returns how long the message takes, in seconds. A missing clip counts as 1 second, so a blocking
// message still ends and the steps go on without sound.
float K5_LNL_CVP::PlayMessage(const std::string& id, bool stay) {
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(id));
        banner->ShowMessage(stay ? 0.0f : tipDuration);
    }
    engine::AudioClipPtr clip = audioLoader.Get<engine::AudioClip>(id);
    if (!clip) {
        engine::Debug::LogError(id + " - Clip not found");
        return 1.0f;
    }
    if (companionAudio) {
        companionAudio->clip = clip;
        companionAudio->Play();
    }
    return clip->length;
}

void K5_LNL_CVP::PlayBlockingMessage(const std::string& id, std::function<void()> callback, bool hide) {
    // An empty id runs the callback at once, inside this call, with no banner and no wait.
    // NextStep therefore has its state ready before it calls here.
    if (id.empty()) {
        if (callback) callback();
        return;
    }
    StartCoroutine(PlayBlockingMessageCR(id, std::move(callback), hide));
}

// The id and callback are taken by value, since the coroutine goes on after the caller has
// returned and references could dangle.
engine::Routine K5_LNL_CVP::PlayBlockingMessageCR(std::string id, std::function<void()> callback, bool hide) {
    const float length = PlayMessage(id, true);
    // The callback waits for the clip and a pause: a 3 s clip with a messageWaitTime of 0.5 runs
    // it after 3.5 s.
    co_await engine::Wait::Seconds(length + messageWaitTime);
    if (hide)
        if (UICompanionMessage* banner = TheBanner()) banner->HideMessageNow();
    if (callback) callback();
}

void K5_LNL_CVP::NextStep() {
    if (stepid >= static_cast<int>(steps.size())) {
        // Later calls past the last step do nothing more, so the finish view is requested once.
        if (!finished) {
            finished = true;
            if (ActivityManager* host = ActivityManager::instance) host->DisplayFinishView();
        }
        return;
    }
    // The step is copied and stepid moved on before any message starts, because the callbacks read
    // currentStep and may themselves lead to the next step. From here on stepid names the step
    // after the current one.
    currentStep = steps[static_cast<size_t>(stepid)];
    freeOption = false;
    stepid += 1;
    switch (currentStep.action) {
        case STAGE:
        case RESULT:
            PlayBlockingMessage(
                currentStep.messageId, [this] { NextStep(); }, true);
            break;
        case WAIT:
            PlayBlockingMessage(
                currentStep.messageId,
                [this] {
                    // The list holds total growth, not increments, so what the plant has already
                    // grown is subtracted: a total of 0.5 with growTime at 0.2 lets this night add
                    // 0.3.
                    const float amount =
                        gi < static_cast<int>(growAmounts.size()) ? growAmounts[static_cast<size_t>(gi)] : 0.0f;
                    gi += 1;
                    ShowMoon(amount - (plant ? plant->growTime : 0.0f));
                },
                true);
            break;
        default:
            // The remaining actions ask for a choice. The message is not hidden when it ends, so
            // the request stays in view while the bar is open.
            expectedOption = currentStep.action;
            PlayBlockingMessage(
                currentStep.messageId,
                [this] {
                    if (!currentStep.displayBanner) return;
                    if (cgOptionsBar) {
                        // The handle is kept so that SelectOption can stop the fade if a choice
                        // comes before it ends.
                        barFadeIn = StartCoroutine(ViewManager::FadeInCanvasGroup(cgOptionsBar, 0.5f));
                        cgOptionsBar->interactable = true;
                        cgOptionsBar->blocksRaycasts = true;
                    }
                    if (handHint && !handHint->showed)
                        tapHintDelay = handHint->StartCoroutine(handHint->ShowHandHint(1));
                    // Choices count from here on; taps made while the message is still being
                    // spoken are turned away in SelectOption.
                    freeOption = true;
                },
                false);
            break;
    }
}

// The source is held as a Ref and checked after the delay, as it may have been destroyed in the
// meantime. With no clip the source is left as it was.
engine::Routine K5_LNL_CVP::PlayLater(Ref<engine::AudioSource> source, engine::AudioClipPtr clip, float delay,
                                      bool loop) {
    co_await engine::Wait::Seconds(delay);
    if (!source || !clip) co_return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

void K5_LNL_CVP::SelectOption(int id) {
    if (handHint) {
        // A choice before the hint's start keeps it from coming up afterwards.
        if (tapHintDelay.IsRunning()) handHint->StopCoroutine(tapHintDelay);
        handHint->HideHand();
    }
    // This check stands after the hint's removal, so a tap hides the hint even when it does not
    // count as a choice.
    if (id <= 0 || !freeOption || id > 4) return;
    // The option's name is spoken for right and wrong choices alike, 0.35 s later, which leaves
    // room for the right or wrong sound to start first.
    StartCoroutine(
        PlayLater(companionAudio,
                  optionsClips.size() >= static_cast<size_t>(id) ? optionsClips[static_cast<size_t>(id - 1)] : nullptr,
                  0.35f, false));
    const bool correct = id == expectedOption;
    if (correct) {
        // Closed at once, so a second tap cannot start another tool or raise the bar twice. A
        // wrong choice leaves it open, and the same step can be tried again.
        freeOption = false;
        if (audioRight) audioRight->Play();
        // A choice made while the bar still fades in ends the fade, so the bar stays hidden.
        if (barFadeIn.IsRunning()) StopCoroutine(barFadeIn);
        if (cgOptionsBar) {
            cgOptionsBar->alpha = 0.0f;
            // Hidden, it takes no touches either: the tool's drag may start under it.
            cgOptionsBar->blocksRaycasts = false;
        }
        switch (id) {
            case WATER:
                DisplayDragnHandHint();
                ShowWaterDropper();
                break;
            case SOIL:
                DisplayDragnHandHint();
                ShowShovel();
                break;
            case SEED:
                DisplayDragnHandHint();
                ShowSeed();
                break;
            case SUN: ShowSun(); break;
            default: break;
        }
        if (ActivityManager* host = ActivityManager::instance)
            if (host->bar) host->bar->Increase();
    } else {
        if (audioWrong) audioWrong->Play();
        if (handHint) handHint->EnableAgainHint();
        if (handHintDrag) handHintDrag->EnableAgainHint();
    }
    // Each accepted choice is reported, wrong ones included, so one step can add several attempts.
    // Both calls take their ids from currentStep, which must still be the step that was asked.
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(correct, currentStep.achievementCardID, currentStep.conceptID, false);
        host->AddAttempt(currentStep.achievementCardID, currentStep.conceptID, correct);
    }
}

void K5_LNL_CVP::DisplayDragnHandHint() {
    if (handHintDrag && !handHintDrag->showed) handHintDrag->StartCoroutine(handHintDrag->ShowHandHintDrag(1.0f));
}

void K5_LNL_CVP::ShowShovel() {
    GameObject* tool = Copy(shovelPrefab);
    if (!tool || !toolTarget) return;
    // The soil is filled through the callback, which runs after the shovel's release and before
    // the step is finished. The sound loops until ToolCR stops it.
    StartCoroutine(ToolCR(
        tool, toolTarget->position(), shovelRelaseWaitTime, shovelClip, true,
        [this] {
            if (soil) soil->Fill();
        },
        true));
}

void K5_LNL_CVP::ShowSeed() {
    GameObject* tool = Copy(seedPrefab);
    if (!tool || !seedTarget) return;
    // The seed is not destroyed at the end: it stays in the scene with its collider switched off.
    // Its sound plays once instead of looping.
    StartCoroutine(ToolCR(tool, seedTarget->position(), shovelRelaseWaitTime, seedClip, false, nullptr, false));
}

void K5_LNL_CVP::ShowWaterDropper() {
    GameObject* tool = Copy(waterDropperPrefab);
    if (!tool || !toolTarget) return;
    StartCoroutine(ToolCR(tool, toolTarget->position(), waterRelaseWaitTime, waterClip, true, nullptr, true));
}

// Takes a tool from its origin to the end of its step: the child drags it until its x passes the
// target's, then it glides into place, plays its release animation and is removed or left lying.
// The Ref is tested again after waits because the tool may be destroyed during them.
engine::Routine K5_LNL_CVP::ToolCR(Ref<GameObject> tool, Vector3 target, float releaseTime, engine::AudioClipPtr clip,
                                   bool destroyAtEnd, std::function<void()> callback, bool loop) {
    if (!tool) co_return;
    const Vector3 origin = toolOrigin ? toolOrigin->position() : Vector3();
    engine::Debug::Log("<K5_LNL_CVP> tool origin (" + std::to_string(origin.x) + ", " + std::to_string(origin.y) +
                       ", " + std::to_string(origin.z) + ")");
    tool->transform()->SetPosition(origin);
    Ref<SimpleDrag> drag = tool->AddComponent<SimpleDrag>();
    drag->limit = 5;
    while (tool && tool->transform()->position().x <= target.x) co_await engine::Wait::Frame();
    if (!tool) co_return;
    // The drag goes before the glide, otherwise the finger and MoveObject would both set the
    // position.
    if (drag) engine::Destroy(drag.get());
    co_await SceneUtils::MoveObject(tool->transform(), target, 0.5f);
    if (!tool) co_return;
    StartCoroutine(PlayLater(audioEffect, clip, 0.5f, loop));
    auto* animator = tool->GetComponent<engine::Animator>();
    if (animator) animator->SetBool("release", true);
    // The animator's release flag stays on for releaseTime, then 1.3 s are left before the tool is
    // removed or its collider disabled.
    co_await engine::Wait::Seconds(releaseTime);
    if (tool)
        if (auto* a = tool->GetComponent<engine::Animator>()) a->SetBool("release", false);
    co_await engine::Wait::Seconds(1.3f);
    if (tool) {
        if (destroyAtEnd)
            engine::Destroy(tool.get());
        else if (auto* collider = tool->GetComponent<engine::Collider>())
            collider->SetEnabled(false);
    }
    // The stop ends a looping effect, which would otherwise sound on into the next step. The
    // callback comes before FinishStep so that its change is in place when the step ends.
    if (audioEffect) audioEffect->Stop();
    if (callback) callback();
    FinishStep();
    if (handHintDrag) handHintDrag->HideHand();
}

// Gives the point at `angle` on the circle around the parent's origin that passes through start,
// keeping its z. For start (3, 4, z) the radius is 5, and angle 0 gives (5, 0, z).
Vector3 K5_LNL_CVP::OnArc(const Vector3& start, float angle) {
    const float R = std::sqrt(start.x * start.x + start.y * start.y);
    return Vector3(R * std::cos(angle), R * std::sin(angle), start.z);
}

void K5_LNL_CVP::ShowSun() {
    if (UICompanionMessage* banner = TheBanner()) banner->HideMessageNow();
    StartCoroutine(SunCR());
}

engine::Routine K5_LNL_CVP::SunCR() {
    // The angle a is that of the saved position. At t = 0 the sun is half a turn away from it, at
    // t = 1 it is there, and at t = 2 it has gone half a turn further, so one formula serves both
    // rise and set.
    const float a = std::atan2(sunStartPos.y, sunStartPos.x), pi = engine::Mathf::PI;
    auto place = [&](float t) {
        if (sun) sun->transform()->localPosition = OnArc(sunStartPos, a + (1.0f - t) * pi);
    };
    co_await engine::Wait::Frame();
    float t = 0;
    while (true) {
        place(t);
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
        // The cap at 1 makes the rise, which takes one second, end exactly on the saved position;
        // the set is capped at 2 in the same way.
        t = std::min(1.0f, t + engine::Time::deltaTime());
    }
    if (audioEffect && sunClip) {
        audioEffect->clip = sunClip;
        audioEffect->loop = false;
        audioEffect->Play();
    }
    if (sunParticles) sunParticles->Play();
    // The sun stays at its saved position for sunDuration while the sound and particles run.
    co_await engine::Wait::Seconds(sunDuration);
    if (audioEffect) audioEffect->Stop();
    if (sunParticles) sunParticles->Stop();
    while (t < 2.0f) {
        co_await engine::Wait::Frame();
        t = std::min(2.0f, t + engine::Time::deltaTime());
        place(t);
    }
    FinishStep();
}

void K5_LNL_CVP::ShowMoon(float growAmount) {
    if (UICompanionMessage* banner = TheBanner()) banner->HideMessageNow();
    StartCoroutine(MoonCR(growAmount));
}

// Plays a night in three parts: the moon rises as the sky darkens, plant and roots grow by g while
// it is up, and the moon sets as the sky turns back to day.
engine::Routine K5_LNL_CVP::MoonCR(float g) {
    SetState(2);
    StartCoroutine(PlayLater(audioEffect, clockClip, 1.0f, false));
    StartCoroutine(PlayLater(audioEffect2, growClip, 1.0f, false));
    const float a = std::atan2(moonStartPos.y, moonStartPos.x), pi = engine::Mathf::PI;
    float t = 0;
    while (true) {
        if (moon) moon->transform()->localPosition = OnArc(moonStartPos, a + (1.0f - t) * pi);
        SetSky(engine::Color::Lerp(daySkyColor, nightSkyColor, t));
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
        // dnSpeed sets the pace of dusk: at 0.5 the rise takes two seconds, and dawn below takes
        // as long.
        t = std::min(1.0f, t + engine::Time::deltaTime() * dnSpeed);
    }
    // The starting values are taken once and growth is worked out from them, so the sum comes to
    // exactly g however the frames fall.
    const float plantStart = plant ? plant->growTime : 0.0f, rootsStart = roots ? roots->growTime : 0.0f;
    float q = 0;
    while (true) {
        // With a nightDuration of 4, one second in gives k = 0.25. A duration of zero gives k = 1
        // at once, so the growth is still applied before the loop ends.
        const float k = nightDuration > 0 ? std::min(q / nightDuration, 1.0f) : 1.0f;
        if (plant) plant->growTime = plantStart + k * g;
        if (roots) roots->growTime = rootsStart + k * g;
        if (q >= nightDuration) break;
        co_await engine::Wait::Frame();
        q += engine::Time::deltaTime();
    }
    SetState(0);
    while (true) {
        // Here t runs back from 1 to 0. At 1 the angle is a full turn past a, the same place where
        // the rise ended, and at 0 it is a + pi, so the moon keeps its direction instead of
        // retracing its path.
        if (moon) moon->transform()->localPosition = OnArc(moonStartPos, a + (t + 1.0f) * pi);
        SetSky(engine::Color::Lerp(daySkyColor, nightSkyColor, t));
        if (t <= 0.0f) break;
        co_await engine::Wait::Frame();
        t = std::max(0.0f, t - engine::Time::deltaTime() * dnSpeed);
    }
    // Both sources are stopped here, so neither the clock nor the growing sound carries on after
    // the night.
    if (audioEffect) audioEffect->Stop();
    if (audioEffect2) audioEffect2->Stop();
    FinishStep();
}

}  // namespace vandoria
