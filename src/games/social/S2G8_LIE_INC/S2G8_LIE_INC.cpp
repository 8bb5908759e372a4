/*
 * Runs the inclusion game, in which value words on clouds are dragged onto a planet and citizens
 * move on or off it. After the intro, SetNewOption drives each round: it ends the activity when
 * the bar is finished, or leads through PlayNewOptionSound to CreateButtons. Drops arrive in
 * OptionDroppedOnLand; a good word brings a citizen in, a bad one sends a citizen out. When all
 * good words of a board are placed, AnimateCorrectAnswer raises the level if the land holds enough
 * citizens, and calls SetNewOption again. The two citizen lists are the shared state behind the
 * land's size and the free places.
 */
#include "games/social/S2G8_LIE_INC/S2G8_LIE_INC.h"

#include "games/social/common/ValueWords.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "games/social/S2G8_LIE_INC/FaceExpressionUIController.h"
#include "games/social/S2G8_LIE_INC/UIInfoCloudOption.h"
#include "games/social/S2G8_LIE_INC/UILittleCharacterAnimations.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/effects/AnimateButtonAnswer.h"
#include "ui/effects/ScaleOnClick.h"
#include "ui/particles/UIStarParticlesGenerator.h"
#include "util/math/LerpUtils.h"
#include "util/text/TextUtils.h"
#include "widgets/uidrag/DragUI.h"

namespace vandoria {

ENGINE_COPYABLE(S2G8_LIE_INC);

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// Ignores z, since places are compared only on the screen plane.
float PlaneDistance(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y)); }

bool InDeck(const std::vector<CitizenValue>& deck, const std::string& key) {
    return std::any_of(deck.begin(), deck.end(), [&](const CitizenValue& v) { return v.name == key; });
}

}  // namespace

// Each key serves as text key, drag id and scoring id. OptionDroppedOnLand looks in the good deck
// first, so a key put in both lists would count as good.
const std::vector<std::string>& S2G8_LIE_INC::goodValues() {
    static const std::vector<std::string> keys = {
        "value_give",          "value_help",        "value_empathy",    "value_friends",      "value_effort",
        "value_will",          "value_fun",         "value_cheer_up",   "value_friendly",     "value_love",
        "value_mercy",         "value_compassionate", "value_educated", "value_honest",       "value_democratic",
        "value_optimism",      "value_collaboration", "value_fellowship", "value_team",       "value_dedication",
        "value_planification", "value_objectives",  "value_hope",       "value_resilience",   "value_goals",
        "value_optimism",      "value_commitment",  "value_confidence", "value_motivation"};
    return keys;
}

const std::vector<std::string>& S2G8_LIE_INC::badValues() {
    static const std::vector<std::string> keys = {
        "value_hate",          "value_envy",          "value_selfishness",   "value_advantage",
        "value_destroy",       "value_violence",      "value_opportunism",   "value_confrontation",
        "value_disrespectful", "value_insensitive",   "value_gossip",        "value_intrigue",
        "value_annoying",      "value_dishonest",     "value_dictatorship",  "value_pessimist",
        "value_passive",       "value_pessimism",     "value_irresponsible", "value_aggressive",
        "value_procrastination", "value_least_effort", "value_individualism", "value_improvisation",
        "value_disintegrates", "value_isolate",       "value_conflictive",   "value_laziness"};
    return keys;
}

std::string S2G8_LIE_INC::ValueClipName(const std::string& key) { return ValueWordClip(key); }

// Places are screen positions, so the width they are measured in is the screen's, in pixels
// (the data store's canvas width is in the main canvas's units).
float S2G8_LIE_INC::Width() {
    const float w = static_cast<float>(engine::Screen::width());
    // The stored width is used only when the screen reports none. Placement distances are
    // fractions of this value, so at 0 they would all shrink to 0.
    return w > 0.0f ? w : (DataManager::instance ? DataManager::instance->width : 0.0f);
}

int S2G8_LIE_INC::Community() const {
    // Clamped because the level is raised once more after the last one; the last entry then still
    // applies.
    return communityByLevel[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(communityByLevel.size()) - 1))];
}

engine::AudioClipPtr S2G8_LIE_INC::Clip(const std::string& name) { return vfs.Get<engine::AudioClip>(name); }

void S2G8_LIE_INC::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    audioSource = GetComponent<engine::AudioSource>();
    // The first citizens are made here, in Awake, so they are already on the land when Start's
    // routines begin to count them.
    CreateRandomHappyCitizen();
}

