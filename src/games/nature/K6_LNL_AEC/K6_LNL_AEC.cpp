/*
 * Runs a quiz that asks which animal lives in the ecosystem on show. Start draws the questions,
 * then a chain of coroutines plays the intro, asks the question and brings in the answer buttons.
 * A right answer places the animal in the scene and fades in the next button, whose press leads
 * through an optional tip to SetNewOption, which either travels to the next ecosystem or ends the
 * activity. `currentOption` is the question in play, `indexOpt` the one to load next, and
 * `buttonsReady` decides whether answers count.
 */
#include "games/nature/K6_LNL_AEC/K6_LNL_AEC.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "ui/buttons/SimpleButtonTemplate.h"

namespace vandoria {

ENGINE_COPYABLE(K6_LNL_AEC);

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using E = Ecosystem;

// Lower-cased, these names are the keys of the ecosystem's spoken clip and banner text, so
// changing one here breaks that lookup.
std::string EcosystemName(Ecosystem e) {
    switch (e) {
        case E::SAVANNA: return "SAVANNA";
        case E::POLAR: return "POLAR";
        case E::JUNGLE: return "JUNGLE";
        case E::MARINE: return "MARINE";
        case E::DESERT: return "DESERT";
    }
    return "";
}

// The result becomes each animal's acchievementId, under which attempts and cards are reported to
// the host.
std::string K6_LNL_AEC::CardName(cards c) {
    switch (c) {
        case cards::UAC_RACDS: return "UAC_RACDS";
        case cards::UAC_RACSA: return "UAC_RACSA";
        case cards::UAC_RACSE: return "UAC_RACSE";
        case cards::UAD_RACMA: return "UAD_RACMA";
        case cards::UAC_RACPO: return "UAC_RACPO";
    }
    return "";
}

K6_LNL_AEC::K6_LNL_AEC() {
    const std::string DS = CardName(cards::UAC_RACDS), SA = CardName(cards::UAC_RACSA),
                      SE = CardName(cards::UAC_RACSE), MA = CardName(cards::UAD_RACMA),
                      PO = CardName(cards::UAC_RACPO);
    // The id serves as model, icon and text name alike, unless a separate text name is given, as
    // for the frog. The one number `s` scales all three axes.
    auto a = [](const char* id, const std::string& card, E eco, float s, Vector3 p, Vector3 r,
                const char* i18n = nullptr) {
        return EcosystemAnimal(id, id, i18n ? i18n : id, card, eco, Vector3(s, s, s), p, r);
    };
    // PrepareOptionsToPlay depends on this table: it needs all five ecosystems, with at least two
    // animals in each, to fill its longest draw.
    allOptions = {
        a("lizard", DS, E::DESERT, 1.0f, {0, 0.01f, 3.42f}, {0, 0, 0}),
        a("rabbit", DS, E::DESERT, 0.8f, {0, 0, 3.03f}, {0, 0, 0}),
        a("wolf", DS, E::DESERT, 0.8f, {0, 0, 3.03f}, {0, 0, 0}),
        a("elephant", SA, E::SAVANNA, 1.0f, {0, 0.088f, 3.28f}, {0, 0, 0}),
        a("lion", SA, E::SAVANNA, 1.0f, {0, 0.08f, 3.28f}, {0, 0, 0}),
        a("giraffe", SA, E::SAVANNA, 1.0f, {0, 0.081f, 3.28f}, {0, 0, 0}),
        a("rhino", SA, E::SAVANNA, 1.2f, {0, 0.08f, 3.17f}, {0, 0, 2.53f}),
        a("zebra", SA, E::SAVANNA, 0.8f, {0, 0.084f, 3.28f}, {0, 0, 0}),
        a("monkey", SE, E::JUNGLE, 1.0f, {0, 0.139f, 3.53f}, {0, 0, 0}),
        a("frog", SE, E::JUNGLE, 0.8f, {0, 0.132f, 3.69f}, {0, 0, 0}, "frog_s"),
        a("turtle", MA, E::MARINE, 1.0f, {0, -22.2f, -3}, {0, 0, 0}),
        a("dolphin", MA, E::MARINE, 1.0f, {0, -22.2f, -3}, {50, 0, 0}),
        a("penguin", PO, E::POLAR, 0.8f, {-0.24f, 0, 2}, {0, -42.38f, 0}),
        a("sealion", PO, E::POLAR, 1.0f, {-0.52f, 0, 1.16f}, {0, -45, 0}),
    };
    tipsDeserts = {"companion_tips_ecosystem_deserts_most_challenging",
                   "companion_tips_ecosystem_deserts_good_location"};
    tipsSavanna = {"companion_tips_ecosystem_savannas_scarce_vegetation",
                   "companion_tips_ecosystem_many_animals_migrate_out"};
    tipsJungle = {"companion_tips_ecosystem_rainforests_called"};
    tipsPolar = {"companion_tips_ecosystem_poles_susface_planet",
                 "companion_tips_ecosystem_northern_polar_called_arctic",
                 "companion_tips_ecosystem_polar_habitants_very_cold"};
    tipsMarine = {"companion_tips_ecosystem_ocenas_cover_70_earths_surface",
                  "companion_tips_ecosystem_did_you_know_70_oxygen",
                  "companion_tips_ecosystem_ocenas_two_thirds_our_planet"};
    // A slot is two corners with coordinates from 0 to 1. The first of twoButtons spans 0.25 to
    // 0.5 in x and 0.6 to 1 in y.
    auto slot = [](float x0, float y0, float x1, float y1) { return Slot{Vector2(x0, y0), Vector2(x1, y1)}; };
    twoButtons = {slot(0.25f, 0.6f, 0.5f, 1), slot(0.5f, 0.1f, 0.75f, 0.5f)};
    threeButtons = {slot(0.125f, 0.6f, 0.375f, 1), slot(0.375f, 0.1f, 0.625f, 0.5f),
                    slot(0.625f, 0.1f, 0.875f, 0.5f)};
    fourButtons = {slot(0, 0.6f, 0.25f, 1), slot(0.25f, 0.6f, 0.5f, 1), slot(0.5f, 0.1f, 0.75f, 0.5f),
                   slot(0.75f, 0.1f, 1, 0.5f)};
    // Indexed by `difficult`: 0 to 2 give two buttons, 3 to 5 three and 6 to 8 four. As each right
    // answer adds one, a run starting at 0 meets three buttons on its fourth question.
    optionsByDifficult = {twoButtons,   twoButtons,   twoButtons, threeButtons, threeButtons,
                          threeButtons, fourButtons, fourButtons, fourButtons};
}

void K6_LNL_AEC::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    // The draw fills at most nine questions: a larger count would redraw for ever.
    if (questionsToPlay > MAX_QUESTIONS) {
        engine::Debug::LogWarning("<K6_LNL_AEC> " + std::to_string(questionsToPlay) + " questions lowered to " +
                                  std::to_string(MAX_QUESTIONS));
        questionsToPlay = MAX_QUESTIONS;
    }
    if (questionsToPlay < 1) {
        engine::Debug::LogWarning("<K6_LNL_AEC> " + std::to_string(questionsToPlay) + " questions raised to 1");
        questionsToPlay = 1;
    }
    // References that are already set are kept; only missing ones are looked up.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (buttonNext && !nextButtonFading) nextButtonFading = buttonNext->GetComponent<FadingUI>();
}

