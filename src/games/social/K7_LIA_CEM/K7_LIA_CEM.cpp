/*
 * Runs the round loop of the game. Start loads the face halves, draws up the order of faces and
 * begins the intro, which leads to SetNewOption. That call clears the last face, asks for the next
 * emotion and fills a row of drag items, whose drop callbacks are CorrectAnswer and WrongAnswer.
 * The second correct half completes the face, plays its animation, and brings in the Next button,
 * whose click calls SetNewOption again. The routines overlap and share currentOption,
 * currentFacePartsDropped and the lists of half copies, so the order of their waits matters.
 */
#include "games/social/K7_LIA_CEM/K7_LIA_CEM.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "activity/bar/ActivityBar.h"
#include "activity/base/CanvasUnits.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/images/RoundedImageResponsiveBorder.h"
#include "widgets/uidrag/DragUI.h"

namespace vandoria {

ENGINE_COPYABLE(K7_LIA_CEM);

using engine::GameObject;
using engine::Ref;

namespace {

// The first letter upper-cased (ASCII letters only; other scripts have no case here).
std::string Capitalised(std::string s) {
    // Bytes of a multi-byte UTF-8 letter lie outside a to z, so such a name passes through
    // unchanged.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

}  // namespace

void K7_LIA_CEM::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    audioSource = GetComponent<engine::AudioSource>();
}

// Looks in the locations held by vfs, so Start must set those before it asks for a clip.
engine::AudioClipPtr K7_LIA_CEM::Clip(const std::string& name) { return vfs.Get<engine::AudioClip>(name); }

// The order matters: the locator comes before the templates, the templates before
// PrepareOptionsToPlay, which copies their pointers, and that before SetInfo, which needs the
// computed number of faces. The host and its bar may be absent, and the game then runs without
// them.
void K7_LIA_CEM::Start() {
    LearningActivity::Start();
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/K7_LIA_CEM/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                  "AssetBundle/Emotions/", "AssetBundle/UI/Emotions Face Parts/Sounds/" + lang + "/");
    }
    auto get = [this](const std::string& name) { return vfs.Get<engine::ObjectTemplate>("Prefabs/" + name); };
    happyFaceTop = get("Happy Top");
    happyFaceBottom = get("Happy Bottom");
    disgustedFaceTop = get("Disgusted Top");
    disgustedFaceBottom = get("Disgusted Bottom");
    sadFaceTop = get("Sad Top");
    sadFaceBottom = get("Sad Bottom");
    surprisedFaceTop = get("Surprised Top");
    surprisedFaceBottom = get("Surprised Bottom");
    fearFaceTop = get("Fear Top");
    fearFaceBottom = get("Fear Bottom");
    angryFaceTop = get("Angry Top");
    angryFaceBottom = get("Angry Bottom");
    PrepareOptionsToPlay();

    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->SetInfo(totalFacesToCreate, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    // The push order must match INTRO_CLIP_INDEX and QUESTION_1_CLIP_INDEX, since the routines
    // fetch these clips by position.
    instructionsCompanion.clear();
    instructionsCompanion.push_back(Clip(INTRO_CLIP));
    instructionsCompanion.push_back(Clip(QUESTION_1_CLIP));
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }

    StartCoroutine(PlayIntro());
    if (nextButton)
        nextButton->onClick.AddListener([this] {
            // The same entry point the intro uses for the first face, so each click either starts
            // a face or opens the finish view.
            SetNewOption();
            if (nextButtonFading) nextButtonFading->FadeOutGroup();
        });
    if (audioSource) {
        audioSource->clip = Clip(MUSIC);
        audioSource->loop = true;
        if (audioSource->clip) audioSource->Play();
    }
}

