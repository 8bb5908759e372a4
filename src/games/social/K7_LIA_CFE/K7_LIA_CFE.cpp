/*
 * Runs the matching game as a loop of coroutines and callbacks. Start loads the resources and
 * draws up the whole list of emotions, then the intro leads to SetNewOption, which either ends the
 * game or starts a board. A board is cleared first, its instruction is spoken, and only then does
 * CreateRelations place the pieces. The relation points report back through CorrectAnswer and
 * WrongAnswer, and the third match of a board leads to SetNewOption again. The boards share
 * `level`, the match and repeat counters, and `indexOpt`, which walks through `optionsToPlay`.
 */
#include "games/social/K7_LIA_CFE/K7_LIA_CFE.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/behaviours/PlayRandomAudioClipButton.h"
#include "util/scene/Tags.h"

namespace vandoria {

ENGINE_COPYABLE(K7_LIA_CFE);

using DynamicRelations::RelationPointSimple;
using engine::GameObject;
using engine::Ref;

namespace {

// Only the asset's name is lower-cased, so `n` must already be lower-case to be found. For "sad",
// a clip named "Sad_1" matches.
bool Contains(const engine::AudioClipPtr& clip, const std::string& n) {
    return clip && engine::Ascii::ToLower(clip->name).find(n) != std::string::npos;
}
bool Contains(const engine::SpritePtr& sprite, const std::string& n) {
    return sprite && engine::Ascii::ToLower(sprite->name).find(n) != std::string::npos;
}

}  // namespace

void K7_LIA_CFE::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    audioSource = GetComponent<engine::AudioSource>();
    // The board group starts transparent and is faded in by CreateRelations once its pieces are in
    // place.
    if (dynamicFadingScr) dynamicFadingScr->AlphaZero();
}

engine::AudioClipPtr K7_LIA_CFE::Clip(const std::string& name) { return vfs.Get<engine::AudioClip>(name); }

void K7_LIA_CFE::Start() {
    LearningActivity::Start();
    const std::string lang = LangName();
    // The locator has to be set before InitResources and the Clip calls below, since they all load
    // through it.
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/K7_LIA_CFE/", "AssetBundle/Emotions/",
                  "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    InitResources();

    ActivityManager* host = ActivityManager::instance;
    // Each correct match is one bar step, so the bar needs 3 levels * 2 boards * 3 emotions = 18
    // steps. SetNewOption relies on the bar to tell when the game is over.
    if (host && host->bar) host->bar->SetInfo(totalEmotionsToMatch, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    instructionsCompanion.clear();
    // The order must follow the *_CLIP_INDEX constants: intro at 0, questions at 1 to 3. Each
    // result is pushed whatever the load gives, so the later clips keep their index.
    for (const std::string* key : {&INTRO_CLIP, &QUESTION_1_CLIP, &QUESTION_2_CLIP, &QUESTION_3_CLIP})
        instructionsCompanion.push_back(Clip(*key));
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }

    StartCoroutine(PlayIntro());
    if (audioSource) {
        audioSource->clip = Clip(MUSIC);
        audioSource->loop = true;
        if (audioSource->clip) audioSource->Play();
    }
}

void K7_LIA_CFE::InitResources() {
    emotionClips.clear();
    for (const char* name : EMOTION_CLIPS) emotionClips.push_back(Clip(name));
    // The photos serve only a fourth level, which three levels of two boards never reach.
    emotionPictures.clear();
    for (const char* name : EMOTION_PICTURES) emotionPictures.push_back(vfs.Get<engine::Sprite>(name, true, true));
    // InitOptions sorts the loaded clips and photos by emotion, so both lists must be filled by
    // now; PrepareOptionsToPlay in turn draws from its result.
    InitOptions();
    PrepareOptionsToPlay();
}

