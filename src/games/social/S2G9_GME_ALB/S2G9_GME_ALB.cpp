/*
 * Runs the game from loading to the finish view. Start loads the content through vfs and fills
 * birdList and faceList, which are reused for the three levels. StartGame leads to NewGame, which
 * applies one row of LEVELS and POSITIONS, starts the cloud spawner and sets PLAYING. From then on
 * the birds change score and birdSlider through the static instance, while Update watches the
 * slider. Once it is full, EndCinematic either raises currentLevel and calls NewGame again or,
 * after level 3, shows the congratulation.
 */
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALB.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "games/social/S2G9_GME_ALB/ALB_Enviro.h"
#include "games/social/S2G9_GME_ALB/ALB_Face.h"
#include "games/social/S2G9_GME_ALB/ALB_bird.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(S2G9_GME_ALB);

using engine::Vector2;
using engine::Vector3;

// Columns follow the Level struct: birds, speed, zAdjust, touchSize, viewHeight, sliderMax,
// sliderStart. Level 1 starts at 10 of 20, so it takes 10 more good clouds than bad ones to win;
// levels 2 and 3 start at 15 of 30 and take 15.
const std::array<S2G9_GME_ALB::Level, 3> S2G9_GME_ALB::LEVELS = {{
    {3, 5.0f, 3.0f, 10.0f, 40.0f, 20, 10},
    {5, 5.0f, 5.5f, 14.0f, 50.0f, 30, 15},
    {7, 8.0f, 8.5f, 20.0f, 60.0f, 30, 15},
}};

// Pairs of x and z for a V with the leader at its tip and a new row every 2 units back. NewGame
// reads these without a bounds check, so each row needs at least as many places as its level has
// birds.
const std::array<std::vector<Vector2>, 3> S2G9_GME_ALB::POSITIONS = {{
    {{0, 0}, {-2, -2}, {2, -2}},
    {{0, 0}, {-1.5f, -2}, {1.5f, -2}, {-3, -4}, {3, -4}},
    {{0, 0}, {-1.5f, -2}, {1.5f, -2}, {-3, -4}, {3, -4}, {-4.5f, -6}, {4.5f, -6}},
}};

// The second string of a word picks its picture: "happy_soft" is looked up as the texture
// "expression_happy_soft". A new face name must also be added to the list loaded in Start, or the
// word gets a null texture. With 13 good and 11 bad words, Start makes up to 24 clouds.
S2G9_GME_ALB::S2G9_GME_ALB() {
    goodWords = {
        {"value_effort", "happy"},          {"value_fellowship", "happy_confident"}, {"value_team", "happy_soft"},
        {"value_dedication", "happy"},      {"value_planification", "happy"},        {"value_objectives", "happy"},
        {"value_hope", "happy_soft"},       {"value_resilience", "happy_soft"},      {"value_goals", "happy_soft"},
        {"value_optimism", "happy_super"},  {"value_commitment", "happy_super"},     {"value_confidence", "happy_soft"},
        {"value_motivation", "happy_super"}};
    badWords = {
        {"value_passive", "bored"},       {"value_pessimism", "sad_surprise"}, {"value_irresponsible", "confused"},
        {"value_aggressive", "mad"},      {"value_procrastination", "bored"},  {"value_least_effort", "bored"},
        {"value_individualism", "bored"}, {"value_improvisation", "confused"}, {"value_disintegrates", "sad_cry"},
        {"value_isolate", "sad"},         {"value_conflictive", "annoyed"}};
}

void S2G9_GME_ALB::Awake() {
    // The birds find the game through this pointer and do nothing while it is null.
    instance = this;
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    anvNuvix = GetComponent<Companion_System_Common>();
    albEnviro = GetComponent<ALB_Enviro>();
    gameStatus = GAME_STATUS::INIT;
    if (birdSlider) birdSlider->gameObject()->SetActive(false);
    randomSoundAlbatrossTime = engine::Time::time() + 1000.0f;
}

void S2G9_GME_ALB::OnDestroy() {
    // The test keeps a late destruction of an old game from clearing the pointer that a newer one
    // has already set.
    if (instance == this) instance = nullptr;
}