// Draws up the faces to play from two shuffles of the six emotions. With three repeats of three
// levels, 9 faces are needed: all six of the first shuffle, then three of the second. Every
// emotion therefore appears at least once.
void K7_LIA_CEM::PrepareOptionsToPlay() {
    allOptions = {
        FaceExpressionUI(FaceExpression::HAPPY, happyFaceTop, happyFaceBottom, "UAC_CMEGF"),
        FaceExpressionUI(FaceExpression::DISGUSTED, disgustedFaceTop, disgustedFaceBottom, "UAC_CMEGA"),
        FaceExpressionUI(FaceExpression::SAD, sadFaceTop, sadFaceBottom, "UAC_CMEGT"),
        FaceExpressionUI(FaceExpression::SURPRISED, surprisedFaceTop, surprisedFaceBottom, "UAC_CMEGS"),
        FaceExpressionUI(FaceExpression::FEAR, fearFaceTop, fearFaceBottom, "UAC_CMEGTE"),
        FaceExpressionUI(FaceExpression::ANGRY, angryFaceTop, angryFaceBottom, "UAC_CMEGI"),
    };
    totalFacesToCreate = timesToRepeatLevels * static_cast<int>(buttonsByLevel.size());
    ActivityManager::DisorderOptions(allOptions);
    optionsToPlay = allOptions;
    ActivityManager::DisorderOptions(allOptions);
    // Skips the first entry of the second shuffle when it equals the last of the first, so no
    // emotion comes twice in a row. The loop then takes indices 1 to 3 instead of 0 to 2, still
    // three faces.
    const size_t start = allOptions.front().faceID == optionsToPlay.back().faceID ? 1 : 0;
    const size_t more = static_cast<size_t>(std::max(0, totalFacesToCreate - 6));
    for (size_t i = start; i < allOptions.size() && i < start + more; ++i) optionsToPlay.push_back(allOptions[i]);
}

engine::Routine K7_LIA_CEM::PlayIntro() {
    // Waiting a frame lets the rest of Start, such as the Next listener and the music, be set up
    // before the companion speaks.
    co_await engine::Wait::Frame();
    const engine::AudioClipPtr intro =
        instructionsCompanion.size() > INTRO_CLIP_INDEX ? instructionsCompanion[INTRO_CLIP_INDEX] : nullptr;
    ShowCompanionBanner(intro, DataManager::GetTextActivities(INTRO_CLIP), 0.0f);
    // The first face begins one second after the intro clip ends, without a click on Next.
    co_await engine::Wait::Seconds(Length(intro) + 1.0f);
    SetNewOption();
}

void K7_LIA_CEM::ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float seconds) {
    SayOnTopBanner(clip, text, seconds);
}

void K7_LIA_CEM::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    // The bar decides when the game is over. Without a host or bar nothing counts as finished, and
    // running past optionsToPlay ends in the logged error below.
    const bool finished = host && host->bar && host->bar->Finish();
    if (!finished) {
        if (indexOpt < 0 || indexOpt >= static_cast<int>(optionsToPlay.size())) {
            engine::Debug::LogError("<K7_LIA_CEM> no face left to build");
            return;
        }
        currentOption = optionsToPlay[indexOpt];
        if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHintDrag(1.0f));
        StartGame();
    }
    if (finished) {
        if (host) host->DisplayFinishView();
        return;
    }
    // Moved on only after a face has been started, so neither the finish view nor the error path
    // changes the index.
    indexOpt += 1;
}

// Both routines run side by side: the old face is cleared while the question for the new one is
// being spoken.
void K7_LIA_CEM::StartGame() {
    StartCoroutine(CleanFaceCreator());
    StartCoroutine(PlayNewOptionSound());
}