std::string K7_LIA_CFE::CardOf(const std::string& name) {
    if (name == "HAPPY" || name == "SURPRISED") return "UAC_RSEP";
    if (name == "SAD" || name == "ANGRY" || name == "FEAR" || name == "DISGUSTED") return "UAC_RSEN";
    engine::Debug::LogError(" - Card not found");
    return "";
}

void K7_LIA_CFE::InitOptions() {
    allOptions.clear();
    for (FaceExpression e : ALL_FACE_EXPRESSIONS) {
        const std::string n = FaceExpressionKey(e);
        std::vector<engine::AudioClipPtr> clips;
        // Clips are assigned by name alone, so a key must not occur inside another emotion's clip
        // names.
        for (const auto& c : emotionClips)
            if (Contains(c, n)) clips.push_back(c);
        std::vector<engine::SpritePtr> pictures;
        for (const auto& p : emotionPictures)
            if (Contains(p, n)) pictures.push_back(p);
        allOptions.emplace_back(e, vfs.Get<engine::ObjectTemplate>("prefabs/" + n), std::move(clips),
                                vfs.Get<engine::Sprite>("icon_relation_" + n), std::move(pictures),
                                CardOf(FaceExpressionName(e)));
    }
}

// Fills the play list with whole shuffled sets instead of single random picks. With six emotions,
// three sets give exactly 18 entries, and since each set splits into two boards of three, no board
// holds the same emotion twice.
void K7_LIA_CFE::PrepareOptionsToPlay() {
    totalEmotionsToMatch = TOTAL_LEVELS * TIMES_TO_REPEAT_LEVELS * EMOTIONS_TO_MATCH_BY_LEVEL;
    optionsToPlay.clear();
    // Without this return the loop below would never end, as an empty set adds nothing.
    if (allOptions.empty()) return;
    while (static_cast<int>(optionsToPlay.size()) < totalEmotionsToMatch) {
        ActivityManager::DisorderOptions(allOptions);
        optionsToPlay.insert(optionsToPlay.end(), allOptions.begin(), allOptions.end());
    }
    // Cuts the surplus when the set size does not divide the total: four emotions would give 20
    // entries, trimmed to 18.
    optionsToPlay.resize(static_cast<size_t>(totalEmotionsToMatch));
}

void K7_LIA_CFE::ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float seconds) {
    SayOnTopBanner(clip, text, seconds);
}

engine::Routine K7_LIA_CFE::PlayIntro() {
    co_await engine::Wait::Frame();
    const engine::AudioClipPtr intro =
        instructionsCompanion.size() > INTRO_CLIP_INDEX ? instructionsCompanion[INTRO_CLIP_INDEX] : nullptr;
    lastBannerText = DataManager::GetTextActivities(INTRO_CLIP);
    ShowCompanionBanner(intro, lastBannerText, 0.0f);
    // The first board waits for the spoken intro plus one second, so the two instructions do not
    // overlap.
    co_await engine::Wait::Seconds(Length(intro) + 1.0f);
    SetNewOption();
}

// The gate between boards, reached after the intro and after each completed board. Without a host
// or a bar the game never counts as finished here.
void K7_LIA_CFE::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    const bool finished = host && host->bar && host->bar->Finish();
    if (finished) {
        if (host) host->DisplayFinishView();
        return;
    }
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHintDrag(2.0f));
    StartGame();
}

// The order matters: CleanActivity destroys everything tagged DynamicObject, so it must come
// before CreateRelations places new pieces with that tag. The two coroutines then run side by
// side, the colour changing while the instruction plays.
void K7_LIA_CFE::StartGame() {
    CleanActivity();
    ResetRelationPoints();
    StartCoroutine(PlayNewOptionSound());
    StartCoroutine(UpdateBackgroundColor());
}

void K7_LIA_CFE::CleanActivity() {
    if (dynamicFadingScr) dynamicFadingScr->FadeOutGroup();
    for (GameObject* g : GameObject::FindGameObjectsWithTag(TagName(Tags::DynamicObject))) engine::Destroy(g);
}

