// The DJ game from its portal to the finish screen, in both modes: discs dragged with a
// finger, a drop beside the mixer, a wrong disc, then the right one in every round.
#include "games/music/K5_LML_DJG/DjFixture.h"
#include "support/LoopbackServer.h"

namespace djtest {
namespace {

// Reads back what reached the test server, in order of arrival. A body that is not valid JSON
// throws, which fails the calling test.
std::vector<nlohmann::json> PutAttempts(const testsupport::LoopbackServer& server) {
    std::vector<nlohmann::json> out;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") out.push_back(nlohmann::json::parse(r.body));
    return out;
}

// Six rounds are played. The first also tries a drop beside the mixer and a wrong disc, so the
// later counts show that neither used up a round.
TEST_F(DjTest, GenresFromThePortalToTheFinishWithLayoutsRisingAndOneAttemptSent) {
    SendAttemptsToServer();
    Open("K5_LML_DJG1");
    EXPECT_EQ(ActivityManager::activityToPlay, "K5_LML_DJG1");
    ASSERT_TRUE(game->table) << "no DJ table";
    EXPECT_EQ(game->table->name.find("music_dj_table2"), std::string::npos);
    ASSERT_TRUE(game->leftDiscPosition && game->rightDiscPosition) << "no plates";
    std::set<std::string> fakes;
    for (const auto& f : game->fakeOptions) fakes.insert(f.genreNameId);
    ASSERT_EQ(fakes.size(), 6u);

    // Collected round by round and compared only after the loop, with the expected layouts and
    // with the attempts sent.
    std::vector<size_t> counts;
    std::vector<std::string> asked;
    for (int round = 0; round < 6; ++round) {
        UntilAnswering();
        asked.push_back(game->currentOption.genreNameId);
        EXPECT_EQ(fakes.count(asked.back()), 0u) << "a fake genre was asked";
        const auto buttons = Buttons();
        counts.push_back(buttons.size());
        std::set<std::string> ids;
        for (auto* b : buttons) {
            ids.insert(b->musicGenreOption.genreNameId);
            if (b->onWrongAnswer) {
                EXPECT_EQ(fakes.count(b->musicGenreOption.genreNameId), 1u) << "a wrong disc not fake";
            }
            // Exactly one of the two handlers is set on a button; FirstButton() tells right from
            // wrong by the first of them.
            EXPECT_NE(static_cast<bool>(b->onCorrectAnswer), static_cast<bool>(b->onWrongAnswer));
        }
        // The set drops repeated ids, so equal sizes mean that no entry was offered twice.
        EXPECT_EQ(ids.size(), buttons.size()) << "an entry twice";
        EXPECT_EQ(ids.count(asked.back()), 1u) << "the asked disc missing";
        if (round == 0) {
            // The name and the sample of one genre are two clips.
            const auto name = game->NameClip(game->currentOption), sample = game->SampleClip(game->currentOption);
            ASSERT_TRUE(name && sample);
            EXPECT_NE(name, sample);
            // Two separate clip objects could still hold the same sound, so their lengths are
            // compared as well.
            EXPECT_NE(name->length, sample->length);
            // Dropped beside the mixer: nothing recorded, the disc gone, the buttons back.
            DragDisc(FirstButton(false), Vector2(40.0f, 520.0f));
            EXPECT_EQ(Attempts(), 0u);
            EXPECT_FALSE(FirstButton(false)->discInstance);
            // Gives the buttons time to fade back in before the next one is dragged.
            Seconds(0.5f);
            EXPECT_FLOAT_EQ(FirstButton(false)->GetComponent<CanvasGroup>()->alpha, 1.0f);
            // A wrong disc on the mixer: a wrong attempt for the asked genre, the level kept.
            DragDisc(FirstButton(false), Mixer());
            ASSERT_EQ(Attempts(), 1u);
            EXPECT_FALSE(host->attempts[0].success);
            EXPECT_EQ(host->attempts[0].conceptSlug, asked.back());
            EXPECT_EQ(game->difficult, 0);
            Seconds(0.5f);
        }
        DragDisc(FirstButton(true), Mixer());
        // Each right disc raises the level by one up to 5: the first round ends at 1, the fifth at
        // 5, and the sixth stays at 5.
        EXPECT_EQ(game->difficult, std::min(round + 1, 5));
        // The lights coming on mark the start of the party, by which time the disc must have
        // settled on a plate.
        ASSERT_TRUE(
            StepUntil([&] { return !game->lights.empty() && game->lights[0]->gameObject()->activeSelf(); }, 64 * 5))
            << "no party lights";
        if (round == 0) {
            // The disc spins on the nearer plate through the party.
            auto* disc = game->allButtonsOptionsDragScr[0] ? FirstButton(true)->discInstance.get() : nullptr;
            ASSERT_TRUE(disc);
            const Vector3 at = disc->transform()->position();
            // Either plate is accepted, since which one is nearer depends on where the disc was
            // let go.
            EXPECT_TRUE(Vector3::Distance(at, game->leftDiscPosition->position()) < 0.01f ||
                        Vector3::Distance(at, game->rightDiscPosition->position()) < 0.01f);
            // Lying on it: its face turned up (or down) and its scale the over-mixer one.
            EXPECT_GT(std::abs(disc->transform()->forward().y), 0.95f) << "forward " << disc->transform()->forward().y;
            EXPECT_NEAR(disc->transform()->localScale.x, 0.25f, 1e-3f);
        }
    }
    // Each layout lasts two rounds. The wrong disc in the first round adds no entry here because
    // it leaves the round open.
    EXPECT_EQ(counts, (std::vector<size_t>{2, 2, 3, 3, 5, 5}));
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 40)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    // Leaves time for the request to reach the server before its list is read.
    Seconds(1.0f);

