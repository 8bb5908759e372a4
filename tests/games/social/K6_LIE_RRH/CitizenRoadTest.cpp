// The good citizen from its portal, played as a person does: the helper walked by a tap to
// the first citizen on a wheelchair, the magic-word question answered wrong, then right; by
// the zeppelin the wheelchair pushed to the two citizens in the way, who step aside for the
// excuse-me word. And the whole game: every citizen walked by taps into its totem (up the
// ramps to the terrace and the zeppelin's deck), every question wrong then right, to the
// finish screen with the attempts sent.
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "core/bundles/ABManager.h"
#include "core/bundles/BundleAssets.h"
#include "games/social/K6_LIE_RRH/CompanionContactTriggers.h"
#include "games/social/K6_LIE_RRH/CompanionGrandPa.h"
#include "games/social/K6_LIE_RRH/DogMovement.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRH.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRHScene.h"
#include "games/social/K6_LIE_RRH/PetMasterController.h"
#include "games/social/K6_LIE_RRH/TotemController.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace citizentest {
namespace {

// Waits for a condition; a failed wait ends the calling step of the play.
#define UNTIL(done, seconds, what)            \
    do {                                      \
        Until(done, seconds, what);           \
        if (HasFatalFailure()) return;        \
    } while (0)

using namespace engine;
using namespace vandoria;

// Plays the whole game through taps on the screen, from opening it by its code to the attempts it
// sends. Helpers turn world points into taps, wait for the game's own flags and answer each
// question wrong and then right, and PlayScene strings them together for one citizen. The order of
// citizens is drawn by the game, so the tests read it and choose the scene to play from it. Taps
// are aimed through the main camera, which means a scene has to be in place before its first tap.
// A wait that runs out is a fatal failure, which each step checks before going on.
class CitizenRoadTest : public activitysupport::ActivityRoadTest {
protected:
    CitizenRoadTest() {
        Screen::SetResolution(1280, 800);
        // Has to be done before a test opens the game by the same code.
        SceneRegistry::Register(K6_LIE_RRH::CODE, K6_LIE_RRHScene::Build);
        Random::InitState(SEED);
        // Lets file lookups go to the bundles, so that the game finds the clips and templates
        // checked in the full play.
        VFS::bundleSource = BundleAsset;
    }
    // The first test needs an order that begins with a wheelchair citizen, so another seed may
    // fail its assertion on the first citizen.
    static constexpr int SEED = 2;
    static Vector2 OnScreen(const Vector3& world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // Lists only the buttons now showing, so an empty result means no question is on screen.
    std::vector<Button*> Buttons() const {
        std::vector<Button*> out;
        for (const auto& b : game->buttons)
            if (b && b->activeSelf()) out.push_back(b->GetComponent<Button>());
        return out;
    }
    // With right set, finds the button carrying the word; without it, the first of the four that
    // carries another one. For the words a, b, c and d and the word a, that is the second button.
    Button* ButtonOf(bool right, const std::string& word) const {
        for (size_t i = 0; i < 4; ++i)
            if ((game->optionsIds[i] == word) == right) return game->buttons[i]->GetComponent<Button>();
        return nullptr;
    }
    // Four buttons on screen are not enough: they also have to be interactable, or a tap would
    // come too early and be lost.
    bool ButtonsUp() const {
        if (Buttons().size() != 4u) return false;
        for (Button* b : Buttons())
            if (!b->interactable) return false;
        return true;
    }
    // A question on screen answered with another word first, then with `right`.
    void AnswerWrongThenRight(const std::string& right) {
        ASSERT_TRUE(StepUntil([&] { return ButtonsUp(); }, 64 * 20)) << "the words for " << right << " never came";
        // Counts are taken relative to the attempts already made, since this runs several times in
        // one game.
        const size_t n = host->attempts.size();
        Tap(ButtonOf(false, right));
        // An attempt is not recorded at the moment of the tap, so the test waits for it before
        // pressing again.
        ASSERT_TRUE(StepUntil([&] { return host->attempts.size() == n + 1; }, 64 * 10));
        EXPECT_FALSE(game->continueGameflow) << "a wrong word changes nothing";
        Tap(ButtonOf(true, right));
        // Noted at the tap itself, before the wait for the attempt, because the finish after the
        // grandpa is timed from here.
        rightAt = Time::time();
        ASSERT_TRUE(StepUntil([&] { return host->attempts.size() == n + 2; }, 64 * 10));
        EXPECT_TRUE(game->continueGameflow);
        // Keeps the right words in the order they were asked, to be compared with what the server
        // receives at the end.
        answered.push_back(right);
    }
    CharacterMovementSimple* Helper(int i) const { return game->companionMvmtScr[static_cast<size_t>(i)].get(); }
    // Taps the ground at `p` and waits until the helper stands again (arrived or stopped).
    void WalkTo(int i, Vector3 p, int seconds = 20) {
        Tap(OnScreen(p));
        ASSERT_TRUE(StepUntil([&] { return !Helper(i)->isMoving(); }, 64 * seconds)) << "helper " << i << " walks on";
    }
    // The scene of citizen `i` is in place: its helper listens and the camera stands on it.
    bool SceneReady(int i) const {
        // The camera has to have arrived and not merely been sent, since a tap aimed while it
        // still moves would land elsewhere. The helper is tested for null before it is used.
        CharacterMovementSimple* h = Helper(i);
        const Vector3 at = game->cameraPositions->positions[static_cast<size_t>(i)];
        return game->cameraPosition == i && h && h->enabled() && h->gameObject()->activeInHierarchy() &&
               Vector3::Distance(Camera::main()->transform()->position(), at) < 1e-3f;
    }
    bool Lit(int i) const { return game->totems[static_cast<size_t>(i)]->totemActivated; }
    // The assertion ends only this function, not the one that called it. A caller that should stop
    // too uses UNTIL or looks at HasFatalFailure itself. Seconds become frames at 64 each, so 5 s
    // allows 320.
    void Until(const std::function<bool()>& done, float seconds, const std::string& what) {
        ASSERT_TRUE(StepUntil(done, static_cast<int>(64 * seconds))) << what;
    }
    // A wheelchair citizen: the helper walks to it, is asked its word, takes the handles.
    void TakeWheelchair(int i, GameObject* wheelchair, const std::string& word) {
        // The tap is aimed at the wheelchair, but what counts is the question that meeting it
        // brings up, which clears continueGameflow.
        WalkTo(i, wheelchair->transform()->position());
        if (HasFatalFailure()) return;
        UNTIL([&] { return !game->continueGameflow; }, 5, "the helper never reached the wheelchair");
        AnswerWrongThenRight(word);
        if (HasFatalFailure()) return;
        // Taking the handles shows as the wheelchair becoming a child of the helper. Walking on
        // before that would leave it behind.
        UNTIL([&] { return wheelchair->transform()->parent() == Helper(i)->transform(); }, 15,
              "the helper never took the handles");
    }
    void PlayScene(int i);

    Ref<K6_LIE_RRH> game;
    std::vector<std::string> answered;
    float lastLit = -1.0f, rightAt = -1.0f;
};

// Plays the scene of citizen i from its first tap until its totem is lit, and for the grandpa
// until the thanks are answered too. It returns early on a fatal failure, which its caller has to
// look for. On success it notes the moment from which the finish would be counted if this scene is
// the last.
void CitizenRoadTest::PlayScene(int i) {
    CharacterMovementSimple* helper = Helper(i);
    switch (i) {
        case 0: {
            // Round by the north to the ramp's foot, then up it onto the terrace to the totem.
            GameObject* chair = game->companionOnWheelchair1.get();
            TakeWheelchair(0, chair, "magic_word_help");
            if (HasFatalFailure()) return;
            WalkTo(0, Vector3(2.9f, 0, 7.0f));
            if (HasFatalFailure()) return;
            // Still on the ground here, so the height above 1 checked after the totem can only
            // come from the ramp.
            EXPECT_NEAR(helper->transform()->position().y, 0.0f, 0.05f);
            // The point is given at the terrace's height of 1.2, because the tap is aimed through
            // the camera and the same x and z at height 0 would fall on another spot of the
            // screen.
            WalkTo(0, Vector3(2.9f, 1.2f, 0.14f));
            if (HasFatalFailure()) return;
            UNTIL([&] { return Lit(0); }, 10, "the first totem never lit");
            EXPECT_GT(helper->transform()->position().y, 1.0f) << "the helper went up the ramp";
            break;
        }
        case 1: {
            CompanionGrandPa* grandpa = game->grandpa.get();
            // No word is asked before this help, so the walk leads straight to the grandpa's hand.
            WalkTo(1, grandpa->transform()->position());
            if (HasFatalFailure()) return;
            UNTIL([&] { return grandpa->transform()->parent() == helper->transform(); }, 15,
                  "the helper never took the grandpa's hand");
            WalkTo(1, Vector3(-0.125f, 0, -21.54f), 40);  // at the grandpa's pace
            if (HasFatalFailure()) return;
            UNTIL([&] { return Lit(1); }, 10, "the grandpa's totem never lit");
            // The thanks are asked after the help.
            AnswerWrongThenRight("magic_word_thanks");
            if (HasFatalFailure()) return;
            // He is let go only after the thanks, which is why this wait follows the answer and
            // not the totem.
            UNTIL([&] { return grandpa->transform()->parent() != helper->transform(); }, 5, "the grandpa stays held");
            break;
        }
        case 2: {
            TakeWheelchair(2, game->companionOnWheelchair2.get(), "magic_word_please");
            if (HasFatalFailure()) return;
            WalkTo(2, Vector3(23.67f, 0, -26.86f));
            if (HasFatalFailure()) return;
            UNTIL([&] { return Lit(2); }, 10, "the hospital's totem never lit");
            break;
        }
        case 3: {
            DogMovement* dog = game->dog.get();
            auto* contacts = helper->GetComponent<CompanionContactTriggers>();
            // The dog keeps moving, so a tap can lead to a place it has already left. Each try
            // aims at where it is at that moment, until the contact is made.
            for (int tries = 0; tries < 6 && !contacts->helpingDog; ++tries) WalkTo(3, dog->transform()->position());
            ASSERT_TRUE(contacts->helpingDog) << "the helper never met the dog";
            EXPECT_EQ(dog->target.get(), helper->transform()) << "the dog follows its helper";
            WalkTo(3, Vector3(-5.04f, 0, -13.77f), 30);
            if (HasFatalFailure()) return;
            // It is the dog and not the helper that has to enter the totem, and it follows at its
            // own pace, so this wait is far longer than in the other scenes.
            UNTIL([&] { return Lit(3); }, 45, "the dog never came into the owner's totem");
            EXPECT_FALSE(helper->GetComponent<PetMasterController>()) << "the calling ends";
            break;
        }
        case 4: {
            TakeWheelchair(4, game->companionOnWheelchair3.get(), "magic_word_help");
            if (HasFatalFailure()) return;
            // Aims at the trigger in front of the two citizens, so that the helper's arrival
            // brings up the second question of this scene.
            WalkTo(4, game->zeppelinCitizenObstacleTrigger->transform()->position());
            if (HasFatalFailure()) return;
            UNTIL([&] { return !game->continueGameflow; }, 5, "the citizens in the way were never met");
            AnswerWrongThenRight("magic_word_excuse_me");
            if (HasFatalFailure()) return;
            // The way is clear only once they are switched off; the walk up to the deck comes
            // after that.
            UNTIL([&] { return !game->zeppelinCitizen1->gameObject()->activeSelf(); }, 8,
                  "the citizens never stepped aside");
            // Aimed at the deck's height, as the tap on the terrace is.
            WalkTo(4, Vector3(17.95f, 1.4f, -10.27f));
            if (HasFatalFailure()) return;
            UNTIL([&] { return Lit(4); }, 10, "the zeppelin's totem never lit");
            EXPECT_GT(helper->transform()->position().y, 1.0f) << "the helper went up the boarding ramp";
            break;
        }
        default: FAIL() << i;
    }
    // The grandpa's finish counts from the right thanks.
    lastLit = i == 1 ? rightAt : Time::time();
}

TEST_F(CitizenRoadTest, ATapWalksTheHelperToTheWheelchairItsWordIsAnsweredWrongThenRightAndExcuseMeClearsTheWay) {
    game = OpenGame<K6_LIE_RRH>(K6_LIE_RRH::CODE);
    ASSERT_TRUE(game);
    EXPECT_EQ(host->bar->toWin, 5);
    // The seed's order starts with a citizen on a wheelchair.
    const int first = game->charactersToHelp[0];
    ASSERT_TRUE(first == 0 || first == 2 || first == 4) << first;
    // The count includes the citizen now being helped, so it stands at 1 before anything has been
    // done.
    EXPECT_EQ(game->helpedCharacters, 1);
    EXPECT_EQ(game->raining, first == 0) << "rain only with the stairs first";
    Seconds(1.0f);
    CharacterMovementSimple* helper = game->companionMvmtScr[static_cast<size_t>(first)].get();
    ASSERT_TRUE(helper && helper->enabled());
    GameObject* wheelchair = first == 0   ? game->companionOnWheelchair1.get()
                             : first == 2 ? game->companionOnWheelchair2.get()
                                          : game->companionOnWheelchair3.get();
    ASSERT_TRUE(wheelchair);
    Tap(OnScreen(wheelchair->transform()->position()));
    ASSERT_TRUE(StepUntil([&] { return !game->continueGameflow; }, 64 * 10))
        << "the helper never reached the wheelchair";
    ASSERT_TRUE(StepUntil(
        [&] {
            // Fewer than four showing means the question is still being set up.
            if (Buttons().size() != 4u) return false;
            for (Button* b : Buttons())
                if (!b->interactable) return false;
            return true;
        },
        64 * 20))
        << "the words never came";
    // Four words in four of the seven colours.
    const auto colours = ViewManager::instance->GetBackgroundColors();
    std::set<int> used;
    for (size_t i = 0; i < 4; ++i) {
        const int c = game->lastColours[i];
        // Both bounds are assertions because the value indexes the colour list just below.
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 7);
        used.insert(c);
        EXPECT_EQ(game->buttons[i]->GetComponent<Graphic>()->color, colours[static_cast<size_t>(c)]);
        EXPECT_EQ(game->buttons[i]->GetComponentInChildren<Text>(true)->text,
                  DataManager::GetTextWords(game->optionsIds[i]));
    }
    // A set drops repeats, so four entries mean that no two buttons share a colour.
    EXPECT_EQ(used.size(), 4u);