void K7_LIA_CFE::ResetRelationPoints() {
    for (const auto* side : {&leftRelationPoints, &rightRelationPoints})
        for (const auto& p : *side)
            if (p) p->EnableRaycast();
}

// Level 0 falls through to question 3, the clip about similar emotions, because its items are the
// same faces. Level 1 asks about symbols and level 2 about sounds, so question numbers do not
// follow level numbers.
int K7_LIA_CFE::QuestionIndex(int lv) {
    if (lv == 1) return QUESTION_1_CLIP_INDEX;
    if (lv == 2) return QUESTION_2_CLIP_INDEX;
    return QUESTION_3_CLIP_INDEX;
}

engine::Routine K7_LIA_CFE::PlayNewOptionSound() {
    const int index = QuestionIndex(level);
    const std::string& key = index == QUESTION_1_CLIP_INDEX   ? QUESTION_1_CLIP
                             : index == QUESTION_2_CLIP_INDEX ? QUESTION_2_CLIP
                                                              : QUESTION_3_CLIP;
    const engine::AudioClipPtr clip =
        static_cast<int>(instructionsCompanion.size()) > index ? instructionsCompanion[index] : nullptr;
    lastBannerText = DataManager::GetTextActivities(key);
    // The banner is given three seconds more than the clip, while the board is built as soon as
    // the clip's length has passed: for a 4 s clip, 7 s and 4 s.
    ShowCompanionBanner(clip, lastBannerText, Length(clip) + 3.0f);
    co_await engine::Wait::Seconds(Length(clip));
    CreateRelations();
}

// Levels count from 0 but the colour fields from 1, so level 0 takes level1Color and level 2 takes
// level3Color.
engine::Color K7_LIA_CFE::LevelColor(int lv) const {
    if (lv == 1) return level2Color;
    if (lv == 2) return level3Color;
    if (lv >= 3) return level4Color;
    return level1Color;
}

engine::Routine K7_LIA_CFE::UpdateBackgroundColor() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) co_return;
    // The Ref is tested on each turn of the loop because the camera may be destroyed while the
    // coroutine waits for a frame.
    Ref<engine::Camera> cam(camera);
    const engine::Color from = cam->backgroundColor, to = LevelColor(level);
    float t = 0.0f;
    while (cam && t < 1.0f) {
        // Blends over one second; the clamp makes the last step land exactly on the target colour,
        // even after a long frame.
        t = std::min(1.0f, t + engine::Time::deltaTime());
        cam->backgroundColor = engine::Color::Lerp(from, to, t);
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
}

GameObject* K7_LIA_CFE::Place(GameObject* content, engine::RectTransform* holder, bool fill) {
    if (!content) return nullptr;
    // This tag is how CleanActivity finds the piece again; an untagged piece would stay on the
    // next board.
    content->tag = TagName(Tags::DynamicObject);
    if (auto* rt = content->GetComponent<engine::RectTransform>()) {
        rt->SetParent(holder, false);
        // With `fill` the piece stretches over its holder; otherwise it sits centred at 42 by 42
        // units.
        if (fill) {
            rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
            rt->SetOffsetMin(engine::Vector2(0, 0));
            rt->SetOffsetMax(engine::Vector2(0, 0));
        } else {
            rt->SetAnchors(engine::Vector2(0.5f, 0.5f), engine::Vector2(0.5f, 0.5f));
            rt->SetAnchoredPosition(engine::Vector2(0, 0));
            rt->SetSizeDelta(engine::Vector2(42, 42));
        }
        rt->localScale = engine::Vector3::one();
    }
    // A copy of an inactive model would otherwise stay hidden.
    content->SetActive(true);
    return content;
}

