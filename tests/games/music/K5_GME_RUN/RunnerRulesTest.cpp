// The notes runner's rules: the song text read, the swipes that change lanes, where notes
// and obstacles stand on the road, the keys on a desktop, and a loss on an obstacle.
#include "engine/core/Debug.h"

#include "games/music/K5_GME_RUN/RunnerFixture.h"

namespace runnertest {
namespace {

// A song text is a header line followed by one note per line. The table checks that header, line
// endings, rests and bad lines are each handled without disturbing the notes around them.
TEST(RunnerSongTest, SongTextsReadAsNotesInOrderSkippingWhatIsNoNote) {
    struct Case {
        const char* what;
        std::string text;
        bool useSongSpeed;
        std::vector<std::string> notes;
        // Stays empty unless the header was both asked for and readable: "18" gives 18 with
        // useSongSpeed true and nothing with it false, while "fast" gives nothing either way.
        std::optional<int> speed;
        bool logged;
    };
    const Case cases[] = {
        {"plain", "14\nC\nD\nE", false, {"C", "D", "E"}, {}, false},
        {"carriage returns", "14\r\nC\r\nG\r\n#", false, {"C", "G", "#"}, {}, false},
        {"rests", "14\n#\nA\n#", false, {"#", "A", "#"}, {}, false},
        {"a line that is no note", "14\nC\nH\nDo\nB", false, {"C", "B"}, {}, true},
        {"a trailing line feed", "14\nC\nD\n", false, {"C", "D"}, {}, false},
        {"the header read", "18\nF", true, {"F"}, 18, false},
        {"the header ignored", "18\nF", false, {"F"}, {}, false},
        {"a header that is no number", "fast\nF\nG", true, {"F", "G"}, {}, true},
        {"only the header", "14", false, {}, {}, false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a message logged by one text cannot count for the next.
        Debug::Capture log;
        const RUN_Notes::Song song = RUN_Notes::ParseSong(c.text, c.useSongSpeed);
        EXPECT_EQ(song.notes, c.notes) << c.what;
        EXPECT_EQ(song.speed, c.speed) << c.what;
        // Compared with the expected flag in both directions: a bad line has to be reported, and a
        // good text, rests and a trailing line feed included, has to stay silent.
        EXPECT_EQ(log.Contains("<K5_GME_RUN>"), c.logged) << c.what;
    }
    // The letters shown depend on the language: G is spelled as a syllable in one and as a single
    // letter in another, while a rest has no letters at all.
    EXPECT_EQ(RUN_Notes::LettersOf("G", "ES"), (std::vector<std::string>{"s", "o", "l"}));
    EXPECT_EQ(RUN_Notes::LettersOf("G", "AR"), (std::vector<std::string>{"g"}));
    EXPECT_TRUE(RUN_Notes::LettersOf("#", "PT").empty());
}

// Both limits are exclusive on the refusing side: travel must exceed 25 px and time must stay
// below 0.5 s, so the cases sit right on and just beside each limit.
TEST(RunnerSwipeTest, OnlyAQuickLongMostlyLevelSwipeChangesTheLane) {
    struct Case {
        Vector2 to;
        float seconds;
        int direction;
    };
    // Travel is measured from here, so {126, 100} is 26 px and counts while {125, 100} is exactly
    // 25 and does not. {140, 180} goes 40 across but 80 along y, so it is refused although it is
    // long enough.
    const Vector2 from(100, 100);
    const Case cases[] = {
        {{200, 110}, 0.2f, 1},   {{20, 90}, 0.2f, -1},  {{125, 100}, 0.1f, 0},  // 25 px is not enough
        {{126, 100}, 0.1f, 1},   {{200, 100}, 0.5f, 0},                         // 0.5 s is too slow
        {{200, 100}, 0.49f, 1},  {{140, 180}, 0.2f, 0},                         // mostly vertical
    };
    for (const Case& c : cases)
        EXPECT_EQ(RUN_Companion::SwipeDirection(from, c.to, c.seconds, 25.0f, 0.5f), c.direction)
            << c.to.x << "," << c.to.y << " in " << c.seconds;
}

// Positions are local to each road piece, so they hold wherever the piece stands. For a note at x
// = 1 the box is expected at (1, 0.5, -3.5), met before the note because the road moves towards
// lower z, and the cone at (-1, 0.5, 0).
TEST_F(RunnerTest, NotesStandInALaneWithTheBoxBeforeThemAndTheConeBeside) {
    Open();
    int boxes = 0, cones = 0;
    for (size_t i = 0; i < game->roadPieces.size(); ++i) {
        Transform* piece = game->roadPieces[i]->transform();
        GameObject* note = nullptr;
        for (Transform* c : piece->children())
            if (c->gameObject()->CompareTag(RUN_Notes::NOTE_TAG)) note = c->gameObject();
        // The first two pieces stay free of notes, which gives the player some road before the
        // first one; the other eight must each carry one.
        if (i < 2) {
            EXPECT_FALSE(note) << "piece " << i << " carries a note";
            continue;
        }
        ASSERT_TRUE(note) << "piece " << i;
        const Vector3 at = note->transform()->localPosition;
        EXPECT_EQ(at.y, 1.2f);
        EXPECT_EQ(std::abs(at.x), 1.0f);
        for (Transform* c : piece->children()) {
            const Vector3 o = c->localPosition;
            if (c->gameObject()->name == RUN_Obstacles::BOX) {
                ++boxes;
                EXPECT_EQ(o, Vector3(at.x, 0.5f, -3.5f)) << "piece " << i;
            } else if (c->gameObject()->name == RUN_Obstacles::CONE) {
                ++cones;
                EXPECT_EQ(o, Vector3(-at.x, 0.5f, 0.0f)) << "piece " << i;
            }
        }
    }
    // The position checks run only for obstacles that are found, so without this the test could
    // pass having compared none.
    EXPECT_GT(boxes + cones, 0) << "no obstacle on eight pieces";
    EXPECT_EQ(game->lastChunk.get(), game->roadPieces.back().get());
}

// Every refused swipe is checked before the accepted one, so the lane is known at each step and a
// wrong change shows at the swipe that caused it.
TEST_F(RunnerTest, SwipesAndKeysChangeLanesOnlyTowardsTheOtherLane) {
    Open();
    Play();
    Seconds(0.3f);
    const int first = Lane();
    Swipe(first);  // towards the lane it is in: refused
    EXPECT_EQ(Lane(), first);
    Swipe(-first, 20.0f);  // too short
    EXPECT_EQ(Lane(), first);
    // The same 200 px that succeeds below, so only the duration can be the reason for the refusal.
    Swipe(-first, 200.0f, 40);  // too slow: 40 frames
    EXPECT_EQ(Lane(), first);
    Swipe(-first);
    EXPECT_EQ(Lane(), -first);
    // Lane() tells the side being headed for and changes at once; the body needs time to glide
    // there before its x can be compared.
    Seconds(0.4f);
    EXPECT_NEAR(companion->transform()->position().x, -first * 1.0f, 0.05f);
    // On a desktop the keys steer instead: D to the right, A to the left.
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    // A frame with the key down and another with it up make every call a separate press, so the
    // two D presses in a row are not one long hold.
    auto key = [&](KeyCode k) {
        InputSimulator::PressKey(k);
        Step();
        InputSimulator::ReleaseKey(k);
        Step();
        return Lane();
    };
    EXPECT_EQ(key(KeyCode::A), -1);
    EXPECT_EQ(key(KeyCode::D), 1);
    // D pressed again in the right lane must leave it there: the keys name a side, they do not
    // toggle.
    EXPECT_EQ(key(KeyCode::D), 1);
    EXPECT_EQ(key(KeyCode::A), -1);
}

// Steers into an obstacle on purpose, then follows the loss through the recorded attempt, the
// button's new text and the reloaded scene.
TEST_F(RunnerTest, AnObstacleLosesOnTheLastCaughtNoteAndPlayAgainStartsAnew) {
    Open();
    Play();
    // Towards the first obstacle on the road.
    GameObject* obstacle = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            obstacle = nullptr;
            for (auto& p : game->roadPieces)
                for (Transform* c : p->transform()->children()) {
                    const std::string& n = c->gameObject()->name;
                    // Takes the nearest active obstacle more than 2 units ahead, which leaves road
                    // for the lane change: with obstacles at z 1.5, 4 and 9 the one at 4 is
                    // chosen.
                    if ((n == RUN_Obstacles::BOX || n == RUN_Obstacles::CONE) && c->gameObject()->activeSelf() &&
                        c->position().z > 2.0f && (!obstacle || c->position().z < obstacle->transform()->position().z))
                        obstacle = c->gameObject();
                }
            return obstacle != nullptr;
        },
        64 * 10));
    const int lane = obstacle->transform()->position().x < 0 ? -1 : 1;
    // Ends on the loss, or when the obstacle's piece goes round without one; the status check
    // after the loop tells the two apart.
    while (game->gameStatus == Status::playing && obstacle->activeInHierarchy()) {
        // Repeated every frame, but a swipe is made only from the other lane.
        if (Lane() != lane) Swipe(lane);
        Step();
        ASSERT_LT(Time::time(), 60.0f);
    }
    ASSERT_EQ(game->gameStatus, Status::lose);
    EXPECT_TRUE(game->buttonPlay->gameObject()->activeSelf());
    ASSERT_FALSE(host->attempts.empty());
    EXPECT_FALSE(host->attempts.back().success);
    // The failure is filed under the last note, not under the obstacle that was hit.
    EXPECT_EQ(host->attempts.back().conceptSlug, K5_GME_RUN::lastNote);
    EXPECT_EQ(game->playText->text, DataManager::GetTextUI("ui_play_again"));
    // Play again: the scene anew, the last note kept.
    const std::string kept = K5_GME_RUN::lastNote;
    Tap(game->buttonPlay.get());
    // The old game has to be gone first, otherwise the search on the next line could find it and
    // the checks would read the lost round.
    ASSERT_TRUE(StepUntil([&] { return !game; }));
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<K5_GME_RUN>() != nullptr; }));
    Step();
    K5_GME_RUN* again = FindObjectOfType<K5_GME_RUN>();
    EXPECT_EQ(again->gameStatus, Status::waiting);
    EXPECT_EQ(again->score, 0);
    // lastNote is static, so it outlives the scene while score and status start over.
    EXPECT_EQ(K5_GME_RUN::lastNote, kept);
}

}  // namespace
}  // namespace runnertest