engine::Routine K7_LIA_CEM::CleanFaceCreator() {
    if (faceToCreateTop) faceToCreateTop->FadeIn();
    if (faceToCreateBottom) faceToCreateBottom->FadeIn();
    if (facePartsSeparator) facePartsSeparator->FadeInGroup();
    // Emptied before this routine's first wait, so the copies CreateButtons makes later for the
    // new face are not caught by it.
    for (const auto& b : complementingButtons)
        if (b) engine::Destroy(b.get());
    complementingButtons.clear();
    // Before the first face no halves have been placed, so the routine ends here and no "clean"
    // trigger is sent.
    if (currentFaceParts.size() < 2) co_return;
    std::vector<Ref<GameObject>> parts = currentFaceParts;
    for (const auto& p : parts)
        if (p)
            if (auto* fade = p->GetComponent<FadingUI>()) fade->FadeOutGroup();
    co_await engine::Wait::Seconds(1.0f);
    for (const auto& p : parts)
        if (p) engine::Destroy(p.get());
    currentFaceParts.clear();
    if (faceAnimator)
        if (auto* animator = faceAnimator->GetComponent<engine::Animator>()) animator->SetTrigger("clean");
}

engine::Routine K7_LIA_CEM::PlayNewOptionSound() {
    const std::string key = FaceExpressionKey(currentOption.faceID);
    const std::string name = DataManager::GetTextNameCharacter(key);
    const std::string question = DataManager::GetTextActivities(QUESTION_1_CLIP);
    // In Arabic the name is put before the question; in the other languages it follows.
    const std::string text = DataManager::lang == LANGUAGE::AR ? name + " " + question : question + " " + name;
    lastBannerText = text;
    const engine::AudioClipPtr nameClip = Clip(key);
    const engine::AudioClipPtr questionClip =
        instructionsCompanion.size() > QUESTION_1_CLIP_INDEX ? instructionsCompanion[QUESTION_1_CLIP_INDEX] : nullptr;
    // The time covers both clips and three seconds more. A 2 s question and a 1 s name give 6 s,
    // while the buttons already appear after 2 s.
    ShowCompanionBanner(questionClip, text, Length(questionClip) + Length(nameClip) + 3.0f);
    co_await engine::Wait::Seconds(Length(questionClip));
    Play(nameClip);
    ShowDialogueCloudText(name);
    // Made only now, so the new halves cannot be dragged while the question is still being spoken.
    CreateButtons();
}

void K7_LIA_CEM::ShowDialogueCloudText(const std::string& text) {
    if (dialogueCloud) dialogueCloud->FadeInGroup();
    if (dialogueCloudText) {
        dialogueCloudText->text = Capitalised(text);
        const float width = CanvasUnits::SizeOf(dialogueCloudText->transform()).x;
        const bool tv = ViewManager::instance && ViewManager::instance->IsTV();
        // The font follows the width of the text box: a width of 400 gives size 20, or 7 on a TV,
        // where 6.67 is rounded.
        dialogueCloudText->fontSize = engine::Mathf::RoundToInt(width / (tv ? 60.0f : 20.0f));
        // The name and the check mark share the cloud, so the mark is cleared before the name
        // fades in; ShowDialogueCloudCheckmark makes the opposite change.
        if (checkmark) checkmark->AlphaZero();
        if (auto* fade = dialogueCloudText->GetComponent<FadingUI>()) fade->FadeInGroup();
    }
}

void K7_LIA_CEM::ShowDialogueCloudCheckmark() {
    if (dialogueCloud) dialogueCloud->FadeInGroup();
    if (checkmark) checkmark->FadeIn();
    if (dialogueCloudText)
        if (auto* fade = dialogueCloudText->GetComponent<FadingUI>()) fade->FadeOutGroup();
}

GameObject* K7_LIA_CEM::ButtonGroup() const {
    // AnimateCorrectAnswer raises level to 3 after the ninth face; the clamp keeps that on the
    // last row. CreateButtons clamps in the same way before it indexes buttonsByLevel.
    switch (std::clamp(level, 0, 2)) {
        case 0: return threeButtonsValues.get();
        case 1: return fourButtonsValues.get();
        default: return sixButtonsValues.get();
    }
}

