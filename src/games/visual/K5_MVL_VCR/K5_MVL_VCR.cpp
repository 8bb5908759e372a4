/*
 * Runs a colour-wheel game in rounds: some colours vanish from the circle and the child drags
 * buttons back onto the gaps. SetNewOption picks the colours, DisappearColors removes them and
 * calls CreateButtons, and each button's drop handler leads to CorrectAnswer or WrongAnswer.
 * CheckTurnEnd closes the round when currentLostColors reaches 0 and shows the next button, whose
 * click calls SetNewOption again. optionsToPlay holds the round's missing colours, and a colour's
 * index links its button to its gap in colorsDropSpace.
 */
#include "games/visual/K5_MVL_VCR/K5_MVL_VCR.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "games/visual/K5_MVL_VCR/ColorDropSpace.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/math/LerpUtils.h"
#include "widgets/scene/AnimateInitRotation.h"
#include "widgets/uidrag/DragUI.h"

namespace vandoria {

ENGINE_COPYABLE(K5_MVL_VCR);

using engine::Color;
using engine::Ref;

namespace {

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Accepts null because callers pass the result of GetComponent directly. Red, green and blue are
// kept.
void SetAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    Color c = g->color;
    c.a = a;
    g->color = c;
}

}  // namespace

K5_MVL_VCR::K5_MVL_VCR() {
    const std::string card = "UAC_RCECH";
    // The first number must match the gap's position in colorsDropSpace. It travels with the
    // colour through the shuffles, so a button still finds its gap.
    allOptions = {
        {0, Rgb(240, 199, 96), "YELLOW", card}, {1, Rgb(251, 174, 100), "ORANGE", card},
        {2, Rgb(250, 116, 120), "RED", card},   {3, Rgb(221, 153, 251), "VIOLETA", card},
        {4, Rgb(82, 146, 241), "BLUE", card},   {5, Rgb(53, 202, 146), "DARK_GREEN", card},
        {6, Rgb(111, 238, 89), "GREEN", card},  {7, Rgb(181, 219, 104), "LIGHT_GREEN", card},
    };
}

void K5_MVL_VCR::Awake() {
    LearningActivity::Awake();
    audioSource = GetComponent<engine::AudioSource>();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

engine::AudioClipPtr K5_MVL_VCR::Clip(const std::string& name) { return vfs.Get<engine::AudioClip>(name); }

void K5_MVL_VCR::Start() {
    engine::Time::SetTimeScale(debugTime);
    LearningActivity::Start();
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/K5_MVL_VCR/", "AssetBundle/Sounds/Sound FX/", "AssetBundle/Sounds/Background Sound/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->SetInfo(timesToRepeatLevels * 4, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    // PlayIntro and PlayQuestion read this list through INTRO_CLIP_INDEX and
    // QUESTION_1_CLIP_INDEX, so its order must agree with those constants.
    instructionsCompanion = {Clip(INTRO_CLIP), Clip(QUESTION_1_CLIP)};
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }
    StartCoroutine(PlayIntro());
    if (nextButton)
        nextButton->onClick.AddListener([this] {
            SetNewOption();
            if (nextButtonFading) nextButtonFading->FadeOutGroup();
        });
    magicWandClip = Clip("magic_wand");
    disappearClip = Clip("disappear");
    if (audioSource) {
        // The music keeps this source's clip slot for the whole game; the wand and vanishing
        // sounds go through PlayOneShot so that they play over it.
        audioSource->clip = Clip(MUSIC);
        audioSource->loop = true;
        if (audioSource->clip) audioSource->Play();
    }
}

// Lets one frame pass, speaks the introduction, and starts the first round a second after the
// clip's length.
engine::Routine K5_MVL_VCR::PlayIntro() {
    co_await engine::Wait::Frame();
    const engine::AudioClipPtr intro =
        instructionsCompanion.size() > INTRO_CLIP_INDEX ? instructionsCompanion[INTRO_CLIP_INDEX] : nullptr;
    ShowCompanionBanner(intro, DataManager::GetTextActivities(INTRO_CLIP), 0.0f);
    co_await engine::Wait::Seconds(Length(intro) + 1.0f);
    SetNewOption();
}

void K5_MVL_VCR::ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float duration) {
    SayOnTopBanner(clip, text, duration);
}