void S2G9_GME_ALB::Start() {
    const std::string lang = LangName();
    // With a bundle manager the content is searched by language folder and then at the root;
    // without one, in the game's own folder, the companion's instruction sounds and the value
    // words of the language.
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/S2G9_GME_ALB/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                  "AssetBundle/Sounds/Value Words/" + lang + "/");
    }
    // Made after vfs has received its final folders. The member keeps the locator alive, because
    // PrepareInstructions is handed a bare pointer to it.
    clipLocator_ = std::make_shared<VFSClipLocator>(vfs);
    const engine::ObjectTemplatePtr templates[] = {
        vfs.Get<engine::ObjectTemplate>("prefabs/albatross"), vfs.Get<engine::ObjectTemplate>("prefabs/cloud"),
        vfs.Get<engine::ObjectTemplate>("prefabs/cloud_face"), vfs.Get<engine::ObjectTemplate>("prefabs/island1"),
        vfs.Get<engine::ObjectTemplate>("prefabs/island2")};
    // The order matters: the looping background sound below is taken as audioList[1].
    audioList = {vfs.Get<engine::AudioClip>(std::string("sounds/") + CALL),
                 vfs.Get<engine::AudioClip>(std::string("sounds/") + WIND)};
    faceTextures.clear();
    for (const char* f : {"annoyed", "bored", "confused", "happy", "happy_confident", "happy_soft", "happy_super",
                          "mad", "sad", "sad_cry", "sad_surprise"})
        faceTextures.push_back(vfs.Get<engine::Texture2D>(std::string("faces/expression_") + f));
    if (m_audioMusic) {
        m_audioMusic->clip = vfs.Get<engine::AudioClip>("sounds/POL-magical-sun-short");
        m_audioMusic->loop = true;
    }
    auto texture = [this](const std::string& face) {
        for (const auto& t : faceTextures)
            if (t && t->name == "expression_" + face) return t;
        return engine::Texture2DPtr();
    };
    // Objects are chosen by the template's own name, not by its place in the array, and a template
    // that failed to load is skipped, so the rest of the scene is still built.
    for (const auto& t : templates) {
        if (!t) continue;
        const std::string n = t->name;
        if (n == "albatross") {
            // Seven is the flock of the largest level; smaller levels leave the surplus birds
            // inactive. They wait at height 40, twice the flock's, and z -10, from where the first
            // Init flies them in.
            for (int i = 0; i < 7; ++i) {
                engine::GameObject* go = engine::ObjectTemplates::Instantiate(*t);
                if (!go) break;
                go->transform()->SetPosition(
                    Vector3(static_cast<float>(engine::Random::Range(-10, 10)), birdPosY * 2, -10));
                go->name = "bird";
                auto* bird = go->GetComponent<ALB_bird>();
                if (!bird) bird = go->AddComponent<ALB_bird>();
                go->SetActive(false);
                // Index 0 must be the leader: POSITIONS puts that bird at the tip, and bird 1
                // follows birdList[0].
                if (i == 0) {
                    bird->isLeader = true;
                    go->name += "_leader";
                    birdLeader = go->transform();
                }
                birdList.emplace_back(bird);
            }
        } else if (n == "island1" || n == "island2") {
            if (albEnviro) albEnviro->CreateIslands(*t);
        } else if (n == "cloud") {
            if (albEnviro) albEnviro->CreateIClouds(*t);
        } else if (n == "cloud_face") {
            // First pass good words, second pass bad ones. The flag selects the colours and is
            // also passed on to the face.
            for (int bad = 0; bad < 2; ++bad)
                for (const Word& w : bad ? badWords : goodWords) {
                    engine::GameObject* go = engine::ObjectTemplates::Instantiate(*t);
                    if (!go) break;
                    auto* face = go->GetComponent<ALB_Face>();
                    if (!face) face = go->AddComponent<ALB_Face>();
                    face->Init(w.key, texture(w.face), bad ? badColors : goodColors, bad);
                    faceList.emplace_back(face);
                }
        }
    }
    // Runs after the loop, once the island and cloud templates have been handed to the scenery.
    if (albEnviro) albEnviro->CreateWorld();
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        ActivityManager::isGame = true;
        host->DisplayButtonExitFirst();
        ActivityManager::activityIntelligence = "INTER";
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, false);
        if (UICompanionMessage* banner = TheBanner()) banner->PutInTop();
        host->PrepareCongratsCompanion();
    }
    if (anvNuvix)
        anvNuvix->PrepareInstructions({INTRO, INSTRUCTIONS, WRONG_PICK}, "scenes/activity/s2g9_gme_alb/sounds",
                                      clipLocator_.get());
    if (host) host->PlayTimer();
    if (m_audioEffects) {
        m_audioEffects->clip = audioList[1];
        m_audioEffects->loop = true;
        if (audioList[1]) m_audioEffects->Play();
    }
    if (m_audioMusic && m_audioMusic->clip) m_audioMusic->Play();
}

