/*
 * Runs the sorting game from loading to the finish screen. Setup fills the asset lookup, builds
 * the world, hooks up the arm and the play button and leaves the play screen up. A press throws
 * the shapes and plays the intro, after which question, judged shape and next question follow each
 * other until the progress bar reports the end. Update runs beside that chain as a clock that adds
 * shapes or ends the play. Both work on the same shape lists, so a shape added or removed must
 * change its kind's list and allEmotions together.
 */
#include "games/social/S1G7_GME_EPN/S1G7_GME_EPN.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "games/social/S1G7_GME_EPN/EmotionShape3D.h"
#include "games/social/S1G7_GME_EPN/RoboticArmController.h"
#include "util/scene/SceneUtils.h"
#include "util/scene/Tags.h"

namespace vandoria {

ENGINE_COPYABLE(S1G7_GME_EPN);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

ActivityBar* Bar() { return ActivityManager::instance ? ActivityManager::instance->bar.get() : nullptr; }

// A path or mesh that isn't there is passed over quietly, so a world without that sign just shows
// no text.
void SetMeshText(engine::Transform* root, const std::string& path, const std::string& text) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) return;
    if (auto* mesh = t->GetComponent<engine::TextMesh>()) mesh->text = text;
}

// A clip's length for a wait: a missing clip is logged, stays silent and lasts nothing.
float ClipLength(const engine::AudioClipPtr& clip, const char* name) {
    if (clip) return clip->length;
    engine::Debug::LogWarning(std::string("<claw> missing clip ") + name + ", silent");
    return 0.0f;
}

}  // namespace

void S1G7_GME_EPN::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

void S1G7_GME_EPN::Start() { StartCoroutine(Setup()); }

// Works in a fixed order: asset locations, music, world, models, host, play screen and last the
// callbacks. The locations must come first, as each later Get searches them, and the play button
// has no listener from here until the very end.
engine::Routine S1G7_GME_EPN::Setup() {
    const std::string lang = LangName();
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation(std::string("AssetBundle/") + CODE + "/");
        vfs.AddLocation(std::string("AssetBundle/") + CODE + "/emotions/");
        vfs.AddLocation("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
        vfs.AddLocation("AssetBundle/Sounds/Background Sound/");
        vfs.AddLocation("AssetBundle/Sounds/Sound FX/");
    }
    if (audioSource) {
        audioSource->clip = vfs.Get<engine::AudioClip>("babys_adventure");
        audioSource->loop = true;
        if (audioSource->clip) audioSource->Play();
    }
    emotionInstanceClip = vfs.Get<engine::AudioClip>("disappear");
    ResetCooldown();
    // Shapes are thrown by turns, one of each kind, so an even count gives equal halves: 12 stays
    // 12 (6 and 6), while 5 would become 6. The bar and the totals use the rounded numbers too.
    initialEmotions = RoundUpEven(initialEmotions);
    emotionsToThrowOnTimerOut = RoundUpEven(emotionsToThrowOnTimerOut);
    acchievementIDs = {{FaceExpression::HAPPY, "UAC_CEPS"},    {FaceExpression::SURPRISED, "UAC_CEPS"},
                       {FaceExpression::ANGRY, "UAC_CENS"},    {FaceExpression::DISGUSTED, "UAC_CENS"},
                       {FaceExpression::FEAR, "UAC_CENS"},     {FaceExpression::SAD, "UAC_CENS"}};
    ActivityManager* host = ActivityManager::instance;
    ActivityManager::isGame = true;
    if (host) host->DisplayButtonExitFirst();
    co_await Wait::Seconds(0.1f);

    // The limit mark is searched for inside the world, so the world has to exist by now. Without a
    // world or mark gameLimit stays null and the height of the pile never ends the play.
    EnsureWorld();
    gameLimit = world ? SceneUtils::Find2(world.get(), "Limit") : nullptr;
    // The base class's start step waits until here, where the world is already made, instead of
    // running in Start.
    LearningActivity::Start();
    positiveEmotionsModels.clear();
    negativeEmotionsModels.clear();
    for (const auto& name : pomodels)
        if (auto t = vfs.Get<engine::ObjectTemplate>(name)) positiveEmotionsModels.push_back(t);
    for (const auto& name : nemodels)
        if (auto t = vfs.Get<engine::ObjectTemplate>(name)) negativeEmotionsModels.push_back(t);
    ActivityManager::activityIntelligence = "INTER";
    // Read again because a wait and the base class's start lie between this and the first read.
    host = ActivityManager::instance;
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, true);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    PrepareInstructions();
    if (host) host->PrepareCongratsCompanion();
    ShowPlayMiniGameButton();
    if (host) host->PlayTimer();

    // The callbacks hold a checked reference instead of a bare `this`, so one that fires after the
    // game object is gone does nothing.
    engine::Ref<S1G7_GME_EPN> self(this);
    if (robot) {
        robot->correctSelection = [self](GameObject* s) {
            if (self) self->CorrectAnswer(s);
        };
        robot->wrongSelection = [self](GameObject* s) {
            if (self) self->WrongAnswer(s);
        };
    }
    if (playButton)
        playButton->onClick.AddListener([self] {
            if (self) self->StartMiniGame();
        });
}