// Starts a round, or shows the finish view when the activity bar reports that it is full. The
// missing colours are the first few of a shuffled copy, so none is repeated and allOptions keeps
// its order.
void K5_MVL_VCR::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    const bool full = host && host->bar && host->bar->Finish();
    if (!full) {
        std::vector<DroppingColor> colours = allOptions;
        ActivityManager::DisorderOptions(colours);
        // A level past the end of the table uses its last entry.
        const int lost = lostColorsByLevel[std::clamp(level, 0, static_cast<int>(lostColorsByLevel.size()) - 1)];
        // Held between 0 and the number of colours, so the resize can shorten the list but not add
        // blank entries.
        colours.resize(std::min(colours.size(), static_cast<size_t>(std::max(0, lost))));
        optionsToPlay = colours;
        // CorrectAnswer counts this down, and CheckTurnEnd waits for 0.
        currentLostColors = static_cast<int>(optionsToPlay.size());
        StartCoroutine(DisappearColors());
    }
    if (full) {
        if (host) host->DisplayFinishView();
        return;
    }
    indexOpt += 1;
}

// Repeats the vanishing for the colours already in optionsToPlay; it neither picks new ones nor
// resets currentLostColors.
void K5_MVL_VCR::StartGame() { StartCoroutine(DisappearColors()); }

engine::Routine K5_MVL_VCR::PlayQuestion() {
    const engine::AudioClipPtr question =
        instructionsCompanion.size() > QUESTION_1_CLIP_INDEX ? instructionsCompanion[QUESTION_1_CLIP_INDEX] : nullptr;
    ShowCompanionBanner(question, DataManager::GetTextActivities(QUESTION_1_CLIP), Length(question) + 3.0f);
    co_await engine::Wait::Seconds(Length(question));
}

engine::Routine K5_MVL_VCR::DisappearColors() {
    StartCoroutine(PlayQuestion());
    if (paintBoardRotationScr) {
        paintBoardRotationScr->SetEnabled(true);
        paintBoardRotationScr->RestartRotationAnimation();
    }
    if (audioSource && magicWandClip) audioSource->PlayOneShot(magicWandClip);
    // A copy, so the loop keeps its own list across the waits even if optionsToPlay is replaced.
    const std::vector<DroppingColor> missing = optionsToPlay;
    // Keeps the time before the buttons appear at ten seconds whatever the count: 3 missing
    // colours wait 7 seconds here, then one second each in the loop.
    co_await engine::Wait::Seconds(10.0f - static_cast<float>(missing.size()));
    for (const DroppingColor& colour : missing) {
        if (colour.index >= 0 && colour.index < static_cast<int>(colorsDropSpace.size()))
            StartCoroutine(AnimateGapDisappearing(colorsDropSpace[colour.index]));
        co_await engine::Wait::Seconds(1.0f);
    }
    // Stops a fade still in progress, since two running together would both write the circle's
    // alpha.
    if (circleFading.IsRunning()) StopCoroutine(circleFading);
    circleFading = StartCoroutine(AnimateCircle(false));
    CreateButtons();
}

// Level 0 and level 1 have their own groups; other levels share the six-button one. The result is
// null when that group is not set, which CreateButtons handles.
FadingUI* K5_MVL_VCR::ButtonGroup() const {
    switch (level) {
        case 0: return threeButtonsValues.get();
        case 1: return fourButtonsValues.get();
        default: return sixButtonsValues.get();
    }
}

// Looks at direct children and skips those without a DragUI, keeping child order. A null group
// gives an empty list.
std::vector<DragUI*> K5_MVL_VCR::ButtonsOf(const FadingUI* group) {
    std::vector<DragUI*> out;
    if (!group) return out;
    engine::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* d = t->GetChild(i)->gameObject()->GetComponent<DragUI>()) out.push_back(d);
    return out;
}