namespace runnertest {
namespace {

// The catalogue's other runner, a mode of the same pieces: built-in content, a slow road that
// keeps its speed, no host set-up and nothing recorded.
TEST_F(RunnerTest, TheOtherRunnersModeRunsSlowlyAndRecordsNothing) {
    // The scene is loaded directly instead of through Open(), so the fixture's game and companion
    // stay empty and the test works on its own runner reference.
    SceneRegistry::Register("PK5_GME_RUN", K5_GME_RUNScene::BuildVariant);
    SceneManager::LoadScene("PK5_GME_RUN");
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<K5_GME_RUN>() != nullptr; }));
    Step();
    Ref<K5_GME_RUN> runner(FindObjectOfType<K5_GME_RUN>());
    ASSERT_TRUE(runner->variant);
    EXPECT_FALSE(ActivityManager::isGame);
    ASSERT_EQ(runner->roadPieces.size(), 10u);
    EXPECT_EQ(runner->runNotes->noteCount, 8);
    Tap(runner->buttonPlay.get());
    ASSERT_TRUE(StepUntil([&] { return runner->gameStatus == Status::playing; }, 64 * 5));
    const float z = runner->roadPieces[2]->transform()->position().z;
    Seconds(2.0f);
    EXPECT_EQ(runner->speed, 1.0f) << "the road sped up";
    // At a speed of 1 a piece moves one unit per second towards lower z, for example from 6 to 4
    // in these two seconds.
    EXPECT_NEAR(z - runner->roadPieces[2]->transform()->position().z, 2.0f, 0.05f);
    EXPECT_TRUE(host->attempts.empty());
}

}  // namespace
}  // namespace runnertest
