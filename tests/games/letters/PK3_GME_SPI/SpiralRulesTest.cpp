// The spiral runner's road and rules on its real scene: what the first pieces carry, the
// letters' order per language, holes, the shown pieces, scoring, losses, speed and lanes.
#include <algorithm>

#include "engine/scene/Time.h"

#include "games/letters/PK3_GME_SPI/SpiralFixture.h"
#include "games/letters/PK3_GME_SPI/SPI_Camera.h"

namespace spiraltest {
namespace {

// The letter object standing on a piece, or none.
GameObject* LetterOn(PK3_GME_SPI& game, SPI_Chunk& piece) {
    // Letters aren't stored on the piece, so the match goes by place: a shown letter within 0.001
    // of the piece's spawn point counts as standing on it. The pointer returned is borrowed from
    // listOfChars.
    const Vector3 spawn = piece.letterSpawn->position();
    for (auto& letter : game.listOfChars)
        if (letter && letter->activeSelf() && Vector3::Distance(letter->transform()->position(), spawn) < 1e-3f)
            return letter.get();
    return nullptr;
}

// Only the fifteen pieces laid by the opening are looked at, without pressing play. Each lies
// 1.085 below the one before, so piece 7, the first with a letter, is at -7.595.
TEST_F(SpiralTest, TheFirstSevenPiecesCarryNothingAndTheEighthALetter) {
    Open();
    for (int k = 0; k < 15; ++k) {
        SPI_Chunk& piece = *game->listOfChunksIngame[static_cast<size_t>(k)];
        SCOPED_TRACE(k);
        EXPECT_NEAR(piece.transform()->position().y, -1.085f * static_cast<float>(k), 1e-4f);
        if (k < 7) {
            EXPECT_EQ(LetterOn(*game, piece), nullptr);
            EXPECT_FALSE(piece.goal->gameObject()->activeSelf());
            for (auto& m : piece.meshes) EXPECT_TRUE(m->enabled) << "a hole among the first pieces";
        }
    }
    // Index 7 is the eighth piece. The null check has to stop the test here, since the name is
    // read from the pointer next.
    GameObject* first = LetterOn(*game, *game->listOfChunksIngame[7]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "letter_a");
}

struct PassCase {
    LANGUAGE lang;
    size_t firstPass;  // letters placed before the random mode
    bool hasNN;
};

// The fixture is joined with the parameter interface so that each language gets a freshly opened
// game and reads its expectations through GetParam.
class SpiralPassTest : public SpiralTest, public ::testing::WithParamInterface<PassCase> {};

// The ordered pass per language: every letter once, ñ only in Spanish; afterwards random,
// and English never draws ñ.
TEST_P(SpiralPassTest, TheFirstPassIsTheAlphabetInOrder) {
    // The language has to be set before Open, because the opening already lays letters on pieces 7
    // to 14.
    DataManager::lang = GetParam().lang;
    Open();
    ASSERT_EQ(game->listOfChars.size(), 27u);
    // The new game's pieces 7 to 14 carry the first letters.
    std::vector<std::string> order;
    // substr(7) cuts the "letter_" prefix, so "letter_nn" is noted as "nn".
    for (size_t k = 7; k < game->listOfChunksIngame.size(); ++k)
        if (GameObject* letter = LetterOn(*game, *game->listOfChunksIngame[k])) order.push_back(letter->name.substr(7));
    int guard = 0;
    // The guard ends the loop after 499 rounds if the random mode never comes; the size check
    // below then fails instead of the test hanging.
    while (!game->randomLetters && ++guard < 500) {
        // A letter belongs to the ordered pass only if laying its piece moved letterIndex, so the
        // index is kept for comparison.
        const int before = game->letterIndex;
        GameObject* letter = nullptr;
        // Lay pieces until one carries a letter; the ride's retiring keeps at most 30 shown.
        const size_t laid = game->listOfChunksIngame.size();
        // MakeRoad may add no piece. Without the size check, back() would then be an older piece
        // and its letter could be noted a second time.
        game->MakeRoad(false);
        if (game->listOfChunksIngame.size() > laid) letter = LetterOn(*game, *game->listOfChunksIngame.back());
        if (letter && game->letterIndex != before) order.push_back(letter->name.substr(7));
        int shown = 0;
        for (auto& p : game->listOfChunksPooled) shown += p->gameObject()->activeSelf();
        ASSERT_LE(shown, 30);
    }
    // This check also guards front() and back() below, which need a list that isn't empty. Spanish
    // has 27 entries because "nn" joins the 26 others.
    ASSERT_EQ(order.size(), GetParam().firstPass);
    EXPECT_EQ(order.front(), "a");
    EXPECT_EQ(order.back(), "z");
    EXPECT_EQ(std::count(order.begin(), order.end(), "nn"), GetParam().hasNN ? 1 : 0);
    EXPECT_TRUE(game->goalReached) << "the z lays the goal";
    // Letters are random from here on. After 300 more calls the English game must not have the ñ
    // on show.
    for (int i = 0; i < 300; ++i) game->MakeRoad(false);
    if (GetParam().lang == LANGUAGE::EN)
        for (auto& l : game->listOfChars)
            if (l->name == "letter_nn") EXPECT_FALSE(l->activeSelf()) << "English drew the ñ";
}

INSTANTIATE_TEST_SUITE_P(Languages, SpiralPassTest,
                         ::testing::Values(PassCase{LANGUAGE::ES, 27, true}, PassCase{LANGUAGE::EN, 26, false},
                                           PassCase{LANGUAGE::PT, 26, false}));

TEST_F(SpiralTest, HolesLieSevenToTwelvePiecesApartAndNoHolesLaysNone) {
    Open();
    std::vector<int> holes;
    for (int i = 0; i < 200; ++i) {
        // roadIndex is read before the call because it is then the number of the piece about to be
        // laid; the gaps below are differences of these numbers.
        const int k = game->roadIndex;
        const size_t laid = game->listOfChunksIngame.size();
        game->MakeRoad(false);
        ASSERT_GT(game->listOfChunksIngame.size(), laid) << "no free piece";
        SPI_Chunk& piece = *game->listOfChunksIngame.back();
        // A hole is a tile whose mesh is switched off, so counting disabled meshes counts the
        // holes of the piece.
        const int cut = static_cast<int>(std::count_if(piece.meshes.begin(), piece.meshes.end(),
                                                        [](auto& m) { return !m->enabled; }));
        ASSERT_LE(cut, 1);
        if (cut == 1) {
            holes.push_back(k);
            EXPECT_FALSE(piece.obstacle->gameObject()->activeSelf());
            // Meshes and colliders share their index: the position of the disabled mesh picks the
            // collider that must have become a trigger.
            auto* c = piece.colliders[static_cast<size_t>(
                std::find_if(piece.meshes.begin(), piece.meshes.end(), [](auto& m) { return !m->enabled; }) -
                piece.meshes.begin())].get();
            EXPECT_TRUE(c->isTrigger) << "a hole one falls through";
        }
    }
    // Even at the widest gap of 12, 200 pieces have room for 16 holes (16 * 12 = 192), so 15
    // leaves one to spare. It also keeps the gap loop from passing with nothing to compare.
    ASSERT_GE(holes.size(), 15u);
    for (size_t i = 1; i < holes.size(); ++i) {
        // The gap counts from hole to hole: holes on pieces 20 and 27 are 7 apart, with six whole
        // pieces between them.
        EXPECT_GE(holes[i] - holes[i - 1], 7);
        EXPECT_LE(holes[i] - holes[i - 1], 12);
    }
    // The switch is thrown on a road that has been laying holes, so it must act on the very next
    // piece.
    game->noHoles = true;
    for (int i = 0; i < 60; ++i) {
        game->MakeRoad(false);
        for (auto& m : game->listOfChunksIngame.back()->meshes) EXPECT_TRUE(m->enabled);
    }
}

TEST_F(SpiralTest, ALetterTakenAgainScoresWithoutAnAttemptAndEveryThirdPointCongratulates) {
    Open();
    Play();
    // Both counters are read after Play and compared as differences, so whatever the opening did
    // to them doesn't matter.
    const size_t before = host->attempts.size();
    const int congrat = host->currentCongrat;
    for (const char* name : {"letter_b", "letter_b", "letter_c"}) {
        // SetLetter names the letter that AddLetter then takes, so it has to come first. With b,
        // b, c the score goes 1, 2, 3, while only the first b and the c are new: two letters and
        // two attempts.
        game->SetLetter(name);
        game->AddLetter();
        game->AddScore();
    }
    EXPECT_EQ(game->score, 3);
    EXPECT_EQ(game->lettersObtained, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(host->attempts.size(), before + 2);
    EXPECT_NE(host->currentCongrat, congrat) << "no congratulation on the third point";
}

TEST_F(SpiralTest, ASecondDeadlyContactOnlyMarksTheLoss) {
    Open();
    Play();
    game->GameOver();
    // Counted after the first loss, so that whatever the loss itself reported is already included
    // and only the second call could change the number.
    const size_t attempts = host->attempts.size();
    EXPECT_EQ(game->gameStatus, Status::GameOver);
    EXPECT_TRUE(game->buttonPlay->activeSelf());
    EXPECT_EQ(game->playText->text, DataManager::GetTextUI("ui_play_again"));
    // The flag is cleared by hand to show that the second call sets it again, although the game is
    // already over.
    game->lostBefore = false;
    game->GameOver();
    EXPECT_TRUE(game->lostBefore);
    EXPECT_EQ(host->attempts.size(), attempts);
    // After the loss the camera stays while the rider falls for 0.3 s.
    Step();
    // The position is taken one frame after the loss and compared after 0.5 s, which outlasts the
    // fall. The missing parent is what keeps the camera from being carried along.
    const Vector3 camera = SPI_Camera::instance->transform()->position();
    EXPECT_EQ(SPI_Camera::instance->transform()->parent(), nullptr);
    Seconds(0.5f);
    EXPECT_EQ(SPI_Camera::instance->transform()->position(), camera);
}

TEST_F(SpiralTest, SpeedGrowsOneTickAWindowUpToFiveAndLanesAreRefusedAtTheSides) {
    Open();
    Play();
    game->noHoles = true;  // a ride that lasts: only low obstacles, jumped
    auto ride = [&](float seconds) {
        const float end = Time::time() + seconds;
        while (Time::time() < end) RideStep();
        ASSERT_EQ(game->gameStatus, Status::Playing);
    };
    // The starting speed is read after Play, so the countdown has no part in the difference.
    const float start = game->rotateSpeed;
    ride(8.0f);
    // Four windows of two seconds, one tick each.
    EXPECT_NEAR(game->rotateSpeed - start, 0.04f, 0.0101f);
    // Past the cap the next frame brings it back to 5.
    game->rotateSpeed = 5.2f;
    Step();
    EXPECT_FLOAT_EQ(game->rotateSpeed, 5.0f);
    Step();
    EXPECT_FLOAT_EQ(game->rotateSpeed, 5.0f);

    // The rider starts in the middle lane, 0. The first move takes it to -1; the second must
    // change neither the lane number nor the rail position.
    rider->Move(-1);
    EXPECT_EQ(rider->controlPosition, -1);
    const Vector3 lane = rider->railPosition;
    rider->Move(-1);
    EXPECT_EQ(rider->controlPosition, -1) << "a side already taken";
    EXPECT_EQ(rider->railPosition, lane);
    EXPECT_FLOAT_EQ(SPI_Camera::instance->transform()->localPosition.value().x, -0.6f);
    // Two moves are needed to cross from -1 over 0 to 1, and the camera's offset changes sign with
    // the side.
    rider->Move(1);
    rider->Move(1);
    EXPECT_EQ(rider->controlPosition, 1);
    EXPECT_FLOAT_EQ(SPI_Camera::instance->transform()->localPosition.value().x, 0.6f);
}

TEST_F(SpiralTest, ARideMakesNoObjectAndArabicCompletesAtEveryDistinctLetter) {
    DataManager::lang = LANGUAGE::AR;
    Open();
    EXPECT_EQ(game->listOfChars.size(), 32u);
    EXPECT_EQ(game->lettersToBeUsed.size(), 33u);
    // The count includes inactive objects and is taken before the ride, so showing or hiding a
    // pooled object leaves it unchanged, while making a new one raises it.
    const size_t objects = FindObjectsOfType<Transform>(true).size();
    Play();
    for (int i = 0; i < 64 * 6; ++i) RideStep();
    EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), objects) << "objects made during the ride";
    // Every letter object is taken once by hand. These 32 distinct letters complete the alphabet,
    // though lettersToBeUsed has 33 entries.
    for (auto& l : game->listOfChars) {
        game->SetLetter(l->name);
        game->AddLetter();
    }
    EXPECT_TRUE(game->completedAlphabet);
    EXPECT_FALSE(game->goalReached) << "no z in Arabic";
}

}  // namespace
}  // namespace spiraltest