// Places the next three emotions. L[i] and R[i] are the rows of the i-th emotion on the two sides,
// shuffled separately: with L = {2, 0, 1} and R = {1, 2, 0}, the first emotion has its face in
// left row 2 and its item in right row 1.
void K7_LIA_CFE::CreateRelations() {
    std::vector<int> L{0, 1, 2}, R{0, 1, 2};
    ActivityManager::DisorderOptions(L);
    ActivityManager::DisorderOptions(R);
    const engine::Color lineColor = level % 2 == 1 ? oddLineColor : evenLineColor;
    for (int i = 0; i < EMOTIONS_TO_MATCH_BY_LEVEL; ++i) {
        // `indexOpt` carries on from board to board, so the second board starts at entry 3. When
        // the list is used up the board stays as far as it was filled.
        if (indexOpt < 0 || indexOpt >= static_cast<int>(optionsToPlay.size())) {
            engine::Debug::LogError("<K7_LIA_CFE> no emotion left to play");
            break;
        }
        const FaceExpressionElement& e = optionsToPlay[static_cast<size_t>(indexOpt)];
        // Only level 0 stretches the pieces, and that goes for both columns; from level 1 on the
        // left faces are small and centred too.
        const bool fill = level == 0;
        auto face = [&](engine::RectTransform* holder) -> GameObject* {
            if (!e.faceGameObject || !holder) return nullptr;
            return engine::ObjectTemplates::Instantiate(*e.faceGameObject, holder);
        };
        engine::RectTransform* left = leftRelationPointButtonWrapper[static_cast<size_t>(L[i])].get();
        engine::RectTransform* right = rightRelationPointButtonWrapper[static_cast<size_t>(R[i])].get();
        Place(face(left), left, fill);
        GameObject* item = nullptr;
        if (level == 0) {
            item = face(right);
        } else if (level == 1 && symbolButtonModel && right) {
            item = engine::Object::Instantiate(symbolButtonModel.get(), right);
            // The symbol goes on the copy's "Image" child, so the shared model keeps its own
            // picture.
            if (engine::Transform* image = item->transform()->Find("Image"))
                if (auto* picture = image->gameObject()->GetComponent<engine::Image>())
                    picture->sprite = e.symbolSprite;
        } else if (level >= 2 && soundButtonModel && right) {
            item = engine::Object::Instantiate(soundButtonModel.get(), right);
            if (auto* sounds = item->GetComponent<PlayRandomAudioClipButton>()) {
                sounds->clips = e.clips;
                sounds->currentIndex = -1;
                if (auto* button = item->GetComponent<engine::Button>()) {
                    // Clearing the listeners first leaves this handler as the only one added at
                    // run time. It holds a Ref, so a press after the component is gone does
                    // nothing.
                    button->onClick.RemoveAllListeners();
                    Ref<PlayRandomAudioClipButton> target(sounds);
                    button->onClick.AddListener([target] {
                        if (target) target->PlayRandomClip();
                    });
                }
            }
        }
        Place(item, right, fill);

        const std::string id = FaceExpressionName(e.faceID);
        // The callbacks go by plain index, not by shuffled row; over the three turns each point on
        // both sides still gets its pair.
        for (auto* points : {&leftRelationPoints, &rightRelationPoints}) {
            RelationPointSimple* p = (*points)[static_cast<size_t>(i)].get();
            if (!p) continue;
            p->onCorrectMatch = [this](RelationPointSimple* q) { CorrectAnswer(q); };
            p->onWrongMatch = [this](RelationPointSimple* q) { WrongAnswer(q); };
        }
        // Both points of a pair receive the same emotion name as id, each with its own row. The
        // answer handlers later turn that id back into an emotion through ElementOf.
        if (auto* p = leftRelationPoints[static_cast<size_t>(L[i])].get()) p->SetValues(id, L[i]);
        if (auto* p = rightRelationPoints[static_cast<size_t>(R[i])].get()) p->SetValues(id, R[i]);
        for (auto* points : {&leftRelationPoints, &rightRelationPoints})
            for (const auto& p : *points)
                if (p) p->SetLineShapeValues(lineThickness, lineColor, lineColor);
        indexOpt += 1;
    }
    if (dynamicFadingScr) dynamicFadingScr->FadeInGroup();
    engine::Debug::Log("<K7_LIA_CFE> board " + std::to_string(indexOpt / EMOTIONS_TO_MATCH_BY_LEVEL) + " ready");
}