// Fills the level's button group with the missing colours plus some distractors, which are colours
// still on the circle. Buttons are reused between rounds, so each one is fully reset here.
void K5_MVL_VCR::CreateButtons() {
    auto missing = [this](const DroppingColor& c) {
        return std::any_of(optionsToPlay.begin(), optionsToPlay.end(),
                           [&](const DroppingColor& m) { return m.colorId == c.colorId; });
    };
    std::vector<DroppingColor> distractors;
    for (const DroppingColor& c : allOptions)
        if (!missing(c)) distractors.push_back(c);
    ActivityManager::DisorderOptions(distractors);
    static constexpr std::array<int, 4> KEPT{2, 2, 3, 2};
    // A level outside KEPT asks for all the distractors; the limit below then trims them to the
    // free buttons.
    size_t keep =
        level >= 0 && level < static_cast<int>(KEPT.size()) ? static_cast<size_t>(KEPT[level]) : distractors.size();
    FadingUI* group = ButtonGroup();
    if (!group) {
        engine::Debug::LogError("<K5_MVL_VCR> no button group for level " + std::to_string(level));
        return;
    }
    const std::vector<DragUI*> buttons = ButtonsOf(group);
    // Every missing colour gets a button: distractors give way when the group is short.
    const size_t room = buttons.size() > optionsToPlay.size() ? buttons.size() - optionsToPlay.size() : 0;
    // With 6 buttons and 4 missing colours there is room for 2, so a wanted 3 becomes 2.
    keep = std::min({keep, distractors.size(), room});
    std::vector<DroppingColor> options = optionsToPlay;
    options.insert(options.end(), distractors.begin(), distractors.begin() + static_cast<long>(keep));
    // Shuffled again, or the missing colours would always fill the first buttons.
    ActivityManager::DisorderOptions(options);

    // DisableButtons left the groups inactive, so the group is switched on before it fades in.
    group->gameObject()->SetActive(true);
    group->FadeInGroup();
    const std::string names = NAMES_FOLDER + LangName() + "/";
    for (size_t k = 0; k < buttons.size(); ++k) {
        DragUI* button = buttons[k];
        // More buttons than options: the spare ones are hidden.
        if (k >= options.size()) {
            button->gameObject()->SetActive(false);
            continue;
        }
        const DroppingColor& option = options[k];
        button->gameObject()->SetActive(true);
        // Undoes the last round: a button dropped correctly was disabled, closed to touches,
        // shrunk to nothing and made transparent. Position, scale, alpha and touches are restored
        // below for the same reason.
        button->SetEnabled(true);
        button->index = option.index;
        button->haveAnIndex = true;
        // A missing colour's target is the gap named by its id; a distractor gets
        // COMPLEMENTING_COLOR in place of a gap's name.
        button->targetObjectName = missing(option) ? option.colorId : COMPLEMENTING_COLOR;
        if (auto* image = button->GetComponent<engine::Image>()) {
            image->color = Color(option.color.r, option.color.g, option.color.b, 1.0f);
            image->raycastTarget = true;
        }
        button->audioClip = engine::LoadAudioClip(names + engine::Ascii::ToLower(option.colorId));
        button->ResetPosition();
        button->transform()->localScale = engine::Vector3::one();
        // Assigned rather than added, so a button used in many rounds does not pile up handlers.
        button->actionDroppedOnTarget = [this](DragUI* d) {
            // Taken at once: dropped again while it vanishes it would count twice.
            d->SetEnabled(false);
            if (auto* image = d->GetComponent<engine::Image>()) image->raycastTarget = false;
            CorrectAnswer(d->index);
            StartCoroutine(AnimateButtonVanishing(Ref<DragUI>(d)));
        };
        button->actionDroppedOnWrongTarget = [this](DragUI*) { WrongAnswer(); };
    }
}

// Scores a colour put back in its gap. The count drops before CheckTurnEnd starts, so the last
// colour of the round finds it at 0. An index without a gap skips just the gap's animation; the
// score still counts.
void K5_MVL_VCR::CorrectAnswer(int colorIndex) {
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    currentLostColors -= 1;
    const bool known =
        colorIndex >= 0 && colorIndex < static_cast<int>(colorsDropSpace.size()) && colorsDropSpace[colorIndex];
    engine::Debug::Log(" = CORRECT: " + (known ? colorsDropSpace[colorIndex]->gameObject()->name : std::string()));
    // Copied from a static of DragUI shared by all buttons, so both reports below use the same id.
    const std::string gap = DragUI::optionDragUsed;
    if (host) {
        host->SetOptionInCard(true, GetAC(gap), gap, false);
        host->AddAttempt(GetAC(gap), gap, true);
    }
    if (known) StartCoroutine(AnimateGapAppearing(colorsDropSpace[colorIndex]));
    StartCoroutine(CheckTurnEnd());
}

// Reports and sounds the mistake but leaves currentLostColors and the button alone, so the child
// can try again.
void K5_MVL_VCR::WrongAnswer() {
    const std::string gap = DragUI::optionDragUsed;
    engine::Debug::Log(" = WRONG: " + gap + GetAC(gap));
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, GetAC(gap), gap, false);
        host->AddAttempt(GetAC(gap), gap, false);
    }
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
}

// Searches allOptions by colour id and returns an empty string for an unknown one.
std::string K5_MVL_VCR::GetAC(const std::string& id) const {
    for (const DroppingColor& c : allOptions)
        if (c.colorId == id) return c.acchievementId;
    return "";
}

engine::Routine K5_MVL_VCR::CheckTurnEnd() {
    // Started after each correct drop; with colours still missing it ends at once.
    if (currentLostColors > 0) co_return;
    if (checkmark) checkmark->FadeIn();
    StartCoroutine(DisableButtons());
    if (circleFading.IsRunning()) StopCoroutine(circleFading);
    circleFading = StartCoroutine(AnimateCircle(true));
    co_await engine::Wait::Seconds(1.0f);
    PlayCongratsSound();
    ActivityManager* host = ActivityManager::instance;
    // Lets the praise finish before the next button appears. Without a host there is nothing to
    // wait for.
    co_await engine::Wait::Seconds(host && host->audioCompanion ? Length(host->audioCompanion->clip) : 0.0f);
    currentLevelRepeats += 1;
    // If timesToRepeatLevels is 2, the second finished round sets the repeats back to 0 and raises
    // the level. No upper limit is needed here, because SetNewOption and ButtonGroup both accept
    // higher levels.
    if (currentLevelRepeats >= timesToRepeatLevels) {
        currentLevelRepeats = 0;
        level += 1;
    }
    if (nextButtonFading) nextButtonFading->FadeInGroup();
    if (checkmark) checkmark->FadeOut();
}