engine::AudioClipPtr K6_LNL_AEC::Clip(const std::string& name) { return vfs.Get<engine::AudioClip>(name); }

void K6_LNL_AEC::Start() {
    LearningActivity::Start();
    const std::string lang = LangName();
    // The language is part of several paths, so it has to be known before either file set is made.
    builtIn = VFS("AssetBundle/K6_LNL_AEC/", "AssetBundle/Experiences/Models/", "AssetBundle/Sounds/",
                  "AssetBundle/Environment/Sounds/", "AssetBundle/Environment/", "AssetBundle/UI/Experiences/Animals/",
                  "AssetBundle/Experiences/Sounds/" + lang + "/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    // With a bundle manager present, assets are looked up in bundles, the language folder listed
    // first; otherwise the built-in folders serve. This choice must come before the loads below,
    // which all go through `vfs`.
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = builtIn;
    }
    birdPrefab = vfs.Get<engine::ObjectTemplate>("bird");
    travelSound = Clip("Sound FX/airplane_1");
    PrepareOptionsToPlay();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->SetInfo(questionsToPlay, false);
    if (UICompanionMessage* banner = TheBanner()) banner->PutInTop();
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    // The intro and question routines read this list by fixed index, so its order must agree with
    // INTRO_CLIP_INDEX and QUESTION_1_CLIP_INDEX.
    instructionsCompanion = {Clip(INTRO_CLIP), Clip(QUESTION_1_CLIP)};
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }
    StartCoroutine(PlayIntro());
    if (buttonNext) {
        // The listener holds a reference that it tests before use, so a click arriving after the
        // activity is gone does nothing.
        Ref<K6_LNL_AEC> self(this);
        buttonNext->onClick.AddListener([self] {
            if (self) self->OnNext();
        });
    }
    SetFirstEcosystem();
}