    const auto puts = PutAttempts(server);
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["learningActivitySlug"], "K5_LML_DJG1");
    const auto& attempts = puts[0]["conceptAttempts"];
    // One wrong disc and six right ones, all in a single request.
    ASSERT_EQ(attempts.size(), 7u);
    EXPECT_FALSE(attempts[0]["success"].get<bool>());
    // The wrong attempt at index 0 shifts the rest by one, so attempts[1] answers asked[0].
    for (size_t i = 1; i < attempts.size(); ++i) {
        EXPECT_TRUE(attempts[i]["success"].get<bool>());
        EXPECT_EQ(attempts[i]["conceptSlug"], asked[i - 1]);
    }
}

// Here a disc is right by its tone, not by its identity. The test therefore drops a disc other
// than the asked one whenever it can, and follows which of the two each later step uses.
TEST_F(DjTest, TonesFromThePortalToTheFinishEveryDiscOfTheAskedToneRight) {
    SendAttemptsToServer();
    Open("K5_LML_DJG2");
    ASSERT_TRUE(game->table);
    // The table is recognised either by its name or by a child called "desk"; one of the two is
    // enough.
    EXPECT_EQ(game->table->name.find("music_dj_table2") != std::string::npos ||
                  game->table->transform()->Find("desk") != nullptr,
              true);
    EXPECT_EQ(game->fakeOptions.size(), 10u);
    std::vector<std::string> cards;
    bool droppedAnother = false;
    for (int round = 0; round < 6; ++round) {
        UntilAnswering();
        // Copied, because currentOption is replaced by the dropped disc once the answer is taken,
        // and the checks below still need the asked one.
        const MusicGenreOption asked = game->currentOption;
        bool contrast = false;
        DragDiscToDJMixer* pick = nullptr;
        for (auto* b : Buttons()) {
            const bool sameTone = b->musicGenreOption.musicalTone == asked.musicalTone;
            EXPECT_EQ(static_cast<bool>(b->onCorrectAnswer), sameTone) << b->musicGenreOption.genreNameId;
            // At least one disc of the other tone has to be offered, otherwise every choice would
            // be right.
            contrast |= !sameTone;
            // Prefer a right disc that is not the asked entry.
            if (sameTone && (!pick || b->musicGenreOption.genreNameId != asked.genreNameId)) pick = b;
        }
        EXPECT_TRUE(contrast) << "no disc of the other tone";
        ASSERT_TRUE(pick);
        // Pressing a disc in this mode shows no message.
        const MusicGenreOption dropped = pick->musicGenreOption;
        DragDisc(pick, Mixer());
        ASSERT_FALSE(host->attempts.empty());
        EXPECT_TRUE(host->attempts.back().success);
        // The attempt names the asked entry even when another disc of its tone was dropped.
        EXPECT_EQ(host->attempts.back().conceptSlug, asked.genreNameId);
        cards.push_back(host->attempts.back().achievementCardSlug);
        EXPECT_EQ(cards.back(), asked.musicalTone == MusicalTone::Low ? "UAC_RSGRA" : "UAC_RSAGU");
        // The party plays the dropped disc's music at its speed.
        ASSERT_TRUE(StepUntil([&] { return game->lights[0]->gameObject()->activeSelf(); }, 64 * 5));
        // From here on the round belongs to the dropped disc: its speed drives the lights and its
        // clip is the one played.
        EXPECT_EQ(game->currentOption.genreNameId, dropped.genreNameId);
        EXPECT_EQ(game->lights[0]->speed, dropped.speed);
        ASSERT_TRUE(game->musicPlayer->audioSource->clip);
        EXPECT_EQ(game->musicPlayer->audioSource->clip, game->vfs.Get<AudioClip>("Music/" + dropped.clipPath));
        droppedAnother |= dropped.genreNameId != asked.genreNameId;
    }
    // If the asked disc had been dropped every time, the checks on asked against dropped would
    // prove nothing.
    EXPECT_TRUE(droppedAnother) << "the seed never offered a second disc of the asked tone";
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 40)) << "no finish screen; " << Active();
    Seconds(1.0f);
    const auto puts = PutAttempts(server);
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["learningActivitySlug"], "K5_LML_DJG2");
    // No wrong disc was dropped in this test, so there is one attempt per round.
    EXPECT_EQ(puts[0]["conceptAttempts"].size(), 6u);
}

}  // namespace
}  // namespace djtest