    // The wheelchair citizen of scene 2 asks for please, those of scenes 0 and 4 for help.
    const std::string right = first == 2 ? "magic_word_please" : "magic_word_help";
    Tap(ButtonOf(false, right));
    StepUntil([&] { return !host->attempts.empty(); }, 64 * 5);  // after the pressed word is spoken
    // Has to be an assertion, since the first attempt is read right after it.
    ASSERT_EQ(host->attempts.size(), 1u);
    EXPECT_EQ(host->attempts[0].conceptSlug, right) << "a wrong press counts under the right word";
    EXPECT_FALSE(host->attempts[0].success);
    EXPECT_EQ(Buttons().size(), 4u) << "the buttons stay";
    EXPECT_FALSE(game->continueGameflow);

    Tap(ButtonOf(true, right));
    StepUntil([&] { return host->attempts.size() > 1u; }, 64 * 5);
    Seconds(1.0f);
    ASSERT_EQ(host->attempts.size(), 2u);
    EXPECT_EQ(host->attempts[1].achievementCardSlug, "UAC_RSACS");
    EXPECT_EQ(host->attempts[1].conceptSlug, right);
    EXPECT_TRUE(host->attempts[1].success);
    EXPECT_TRUE(game->continueGameflow);
    EXPECT_TRUE(Buttons().empty()) << "the buttons go after the right word";
    // Only the zeppelin's scene has a second question, so with another citizen first the test is
    // complete here.
    if (first != 4) return;