void S2G8_LIE_INC::Start() {
    const std::string lang = LangName();
    // Clip reads vfs, so the locator is set before the music, the instructions and the squeak are
    // fetched.
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/S2G8_LIE_INC/", "AssetBundle/S2G8_LIE_INC/Sounds/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                  "AssetBundle/Sounds/Value Words/" + lang + "/", "AssetBundle/Sounds/Sound FX/",
                  "AssetBundle/Sounds/Background Sound/");
    }
    LearningActivity::Start();
    if (audioSource) {
        audioSource->clip = Clip(MUSIC);
        audioSource->loop = true;
        if (audioSource->clip) audioSource->Play();
    }
    PrepareOptionsToPlay();
    ActivityManager* host = ActivityManager::instance;
    // The bar gets one step per level; SetNewOption ends the activity once the bar reports that it
    // is finished.
    if (host && host->bar) host->bar->SetInfo(static_cast<int>(optionsByLevel.size()), false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    PrepareInstructions();
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }
    StartCoroutine(PlayIntro());
    squeakClip = Clip(SQUEAK);
    if (squeakAudioSrc) squeakAudioSrc->clip = squeakClip;
}

void S2G8_LIE_INC::PrepareOptionsToPlay() {
    goodValuesOptions.clear();
    badValuesOptions.clear();
    // The decks are copies of the fixed lists because drawing a board shuffles them. They must
    // also stay complete, as OptionDroppedOnLand looks up the dropped ids in them.
    for (const auto& k : goodValues()) goodValuesOptions.emplace_back(k, GOOD_CARD);
    for (const auto& k : badValues()) badValuesOptions.emplace_back(k, BAD_CARD);
}

void S2G8_LIE_INC::PrepareInstructions() {
    instructionsCompanion.clear();
    for (const std::string& key : {INTRO_CLIP, QUESTION_1_CLIP}) {
        engine::AudioClipPtr clip =
            vfs.Get<engine::AudioClip>("Companion/Instructions/Sounds/" + LangName() + "/" + key, true, true);
        if (!clip) clip = Clip(key);
        // A clip that was not found is still pushed, as null, so that the intro and question
        // indexes keep pointing at the right entries.
        instructionsCompanion.push_back(clip);
    }
}

void S2G8_LIE_INC::ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float seconds) {
    SayOnTopBanner(clip, text, seconds);
}

engine::Routine S2G8_LIE_INC::PlayIntro() {
    co_await engine::Wait::Frame();
    const engine::AudioClipPtr intro =
        instructionsCompanion.size() > INTRO_CLIP_INDEX ? instructionsCompanion[INTRO_CLIP_INDEX] : nullptr;
    ShowCompanionBanner(intro, DataManager::GetTextActivities(INTRO_CLIP), 0.0f);
    // Leaves a second of silence after the voice: with a 4-second intro the first round is set up
    // 5 seconds after the banner.
    co_await engine::Wait::Seconds(Length(intro) + 1.0f);
    StartCoroutine(SetNewOption());
}

engine::Routine S2G8_LIE_INC::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    const bool finished = host && host->bar && host->bar->Finish();
    if (!finished) {
        if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHintDrag(2.0f));
        // Counts per board, not per level: it restarts even when the same level gets another
        // board. It must be zero before the new clouds can be dropped.
        currentGoodValuesAddedOnLevel = 0;
        StartCoroutine(PlayNewOptionSound());
        co_return;
    }
    // Leaves five seconds for the last praise and movements before the finish view covers them.
    co_await engine::Wait::Seconds(5.0f);
    if (host) host->DisplayFinishView();
}

engine::Routine S2G8_LIE_INC::PlayNewOptionSound() {
    // newLevel trails level, so this branch runs on the first board of a level only. It brings the
    // outside citizens and asks the question; a further board on the same level just waits two
    // seconds.
    if (level != newLevel) {
        newLevel = level;
        CreateRandomOutsideCitizen();
        const engine::AudioClipPtr question = instructionsCompanion.size() > QUESTION_1_CLIP_INDEX
                                                  ? instructionsCompanion[QUESTION_1_CLIP_INDEX]
                                                  : nullptr;
        ShowCompanionBanner(question, DataManager::GetTextActivities(QUESTION_1_CLIP), Length(question) + 3.0f);
        co_await engine::Wait::Seconds(Length(question));
    } else {
        co_await engine::Wait::Seconds(2.0f);
    }
    CreateButtons();
}

