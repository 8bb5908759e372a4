// The ecosystems game from its portal to the finish screen, over seeds: nine questions
// answered by taps (wrong ones first now and then), a Next press after each, a fact every
// second Next and the flight between the places watched frame by frame; the attempts sent once.
#include <map>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

#include "activity/host/AudioManager.h"
#include "games/nature/K6_LNL_AEC/BirdFly.h"
#include "games/nature/K6_LNL_AEC/EcosystemFixture.h"
#include "support/LoopbackServer.h"

namespace ecosystemtest {
namespace {

// The material the floor plane must carry for each destination. Every place a flight can reach
// needs an entry, since at() throws on a missing key.
const std::map<Ecosystem, std::string> kFloor = {
    {Ecosystem::SAVANNA, "naturalist_savanna_floor2"}, {Ecosystem::POLAR, "naturalist_ice"},
    {Ecosystem::JUNGLE, "naturalist_jungle_floor"},    {Ecosystem::MARINE, "context_beach_water"},
    {Ecosystem::DESERT, "naturalist_desert_sand_2"}};

// True while some audio source plays a clip whose name starts with the prefix, so one call can
// match a single clip or a whole family such as the ecosystem tips. Before the audio manager
// exists the answer is false.
bool Playing(const std::string& prefix) {
    if (!AudioManager::instance) return false;
    for (const auto& s : AudioManager::instance->audioSources)
        if (s && s->isPlaying() && s->clip && s->clip->name.rfind(prefix, 0) == 0) return true;
    return false;
}

// What the flights showed, watched every frame.
struct Flight {
    // Set once on the flight's first frame, like the floor, landscape, birds, surfacing time and
    // beach. The other fields are filled in while this flight is the latest one in the list.
    Ecosystem from, to;
    // Scene times in seconds; -1 marks a moment that has not come yet.
    float start = -1, end = -1;
    float askedAt = -1;  // the flight's progress when the question began
    int asked = 0;
    std::string floorAtStart;
    float landscapeZAtStart = 0;
    int birds = 0;
    float fogFrom = -1;       // seconds into the flight when the fog began
    float surfacedAt = -1;    // when the camera left the water before it
    bool beach = false;       // a "context_beach" still there when it began
};

// Plays the game while recording its flights. Watch finds starts and ends by comparing a frame
// with the one before, so waits in this test go through Until, which calls it after each step; a
// plain StepUntil would leave gaps in the record.
class EcosystemRoad : public EcosystemTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<Flight> flights;
    // The state at the previous Watch, kept to tell a change from a state that merely lasts.
    bool wasFlying = false, wasAsking = false, wasUnder = false;
    float surfaced = -1;

    bool Under() const {
        return game && game->cameraAnimator &&
               game->cameraAnimator->GetCurrentAnimatorStateInfo(0).IsName("underwater");
    }
    // Does nothing once the game is gone, so it can still be called while the finish screen is
    // awaited.
    void Watch() {
        if (!game) return;
        const bool flying = game->travelProgress >= 0.0f;
        const bool under = Under();
        if (wasUnder && !under) surfaced = Time::time();
        wasUnder = under;
        // A progress of zero or more means flying and a negative one means at rest; the first
        // flying frame after rest opens a new record.
        if (flying && !wasFlying) {
            Flight f;
            f.from = K6_LNL_AEC::previousOption.ecosystem;
            f.to = K6_LNL_AEC::currentOption.ecosystem;
            f.start = Time::time();
            // Holds the latest surfacing, however old, so it says something only about a flight
            // that leaves the sea.
            f.surfacedAt = surfaced;
            auto* r = game->plane->gameObject()->GetComponent<MeshRenderer>();
            // Without a renderer or material the name stays empty, and the later comparison fails
            // with a message instead of crashing here.
            f.floorAtStart = r && !r->sharedMaterials.empty() && r->sharedMaterials[0] ? r->sharedMaterials[0]->name : "";
            f.landscapeZAtStart = game->nextEcosystemTransform ? game->nextEcosystemTransform->localPosition.z : 0;
            f.birds = static_cast<int>(FindObjectsOfType<BirdFly>().size());
            f.beach = GameObject::Find("context_beach") != nullptr;
            flights.push_back(f);
        }
        if (!flights.empty()) {
            Flight& f = flights.back();
            // Rewritten on each flying frame, so it comes to rest on the last one.
            if (flying) f.end = Time::time();
            const bool asking = Playing(K6_LNL_AEC::QUESTION_1_CLIP);
            // Takes the frame on which the question clip starts, not those on which it goes on. A
            // question begun after landing would store a negative progress and fail the check
            // against 0.8.
            if (asking && !wasAsking && f.askedAt < 0 && f.end >= 0) {
                f.askedAt = game->travelProgress;
                ++f.asked;
            }
            wasAsking = asking;
            if (f.fogFrom < 0 && game->globalFog->height > 0.0f && f.to == Ecosystem::JUNGLE)
                f.fogFrom = Time::time() - f.start;
        }
        wasFlying = flying;
    }
    // Tests the condition before each step and once more after the last, so a condition that
    // already holds costs no frame.
    bool Until(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
            Watch();
        }
        return done();
    }
};