// Draws the questions in batches by picking at random and rejecting what breaks a rule. No animal
// comes twice, a batch never repeats an ecosystem, and a later batch avoids the ecosystem of the
// question just before it. The first batch has up to five questions and the next takes the rest: 7
// questions are drawn as 5 and 2.
void K6_LNL_AEC::PrepareOptionsToPlay() {
    engine::Debug::Log(">> PrepareOptionToDisplay()");
    optionsToPlay.clear();
    const int count = std::clamp(questionsToPlay, 0, MAX_QUESTIONS);
    auto has = [](const std::vector<EcosystemAnimal>& list, auto pred) {
        return std::any_of(list.begin(), list.end(), pred);
    };
    // Nine is the most this can fill. The first batch uses all five ecosystems, and the second may
    // not use the last one of the first, which leaves four. A larger second batch would find no
    // allowed animal and the inner loop would not end.
    while (static_cast<int>(optionsToPlay.size()) < count) {
        const int size = optionsToPlay.empty() ? 5 : count - static_cast<int>(optionsToPlay.size());
        std::vector<EcosystemAnimal> batch;
        for (int k = 0; k < std::min(size, count); ++k) {
            while (true) {
                const EcosystemAnimal& pick =
                    allOptions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allOptions.size())))];
                // optionsToPlay does not change while a batch is being filled, so its last entry
                // bars that ecosystem for the whole batch, not just for the first pick.
                // debugFirstEcosystem affects the very first question only: it must be a value of
                // the enum, 0 to 4, or negative for a free draw.
                const bool again =
                    has(batch, [&](const EcosystemAnimal& x) { return x.modelId == pick.modelId; }) ||
                    has(batch, [&](const EcosystemAnimal& x) { return x.ecosystem == pick.ecosystem; }) ||
                    has(optionsToPlay, [&](const EcosystemAnimal& x) { return x.modelId == pick.modelId; }) ||
                    (!optionsToPlay.empty() && optionsToPlay.back().ecosystem == pick.ecosystem) ||
                    (optionsToPlay.empty() && batch.empty() && debugFirstEcosystem >= 0 &&
                     static_cast<int>(pick.ecosystem) != debugFirstEcosystem);
                if (!again) {
                    batch.push_back(pick);
                    break;
                }
            }
        }
        optionsToPlay.insert(optionsToPlay.end(), batch.begin(), batch.end());
    }
    std::string drawn;
    for (const auto& o : optionsToPlay) drawn += " " + o.modelId;
    engine::Debug::Log("<K6_LNL_AEC> questions:" + drawn);
}

// First link of the chain: it waits out the intro and one more second before asking the first
// question.
engine::Routine K6_LNL_AEC::PlayIntro() {
    engine::Debug::Log("- PlayIntro()");
    const engine::AudioClipPtr intro =
        instructionsCompanion.size() > INTRO_CLIP_INDEX ? instructionsCompanion[INTRO_CLIP_INDEX] : nullptr;
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO_CLIP));
        banner->ShowMessage(0.0f);
    }
    Play(intro);
    co_await engine::Wait::Seconds(Length(intro) + 1.0f);
    StartCoroutine(PlayNewOptionSound());
}

engine::Routine K6_LNL_AEC::PlayNewOptionSound() {
    RunInstructionAndNameEcosystem();
    // timeInstructionName is set by the routine started just above, before that routine's first
    // wait. Keep the assignment ahead of any co_await there, or this wait uses the length of the
    // previous question.
    co_await engine::Wait::Seconds(timeInstructionName + 1.0f);
    StartCoroutine(CreateButtonOptions());
}

void K6_LNL_AEC::RunInstructionAndNameEcosystem() { StartCoroutine(PlayInstructionAndNameEcosystem()); }

