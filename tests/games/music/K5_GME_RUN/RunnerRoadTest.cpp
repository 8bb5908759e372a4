// The notes runner from its portal: the song run by swipes into the notes' lanes and away
// from the boxes, every caught note recorded, the last note let go so its road piece going
// round wins; the score is paid through the finish screen.
#include <set>

#include "engine/audio/AudioSettings.h"

#include "games/music/K5_GME_RUN/RunnerFixture.h"
#include "support/LoopbackServer.h"

namespace runnertest {
namespace {

TEST_F(RunnerTest, ASongRunBySwipesWinsAndPaysItsCaughtNotes) {
    SendAttemptsToServer();
    Open();
    EXPECT_TRUE(ActivityManager::isGame);
    EXPECT_TRUE(ActivityManager::addCoinsDirectly);
    EXPECT_EQ(ActivityManager::activityIntelligence, "MUS");
    ASSERT_EQ(game->roadPieces.size(), 10u);
    const size_t songLength = game->runNotes->finalSongNotes3D.size();
    ASSERT_GE(songLength, 14u);
    EXPECT_EQ(game->runNotes->noteCount, 8) << "pieces 2 to 9 carry the first notes";
    ASSERT_TRUE(game->runNotes->musicPlayer->clip);
    EXPECT_EQ(game->runNuvix->instructionsCompanion.size(), 3u);
    Play();
    // Before the first swipe the companion glides to the first note's lane by itself.
    Seconds(0.5f);
    EXPECT_EQ(Lane(), game->firstNoteAtPosition);
    EXPECT_NEAR(companion->transform()->position().x, game->firstNoteAtPosition * 1.0f, 0.05f);

    std::vector<int> congratsAt;
    int lastScore = 0, lastCongrat = host->currentCongrat;
    bool heardNote = false, playingAt09 = false, stoppedAt11 = false;
    double firstNoteAt = 0.0;
    std::set<GameObject*> letGo;  // notes behind a box, and the last one
    while (game->gameStatus == Status::playing) {
        GameObject* note = NextNote();
        if (note) {
            const bool last = note->CompareTag(RUN_Notes::LAST_NOTE_TAG);
            // The note's lane, unless a box stands in it (or it is the last note, let go);
            // a cone stands in the other lane, level with the note.
            int want = LaneOf(note);
            if (ObstacleBeside(note, RUN_Obstacles::BOX) || (last && !ObstacleBeside(note, RUN_Obstacles::CONE))) {
                want = -want;
                letGo.insert(note);
            }
            if (want != Lane()) Swipe(want);
        }
        Step();
        if (game->score != lastScore) {
            lastScore = game->score;
            if (host->currentCongrat != lastCongrat) congratsAt.push_back(lastScore);
            lastCongrat = host->currentCongrat;
            AudioSource* player = game->runNotes->musicPlayer.get();
            if (!heardNote) {
                heardNote = true;
                firstNoteAt = AudioSettings::dspTime();
                // The note sounds from its second of the instrument clip, for one second of
                // the audio clock.
                EXPECT_TRUE(player->isPlaying());
                EXPECT_NEAR(player->time(), RUN_Notes::NoteSecond(K5_GME_RUN::lastNote), 0.05f);
                EXPECT_NEAR(player->scheduledEndTime() - firstNoteAt, 1.0, 0.05);
            }
        }
        // Checked while steering on, before the second note can sound.
        if (heardNote && game->score == 1) {
            const double since = AudioSettings::dspTime() - firstNoteAt;
            AudioSource* player = game->runNotes->musicPlayer.get();
            if (since > 0.8 && since < 0.95) playingAt09 = player->isPlaying();
            if (since > 1.02 && since < 1.15) stoppedAt11 = !player->isPlaying();
        }
        ASSERT_LT(Time::time(), 120.0f) << "the song never ended";
    }
    ASSERT_EQ(game->gameStatus, Status::win) << "lost at score " << game->score;
    EXPECT_TRUE(playingAt09) << "the first note stopped before its second";
    EXPECT_TRUE(stoppedAt11) << "the first note did not stop after its second";
    EXPECT_EQ(game->score, static_cast<int>(songLength - letGo.size())) << "a note in the runner's lane was missed";
    // The last note was let go: its road piece going round won the song.
    GameObject* lastNote = game->runNotes->finalSongNotes3D.back().get();
    EXPECT_TRUE(letGo.count(lastNote));
    EXPECT_FALSE(lastNote->activeSelf()) << "won before the last note went round";
    const std::vector<int> cadence{1, 8};
    EXPECT_EQ(std::vector<int>(congratsAt.begin(), congratsAt.begin() + std::min<size_t>(2, congratsAt.size())), cadence);
    EXPECT_GE(game->speed, 20.0f - 1e-4f);

    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 15)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "K5_GME_RUN");
    EXPECT_EQ(body["coins"], game ? game->score : lastScore);
    ASSERT_EQ(body["conceptAttempts"].size(), static_cast<size_t>(lastScore));
    for (const auto& a : body["conceptAttempts"]) {
        EXPECT_EQ(a["achievementCardSlug"], "UAC_OTLN");
        EXPECT_TRUE(a["success"].get<bool>());
    }
    EXPECT_EQ(Balance(), 10 + lastScore);
}

}  // namespace
}  // namespace runnertest