// Can be called again at no cost: an existing world is kept. When the template is missing, world
// stays null and ThrowEmotions later stops before making a shape.
void S1G7_GME_EPN::EnsureWorld() {
    if (world) return;
    engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>("World");
    GameObject* made = t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
    if (!made) {
        engine::Debug::LogError("<claw> the World template is missing");
        return;
    }
    world = made->transform();
    SetMeshText(world.get(), "Dropping Area/DROPPED EMOTIONS/Left/Text", DataManager::GetTextWords("word_positive"));
    SetMeshText(world.get(), "Dropping Area/DROPPED EMOTIONS/Right/Text", DataManager::GetTextWords("word_negative"));
    if (ViewManager::instance && ViewManager::instance->IsTV())
        if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = 52.0f;
}

// The order of the keys must match INTRO_CLIP_INDEX, POSITIVE_CLIP_INDEX and NEGATIVE_CLIP_INDEX
// (0, 1, 2). A clip that isn't found still takes its place as null, so the ones after it keep
// their index.
void S1G7_GME_EPN::PrepareInstructions() {
    instructionsCompanion.clear();
    for (const char* key : {INTRO_CLIP, POSITIVE_CLIP_NAME, NEGATIVE_CLIP_NAME})
        instructionsCompanion.push_back(vfs.Get<engine::AudioClip>(key));
}

engine::AudioClipPtr S1G7_GME_EPN::Instruction(size_t i) const {
    return i < instructionsCompanion.size() ? instructionsCompanion[i] : nullptr;
}

// Both the first screen and the end of a lost play come through here. Clearing gameRunning stops
// the clock in Update, and the disabled arm gets no more frame updates until StartMiniGame enables
// it.
void S1G7_GME_EPN::ShowPlayMiniGameButton() {
    gameRunning = false;
    if (playButtonScreen) playButtonScreen->SetActive(true);
    if (playButtonText) playButtonText->text = DataManager::GetTextUI(timesPlayed == 0 ? "ui_play" : "ui_play_again");
    // Counts how often this screen was shown, not finished plays: the first call reads 0 and says
    // play, the next reads 1 and says play again.
    ++timesPlayed;
    if (robot) {
        robot->ActivateFingersColliders(false);
        robot->SetEnabled(false);
    }
    if (droppedEmotionAnimationRtn) StopCoroutine(droppedEmotionAnimationRtn);
}

// Leaves gameRunning false, so the countdown stands still while the shapes fall and the intro
// speaks; PlayIntro sets it at its end.
void S1G7_GME_EPN::StartMiniGame() {
    engine::Debug::Log("PLAY");
    // Must come before the throw, since clearing the lists afterwards could drop shapes that were
    // just added to them.
    CleanEmotions();
    if (playButtonScreen) playButtonScreen->SetActive(false);
    StartCoroutine(ThrowEmotions(initialEmotions, false));
    if (ActivityBar* bar = Bar()) {
        bar->ResetAll();
        bar->SetInfo(initialEmotions, false);
    }
    totalEmotions = initialEmotions;
    StartCoroutine(PlayIntro());
    if (robot) robot->SetEnabled(true);
}

// Destroys by tag over the whole scene and not from the lists, so shapes already taken out of the
// lists by a right answer can go as well, as long as they carry the tag.
void S1G7_GME_EPN::CleanEmotions() {
    for (GameObject* o : GameObject::FindGameObjectsWithTag(TagName(Tags::DynamicObject))) engine::Destroy(o);
    positiveEmotions.clear();
    negativeEmotions.clear();
    allEmotions.clear();
}