std::vector<CitizenValue> S2G8_LIE_INC::GetCitizenValuesForLevel() {
    const size_t lv = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(optionsByLevel.size()) - 1));
    std::vector<CitizenValue> board;
    // Deals cards from a position that is kept between boards, so a shuffled deck is used up
    // before it is shuffled again. With 28 cards, index 27 and a count of 2, it takes the last
    // card, reshuffles, takes card 0 and leaves the index at 1. An empty deck deals nothing.
    auto draw = [&board](std::vector<CitizenValue>& deck, int& index, int count) {
        for (int i = 0; i < count && !deck.empty(); ++i) {
            if (index < 0 || index >= static_cast<int>(deck.size())) {
                index = 0;
                ActivityManager::DisorderOptions(deck);
            }
            board.push_back(deck[static_cast<size_t>(index)]);
            index += 1;
        }
    };
    draw(goodValuesOptions, goodOptionsIndex, goodValuesToAddByLevel[lv]);
    // The bad words fill what the good ones leave: a board of 4 with 1 good word gets 3 bad ones.
    draw(badValuesOptions, badOptionsIndex, optionsByLevel[lv] - goodValuesToAddByLevel[lv]);
    // Without this shuffle the good words would always sit in the first slots.
    ActivityManager::DisorderOptions(board);
    return board;
}

// Returns the container and, through slots, its matching slot list. Three words pick one of two
// layouts at even odds; any number other than 3 or 4 falls to the two-slot layout.
GameObject* S2G8_LIE_INC::SlotGroup(int n, std::vector<Ref<engine::RectTransform>>** slots) {
    if (n == 4) {
        *slots = &fourButtons;
        return fourButtonsContainer.get();
    }
    if (n == 3) {
        if (engine::Random::Range(0, 2) == 0) {
            *slots = &threeButtonsV1;
            return threeButtonsContainerV1.get();
        }
        *slots = &threeButtonsV2;
        return threeButtonsContainerV2.get();
    }
    *slots = &twoButtons;
    return twoButtonsContainer.get();
}

void S2G8_LIE_INC::CreateButtons() {
    const std::vector<CitizenValue> values = GetCitizenValuesForLevel();
    const int n = static_cast<int>(values.size());
    std::vector<Ref<engine::RectTransform>>* slots = nullptr;
    GameObject* group = SlotGroup(n, &slots);
    if (!group || !slots || !cloudButtonPrefab) {
        engine::Debug::LogError("<S2G8_LIE_INC> no cloud slots for " + std::to_string(n) + " values");
        return;
    }
    group->SetActive(true);
    currentButtons.clear();
    currentClouds.clear();
    boardsShown += 1;
    const float w = Width();
    for (int i = 0; i < n && i < static_cast<int>(slots->size()); ++i) {
        const CitizenValue& v = values[static_cast<size_t>(i)];
        engine::RectTransform* slot = (*slots)[static_cast<size_t>(i)].get();
        GameObject* cloud = engine::Object::Instantiate(cloudButtonPrefab.get(), slot);
        cloud->name = "Cloud " + v.name;
        auto* rt = cloud->GetComponent<engine::RectTransform>();
        rt->localPosition = Vector3::zero();
        auto* drag = cloud->GetComponent<DragUI>();
        if (drag) {
            drag->m_Raycaster = graphicRaycaster;
            drag->id = v.name;
            // The callbacks capture this component's raw pointer, so the clouds must not be
            // dropped after it is destroyed.
            drag->actionDroppedOnTarget = [this](DragUI* d) {
                engine::Debug::Log("Dropped on land");
                OptionDroppedOnLand(d);
            };
            drag->actionDroppedOnWrongTarget = [this](DragUI*) {
                engine::Debug::Log("Dropped out of land");
                WrongAnswer();
            };
            drag->audioClip = Clip(ValueClipName(v.name));
        }
        if (auto* text = cloud->GetComponentInChildren<engine::Text>(true)) {
            std::string word = DataManager::GetTextWords(v.name);
            // Only the first byte is raised, and not for Arabic, which has no capitals. The cast
            // to unsigned char is needed because toupper is undefined for negative values.
            if (DataManager::lang != LANGUAGE::AR && !word.empty())
                word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
            text->text = word;
        }
        engine::Debug::Log("<VALUE>" + v.name);
        auto* info = cloud->AddComponent<UIInfoCloudOption>();
        // Id and card travel with the cloud so that ProcessConceptsInClouds can report it without
        // searching the decks.
        info->id = v.name;
        info->card = v.acchievementID;
        cloud->SetActive(true);
        currentButtons.push_back(Ref<GameObject>(cloud));
        currentClouds.push_back(Ref<UIInfoCloudOption>(info));

        // Slides in from a start x off the screen, at its own height.
        float startX = -0.5f * w;
        // With a width of 1000, the first cloud starts at -500, the third at 1500 and the fourth
        // at 0. The second starts at 1500 on a two-word board and on either side otherwise.
        if (i == 1) startX = n == 2 || engine::Random::Range(0, 2) == 0 ? 1.5f * w : -0.5f * w;
        if (i == 2) startX = 1.5f * w;
        if (i == 3) startX = 0.0f;
        // The slot's world position is read before the cloud is moved away. After the move,
        // localPosition is the slide's starting point, and local zero, the slot itself, is its
        // end.
        const Vector3 home = rt->position();
        rt->SetPosition(Vector3(startX, home.y, home.z));
        StartCoroutine(AnimateCloudOptionMovement(Ref<engine::RectTransform>(rt), rt->localPosition));
    }
    StartCoroutine(SetAllCloudsTextSizeEquals());
}