// Fills the current level's row with both halves of the wanted face and one random half each of
// some other emotions. The row's items are reused from face to face, so their callbacks, targets
// and drag state are all set again here.
void K7_LIA_CEM::CreateButtons() {
    std::vector<FaceExpressionUI> list;
    for (const auto& o : allOptions)
        if (o.faceID != currentOption.faceID) list.push_back(o);
    ActivityManager::DisorderOptions(list);
    const int lv = std::clamp(level, 0, 2);
    // Two places are kept for the correct halves. Levels 0, 1 and 2 offer 3, 4 and 6 buttons,
    // which leaves 1, 2 and 4 wrong emotions out of the five available.
    list.resize(std::min(list.size(), static_cast<size_t>(std::max(0, buttonsByLevel[lv] - 2))));
    list.push_back(currentOption);
    list.push_back(currentOption);
    ActivityManager::DisorderOptions(list);

    GameObject* group = ButtonGroup();
    if (!group) return;
    group->SetActive(true);
    if (auto* fade = group->GetComponent<FadingUI>()) fade->FadeInGroup();
    std::vector<DragUI*> items;
    for (int i = 0; i < group->transform()->childCount(); ++i)
        if (auto* d = group->transform()->GetChild(i)->gameObject()->GetComponent<DragUI>()) items.push_back(d);
    // The two entries of currentOption in the list are identical, so this shuffled pair decides
    // which becomes the top and which the bottom; nextHalf hands out each once.
    std::vector<int> halves{0, 1};
    ActivityManager::DisorderOptions(halves);
    size_t nextHalf = 0;
    for (size_t i = 0; i < items.size() && i < list.size(); ++i) {
        DragUI* item = items[i];
        item->actionDroppedOnTarget = [this](DragUI* d) { CorrectAnswer(d); };
        item->actionDroppedOnWrongTarget = [this](DragUI* d) { WrongAnswer(d); };
        // Undoes the lock CorrectAnswer put on an item in an earlier face of the same row.
        item->SetEnabled(true);
        if (auto* handle = item->GetComponent<engine::Image>()) handle->raycastTarget = true;
        engine::ObjectTemplatePtr chosen;
        if (list[i].faceID == currentOption.faceID) {
            const int half = halves[std::min(nextHalf++, halves.size() - 1)];
            chosen = half == 0 ? currentOption.faceTopGameObject : currentOption.faceBottomGameObject;
            FadingUI* outline = half == 0 ? faceToCreateTop.get() : faceToCreateBottom.get();
            // The target name is what makes a half correct: it must equal the name of the outline
            // it is dropped on. OutlineOf later reads the same name to find where the half
            // belongs.
            item->targetObjectName = outline ? outline->gameObject()->name : "";
        } else {
            chosen = engine::Random::Range(0, 2) == 0 ? list[i].faceTopGameObject : list[i].faceBottomGameObject;
            // Names an emotion rather than an outline, so dropping this half on the face is
            // reported as a wrong target.
            item->targetObjectName = FaceExpressionName(list[i].faceID);
        }
        // A missing template leaves its item without a picture, and the rest of the row is still
        // built.
        if (!chosen) {
            engine::Debug::LogError("<K7_LIA_CEM> a face half template is missing");
            continue;
        }
        GameObject* copy = engine::ObjectTemplates::Instantiate(*chosen, item->transform());
        if (!copy) continue;
        if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
            // Full anchors with zero offsets stretch the half over its item, replacing the size
            // the template gave it.
            rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
            rt->SetOffsetMin(engine::Vector2(0, 0));
            rt->SetOffsetMax(engine::Vector2(0, 0));
            rt->localScale = engine::Vector3::one();
        }
        item->ResetPosition();
        copy->SetActive(true);
        complementingButtons.push_back(copy);
    }
}

FadingUI* K7_LIA_CEM::OutlineOf(const DragUI* item) const {
    // Anything that doesn't name the top outline, a null item included, yields the bottom one.
    const bool top = faceToCreateTop && item && item->targetObjectName == faceToCreateTop->gameObject()->name;
    return top ? faceToCreateTop.get() : faceToCreateBottom.get();
}

