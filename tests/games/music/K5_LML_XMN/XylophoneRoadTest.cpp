// The xylophone game from its portal to the finish screen, by touches on its bars.
#include <set>

#include "engine/render/Renderer.h"

#include "games/music/K5_LML_XMN/XylophoneFixture.h"
#include "support/LoopbackServer.h"

namespace xylotest {
namespace {

// Whether every bar is drawn in the game's grey.
bool BarsGrey(const K5_LML_XMN& g) {
    // One renderer of another colour on a bar is enough for false, so the coloured rounds need
    // only a single coloured part to pass. With no bars at all the answer would be true.
    for (auto& key : g.keys)
        for (auto* r : key->gameObject()->GetComponentsInChildren<Renderer>(true))
            if (r->material()->color() != g.grayColor) return false;
    return true;
}

TEST_F(XylophoneTest, EightBarsAskedOnceEachWithFadingSupportThenTheFinishAndOneAttempt) {
    SendAttemptsToServer();
    Open();
    EXPECT_EQ(ActivityManager::activityIntelligence, "MUS");
    EXPECT_EQ(host->bar->toWin, 8);
    EXPECT_EQ(game->labels, game->notes_es);  // Spanish, English second

    // A press during the intro does nothing, not even a sound.
    ASSERT_FALSE(game->enabledKeys);
    // The assertion before this tap makes sure the intro still holds the bars; otherwise the
    // silence would prove nothing.
    TapBar(3);
    EXPECT_FALSE(game->keys[3]->audio->isPlaying());
    EXPECT_EQ(Attempts(), 0u);

    std::set<int> asked;
    // Compared entry by entry with the request's body at the end, so the order of pushing matters:
    // eight right answers and two wrong ones make ten.
    std::vector<std::pair<std::string, bool>> expected;  // concept, success
    for (int round = 1; round <= 8; ++round) {
        UntilBars();
        ASSERT_EQ(game->seqi, round);
        asked.insert(game->currentNote);
        // The help goes in steps: numbers in rounds 1 and 2, names up to round 4, colours up to
        // round 6, and from round 7 grey bars without either.
        EXPECT_EQ(game->noteNumbers->activeSelf(), round <= 2) << "round " << round;
        EXPECT_EQ(game->noteNames->activeSelf(), round <= 4) << "round " << round;
        EXPECT_EQ(BarsGrey(*game), round >= 7) << "round " << round;
        EXPECT_EQ(game->currentNoteText, game->notes_es[static_cast<size_t>(game->currentNote)]);
        const K5_LML_XMN::MusicNotes& note = game->notes[static_cast<size_t>(game->currentNote)];
        if (round == 1 || round == 5) {
            // A wrong bar: recorded under the asked note; the round goes on.
            const int wrong = (game->currentNote + 1) % 8;
            // The next bar, wrapping from 7 to 0, is a valid index and differs from the asked one.
            TapBar(wrong);
            EXPECT_TRUE(game->keys[static_cast<size_t>(wrong)]->audio->isPlaying());
            expected.emplace_back(note.keyEN, false);
            EXPECT_TRUE(game->enabledKeys);
        }
        expected.emplace_back(note.keyEN, true);
        // The eighth round has no successor, so the wait inside also ends on the finished flag.
        AnswerRight();
    }
    EXPECT_EQ(asked.size(), 8u) << "each bar once";
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    Seconds(1.0f);

    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    // The whole game goes out as a single request that carries all ten entries, not one request
    // per answer.
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_LML_XMN");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), expected.size());
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["conceptSlug"], expected[i].first) << i;
        EXPECT_EQ(attempts[i]["success"].get<bool>(), expected[i].second) << i;
        const std::string card = attempts[i]["achievementCardSlug"];
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(card.rfind("UAC_RNM", 0), 0u) << card;
    }
}

}  // namespace
}  // namespace xylotest