engine::Routine S1G7_GME_EPN::ThrowEmotions(int quantity, bool playInstanceSound) {
    quantity = RoundUpEven(quantity);
    // Each kind walks its own shuffle of templates, reshuffled when it runs out.
    std::vector<engine::ObjectTemplatePtr>* kinds[2] = {&positiveEmotionsModels, &negativeEmotionsModels};
    // The next place in each kind's shuffle; -1 forces a shuffle on first use. With three positive
    // templates, six positive shapes walk through two shuffles, so each template falls twice.
    int next[2] = {-1, -1};
    const engine::Camera* cam = engine::Camera::main();
    const float aspect = cam ? cam->aspect() : aspectRatioModifier;
    // Adapts the size to the screen by the square root of the aspect ratio against the reference:
    // the reference gives 1, four times the reference gives 2. Without a camera the ratio is 1 and
    // the size is unchanged.
    const float sizeFix = std::sqrt(aspect / aspectRatioModifier);
    for (int i = 0; i < quantity; ++i) {
        const int k = i % 2;
        std::vector<engine::ObjectTemplatePtr>& models = *kinds[k];
        // A kind without templates loses its turns, while the other kind still falls.
        if (models.empty()) continue;
        if (next[k] < 0 || next[k] >= static_cast<int>(models.size())) {
            ActivityManager::DisorderOptions(models);
            next[k] = 0;
        }
        const engine::ObjectTemplatePtr model = models[static_cast<size_t>(next[k]++)];
        // Tested on each round because the routine sleeps between shapes and the world may be gone
        // when it wakes.
        if (!world) break;
        GameObject* shape = engine::ObjectTemplates::Instantiate(*model, world.get());
        if (!shape) continue;
        const float x = engine::Random::Range(-4.5f, 4.5f);
        const float y = engine::Random::Range(13.0f, 20.0f);
        const int turn = engine::Random::Range(-180, 180);
        engine::Transform* t = shape->transform();
        t->SetPosition(Vector3(x, y, 0.0f));
        t->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(turn)));
        shape->name += "_" + std::to_string(i);
        shape->SetActive(true);
        const float f = engine::Random::Range(1.0f, 1.5f) * sizeFix;
        // Multiplies the template's own scale instead of replacing it, so templates of different
        // sizes keep their proportions apart from the random factor of 1 to 1.5.
        t->localScale = Vector3(t->localScale) * f;
        (k == 0 ? positiveEmotions : negativeEmotions).emplace_back(shape);
        allEmotions.emplace_back(shape);
        if (playInstanceSound) Play(emotionInstanceClip);
        co_await Wait::Seconds(0.1f);
    }
    co_await Wait::Seconds(5.0f);
}

// The first question waits for the clip plus one second: a 4 s clip gives 5 s, a missing one 1 s.
// The countdown starts together with that question.
engine::Routine S1G7_GME_EPN::PlayIntro() {
    co_await Wait::Frame();
    const engine::AudioClipPtr clip = Instruction(INTRO_CLIP_INDEX);
    ShowCompanionBanner(clip, DataManager::GetTextActivities(INTRO_CLIP), 0.0f);
    co_await Wait::Seconds(ClipLength(clip, INTRO_CLIP) + 1.0f);
    StartCoroutine(SetNewOption());
    gameRunning = true;
}

void S1G7_GME_EPN::Update() {
    if (!gameRunning) return;
    // The order of the two tests matters, as EvaluateGameLimit may end the play. The pile is
    // therefore judged only once the countdown has run out, and a pile that is briefly too high in
    // between costs nothing.
    if (cooldown < 0.0f && EvaluateGameLimit()) {
        engine::Debug::Log("Timeout");
        StartCoroutine(ThrowEmotions(emotionsToThrowOnTimerOut, true));
        // Raises the goal along with the pile, 12 to 14 to 16, so the added shapes have to be
        // sorted too.
        totalEmotions += emotionsToThrowOnTimerOut;
        if (ActivityBar* bar = Bar()) bar->UpdateInfo(totalEmotions);
        ResetCooldown();
    }
    cooldown -= engine::Time::deltaTime();
    // The share of time left: 15 s of 30 fills half of the bar.
    if (timerImage) timerImage->SetFillAmount(cooldown / initialCooldown);
}

void S1G7_GME_EPN::ResetCooldown() {
    engine::Debug::Log("Restarting Cooldown");
    cooldown = initialCooldown;
}