void K7_LIA_CEM::CorrectAnswer(DragUI* item) {
    if (handHint) handHint->HideHand();
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    const std::string slug = FaceExpressionName(currentOption.faceID);
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(true, currentOption.acchievementId, slug, false);
        host->AddAttempt(currentOption.acchievementId, slug, true);
    }
    // The placed half's item takes no more drags: dropped again it would count twice.
    if (item) {
        item->SetEnabled(false);
        if (auto* handle = item->GetComponent<engine::Image>()) handle->raycastTarget = false;
    }
    // A second half may land while the first one's routine is still waiting or praising. That run
    // is stopped so the sounds and waits don't overlap; its count is kept, because it was raised
    // before the first wait.
    if (animatingCorrect.IsRunning()) StopCoroutine(animatingCorrect);
    animatingCorrect = StartCoroutine(AnimateCorrectAnswer(Ref<DragUI>(item)));
}

engine::Routine K7_LIA_CEM::AnimateCorrectAnswer(Ref<DragUI> item) {
    // Must happen before AdjustDroppedFacePart moves the half out of the item, since the search
    // covers the item's children.
    if (currentOption.faceID == FaceExpression::ANGRY && item)
        for (auto* border : item->gameObject()->GetComponentsInChildren<RoundedImageResponsiveBorder>(true))
            border->SetEnabled(true);
    StartCoroutine(AdjustDroppedFacePart(item));
    if (FadingUI* outline = OutlineOf(item.get())) outline->FadeOut();
    // Raised before any wait, so the second drop sees 2 even when the first run was cut short.
    currentFacePartsDropped += 1;
    ActivityManager* host = ActivityManager::instance;
    if (currentFacePartsDropped == 2) {
        ShowDialogueCloudCheckmark();
        if (facePartsSeparator) facePartsSeparator->FadeOutGroup();
        if (host && host->bar) host->bar->Increase();
        // This routine waits a second of its own, so the face starts to move at about the time its
        // name is spoken below.
        StartCoroutine(SetFaceExpressionAnimation());
        co_await engine::Wait::Seconds(1.0f);
        const engine::AudioClipPtr nameClip = Clip(FaceExpressionKey(currentOption.faceID));
        Play(nameClip);
        co_await engine::Wait::Seconds(Length(nameClip) + 1.0f);
        co_await engine::Wait::Seconds(1.0f);
    } else {
        co_await engine::Wait::Seconds(1.0f);
    }
    PlayCongratsSound();
    // Read after PlayCongratsSound, so the wait lasts as long as the clip just played.
    co_await engine::Wait::Seconds(host && host->audioCompanion ? Length(host->audioCompanion->clip) : 0.0f);
    // After the first half the routine ends here; what follows closes a finished face. The count
    // goes back to 0 before Next appears, so the next face starts fresh.
    if (currentFacePartsDropped != 2) co_return;
    currentFacePartsDropped = 0;
    StartCoroutine(DisableButtons());
    co_await engine::Wait::Seconds(1.0f);
    if (nextButtonFading) nextButtonFading->FadeInGroup();
    if (dialogueCloud) dialogueCloud->FadeOutGroup();
    currentLevelRepeats += 1;
    // With three repeats, the third face resets the counter and raises the level, so faces 1 to 3,
    // 4 to 6 and 7 to 9 use levels 0, 1 and 2.
    if (currentLevelRepeats == timesToRepeatLevels) {
        currentLevelRepeats = 0;
        level += 1;
    }
}

void K7_LIA_CEM::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    if (host->audioCompanion) Play(host->audioCompanion->clip);
}