// Fades the active group, then deactivates all three a second later, once the fade has had time to
// show. The next round's buttons come at least ten seconds after the next button is pressed, so
// this does not hide them.
engine::Routine K5_MVL_VCR::DisableButtons() {
    const std::array<Ref<FadingUI>, 3> groups{threeButtonsValues, fourButtonsValues, sixButtonsValues};
    for (const auto& g : groups)
        if (g && g->gameObject()->activeSelf()) g->FadeOutGroup();
    co_await engine::Wait::Seconds(1.0f);
    for (const auto& g : groups)
        if (g) g->gameObject()->SetActive(false);
}

void K5_MVL_VCR::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Comes before the clip is read, so the praise played is the one held after this call.
    host->NextCongrat();
    if (host->audioCompanion) Play(host->audioCompanion->clip);
}

void K5_MVL_VCR::ShowNextButton() {
    if (nextButtonFading) nextButtonFading->FadeInGroup();
}

// Over one second the gap grows from 1 to 1.5 times its size while its alpha falls to 0: at k of
// 0.5 the scale is 1.25 and half the starting alpha is left.
engine::Routine K5_MVL_VCR::AnimateGapDisappearing(Ref<ColorDropSpace> gap) {
    if (audioSource && disappearClip) audioSource->PlayOneShot(disappearClip);
    if (!gap || !gap->image) co_return;
    const float from = gap->image->color.a;
    float t = 0.0f;
    // The Ref is tested again each frame, since the gap may have gone during the wait.
    while (gap && gap->image) {
        t = engine::Mathf::Clamp01(t + engine::Time::deltaTime() / 1.0f);
        const float k = engine::Mathf::Clamp01(LerpUtils::EaseIn(t));
        gap->transform()->localScale = engine::Vector3::one() * engine::Mathf::Lerp(1.0f, 1.5f, k);
        SetAlpha(gap->image.get(), engine::Mathf::Lerp(from, 0.0f, k));
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
}

engine::Routine K5_MVL_VCR::AnimateGapAppearing(Ref<ColorDropSpace> gap) {
    if (!gap || !gap->image) co_return;
    // The vanishing left the gap at 1.5 times its size, so it returns to normal at once and just
    // the alpha is animated.
    gap->transform()->localScale = engine::Vector3::one();
    const float from = gap->image->color.a;
    float t = 0.0f;
    while (gap && gap->image) {
        t = engine::Mathf::Clamp01(t + engine::Time::deltaTime() / 1.0f);
        SetAlpha(gap->image.get(), engine::Mathf::Lerp(from, 1.0f, engine::Mathf::Clamp01(LerpUtils::EaseIn(t))));
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
}

// Fades both circle images over a second, in or out. It starts from fully clear or fully opaque,
// not from the current alpha, and sets the tint to white.
engine::Routine K5_MVL_VCR::AnimateCircle(bool in) {
    const std::array<Ref<engine::Image>, 2> images{chromaticCircle, innerChromaticCircle};
    float t = 0.0f;
    while (true) {
        t = engine::Mathf::Clamp01(t + engine::Time::deltaTime() / 1.0f);
        const float k = engine::Mathf::Clamp01(LerpUtils::EaseIn(t));
        for (const auto& image : images)
            if (image) image->color = Color(1, 1, 1, in ? k : 1.0f - k);
        // Tested after the colours are written, so the last pass applies the end value.
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
}

engine::Routine K5_MVL_VCR::AnimateButtonVanishing(Ref<DragUI> button) {
    float t = 0.0f;
    while (button) {
        // Dividing by 0.25 makes this last a quarter of a second: a frame of 0.05 seconds adds
        // 0.2, so five such frames finish it.
        t = engine::Mathf::Clamp01(t + engine::Time::deltaTime() / 0.25f);
        const float k = engine::Mathf::Clamp01(LerpUtils::Exponential(t));
        SetAlpha(button->GetComponent<engine::Image>(), 1.0f - k);
        button->transform()->localScale = engine::Vector3::one() * (1.0f - k);
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
    if (button)
        if (auto* image = button->GetComponent<engine::Image>()) image->raycastTarget = false;
}

}  // namespace vandoria