engine::Routine S2G8_LIE_INC::AnimateCloudOptionMovement(Ref<engine::RectTransform> cloud, Vector3 from) {
    float e = 0.0f;
    const float duration = 1.0f;
    // The reference is tested on each pass because the cloud can be destroyed between frames, for
    // instance when the board is cleared.
    while (cloud && e < duration) {
        e += engine::Time::deltaTime();
        cloud->localPosition = Vector3::Lerp(from, Vector3::zero(), LerpUtils::EaseOut(engine::Mathf::Clamp01(e / duration)));
        co_await engine::Wait::Frame();
    }
    if (!cloud) co_return;
    cloud->localPosition = Vector3::zero();
    if (auto* drag = cloud->GetComponent<DragUI>()) {
        // The place to return to is recorded only now, with the cloud resting in its slot; taken
        // earlier, it would be a point on the way in.
        drag->forcedInitialPosition = true;
        const Vector3 p = cloud->position();
        drag->SetInitialPosition(p.x, p.y);
    }
}

// Gives all words of a board the size of the one that fits worst. Starting from a font size of 38,
// fits of 40, 32 and 36 give 32. The result never exceeds the first text's own size, and a fit of
// 0 or less is ignored.
engine::Routine S2G8_LIE_INC::SetAllCloudsTextSizeEquals() {
    co_await engine::Wait::Frame();
    std::vector<engine::Text*> texts;
    for (const auto& c : currentButtons)
        if (c)
            if (auto* t = c->GetComponentInChildren<engine::Text>(true)) texts.push_back(t);
    if (texts.empty()) co_return;
    int size = texts.front()->fontSize;
    for (engine::Text* t : texts) {
        const engine::Rect r = t->GetComponent<engine::RectTransform>()->rect();
        const int fit = TextUtils::AproximateBestFit(t->text, t->fontSize, r.width, r.height, 0.5f);
        if (fit > 0) size = std::min(size, fit);
    }
    commonFontSize = size;
    for (engine::Text* t : texts) {
        // Best fit has to be off, or each text would go on choosing its own size.
        t->resizeTextForBestFit = false;
        t->fontSize = size;
    }
}

void S2G8_LIE_INC::OptionDroppedOnLand(DragUI* cloud) {
    engine::Debug::Log("Validating citizen value");
    if (!cloud) return;
    // An id found in neither deck has no effect at all. A bad word costs a citizen and its cloud
    // goes back to its slot, so it can be dragged again.
    if (InDeck(goodValuesOptions, cloud->id)) {
        CorrectAnswer(cloud);
    } else if (InDeck(badValuesOptions, cloud->id)) {
        RemoveACitizenFromLand();
        if (badParticles) badParticles->Emit();
        StartCoroutine(AnimateNegativeLand());
        cloud->ResetPosition();
        WrongAnswer();
        if (auto* shake = cloud->GetComponent<AnimateButtonAnswer>()) shake->WrongAnswer();
    }
}