void S2G9_GME_ALB::StartGame() { StartCoroutine(StartGameCR()); }

engine::Routine S2G9_GME_ALB::StartGameCR() {
    // Hidden at once, so the button cannot be pressed again during the 4 s wait and start a second
    // game.
    if (playButton) playButton->SetActive(false);
    if (birdSlider) birdSlider->gameObject()->SetActive(true);
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->SetInfo(3, false);
    if (anvNuvix) anvNuvix->Message(INTRO, 3);
    co_await engine::Wait::Seconds(4.0f);
    NewGame();
}

void S2G9_GME_ALB::DisablePooling() {
    for (const auto& b : birdList)
        if (b) b->gameObject()->SetActive(false);
    for (const auto& f : faceList)
        if (f) f->gameObject()->SetActive(false);
}

void S2G9_GME_ALB::NewGame() {
    // Any running time is above 0, so the first Update of the level plays the bird call straight
    // away and then draws the next time.
    randomSoundAlbatrossTime = 0.0f;
    if (anvNuvix) anvNuvix->Message(INSTRUCTIONS, 3);
    DisablePooling();
    // A Fisher-Yates shuffle: the last open place k - 1 is swapped with a random one from 0 to k -
    // 1. It relies on Range leaving out its upper bound, since j equal to the list's size would be
    // out of range.
    for (int k = static_cast<int>(faceList.size()); k >= 2; --k) {
        const int j = engine::Random::Range(0, k);
        std::swap(faceList[j], faceList[k - 1]);
    }
    // Levels count from 1 and the tables from 0; the clamp keeps a currentLevel outside 1 to 3
    // within the tables.
    const int li = std::clamp(currentLevel, 1, 3) - 1;
    const Level& level = LEVELS[li];
    globalSpeed = level.speed;
    zAdjust = level.zAdjust;
    if (camTouch) camTouch->orthographicSize = level.touchSize;
    if (camView) {
        const Vector3 p = camView->transform()->position();
        camView->transform()->SetPosition(Vector3(p.x, level.viewHeight, p.z));
    }
    if (birdSlider) {
        // The maximum is set before the value, so the start is placed in the new level's range.
        // With debugSliderToGo at 2, level 2 starts at 28 of 30.
        birdSlider->SetMaxValue(static_cast<float>(level.sliderMax));
        birdSlider->SetValue(
            static_cast<float>(debugSliderToGo > 0 ? level.sliderMax - debugSliderToGo : level.sliderStart));
    }
    // Stops at the smaller of the level's bird count and the birds really made, in case some
    // failed to instantiate.
    for (int i = 0; i < level.birds && i < static_cast<int>(birdList.size()); ++i) {
        const Vector2 xz = POSITIONS[li][i];
        if (birdList[i]) birdList[i]->Init(Vector3(xz.x, birdPosY, xz.y), i);
    }
    // The spawner loops without end, so the previous level's one is stopped first; otherwise two
    // would show clouds side by side.
    if (spawner_) StopCoroutine(spawner_);
    spawner_ = StartCoroutine(SpawnFaces());
    // Set last, when slider, birds and spawner are in place, because it opens Update here and in
    // the birds.
    gameStatus = GAME_STATUS::PLAYING;
}