engine::Routine K6_LNL_AEC::PlayInstructionAndNameEcosystem() {
    const std::string nameKey = engine::Ascii::ToLower(EcosystemName(currentOption.ecosystem));
    const engine::AudioClipPtr name = Clip(nameKey);
    const engine::AudioClipPtr question =
        instructionsCompanion.size() > QUESTION_1_CLIP_INDEX ? instructionsCompanion[QUESTION_1_CLIP_INDEX] : nullptr;
    timeInstructionName = Length(question) + Length(name);
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(QUESTION_1_CLIP));
        banner->ShowMessage(Length(question));
    }
    Play(question);
    co_await engine::Wait::Seconds(Length(question));
    // Without a clip for the ecosystem's name the routine ends after the question, and the banner
    // does not show the name either.
    if (!name) co_return;
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetOneLineExpresion(DataManager::GetTextActivities(nameKey));
        banner->ShowMessage(Length(name) + 2.0f);
    }
    Play(name);
}

// Chooses the answers, then creates the buttons one at a time, speaking each animal's name before
// the next appears. The buttons accept presses only after the last name, when the final loop
// enables them and `buttonsReady` is set.
engine::Routine K6_LNL_AEC::CreateButtonOptions() {
    buttonsReady = false;
    inGameButtons.clear();
    correctButton = nullptr;
    // Works on a copy, because the order of optionsToPlay is the order of the questions and must
    // survive the shuffle.
    std::vector<EcosystemAnimal> pool = optionsToPlay;
    ActivityManager::DisorderOptions(pool);
    const Layout& layout = optionsByDifficult[static_cast<size_t>(
        std::clamp(difficult, 0, static_cast<int>(optionsByDifficult.size()) - 1))];
    // Every option from another ecosystem: no more of them than the pool has ecosystems.
    std::vector<E> inPool;
    for (const auto& p : pool)
        if (std::find(inPool.begin(), inPool.end(), p.ecosystem) == inPool.end()) inPool.push_back(p.ecosystem);
    // Keeps the selection loop below finite, since it accepts one animal per ecosystem. If a
    // two-question game has two ecosystems in its pool, a layout of four slots still gets two
    // buttons.
    const size_t count = std::min(layout.size(), std::max<size_t>(inPool.size(), 1));
    // The right answer goes in first and its ecosystem counts as used, so no other animal on offer
    // can also be correct.
    std::vector<EcosystemAnimal> options{currentOption};
    std::vector<E> used{currentOption.ecosystem};
    while (options.size() < count) {
        const EcosystemAnimal& pick = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        const bool taken = std::any_of(options.begin(), options.end(),
                                       [&](const EcosystemAnimal& o) { return o.modelId == pick.modelId; });
        if (taken || std::find(used.begin(), used.end(), pick.ecosystem) != used.end()) continue;
        options.push_back(pick);
        used.push_back(pick.ecosystem);
    }
    // Shuffled again, as the right answer would otherwise always take the first slot.
    ActivityManager::DisorderOptions(options);

    Ref<K6_LNL_AEC> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        if (!optionsButtonsContainer) break;
        // The answer button's template makes its face, shadow and label (a copy of a built
        // button would not carry them).
        SimpleButton* button = SimpleButtonTemplate::Create(optionsButtonsContainer->transform());
        if (!button) break;
        const EcosystemAnimal& option = options[i];
        engine::GameObject* go = button->gameObject();
        go->name = "Answer " + option.modelId;
        go->SetActive(true);
        inGameButtons.push_back(Ref<SimpleButton>(button));
        // In range because `count` never exceeds the size of the layout.
        const Slot& s = layout[i];
        button->SetButtonRect(2, 0, -2, 0, s.min.x, s.min.y, s.max.x, s.max.y);
        button->ActivateButton();
        const engine::AudioClipPtr clip = Clip("name_" + option.i18nId);
        button->SetAudioClip(clip);
        button->SetButtonImage(vfs.Get<engine::Sprite>("icon_naturalist_animal_" + option.iconId));
        if (option.modelId == currentOption.modelId) {
            // The button may outlive the activity, so both callbacks test the reference before
            // calling back.
            button->onCorrectAnswer = [self] {
                if (self) self->CorrectAnswer();
            };
            correctButton = Ref<SimpleButton>(button);
        } else {
            button->onWrongAnswer = [self] {
                if (self) self->WrongAnswer();
            };
        }
        const std::string text = DataManager::GetTextNameCharacter(option.i18nId);
        button->SetButtonText(text);
        const bool last = i + 1 == options.size();
        if (UICompanionMessage* banner = TheBanner()) {
            banner->PutInTop();
            banner->SetOneLineExpresion(text);
            banner->ShowMessage(last ? Length(clip) + 1.0f : 0.0f);
        }
        Play(clip);
        // Holds back the next button until this name has been spoken, plus a quarter of a second.
        co_await engine::Wait::Seconds(Length(clip) + 0.25f);
    }
    // Runs after the loop because SetSiblings needs the complete list of buttons.
    for (auto& b : inGameButtons) {
        if (!b) continue;
        b->SetSiblings(inGameButtons);
        b->EnableRaycast();
    }
    buttonsReady = true;
    // The hint hand points at the right button once the buttons can be pressed.
    if (handHint && !handHint->showed && correctButton) {
        handHint->targetInUI = correctButton->GetComponent<engine::RectTransform>();
        // Started on the hand's own component, which is why StopHint also stops it there.
        hintRoutine = handHint->StartCoroutine(handHint->ShowHandHint(1));
    }
}