void S2G8_LIE_INC::CorrectAnswer(DragUI* cloud) {
    engine::Debug::Log(">> CorrectAnswer");
    if (handHint) handHint->HideHand();
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    const size_t lv = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(optionsByLevel.size()) - 1));
    currentGoodValuesAddedOnLevel += 1;
    // Equality with the level's good words means the board is done. The count is raised first so
    // that the current drop is included.
    if (currentGoodValuesAddedOnLevel == goodValuesToAddByLevel[lv]) StartCoroutine(CleanButtons());
    // A used cloud takes no more drags: shrunk on the land it would still catch touches.
    if (cloud) {
        cloud->SetEnabled(false);
        for (auto* g : cloud->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    }
    // A second good drop during the praise replaces the running routine. Only the newest one
    // reaches the end-of-board check, so a finished board starts a single new round.
    if (animatingCorrect.IsRunning()) StopCoroutine(animatingCorrect);
    animatingCorrect = StartCoroutine(AnimateCorrectAnswer(Ref<DragUI>(cloud)));
    ProcessConceptsInClouds(true);
}

void S2G8_LIE_INC::WrongAnswer() {
    engine::Debug::Log(">> WrongAnswer");
    if (handHint) handHint->HideHand();
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
    ProcessConceptsInClouds(false);
}

// The result is reported for the concept of every cloud on the board, not just the dropped one.
// Clouds destroyed since then are skipped by the null check.
void S2G8_LIE_INC::ProcessConceptsInClouds(bool result) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    for (const auto& c : currentClouds) {
        if (!c) continue;
        host->AddAttempt(c->card, c->id, result);
        host->SetOptionInCard(result, c->card, c->id, false);
    }
}

void S2G8_LIE_INC::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    // Read after NextCongrat, so that the banner text, its duration and the later wait in
    // AnimateCorrectAnswer go by the clip then in place.
    const engine::AudioClipPtr clip = host->audioCompanion ? host->audioCompanion->clip : nullptr;
    ShowCompanionBanner(clip, clip ? DataManager::GetTextCompanion(clip->name) : "", Length(clip) + 3.0f);
}

// The praise, the planet's pulse and the citizen's move come before the first wait, so they stand
// even if a later good drop stops this routine. What is then lost is only the end-of-board check,
// which the newer routine makes.
engine::Routine S2G8_LIE_INC::AnimateCorrectAnswer(Ref<DragUI> cloud) {
    PlayCongratsSound();
    if (cloud)
        if (auto* scale = cloud->GetComponent<ScaleOnClick>()) scale->ScaleZero();
    AnimatePlanetReaction();
    MakeAHappyCitizen();
    if (starParticles && cloud) {
        starParticles->transform()->SetPosition(Vector3(cloud->lastPosition.x, cloud->lastPosition.y, 0));
        starParticles->Emit();
    }
    ActivityManager* host = ActivityManager::instance;
    co_await engine::Wait::Seconds(host && host->audioCompanion ? Length(host->audioCompanion->clip) : 0.0f);
    const size_t lv = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(optionsByLevel.size()) - 1));
    if (currentGoodValuesAddedOnLevel != goodValuesToAddByLevel[lv]) co_return;
    // Finishing a board is not enough to rise: the land must hold the level's community. If bad
    // drops have sent citizens away, the level stays and another board follows.
    if (CitizensOnLand() >= Community()) {
        level += 1;
        if (host && host->bar) host->bar->Increase();
    }
    StartCoroutine(SetNewOption());
}

// Waits a second, sends the clouds off and, after another second, hides the containers. The slide
// out takes 0.4 seconds, so the clouds are gone by then. The two seconds in total must stay
// shorter than the praise plus the wait in PlayNewOptionSound, or the next board's container would
// be hidden as well.
engine::Routine S2G8_LIE_INC::CleanButtons() {
    co_await engine::Wait::Seconds(1.0f);
    for (const auto& c : currentButtons)
        if (c)
            if (auto* rt = c->GetComponent<engine::RectTransform>())
                StartCoroutine(AnimateCloudOptionMovementOut(Ref<engine::RectTransform>(rt)));
    currentButtons.clear();
    co_await engine::Wait::Seconds(1.0f);
    for (const auto& g : {twoButtonsContainer, threeButtonsContainerV1, threeButtonsContainerV2, fourButtonsContainer})
        if (g) g->SetActive(false);
}