TEST_P(EcosystemRoad, NineQuestionsByTapsWithFactsFlightsAndOneAttemptSent) {
    // Replaces the fixture's own seed, and must come before Open for the questions to be drawn
    // from the test's parameter.
    Random::InitState(static_cast<uint32_t>(GetParam()));
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "NAT");
    EXPECT_EQ(host->bar->toWin, 9);
    const size_t buttons[9] = {2, 2, 2, 3, 3, 3, 4, 4, 4};
    std::vector<std::string> asked;
    // One entry per answer press in order, to be matched with the attempts sent: two wrong presses
    // at q = 0, 4 and 8 and nine right ones make 15.
    std::vector<bool> success;
    std::vector<bool> facts;
    bool frogSeen = false;
    for (int q = 0; q < 9; ++q) {
        ASSERT_TRUE(Until([&] { return game && game->buttonsReady; }, 64 * 40)) << "no buttons, question " << q;
        // A copy, because the static option moves on to the next question while this one's animal
        // and place are still needed.
        const EcosystemAnimal current = K6_LNL_AEC::currentOption;
        asked.push_back(current.modelId);
        // The buttons: as many as the question's layout, each from its own ecosystem, the
        // asked animal among them.
        ASSERT_EQ(Buttons().size(), buttons[q]) << "question " << q;
        std::set<Ecosystem> ecosystems;
        bool right = false;
        for (SimpleButton* b : Buttons()) {
            const std::string id = b->gameObject()->name.substr(7);  // "Answer <id>"
            const auto it = std::find_if(game->allOptions.begin(), game->allOptions.end(),
                                         [&](const EcosystemAnimal& a) { return a.modelId == id; });
            // Stops the test here, as the iterator is dereferenced on the next line.
            ASSERT_NE(it, game->allOptions.end()) << id;
            ecosystems.insert(it->ecosystem);
            right |= id == current.modelId;
            EXPECT_EQ(b == game->correctButton.get(), id == current.modelId) << id;
            if (id == "frog") {
                // Its name keyed "frog_s", its picture and model "frog".
                frogSeen = true;
                EXPECT_EQ(b->buttonName, DataManager::GetTextNameCharacter("frog_s"));
                ASSERT_TRUE(b->buttonNameClip);
                EXPECT_EQ(b->buttonNameClip->name, "name_frog_s");
                ASSERT_TRUE(b->image && b->image->sprite);
                EXPECT_EQ(b->image->sprite->name, "icon_naturalist_animal_frog");
            }
        }
        EXPECT_EQ(ecosystems.size(), buttons[q]) << "two buttons of one ecosystem, question " << q;
        if (current.ecosystem == Ecosystem::MARINE) {
            // Under water, the sky blending to the underwater one.
            EXPECT_TRUE(Under());
            EXPECT_LT(game->cameraTransform->position().y, -15.0f);
            // Only the first key of each gradient is compared, by the summed difference of red,
            // green and blue. The blend need not be finished, just nearer to the underwater sky
            // than to the beach's.
            const Color sky = Camera::main()->backgroundGradient->keys.front().color;
            auto gap = [&](const ColorGradient& g) {
                const Color c = g.keys.front().color;
                return std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b);
            };
            EXPECT_LT(gap(game->UNDERWATER_SKY_GRADIENT), gap(game->BEACH_SKY_GRADIENT));
            EXPECT_FLOAT_EQ(game->depthOfField->aperture, K6_LNL_AEC::UNDERWATER_APERTURE) << "no blur in the water";
        } else {
            EXPECT_FLOAT_EQ(game->depthOfField->aperture, 0.0f) << "blur out of the water";
        }
        EXPECT_TRUE(right);
        // Wrong presses keep the question and its layout.
        for (int wrong = 0; wrong < (q % 4 == 0 ? 2 : 0); ++wrong) {
            Press(AWrongButton());
            success.push_back(false);
            // The condition never holds, so this simply lets 80 frames pass with the watch kept
            // up.
            Until([] { return false; }, 64 + 16);
            EXPECT_EQ(K6_LNL_AEC::currentOption.modelId, current.modelId);
            EXPECT_EQ(game->difficult, q);
        }
        Press(game->correctButton.get());
        success.push_back(true);
        EXPECT_EQ(host->bar->winned, q + 1);
        ASSERT_TRUE(Until([&] { return AnimalShown(); }, 64 * 3)) << "no " << current.modelId << " in its place";
        ASSERT_TRUE(Until([&] { return NextShown(); }, 64 * 10)) << "the Next button never came";
        // The hint hand, pressed before it moved, does not come after the answer.
        EXPECT_FALSE(game->handHint->handToMove->gameObject()->activeSelf()) << "the hint hand after question " << q;
        Press(game->buttonNext.get());
        // Press does not go through Until, so the watch is brought up to date by hand.
        Watch();
        facts.push_back(Playing("companion_tips_ecosystem_"));
        if (facts.back()) {
            bool ofItsPlace = false;
            for (const std::string& key : game->TipsOf(current.ecosystem)) ofItsPlace |= Playing(key);
            EXPECT_TRUE(ofItsPlace) << "a fact of another place after question " << q;
        }
        // The ninth Next leads to the finish, not to a flight, so waiting for one would fail.
        if (q == 8) break;
        ASSERT_TRUE(Until([&] { return game->travelProgress >= 0.0f; }, 64 * 20)) << "no flight";
        // Leaving the jungle clears its fog in the flight's first half second.
        if (current.ecosystem == Ecosystem::JUNGLE) {
            // The fog must still stand as the flight starts, or the clearing below would prove
            // nothing. At 64 frames a second, 33 frames are half a second and one frame over.
            EXPECT_GT(game->globalFog->height, 6.0f);
            EXPECT_TRUE(Until([&] { return game->globalFog->height == 0.0f && game->globalFog->heightDensity == 0.0f; },
                              33));
        }
    }
    ASSERT_TRUE(Until([] { return FinishScreen() != nullptr; }, 64 * 20)) << "no finish screen; " << Active();
    EXPECT_FALSE(game) << "the game outlived the finish";
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), 9u) << "an animal asked twice";
    // The first Next brings a fact and then every other one does, which puts them at the even
    // indices 0 to 8.
    EXPECT_EQ(facts, (std::vector<bool>{true, false, true, false, true, false, true, false, true}));

    ASSERT_EQ(flights.size(), 8u);
    // The checks on sea and jungle run only if such a flight took place; these flags keep a seed
    // without one from passing unnoticed.
    bool marineEntered = false, marineLeft = false, jungleEntered = false;
    for (const Flight& f : flights) {
        const std::string what = EcosystemName(f.from) + " to " + EcosystemName(f.to);
        EXPECT_NE(f.from, f.to) << what;
        EXPECT_NEAR(f.end - f.start, 4.0f, 0.05f) << what;
        // The floor takes the new material at once, while the landscape is still far ahead.
        EXPECT_EQ(f.floorAtStart, kFloor.at(f.to)) << what;
        EXPECT_LT(f.landscapeZAtStart, -150.0f) << what;
        EXPECT_EQ(f.asked, 1) << what;
        EXPECT_GT(f.askedAt, 0.8f) << what;
        // Four seconds at 64 frames a second are 256 frames, each adding 1/256 to the progress.
        // The question has to start within a frame and a half of passing 0.8, about 3.2 s into the
        // flight.
        EXPECT_LT(f.askedAt, 0.8f + 1.5f / 256.0f) << what;
        // Counted on the flight's first frame: one bird on the way to the sea, none elsewhere.
        EXPECT_EQ(f.birds, f.to == Ecosystem::MARINE ? 1 : 0) << what;
        if (f.to == Ecosystem::MARINE) marineEntered = true;
        if (f.from == Ecosystem::MARINE) {
            marineLeft = true;
            EXPECT_NEAR(f.start - f.surfacedAt, 1.0f, 0.05f) << "the flight from the sea starts 1 s after surfacing";
            EXPECT_FALSE(f.beach) << "the beach stayed";
        }
        if (f.to == Ecosystem::JUNGLE) {
            jungleEntered = true;
            // 3 s after the jungle was chosen, which is before the second's wait after the sea.
            EXPECT_NEAR(f.fogFrom, f.from == Ecosystem::MARINE ? 2.0f : 3.0f, 0.05f) << "the jungle's fog";
        }
    }
    EXPECT_TRUE(marineEntered && marineLeft && jungleEntered) << "seed " << GetParam() << " misses a case";
    EXPECT_TRUE(frogSeen) << "seed " << GetParam() << " shows no frog";

    // Leaves time for a second request to arrive, so that the count of one shows the attempt was
    // not sent twice.
    Seconds(1.0f);
    std::vector<nlohmann::json> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(nlohmann::json::parse(r.body));
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["learningActivitySlug"], "K6_LNL_AEC");
    // Sizes must agree before the loop indexes both lists.
    ASSERT_EQ(puts[0]["conceptAttempts"].size(), success.size());
    for (size_t i = 0; i < success.size(); ++i)
        EXPECT_EQ(puts[0]["conceptAttempts"][i]["success"].get<bool>(), success[i]) << i;
}

// Each seed must enter and leave the sea, enter the jungle and show the frog among its buttons. If
// the draw comes to use the random numbers differently, these seeds may miss a case and others
// have to be picked.
INSTANTIATE_TEST_SUITE_P(Seeds, EcosystemRoad, ::testing::Values(3, 11));

}  // namespace
}  // namespace ecosystemtest
