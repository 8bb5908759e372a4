// A game answered by claps: the round flow's test activity launched through the Loader, each
// option answered by a clap (a whistle is a wrong answer) that a synthetic microphone hears,
// through the engine's recording, playback and audio filter, to the finish screen and the
// attempt sent to the back end on loopback.
#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/Microphone.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "backend/API.h"
#include "backend/endpoints/API_Concept.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"
#include "widgets/audio/DynamicAudio.h"

namespace vandoria {
namespace {

using namespace engine;

// One option per concept, answered by the next sound the detector recognises.
class ClapGame : public RoundFlow {
public:
    std::vector<std::string> concepts{"AB", "E"};
    Ref<DynamicAudio> ears;
    std::string current;  // the concept of the option on screen
    bool answering = false;
    int built = 0;

    void Start() override {
        RoundFlow::Start();
        Ref<ClapGame> self(this);
        ears->onClap([self] {
            if (self && self->answering) {
                self->answering = false;
                self->RightAnswer(self->current);
            }
        });
        ears->onWhistle([self] {
            if (self && self->answering) self->WrongAnswer(self->current);
        });
    }

protected:
    void PrepareOptions() override { timesToWin = static_cast<int>(concepts.size()); }
    void BuildOption(int index) override {
        current = concepts.at(static_cast<size_t>(index));
        answering = true;
        ++built;
    }
};

void BuildClapGameScene() {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    GameObject* go = GameObject::Create(activitysupport::TEST_GAME);
    go->SetActive(false);
    auto* game = go->AddComponent<ClapGame>();
    game->activityCode = activitysupport::TEST_GAME;
    game->cardSlug = "UAC_UOSP";
    game->builtInLocations = {""};
    game->instructionKeys = {"pop", "pop"};
    game->Use(parts);
    GameObject* ears = GameObject::Create("DynamicAudio");
    ears->AddComponent<AudioSource>()->playOnAwake = false;
    game->ears = ears->AddComponent<DynamicAudio>();
    go->SetActive(true);
}

// A microphone in a quiet room that hears a clap (0.15 s of noise over a 300 Hz tone) or a
// whistle (0.6 s at 1.5 kHz) when the test makes one, from the next sample on.
struct Room {
    int64_t next = 0;  // the next sample the microphone takes
    int64_t from = -1, to = -1;
    bool whistle = false;
    std::mt19937 rng{5};

    float Sample(int64_t i) {
        next = i + 1;
        if (i < from || i >= to) return 0.0f;
        const float t = static_cast<float>(i) / 22050.0f;
        if (whistle) return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 1500.0f * t);
        return 0.06f * std::sin(2.0f * std::numbers::pi_v<float> * 300.0f * t) +
               std::uniform_real_distribution<float>(-0.6f, 0.6f)(rng);
    }
    void Make(bool isWhistle) {
        whistle = isWhistle;
        from = next;
        to = next + static_cast<int64_t>((isWhistle ? 0.6 : 0.15) * 22050);
    }
};

class ClapGameRoadTest : public activitysupport::ActivityRoadTest {
protected:
    ClapGameRoadTest() {
        SendAttemptsToServer();
        auto room = room_;
        Microphone::SetCapture(std::make_unique<SyntheticMicrophone>([room](int64_t i) { return room->Sample(i); }));
    }
    static ClapGame* Clap() { return FindObjectOfType<ClapGame>(); }
    // Waits until the option on screen takes an answer, makes the sound and waits until it
    // is taken: a right answer builds the next option (or finishes), a wrong one leaves it.
    void Answer(bool whistle) {
        ASSERT_TRUE(StepUntil([] { return Clap() && Clap()->answering && Clap()->canvasRaycaster->enabled(); }))
            << "no option to answer; scene " << Active();
        const int wrongBefore = Clap()->wrongCount, builtBefore = Clap()->built;
        room_->Make(whistle);
        ASSERT_TRUE(StepUntil([&] {
            ClapGame* g = Clap();
            return !g || ActivityManager::activityFinished || g->built > builtBefore || g->wrongCount > wrongBefore;
        })) << (whistle ? "the whistle" : "the clap")
            << " was not heard";
    }
    std::vector<testsupport::RecordedRequest> Puts() const {
        std::vector<testsupport::RecordedRequest> puts;
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
        return puts;
    }

    std::shared_ptr<Room> room_ = std::make_shared<Room>();
};

TEST_F(ClapGameRoadTest, ClapsAnswerTheRoundsAndAWhistleIsWrongToTheFinish) {
    SceneRegistry::Register(bundletest::ACTIVITY_SCENE_INDEX, bundletest::ACTIVITY,
                            [](Scene) { BuildClapGameScene(); });
    ActivityManager::activityToPlay = bundletest::ACTIVITY;
    vm->CallLoaderActivity();
    ASSERT_TRUE(StepUntil([] { return Clap() != nullptr; })) << "the game never started";
    Clap()->afterCongratSeconds = 0.0f;

    Answer(true);  // a whistle: wrong
    Answer(false);
    Answer(false);
    ASSERT_TRUE(StepUntil([] { return Active() == "NewActivityCompleted"; }, 64 * 30))
        << "the finish screen never showed; scene " << Active();
    StepUntil([&] { return !Puts().empty(); });
    const auto puts = Puts();
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], activitysupport::TEST_GAME);
    std::vector<std::pair<std::string, bool>> answers;
    for (const auto& a : body["conceptAttempts"]) answers.emplace_back(a["conceptSlug"], a["success"]);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"AB", false}, {"AB", true}, {"E", true}}));
    EXPECT_TRUE(queued.empty());
}

}  // namespace
}  // namespace vandoria