bool S1G7_GME_EPN::EvaluateGameLimit() {
    // The two extremes settle the edge cases: with no live shape top stays far below any mark, and
    // without a mark the limit is far above any shape. Both count as within the limit.
    float top = -1e30f;
    for (const auto& s : allEmotions)
        if (s) top = std::max(top, s->transform()->position().y);
    const float limit = gameLimit ? gameLimit->position().y : 1e30f;
    if (top <= limit) return true;
    engine::Debug::Log("GAME OVER");
    // A screen that is already up isn't shown again, which would also raise timesPlayed once more.
    if (!playButtonScreen || !playButtonScreen->activeSelf()) ShowPlayMiniGameButton();
    return false;
}

engine::Routine S1G7_GME_EPN::SetNewOption() {
    engine::Debug::Log("Setting new option");
    ActivityBar* bar = Bar();
    // Without a bar there is nothing to tell that the sorting is done, so the questions go on.
    if (!bar || !bar->Finish()) {
        StartCoroutine(PlayNewOptionSound());
        engine::Debug::Log("CONTINUE");
        co_return;
    }
    if (confetis) confetis->SetActive(true);
    co_await Wait::Seconds(0.5f);
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    co_await Wait::Seconds(5.0f);
    engine::Debug::Log("FINISH ACTIVITY");
    if (ActivityManager* host = ActivityManager::instance) {
        if (host->coins) host->coins->coinsWonByPlay = Coins::GetRandomCoins();
        host->DisplayFinishView();
    }
}

engine::Routine S1G7_GME_EPN::PlayNewOptionSound() {
    // The drawn shape only decides the kind to ask for and isn't remembered. Drawing from the top
    // of the pile asks for a kind that has a shape up there. An empty pile gives null and falls
    // into the negative branch.
    GameObject* target = GetRandomHigherEmotion();
    const bool positive = target && Contains(positiveEmotions, target);
    size_t index;
    const char* key;
    if (positive) {
        engine::Debug::Log("POSITIVE EMOTION TO ARRANGE");
        if (robot) robot->emotionType = EmotionType::POSITIVE;
        index = POSITIVE_CLIP_INDEX;
        key = POSITIVE_CLIP_NAME;
    } else {
        engine::Debug::Log("NEGATIVE EMOTION TO ARRANGE");
        if (robot) robot->emotionType = EmotionType::NEGATIVE;
        index = NEGATIVE_CLIP_INDEX;
        key = NEGATIVE_CLIP_NAME;
    }
    const engine::AudioClipPtr clip = Instruction(index);
    const float length = ClipLength(clip, key);
    ShowCompanionBanner(clip, DataManager::GetTextActivities(key), length + 3.0f);
    co_await Wait::Seconds(length);
}