// The comparison is exact, so ids must come from FaceExpressionName as in CreateRelations. The
// pointer leads into `allOptions` and is valid only until that list is refilled or reordered.
const FaceExpressionElement* K7_LIA_CFE::ElementOf(const std::string& id) const {
    for (const auto& o : allOptions)
        if (FaceExpressionName(o.faceID) == id) return &o;
    return nullptr;
}

void K7_LIA_CFE::CorrectAnswer(RelationPointSimple* point) {
    if (handHint) handHint->HideHand();
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    // Counted here and not in the coroutine, so a match still counts when its animation is cut
    // short by the next one.
    currentMatchedFacesOnLevel += 1;
    const FaceExpressionElement* e = point ? ElementOf(point->pointId) : nullptr;
    if (!e) {
        engine::Debug::LogError(" = matchedEmotionElement NULL");
    } else if (ActivityManager* host = ActivityManager::instance) {
        const std::string name = FaceExpressionName(e->faceID);
        host->AddAttempt(e->acchievementId, name, true);
        host->SetOptionInCard(true, e->acchievementId, name, false);
    }
    // A new match replaces the running animation, so at most one run is left to check for a full
    // board. If the third match comes during the second one's praise, the second run stops and the
    // third sees the count of 3.
    if (animatingCorrect.IsRunning()) StopCoroutine(animatingCorrect);
    animatingCorrect = StartCoroutine(AnimateCorrectAnswer());
}

void K7_LIA_CFE::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // NextCongrat has to come before the clip is read, and AnimateCorrectAnswer calls this method
    // before it measures the same clip for its wait.
    host->NextCongrat();
    if (host->audioCompanion) Play(host->audioCompanion->clip);
}

engine::Routine K7_LIA_CFE::AnimateCorrectAnswer() {
    ActivityManager* host = ActivityManager::instance;
    // The bar step stands ahead of the first wait, so stopping the run while it waits does not
    // take the step back.
    if (host && host->bar) host->bar->Increase();
    PlayCongratsSound();
    co_await engine::Wait::Seconds(host && host->audioCompanion ? Length(host->audioCompanion->clip) : 0.0f);
    // After the first and second match the run ends here and the board stays open for the
    // remaining pairs.
    if (currentMatchedFacesOnLevel != EMOTIONS_TO_MATCH_BY_LEVEL) co_return;
    currentMatchedFacesOnLevel = 0;
    co_await engine::Wait::Seconds(1.0f);
    engine::Debug::Log("Current level repeats: " + std::to_string(currentLevelRepeats));
    currentLevelRepeats += 1;
    // Two boards make a level: the repeats go 0, 1, 2 and back to 0. After the sixth board `level`
    // becomes 3, but by then the bar has had its 18 steps and SetNewOption ends the game.
    if (currentLevelRepeats == TIMES_TO_REPEAT_LEVELS) {
        engine::Debug::Log("LEVEL UP");
        level += 1;
        currentLevelRepeats = 0;
    }
    SetNewOption();
}

// Records the miss against the emotion of the point passed in. Neither the match count nor the bar
// changes, so the board goes on as it was.
void K7_LIA_CFE::WrongAnswer(RelationPointSimple* point) {
    if (handHint) handHint->HideHand();
    const FaceExpressionElement* e = point ? ElementOf(point->pointId) : nullptr;
    if (!e) {
        engine::Debug::LogError(" = matchedEmotionElement NULL");
    } else if (ActivityManager* host = ActivityManager::instance) {
        const std::string name = FaceExpressionName(e->faceID);
        host->AddAttempt(e->acchievementId, name, false);
        host->SetOptionInCard(false, e->acchievementId, name, false);
    }
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
}

}  // namespace vandoria