engine::Routine S2G8_LIE_INC::AnimateCloudOptionMovementOut(Ref<engine::RectTransform> cloud) {
    if (!cloud) co_return;
    const float w = Width();
    const Vector3 from = cloud->position();
    // Leaves by the nearer side: with a width of 1000, a cloud at 700 goes to 1500 and one at 300
    // to -500. Exactly in the middle it goes left.
    const Vector3 to(from.x > 0.5f * w ? 1.5f * w : -0.5f * w, from.y, from.z);
    engine::Debug::Log("Final position: (" + TextUtils::FloatText(to.x) + ", " + TextUtils::FloatText(to.y) + ")");
    float e = 0.0f;
    const float duration = 0.4f;
    while (cloud && e < duration) {
        e += engine::Time::deltaTime();
        cloud->SetPosition(Vector3::Lerp(from, to, LerpUtils::EaseOut(engine::Mathf::Clamp01(e / duration))));
        co_await engine::Wait::Frame();
    }
    if (cloud) engine::Destroy(cloud->gameObject());
}

void S2G8_LIE_INC::AnimatePlanetReaction() {
    if (planetScale.IsRunning()) StopCoroutine(planetScale);
    planetScale = StartCoroutine(ScaleUpPlanet());
}

// A quick swell and a slow return: a scale of 1 grows to 1.075 in an eighth of a second and
// shrinks back over 1.25 seconds.
engine::Routine S2G8_LIE_INC::ScaleUpPlanet() {
    if (!planet) co_return;
    const Vector3 s = planet->localScale;
    const Vector3 big = s * 1.075f;
    float e = 0.0f;
    while (planet && e < 0.125f) {
        e += engine::Time::deltaTime();
        planet->localScale = Vector3::Lerp(s, big, LerpUtils::EaseOut(engine::Mathf::Clamp01(e / 0.125f)));
        co_await engine::Wait::Frame();
    }
    e = 0.0f;
    while (planet && e < 1.25f) {
        e += engine::Time::deltaTime();
        planet->localScale = Vector3::Lerp(big, s, LerpUtils::EaseIn(engine::Mathf::Clamp01(e / 1.25f)));
        co_await engine::Wait::Frame();
    }
}

engine::Routine S2G8_LIE_INC::AnimateNegativeLand() {
    float t = 0.0f;
    while (true) {
        // Green and blue rise together, so the tint goes from pure red through (1, 0.5, 0.5) at a
        // quarter of a second to white at half a second. The end test follows the painting, so
        // full white is always applied before the loop stops.
        const engine::Color c(1.0f, t, t, 1.0f);
        for (const auto& img : {planetLandImage, planetLandGlow1Image, planetLandGlow2Image})
            if (img) img->color = c;
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
        t = std::min(1.0f, t + engine::Time::deltaTime() / 0.5f);
    }
}

// The citizens.

void S2G8_LIE_INC::CreateRandomHappyCitizen() {
    // Must be set before the loop, as GetLandFreeSpace takes the land's size from it.
    currentPlanetScreenPercentage = initialPlanetScreenPercentage;
    if (!citizenModel) return;
    for (int i = 0; i < initialHappyCitizen; ++i) {
        GameObject* citizen = engine::Object::Instantiate(citizenModel.get(), planetLandContainer.get());
        citizen->name = "Citizen";
        // Activation comes before the expression is set, because the face controller creates its
        // faces in Awake.
        citizen->SetActive(true);
        const Vector3 p = GetLandFreeSpace();
        citizen->transform()->SetPosition(Vector3(p.x, p.y, 0));
        // Added only after its place was drawn, so that the citizen's own starting point does not
        // count as a neighbour.
        internalCitizen.push_back(Ref<GameObject>(citizen));
        if (auto* faces = citizen->GetComponent<FaceExpressionUIController>()) faces->SetAGoodExpression();
    }
}

// Draws random places until one is accepted, at most MAX_PLACE_DRAWS times, so a crowded area
// cannot hang the game. If none is accepted, it returns the draw whose nearest neighbour was
// farthest: nearest gaps of 20, 35 and 30 give the second. bestGap starts below zero so that the
// first rejected draw is always kept.
template <class Draw, class Accept>
Vector3 S2G8_LIE_INC::SearchPlace(const char* what, Draw draw, Accept accept,
                                  const std::vector<Vector3>& others) const {
    Vector3 best;
    float bestGap = -1.0f;
    for (int n = 1; n <= MAX_PLACE_DRAWS; ++n) {
        const Vector3 c = draw();
        const_cast<S2G8_LIE_INC*>(this)->lastDrawCount_ = n;
        if (accept(c)) return c;
        float gap = std::numeric_limits<float>::max();
        for (const Vector3& o : others) gap = std::min(gap, PlaneDistance(c, o));
        if (gap > bestGap) {
            bestGap = gap;
            best = c;
        }
    }
    engine::Debug::LogWarning(std::string("<S2G8_LIE_INC> no free place ") + what + " after " +
                              std::to_string(MAX_PLACE_DRAWS) + " draws; taking the roomiest one drawn");
    return best;
}