void K6_LNL_AEC::StopHint() {
    if (!handHint) return;
    // Stopped before the hand is hidden, so that the running hint cannot carry on after HideHand.
    if (hintRoutine.IsRunning()) handHint->StopCoroutine(hintRoutine);
    handHint->HideHand();
}

void K6_LNL_AEC::CorrectAnswer() {
    if (!buttonsReady) return;
    // Cleared at once, so a second press during the animation neither records another attempt nor
    // raises the difficulty twice.
    buttonsReady = false;
    ActivityManager* host = ActivityManager::instance;
    engine::Debug::Log(" - CorrectAnswer " + currentOption.acchievementId + " " + currentOption.modelId);
    if (host) {
        host->AddAttempt(currentOption.acchievementId, currentOption.modelId, true);
        host->SetOptionInCard(true, currentOption.acchievementId, currentOption.modelId, false);
    }
    StopHint();
    StartCoroutine(AnimateCorrectAnswer());
    // Takes effect when the next set of buttons is made, and stays at the last layout once it gets
    // there.
    if (difficult < static_cast<int>(optionsByDifficult.size()) - 1) ++difficult;
}

engine::Routine K6_LNL_AEC::AnimateCorrectAnswer() {
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    ActivityManager* host = ActivityManager::instance;
    // The bar moves on here, well before SetNewOption asks it whether the activity is finished.
    if (host && host->bar) host->bar->Increase();
    co_await engine::Wait::Seconds(1.0f);
    PlayCongratsSound();
    if (cameraAnimator) cameraAnimator->SetBool("preview_nature", false);
    CreateAnimal();
    for (auto& b : inGameButtons)
        if (b) b->ScaleDown();
    co_await engine::Wait::Seconds(1.0f);
    // Comes last, so the next question cannot be requested through this button's fade-in until the
    // animal is in place and the answers have begun to shrink.
    if (nextButtonFading) nextButtonFading->FadeInGroup();
}

// Places the model of the current animal under the current ecosystem, using the table's offsets.
// For the rabbit the template is "rabbit/Models/rabbit". If it is missing an error is logged and
// the game goes on, as the caller shows the next button either way.
void K6_LNL_AEC::CreateAnimal() {
    const std::string& id = currentOption.modelId;
    const engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(id + "/Models/" + id);
    if (!t) {
        engine::Debug::LogError("<K6_LNL_AEC> no model of " + id);
        return;
    }
    engine::GameObject* animal =
        engine::ObjectTemplates::Instantiate(*t, currentEcosystem ? currentEcosystem->transform() : nullptr);
    if (!animal) return;
    animal->transform()->localPosition = currentOption.position;
    animal->transform()->localRotation = engine::Quaternion::Euler(currentOption.rotation);
    // One frame at zero size, then the table's scale.
    animal->transform()->localScale = Vector3::zero();
    // The arguments are taken by value because the routine resumes after CreateAnimal has
    // returned. The transform is tested again, since the animal may have been destroyed during
    // that frame.
    struct Grow {
        static engine::Routine Run(Ref<engine::Transform> t, Vector3 s) {
            co_await engine::Wait::Frame();
            if (t) t->localScale = s;
        }
    };
    StartCoroutine(Grow::Run(Ref<engine::Transform>(animal->transform()), currentOption.scale));
}

void K6_LNL_AEC::WrongAnswer() {
    // Unlike CorrectAnswer, this leaves `buttonsReady` set, so the player can try again on the
    // same question and each wrong press is recorded as an attempt.
    if (!buttonsReady) return;
    ActivityManager* host = ActivityManager::instance;
    engine::Debug::Log(" - WrongAnswer " + currentOption.acchievementId + " " + currentOption.modelId);
    if (host) {
        host->AddAttempt(currentOption.acchievementId, currentOption.modelId, false);
        host->SetOptionInCard(false, currentOption.acchievementId, currentOption.modelId, false);
    }
    StopHint();
    if (handHint) handHint->EnableAgainHint();
    StartCoroutine(AnimateWrongAnswer());
}