engine::Routine S2G9_GME_ALB::SpawnFaces() {
    co_await engine::Wait::Seconds(randSec);
    while (true) {
        if (!faceList.empty()) {
            // Brings the index back into range before use. It is not reset between levels, so a
            // new level goes on from the same place in the newly shuffled list.
            currentfaceIndex %= static_cast<int>(faceList.size());
            if (faceList[currentfaceIndex]) faceList[currentfaceIndex]->Show();
        }
        randSec = static_cast<float>(engine::Random::Range(3, 6));
        currentfaceIndex += 1;
        if (currentfaceIndex >= static_cast<int>(faceList.size())) currentfaceIndex = 0;
        co_await engine::Wait::Seconds(randSec);
    }
}

void S2G9_GME_ALB::Update() {
    if (gameStatus != GAME_STATUS::PLAYING) return;
    // A bad cloud at score 0 leaves -1 for a moment; it is brought back to 0 before the text is
    // written.
    if (score < 0) score = 0;
    if (scoreText) scoreText->text = std::to_string(score);
    if (engine::Time::time() > randomSoundAlbatrossTime) {
        randomSoundAlbatrossTime = engine::Time::time() + 10.0f + engine::Random::Range(0, 10);
        PlayOnce(CALL);
    }
    // Compared as rounded whole numbers, because an exact test of floats could miss the end.
    if (birdSlider &&
        engine::Mathf::RoundToInt(birdSlider->value()) == engine::Mathf::RoundToInt(birdSlider->maxValue())) {
        // Changed before the coroutine starts, so the next Update returns early and the ending is
        // not started twice.
        gameStatus = GAME_STATUS::END;
        StartCoroutine(EndCinematic());
    }
}

engine::Routine S2G9_GME_ALB::EndCinematic() {
    for (int i = 0; i < static_cast<int>(birdList.size()); ++i)
        if (birdList[i] && birdList[i]->gameObject()->activeSelf())
            birdList[i]->Init(Vector3(0, currentLevel * 20.0f, currentLevel * 20.0f), i);
    for (const auto& f : faceList)
        if (f) f->gameObject()->SetActive(false);
    if (anvNuvix) anvNuvix->PlayCongratsSound();
    co_await engine::Wait::Seconds(3.0f);
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    // After the last level the status stays END and the score is handed over as coins; after the
    // others NewGame sets PLAYING again.
    if (currentLevel == 3) {
        DisablePooling();
        if (host && host->coins) host->coins->coinsWonByPlay = score;
        if (anvNuvix) anvNuvix->ShowCongratsView();
    } else {
        currentLevel += 1;
        DisablePooling();
        NewGame();
    }
}

void S2G9_GME_ALB::PlayOnce(const std::string& name) {
    // Clips loaded in Start are matched by name and go to the effects source; another name is
    // fetched through vfs and goes to the voices source. A clip found nowhere is silently passed
    // over.
    for (const auto& c : audioList)
        if (c && c->name == name) {
            if (m_audioEffects) m_audioEffects->PlayOneShot(c);
            return;
        }
    if (auto clip = vfs.Get<engine::AudioClip>(name, true, true))
        if (m_audioVoices) m_audioVoices->PlayOneShot(clip);
}

void S2G9_GME_ALB::PlayCorrect() {
    if (m_audioMusic && audioCorrect) m_audioMusic->PlayOneShot(audioCorrect);
}

void S2G9_GME_ALB::PlayWrong() {
    if (m_audioMusic && audioWrong) m_audioMusic->PlayOneShot(audioWrong);
}

void S2G9_GME_ALB::SetCorrectConcept(const std::string& card, const std::string& conceptSlug) {
    // Without a host the attempt is not recorded, but the game plays on.
    if (ActivityManager* host = ActivityManager::instance) {
        host->AddAttempt(card, conceptSlug, true);
        host->SetOptionInCard(true, card, conceptSlug, false);
    }
}

void S2G9_GME_ALB::SetWrongConcept(const std::string& card, const std::string& conceptSlug) {
    if (ActivityManager* host = ActivityManager::instance) {
        host->AddAttempt(card, conceptSlug, false);
        host->SetOptionInCard(false, card, conceptSlug, false);
    }
}

}  // namespace vandoria