    // By the zeppelin: the helper takes the wheelchair's handles and pushes it toward the two
    // citizens in the way, who step aside once asked with the excuse-me word.
    ASSERT_TRUE(StepUntil([&] { return wheelchair->transform()->parent() == helper->transform(); }, 64 * 15))
        << "the helper never took the handles";
    Tap(OnScreen(game->zeppelinCitizenObstacleTrigger->transform()->position()));
    ASSERT_TRUE(StepUntil([&] { return !game->continueGameflow; }, 64 * 15)) << "the citizens were never met";
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Buttons().size() != 4u) return false;
            for (Button* b : Buttons())
                if (!b->interactable) return false;
            return true;
        },
        64 * 20));
    // They still stand in the way while the question is open, so their absence at the end is due
    // to the answer.
    EXPECT_TRUE(game->zeppelinCitizen1->gameObject()->activeSelf());
    Tap(ButtonOf(true, "magic_word_excuse_me"));
    // Covers both the recording of the attempt and the time the two citizens need to walk away.
    Seconds(7.0f);
    ASSERT_EQ(host->attempts.size(), 3u);
    EXPECT_EQ(host->attempts[2].conceptSlug, "magic_word_excuse_me");
    EXPECT_TRUE(host->attempts[2].success);
    EXPECT_FALSE(game->zeppelinCitizen1->gameObject()->activeSelf()) << "the citizens walked away";
    EXPECT_FALSE(game->zeppelinCitizen2->gameObject()->activeSelf());
}