Vector3 S2G8_LIE_INC::GetLandFreeSpace() {
    const float w = Width();
    // The side of the square in which places are drawn: a width of 1000, a share of 0.5 and a
    // padding of 0.1 give 400, so offsets run from -200 to 200. If the padding exceeds the share,
    // half is clamped to 0 and all draws fall on the centre.
    const float a = w * (currentPlanetScreenPercentage.x - landPadding);
    const Vector3 c = planetLand ? planetLand->position() : Vector3(w * 0.5f, 0, 0);
    const float half = std::max(0.0f, a * 0.5f);
    std::vector<Vector3> others;
    for (const auto& g : internalCitizen)
        if (g) others.push_back(g->transform()->position());
    const float least = w * distanceBetweenCitizen;
    return SearchPlace(
        "on the land",
        [&] {
            const float dx = engine::Random::Range(-half, half);
            const float dy = engine::Random::Range(-half, half);
            return Vector3(c.x + dx, c.y + dy, 0);
        },
        [&](const Vector3& p) {
            for (const Vector3& o : others)
                if (PlaneDistance(p, o) < least) return false;
            return true;
        },
        others);
}

// Finds a place off the planet. The optional list holds targets already given to citizens that are
// still on their way; their current positions would not reveal where they are going to stand.
Vector3 S2G8_LIE_INC::GetOutsideFreeSpace(const std::vector<Vector3>* taken) {
    const float w = Width();
    const bool tablet = ViewManager::instance && ViewManager::instance->GetDeviceType() == DeviceType::TABLET;
    const float r = w * outsidePlanetScreenPercentage.x * 0.5f;
    const float outerX = (tablet ? 0.875f : 0.7f) * w * 0.5f;
    const float outerY = (tablet ? 0.6f : 0.65f) * w * 0.5f;
    const Vector3 c = planetLand ? planetLand->position() : Vector3(w * 0.5f, 0, 0);
    std::vector<Vector3> citizens, all;
    for (const auto& g : outsideCitizen)
        if (g) citizens.push_back(g->transform()->position());
    all = citizens;
    if (taken) all.insert(all.end(), taken->begin(), taken->end());
    const float least = w * outsideDistanceBetweenCitizen;
    return SearchPlace(
        "around the planet",
        [&] {
            const float sx = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            // Both offsets are at least r, so places fall in four corner areas and never straight
            // above or beside the planet. The max keeps the range from turning over: if r is
            // larger than the outer limit, the offset is r itself.
            const float dx = engine::Random::Range(r, std::max(r, outerX));
            const float sy = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            const float dy = engine::Random::Range(r, std::max(r, outerY));
            return Vector3(c.x + sx * dx, c.y + sy * dy, 0);
        },
        [&](const Vector3& p) {
            for (const Vector3& o : all)
                if (PlaneDistance(p, o) < least) return false;
            return true;
        },
        all);
}

void S2G8_LIE_INC::CreateRandomOutsideCitizen() {
    if (!citizenModel) return;
    const float w = Width();
    std::vector<Vector3> taken;
    // Tops the total up to the level's community: with 8 wanted and 3 on the land, 5 are made.
    // Zero or less makes none.
    const int count = Community() - CitizensOnLand();
    for (int i = 0; i < count; ++i) {
        GameObject* citizen = engine::Object::Instantiate(citizenModel.get(), outsideCitizenContainer.get());
        citizen->name = "Citizen";
        citizen->SetActive(true);
        const Vector3 target = GetOutsideFreeSpace(&taken);
        taken.push_back(target);
        outsideCitizen.push_back(Ref<GameObject>(citizen));
        if (auto* faces = citizen->GetComponent<FaceExpressionUIController>()) faces->SetABadExpression();
        // Starts half a screen width farther out on the target's own side: with a width of 1000, a
        // target at 800 starts from 1300 and one at 200 from -300.
        const float startX = target.x > 0.5f * w ? target.x + 0.5f * w : target.x - 0.5f * w;
        citizen->transform()->SetPosition(Vector3(startX, target.y, 0));
        StartCoroutine(MoveCitizenToNewPosition(Ref<GameObject>(citizen), target));
    }
}