engine::Routine K6_LNL_AEC::AnimateWrongAnswer() {
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
    co_await engine::Wait::Frame();
}

void K6_LNL_AEC::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    if (host->audioCompanion) Play(host->audioCompanion->clip);
}

void K6_LNL_AEC::OnNext() {
    // Ignores repeated presses: the button is disabled here and enabled again in SetNewOption only
    // when another question follows.
    if (buttonNext && !buttonNext->interactable) return;
    if (buttonNext) buttonNext->interactable = false;
    StartCoroutine(ContinueNextOption());
}

engine::Routine K6_LNL_AEC::ContinueNextOption() {
    if (buttonNext) buttonNext->interactable = false;
    // Must run before the wait, because it sets timeTips, and before SetNewOption, because the tip
    // is about the ecosystem being left.
    SelectTipsEcosystem();
    if (nextButtonFading) nextButtonFading->FadeOutGroup();
    co_await engine::Wait::Seconds(timeTips);
    // The old ecosystem is cleared only after the tip has been heard, and before SetNewOption
    // starts the journey to the next one.
    CleanPreviousEcosystem();
    SetNewOption();
}

// Returns a reference to the member list, so no copy is made; a value outside the enum falls back
// to the savanna tips.
const std::vector<std::string>& K6_LNL_AEC::TipsOf(Ecosystem e) const {
    switch (e) {
        case E::DESERT: return tipsDeserts;
        case E::SAVANNA: return tipsSavanna;
        case E::JUNGLE: return tipsJungle;
        case E::POLAR: return tipsPolar;
        case E::MARINE: return tipsMarine;
    }
    return tipsSavanna;
}

void K6_LNL_AEC::SelectTipsEcosystem() {
    engine::Debug::Log("- PlayTipsEcosystem " + EcosystemName(currentOption.ecosystem));
    const std::vector<std::string>& tips = TipsOf(currentOption.ecosystem);
    // The flag flips on each call, so a tip is due after every second question. In the turns
    // between, timeTips is set to 0 and ContinueNextOption moves on without waiting for speech.
    if (playTips) {
        playTips = false;
        PlayTipsEcosystem(tips);
    } else {
        playTips = true;
        timeTips = 0.0f;
    }
}

void K6_LNL_AEC::PlayTipsEcosystem(const std::vector<std::string>& tips) {
    // Reset first, so that leaving early for want of a tip or a clip does not keep the length of
    // an earlier tip as the wait.
    timeTips = 0.0f;
    if (tips.empty()) return;
    const std::string& key = tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
    const engine::AudioClipPtr clip = Clip(key);
    if (!clip) return;
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(key));
        banner->ShowMessage(Length(clip) + 2.0f);
    }
    Play(clip);
    // Only the clip's own length counts as the wait; the banner is asked to stay two seconds
    // longer.
    timeTips = Length(clip);
}

// Loads the question at `indexOpt` or ends the activity. The end comes when the host's bar reports
// it or the list runs out, so the game also stops without a host.
void K6_LNL_AEC::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    // Past the drawn questions the activity ends too, so the index never leaves the list.
    const bool finished = (host && host->bar && host->bar->Finish()) ||
                          indexOpt >= static_cast<int>(optionsToPlay.size());
    if (!finished) {
        // Destroys the answered question's buttons now, because CreateButtonOptions merely empties
        // the list.
        for (auto& b : inGameButtons)
            if (b) engine::Destroy(b->gameObject());
        inGameButtons.clear();
        engine::Debug::Log("index: " + std::to_string(indexOpt));
        // Saved before currentOption is overwritten, so the ecosystem being left is still known.
        previousOption = currentOption;
        currentOption = optionsToPlay[static_cast<size_t>(indexOpt)];
        if (buttonNext) buttonNext->interactable = true;
        StartCoroutine(TravelToNextEcosystem());
    }
    if (finished) {
        engine::Debug::Log("FINISH ACTIVITY");
        if (host) host->DisplayFinishView();
    } else {
        engine::Debug::Log("CONTINUE");
        // Moves on only after the entry has been taken, so between questions `indexOpt` always
        // names the next one to load.
        indexOpt += 1;
    }
}

}  // namespace vandoria