TEST_F(CitizenRoadTest, EveryCitizenIsWalkedIntoItsTotemAndTheFinishScreenSendsTheWords) {
    // Called before the game opens, so that the attempts of the whole play reach the test server.
    SendAttemptsToServer();
    game = OpenGame<K6_LIE_RRH>(K6_LIE_RRH::CODE);
    ASSERT_TRUE(game);
    // A copy taken at the start, so the loop and the finish follow the order as it was drawn.
    const auto order = game->charactersToHelp;
    // Its clips and templates come from its own bundles.
    EXPECT_TRUE(game->question1Clip && game->optionByCharacterClipsOrdered[0] && game->cantCrossStreetMessageClip);
    EXPECT_TRUE(game->audioSource->clip) << "its music";
    ASSERT_TRUE(ABManager::instance);
    EXPECT_TRUE(ABManager::instance->GetAsset<ObjectTemplate>("prefabs/city/totem", "totem"));
    EXPECT_EQ(game->raining, order[0] == 0) << "rain from the start only with the stairs first";
    // One list for each scene number, with the objects that should be gone after it. The Refs are
    // taken now, while everything exists, and turn false once an object is destroyed.
    std::array<std::vector<Ref<GameObject>>, 5> scenery{{
        {game->companionOnWheelchair1, game->rainParticles},
        {Ref<GameObject>(game->grandpa->gameObject())},
        {game->companionOnWheelchair2},
        {Ref<GameObject>(game->dog->gameObject())},
        {game->companionOnWheelchair3, Ref<GameObject>(game->zeppelin->gameObject())},
    }};
    for (int k = 0; k < 5; ++k) {
        // k counts the turns and i names the scene played in that turn. With the order 2, 0, 4, 1,
        // 3, the turn k = 1 plays scene 0 and looks for what scene 2 left.
        const int i = order[static_cast<size_t>(k)];
        UNTIL([&] { return SceneReady(i); }, 40, "scene " + std::to_string(i) + " never came");
        EXPECT_EQ(game->helpedCharacters, k + 1);
        EXPECT_EQ(game->raining, i == 0) << "rain in scene 0 only; now " << i;
        // The bar counts finished citizens and so lags one behind helpedCharacters, which includes
        // the present one.
        EXPECT_EQ(host->bar->winned, k);
        // Looked at only when the next scene is in place, as the old one is cleared on the way
        // there. The last scene has no successor and is not checked.
        if (k > 0)
            for (const auto& go : scenery[static_cast<size_t>(order[static_cast<size_t>(k - 1)])])
                EXPECT_FALSE(go) << "scene " << order[static_cast<size_t>(k - 1)] << " left an object";
        PlayScene(i);
        if (HasFatalFailure()) return;
        EXPECT_EQ(host->bar->winned, k + 1);
    }
    // The finish: 13 s after the last totem with the zeppelin last, else 4 s (after the
    // thanks with the grandpa last).
    const float from = lastLit;
    // The limit of 20 s leaves room for the longer finish of 13 s, whose exact length is checked
    // on the next line.
    Until([] { return ActivityManager::activityFinished; }, 20, "the game never finished");
    EXPECT_NEAR(Time::time() - from, order[4] == 4 ? 13.0f : 4.0f, 0.1f);
    Until([&] { return FinishScreen() != nullptr; }, 10, "no finish screen; scene " + Active());
    Seconds(1.0f);

    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // The attempts of the whole game travel in a single request, not one for each word.
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K6_LIE_RRH");
    // Each word was answered wrong once and right once, so the five words make ten attempts.
    ASSERT_EQ(body["conceptAttempts"].size(), 2 * answered.size());
    for (size_t a = 0; a < answered.size(); ++a)
        for (size_t j = 0; j < 2; ++j) {
            // Attempts come in pairs in the order of the questions: the second word, a = 1, has
            // its wrong press at index 2 and its right one at index 3.
            const auto& at = body["conceptAttempts"][2 * a + j];
            EXPECT_EQ(at["achievementCardSlug"], "UAC_RSACS");
            EXPECT_EQ(at["conceptSlug"], answered[a]) << "the right word is the concept";
            EXPECT_EQ(at["success"], j == 1);
        }
    // Scenes 0, 1 and 2 ask one word each, the dog's scene none and the zeppelin's two, which
    // makes five in any order of the citizens.
    EXPECT_EQ(answered.size(), 5u) << "help, please, thanks, help and excuse me";
}

}  // namespace
}  // namespace citizentest