void S2G8_LIE_INC::MakeAHappyCitizen() {
    if (outsideCitizen.empty()) return;
    const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(outsideCitizen.size())));
    Ref<GameObject> citizen = outsideCitizen[i];
    // The citizen changes lists before the land is resized, because the new size depends on how
    // many are on the land. With nobody outside, the method has already returned.
    outsideCitizen.erase(outsideCitizen.begin() + static_cast<std::ptrdiff_t>(i));
    internalCitizen.push_back(citizen);
    if (!citizen) return;
    if (auto* faces = citizen->GetComponent<FaceExpressionUIController>()) faces->SetAGoodExpression();
    // Goes before the place is drawn: UpdateLandSize sets the land's new share of the screen
    // before its first wait, and GetLandFreeSpace reads that share.
    StartCoroutine(UpdateLandSize());
    StartCoroutine(MoveCitizenToNewPosition(citizen, GetLandFreeSpace()));
}

// The reverse of MakeAHappyCitizen: a random citizen leaves the land and gets a bad face, and the
// land is resized for the smaller count. An empty land loses nobody.
void S2G8_LIE_INC::RemoveACitizenFromLand() {
    if (internalCitizen.empty()) return;
    const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(internalCitizen.size())));
    Ref<GameObject> citizen = internalCitizen[i];
    internalCitizen.erase(internalCitizen.begin() + static_cast<std::ptrdiff_t>(i));
    outsideCitizen.push_back(citizen);
    if (!citizen) return;
    if (auto* faces = citizen->GetComponent<FaceExpressionUIController>()) faces->SetABadExpression();
    StartCoroutine(UpdateLandSize());
    StartCoroutine(MoveCitizenToNewPosition(citizen, GetOutsideFreeSpace()));
}

engine::Routine S2G8_LIE_INC::UpdateLandSize() {
    const int onLand = CitizensOnLand();
    // The land grows only beyond the initial citizens. With 3 at the start and a community of 8, 3
    // on the land give 0, 4 give 0.5 and a scale of 1.2, and 8 give 1 and a scale of 1.4.
    const float f = onLand > initialHappyCitizen ? static_cast<float>(onLand) / static_cast<float>(Community()) : 0.0f;
    currentPlanetScreenPercentage =
        initialPlanetScreenPercentage + (finalPlanetScreenPercentage - initialPlanetScreenPercentage) * f;
    if (!planetLand) co_return;
    // Starts from the current scale, so a resize that begins while the land is still changing goes
    // on without a jump.
    const Vector3 from = planetLand->localScale;
    const Vector3 to(1.0f + 0.4f * f, 1.0f + 0.4f * f, from.z);
    float e = 0.0f;
    while (planetLand && e < 2.0f) {
        e += engine::Time::deltaTime();
        planetLand->localScale = Vector3::Lerp(from, to, LerpUtils::Smootherstep(engine::Mathf::Clamp01(e / 2.0f)));
        co_await engine::Wait::Frame();
    }
}

engine::Routine S2G8_LIE_INC::MoveCitizenToNewPosition(Ref<GameObject> citizen, Vector3 target) {
    while (citizen && !citizen->GetComponentInChildren<UILittleCharacterAnimations>(true)) co_await engine::Wait::Frame();
    // The citizen may have been destroyed while the loop above waited for its animation component
    // to appear.
    if (!citizen) co_return;
    UILittleCharacterAnimations* hops = citizen->GetComponentInChildren<UILittleCharacterAnimations>(true);
    hops->AnimateMove();
    if (squeakAudioSrc) squeakAudioSrc->Play();
    const Vector3 from = citizen->transform()->position();
    const Vector3 to(target.x, target.y, 0);
    float e = 0.0f;
    while (citizen && e < 4.0f) {
        e += engine::Time::deltaTime();
        citizen->transform()->SetPosition(Vector3::Lerp(from, to, LerpUtils::Smootherstep(engine::Mathf::Clamp01(e / 4.0f))));
        co_await engine::Wait::Frame();
    }
    if (!citizen) co_return;
    // Looked up again rather than reusing hops, since the component may not have survived the four
    // seconds of walking.
    if (auto* h = citizen->GetComponentInChildren<UILittleCharacterAnimations>(true)) h->AnimateSporadicJump();
    if (squeakAudioSrc) squeakAudioSrc->Stop();
}

}  // namespace vandoria