// Keeps the three greatest heights and then collects the shapes at one of them. Heights 5, 4, 3,
// 3, 1 keep 5, 4, 3 and give four candidates. Comparing floats exactly works here because both
// passes read the same unchanged positions within one call.
GameObject* S1G7_GME_EPN::GetRandomHigherEmotion() const {
    std::vector<float> heights;
    for (const auto& s : allEmotions)
        if (s) heights.push_back(s->transform()->position().y);
    if (heights.empty()) return nullptr;
    std::sort(heights.begin(), heights.end(), std::greater<float>());
    if (heights.size() > 3) heights.resize(3);
    std::vector<GameObject*> candidates;
    for (const auto& s : allEmotions)
        if (s && std::find(heights.begin(), heights.end(), s->transform()->position().y) != heights.end())
            candidates.push_back(s.get());
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void S1G7_GME_EPN::Remove(std::vector<engine::Ref<GameObject>>& list, GameObject* shape) {
    list.erase(std::remove_if(list.begin(), list.end(), [shape](const auto& r) { return r.get() == shape; }),
               list.end());
}

bool S1G7_GME_EPN::Contains(const std::vector<engine::Ref<GameObject>>& list, const GameObject* shape) {
    return std::any_of(list.begin(), list.end(), [shape](const auto& r) { return r.get() == shape; });
}

// The shape leaves the lists at once, before its animation, so it no longer counts for the height
// of the pile or for the next question. Removing it from the list of the other kind changes
// nothing.
void S1G7_GME_EPN::CorrectAnswer(GameObject* shape) {
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    SetAcchievement(shape, 1);
    ResetCooldown();
    Remove(positiveEmotions, shape);
    Remove(negativeEmotions, shape);
    Remove(allEmotions, shape);
    if (animatingCorrect) StopCoroutine(animatingCorrect);
    animatingCorrect = StartCoroutine(AnimateCorrectAnswer(engine::Ref<GameObject>(shape)));
}

engine::Routine S1G7_GME_EPN::AnimateCorrectAnswer(engine::Ref<GameObject> shape) {
    if (droppedEmotionAnimationRtn) StopCoroutine(droppedEmotionAnimationRtn);
    droppedEmotionAnimationRtn = StartCoroutine(AnimateDroppedEmotion(shape));
    co_await Wait::Seconds(1.0f);
    PlayCongratsSound();
    // Must come before SetNewOption, which asks the bar whether the activity is finished; the last
    // shape would otherwise lead to one more question.
    if (ActivityBar* bar = Bar()) bar->Increase();
    co_await Wait::Seconds(2.0f);
    StartCoroutine(SetNewOption());
}

engine::Routine S1G7_GME_EPN::AnimateDroppedEmotion(engine::Ref<GameObject> shape) {
    co_await Wait::Seconds(0.25f);
    engine::Debug::Log("ANIMATING SCALE");
    if (!shape) co_return;
    if (auto* rb = shape->GetComponent<engine::Rigidbody>())
        rb->constraints = rb->constraints | engine::RigidbodyConstraints::FreezeRotationX |
                          engine::RigidbodyConstraints::FreezeRotationY;
    const Vector3 from = shape->transform()->localScale;
    const Vector3 to = from / 2.5f;
    float k = 0.0f;
    // Shrinks to 40 % in 1.25 s: a scale of 1 is 0.7 halfway and 0.4 at the end. The cap on k
    // makes the last step land exactly on the target, and the shape is tested each frame as it may
    // be destroyed meanwhile.
    while (k < 1.0f && shape) {
        k = std::min(1.0f, k + engine::Time::deltaTime() / 1.25f);
        shape->transform()->localScale = from + (to - from) * k;
        co_await Wait::Frame();
    }
}

// Records the failed try but leaves the lists, the countdown and the question as they are, so the
// shape can still be sorted later.
void S1G7_GME_EPN::WrongAnswer(GameObject* shape) {
    SetAcchievement(shape, 2);
    StartCoroutine(AnimateWrongAnswer());
}

engine::Routine S1G7_GME_EPN::AnimateWrongAnswer() {
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
    co_await Wait::Frame();
}

// Type 1 is a success and any other value a failure. The slug names the group, shared by several
// expressions, and the concept slug the single expression. A shape without EmotionShape3D or with
// an unlisted expression records nothing.
void S1G7_GME_EPN::SetAcchievement(GameObject* shape, int type) {
    const bool success = type == 1;
    EmotionShape3D* emotion = shape ? shape->GetComponent<EmotionShape3D>() : nullptr;
    if (!emotion) {
        engine::Debug::LogError(" - emotionShapeScr NULL");
        return;
    }
    auto it = acchievementIDs.find(emotion->expression);
    if (it == acchievementIDs.end()) return;
    const std::string& slug = it->second;
    const std::string conceptSlug = FaceExpressionName(emotion->expression);
    engine::Debug::Log(">> SetAcchievement:" + std::to_string(type) + " " + slug + " " + conceptSlug);
    if (ActivityManager* host = ActivityManager::instance) {
        host->AddAttempt(slug, conceptSlug, success);
        host->SetOptionInCard(success, slug, conceptSlug, false);
    }
}

void S1G7_GME_EPN::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Called before the clip is read, so that the clip and its text belong to the new
    // congratulation.
    host->NextCongrat();
    const engine::AudioClipPtr clip = host->audioCompanion ? host->audioCompanion->clip : nullptr;
    if (!clip) return;
    ShowCompanionBanner(clip, DataManager::GetTextCompanion(clip->name), Length(clip) + 3.0f);
}

// The sound is played even when there is no banner to show the text.
void S1G7_GME_EPN::ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float duration) {
    if (UICompanionMessage* banner = TheBanner()) {
        banner->PutInTop();
        banner->SetDobleLineSize(text);
        banner->ShowMessage(duration, false);
    }
    Play(clip);
}

void S1G7_GME_EPN::StartGame() { StartCoroutine(PlayNewOptionSound()); }

}  // namespace vandoria