// Moves the dropped half from its item to the outline and slides it into place in an eighth of a
// second. It runs as a routine of its own, apart from the one CorrectAnswer may stop.
engine::Routine K7_LIA_CEM::AdjustDroppedFacePart(Ref<DragUI> item) {
    if (!item) co_return;
    auto* image = item->gameObject()->GetComponentInChildren<engine::RoundedImage>(true);
    FadingUI* outline = OutlineOf(item.get());
    if (!image || !outline) {
        engine::Debug::LogError("<K7_LIA_CEM> no face half to place");
        co_return;
    }
    Ref<engine::RectTransform> rt(image->GetComponent<engine::RectTransform>());
    if (!rt) co_return;
    // Keeping the world position leaves the half where the child let go, so the slide starts from
    // there.
    rt->SetParent(outline->transform(), true);
    // Remembered here so that CleanFaceCreator can remove the half when the next face begins.
    currentFaceParts.push_back(Ref<GameObject>(rt->gameObject()));
    rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    const engine::Vector2 fromMin = rt->offsetMin(), fromMax = rt->offsetMax();
    const float duration = 0.125f;
    float t = 0.0f;
    // The reference is tested on each pass because the half may be destroyed between frames.
    // Halfway through, k = 0.5 turns a starting offset of (40, -20) into (20, -10).
    while (rt && t < duration) {
        t += engine::Time::deltaTime();
        const float k = engine::Mathf::Clamp01(t / duration);
        rt->SetOffsetMin(engine::Vector2::Lerp(fromMin, engine::Vector2(0, 0), k));
        rt->SetOffsetMax(engine::Vector2::Lerp(fromMax, engine::Vector2(0, 0), k));
        co_await engine::Wait::Frame();
    }
}

engine::Routine K7_LIA_CEM::SetFaceExpressionAnimation() {
    co_await engine::Wait::Seconds(1.0f);
    if (!faceAnimator) co_return;
    // A new animator replaces the old one, so each face starts from the controller's initial
    // state. The frame in between lets the old one go before another is added;
    // FaceExpressionMotion looks the animator up each frame and so picks up the new one.
    if (auto* old = faceAnimator->GetComponent<engine::Animator>()) engine::Destroy(old);
    co_await engine::Wait::Frame();
    if (!faceAnimator) co_return;
    auto* animator = faceAnimator->AddComponent<engine::Animator>();
    animator->SetController(faceAnimatorController);
    animator->SetTrigger(FaceExpressionKey(currentOption.faceID));
}

engine::Routine K7_LIA_CEM::DisableButtons() {
    for (const auto& g : {threeButtonsValues, fourButtonsValues, sixButtonsValues})
        if (g && g->activeSelf())
            if (auto* fade = g->GetComponent<FadingUI>()) fade->FadeOutGroup();
    co_await engine::Wait::Seconds(1.0f);
    // The rows fade for half a second, so a second later they can be switched off unseen. All
    // three are handled, which keeps this independent of level, already raised by then at the end
    // of a level.
    for (const auto& g : {threeButtonsValues, fourButtonsValues, sixButtonsValues})
        if (g) g->SetActive(false);
}

void K7_LIA_CEM::WrongAnswer(DragUI*) {
    if (handHint) handHint->HideHand();
    // The mistake is recorded against the emotion asked for, not the one the dragged half belongs
    // to. The item stays enabled, so the child can go on trying.
    const std::string slug = FaceExpressionName(currentOption.faceID);
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, currentOption.acchievementId, slug, false);
        host->AddAttempt(currentOption.acchievementId, slug, false);
    }
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
}

void K7_LIA_CEM::ShowNextButton() {
    if (nextButtonFading) nextButtonFading->FadeInGroup();
}

void K7_LIA_CEM::HideDialogueCloud() {
    if (dialogueCloud) dialogueCloud->FadeOutGroup();
}

// A plain search, so the shuffled order of allOptions doesn't matter. Until PrepareOptionsToPlay
// has filled the list, every id gives an empty string.
std::string K7_LIA_CEM::GetAC(const std::string& id) const {
    for (const auto& o : allOptions)
        if (FaceExpressionKey(o.faceID) == id) return o.acchievementId;
    return "";
}

}  // namespace vandoria
