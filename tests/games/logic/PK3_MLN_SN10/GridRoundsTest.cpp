// The counting grid's options, cards, object grid, counting aloud and replays, on the scene
// its builder makes, played by touches.
#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

#include "games/logic/PK3_MLN_SN10/GridFixture.h"
#include "support/EngineFixture.h"

namespace gridtest {
namespace {

// Checks the drawn plan first, then plays it to the end, because the cards of an option exist only
// while it is on screen.
TEST_F(GridTest, TwoOptionsPerLevelInLevelOrderEachLevelsCardGrid) {
    Open();
    ASSERT_TRUE(game);
    ASSERT_EQ(game->optionToDisplay.size(), 8u);
    // Positions each level may draw from. The sets overlap, 4 being in levels 0, 1 and 3, so the
    // level is checked by itself as well.
    const std::vector<std::set<int>> values{{1, 2, 3, 4}, {4, 5, 6, 7}, {8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    for (int lv = 0; lv < 4; ++lv) {
        // The options lie in pairs: level 0 at 0 and 1, level 3 at 6 and 7.
        const auto a = game->optionToDisplay[static_cast<size_t>(2 * lv)];
        const auto b = game->optionToDisplay[static_cast<size_t>(2 * lv + 1)];
        EXPECT_EQ(a.lv, lv);
        EXPECT_EQ(b.lv, lv);
        EXPECT_NE(a.value, b.value) << "level " << lv << " drew one position twice";
        EXPECT_TRUE(values[static_cast<size_t>(lv)].count(a.value) && values[static_cast<size_t>(lv)].count(b.value));
    }
    // Each option as played: the level's grid, distinct numbers 1 to 10, the answer among them.
    const size_t cardsOf[] = {2, 2, 4, 4, 9, 9, 9, 9};
    // Indexed by option, not by level, like cardsOf: option 4 is the first of level 2 and has nine
    // cards in three rows.
    const int rowsOf[] = {1, 1, 2, 2, 3, 3, 3, 3};
    for (int i = 0; i < 8; ++i) {
        UntilOption();
        const std::vector<GameObject*> cards = Cards();
        ASSERT_EQ(cards.size(), cardsOf[i]) << "option " << i;
        EXPECT_EQ(game->numRows, rowsOf[i]);
        std::set<std::string> names;
        // The set merges equal heights, so its size is the number of rows. Cards of one row must
        // have exactly the same centre height, as floats are compared without tolerance here.
        std::set<float> ys;
        for (GameObject* c : cards) {
            names.insert(c->name);
            const int n = std::stoi(c->name);
            EXPECT_TRUE(n >= 1 && n <= 10);
            ys.insert(c->GetComponent<RectTransform>()->GetScreenRect().center().y);
            EXPECT_EQ(c->transform()->parent(), PK3_MLN_SN10::conRectTransform.get());
        }
        EXPECT_EQ(names.size(), cards.size()) << "a number shown twice";
        EXPECT_TRUE(names.count(std::to_string(game->currentOption)));
        EXPECT_EQ(ys.size(), static_cast<size_t>(rowsOf[i])) << "cards not in their rows";
        // Only the option's own cards are in the container.
        EXPECT_EQ(PK3_MLN_SN10::container->transform()->childCount(), static_cast<int>(cards.size()));
        // After the eighth option this returns on the finish instead of a next option, and the
        // loop ends without waiting for more cards.
        AnswerRight();
    }
}

// Drives the builder directly instead of playing, since eight options could not cover all ten
// counts.
TEST_F(GridTest, TheObjectGridFollowsItsTableForEveryCount) {
    Open();
    ASSERT_TRUE(game);
    UntilOption();
    struct Row {
        int number, rows, firstRow;
        float scale, yTV, y, z;
    };
    // The short row comes first: 7 boxes in 3 rows start with a row of 1 and leave 6 for the other
    // two. The two height columns serve the television and the other devices; only the one that
    // fits the running device is checked.
    const Row table[] = {{1, 1, 1, 0.95f, -0.3f, -0.2f, 1.5f}, {2, 1, 2, 0.62f, -0.3f, -0.2f, 1.2f},
                         {3, 2, 1, 0.62f, -0.2f, -0.1f, 1.5f}, {4, 2, 2, 0.62f, -0.2f, -0.1f, 1.5f},
                         {5, 3, 1, 0.38f, 0.2f, 0.1f, 1.3f},   {6, 2, 3, 0.38f, 0.1f, 0.0f, 1.2f},
                         {7, 3, 1, 0.4f, 0.1f, 0.05f, 1.3f},   {8, 3, 2, 0.4f, 0.1f, 0.05f, 1.3f},
                         {9, 3, 3, 0.38f, 0.2f, 0.1f, 1.3f},   {10, 4, 1, 0.34f, 0.2f, 0.1f, 1.3f}};
    MatrixObject* builder = game->matrixObjects.get();
    for (const Row& r : table) {
        builder->number = r.number;
        GameObject* root = builder->GetBoxes();
        Transform* t = root->transform();
        EXPECT_EQ(t->childCount(), r.rows) << "count " << r.number;
        int boxes = 0;
        for (Transform* row : t->children()) boxes += row->childCount();
        EXPECT_EQ(boxes, r.number);
        Transform* first = t->GetChild(0);
        EXPECT_EQ(first->name(), "Row 1");
        EXPECT_EQ(first->childCount(), r.firstRow) << "count " << r.number;
        // The short row is centred.
        float sum = 0.0f;
        // Positions mirrored around the row's origin cancel out: a single box must sit at 0, and
        // two boxes at equal distances on either side.
        for (Transform* b : first->children()) sum += b->localPosition.x;
        EXPECT_NEAR(sum, 0.0f, 1e-4f);
        EXPECT_NEAR(t->localScale.x, r.scale, 1e-4f);
        EXPECT_NEAR(t->localPosition.y, vm->IsTV() ? r.yTV : r.y, 1e-4f);
        EXPECT_NEAR(t->localPosition.z, r.z, 1e-4f);
        // The step lets the destroyed grid go before the next count is built under the same
        // builder.
        Destroy(root);
        Step();
    }
}

// GetBoxes returns before the objects are in; they are placed over the following frames. A grid
// destroyed halfway therefore leaves placements pending, and these must not land in the boxes of
// its successor.
TEST_F(GridTest, AFillLeftOverFromTheLastGridPutsNothingInTheNewOne) {
    Open();
    ASSERT_TRUE(game);
    UntilOption();
    MatrixObject* builder = game->matrixObjects.get();
    builder->number = 9;
    GameObject* old = builder->GetBoxes();
    Seconds(0.25f);  // the first object is in; eight placements wait
    Destroy(old);
    Step();
    builder->number = 2;
    builder->GetBoxes();
    // Checking at once would prove little, because a stray placement needs time to come due.
    Seconds(5.0f);
    int objects = 0;
    for (auto* box : Boxes()) {
        // One child is the box's own object; a second one could only have come late from the grid
        // of nine.
        EXPECT_EQ(box->transform()->childCount(), 1) << "a box holds a late object";
        objects += box->transform()->childCount();
    }
    // With one object in each box, this total also shows that the list holds the two new boxes and
    // none of the old nine.
    EXPECT_EQ(objects, 2);
}

TEST_F(GridTest, TouchedBoxesCountFromOneInTouchOrderAndRepeatTheirNumber) {
    Open();
    ASSERT_TRUE(game);
    // Level 1's options have four or more boxes.
    for (int i = 0; i < 2; ++i) AnswerRight();
    // Two answers have used up level 0, so the option now on screen is the first of level 1.
    UntilOption();
    UntilFilled();
    std::vector<MatrixObjectCount*> boxes = SeenBoxes();
    ASSERT_GE(boxes.size(), 3u);
    // Last, first, second: an order unlike the one the boxes were made in, so a number taken from
    // a box's position would fail. With five boxes seen, indices 4, 0 and 1 must say 1, 2 and 3.
    const std::vector<size_t> order{boxes.size() - 1, 0, 1};
    for (size_t k = 0; k < order.size(); ++k) {
        TapBox(boxes[order[k]]);
        Seconds(0.5f);
        EXPECT_EQ(boxes[order[k]]->numberSaid, static_cast<int>(k + 1));
        auto* source = boxes[order[k]]->GetComponent<AudioSource>();
        ASSERT_TRUE(source->clip);
        EXPECT_EQ(source->clip->name, std::to_string(k + 1));
        // The placed object is one child and the check mark the other.
        EXPECT_EQ(boxes[order[k]]->transform()->childCount(), 2) << "no check mark";
    }
    // This box was touched second, so it keeps 2, and the shared count stays at 3.
    TapBox(boxes[0]);
    EXPECT_EQ(boxes[0]->numberSaid, 2) << "a second touch counts on";
    EXPECT_EQ(PK3_MLN_SN10::countChildren, 3);
    // The next option counts from 1 again.
    AnswerRight();
    UntilOption();
    UntilFilled();
    // The boxes are collected anew, because the earlier pointers belong to the previous option's
    // grid.
    TapBox(SeenBoxes().back());
    EXPECT_EQ(SeenBoxes().back()->numberSaid, 1);
}

// The first option has only two cards, so the same wrong card is touched four times, and repeated
// touches on it count as separate mistakes.
TEST_F(GridTest, TheQuestionPlaysAgainAtTheSecondAndFourthWrongCard) {
    Open();
    ASSERT_TRUE(game);
    UntilOption();
    Seconds(4.0f);  // the first question played out
    // Starts after the first question, whose own log line would otherwise be counted as a replay.
    Debug::Capture log;
    std::vector<size_t> replays;
    for (int i = 0; i < 4; ++i) {
        TapCard(WrongCard());
        Seconds(3.0f);
        // The capture keeps adding up, so 0, 1, 1, 2 means that the second and fourth touches each
        // added one replay.
        replays.push_back(log.Count(">> SetTextIntruction"));
    }
    EXPECT_EQ(replays, (std::vector<size_t>{0, 1, 1, 2}));
    // The index is already 1 while the first option is on screen.
    EXPECT_EQ(game->indexOpt, 1) << "a wrong card moved on";
    EXPECT_EQ(host->bar->winned, 0);
}

// A copy of the resources where one number clip is missing: every folder on the way is a
// real folder of links, the rest links to the original.
void MirrorWithout(const std::filesystem::path& from, const std::filesystem::path& to,
                   const std::filesystem::path& missing) {
    namespace fs = std::filesystem;
    // Has to be a real folder: leaving an entry out of a linked one would mean changing the
    // original.
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        const fs::path rel = e.path().filename();
        // Only the entry that leads to the missing file is opened up. For A/B/c.wav the call at
        // the top descends into A with B/c.wav, and the next into B with c.wav.
        if (rel == *missing.begin()) {
            fs::path rest;
            for (auto it = std::next(missing.begin()); it != missing.end(); ++it) rest /= *it;
            // Nothing left after this name means that it is the missing file itself, so it gets no
            // link.
            if (rest.empty()) continue;
            MirrorWithout(e.path(), to / rel, rest);
        } else {
            // The link stores this path as given, so from should be absolute; a relative target
            // would be looked up from the link's own folder.
            fs::create_symlink(e.path(), to / rel);
        }
    }
}

TEST_F(GridTest, WithoutTheBundleManagerTheBuiltInFoldersServeAndAGapMutesOnlyItsNumber) {
    testsupport::TempDir folder;
    MirrorWithout(Resources::root(), folder.path(), "AssetBundle/Numbers/Sounds/ES/3.wav");
    // Root and bundle manager are changed before the scene loads, because the game picks its
    // search folders and loads its number clips while opening.
    Resources::SetRoot(folder.path());
    if (ABManager::instance) Destroy(ABManager::instance->gameObject());
    Step();
    Debug::Capture log;
    SceneManager::LoadScene(PK3_MLN_SN10::CODE);
    Frames(2);
    game = Grid();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->vfs.useAB);
    EXPECT_EQ(game->vfs.domain,
              (std::vector<std::string>{"AssetBundle/PK3_MLN_SN10/", "AssetBundle/Companion/Instructions/Sounds/ES/",
                                        "AssetBundle/Numbers/Sounds/ES/", "AssetBundle/Experiences/Models/"}));
    ASSERT_EQ(game->clipsNumbers.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        // Number n sits at index n - 1. The missing 3 leaves an empty slot at index 2 instead of
        // closing the gap, otherwise 4 would be spoken for the third box.
        const auto& clip = game->clipsNumbers[static_cast<size_t>(n - 1)];
        if (n == 3) {
            EXPECT_FALSE(clip);
        } else {
            ASSERT_TRUE(clip) << n;
            EXPECT_EQ(clip->name, std::to_string(n));
        }
    }
    EXPECT_TRUE(log.Contains(" - Done 9"));
    // The third box touched is silent, the fourth still says four.
    game->afterCongratSeconds = 0.0f;
    for (int i = 0; i < 2; ++i) AnswerRight();
    UntilOption();
    UntilFilled();
    std::vector<MatrixObjectCount*> boxes = SeenBoxes();
    ASSERT_GE(boxes.size(), 4u);
    // Touch k + 1 asks for number k + 1, so index 2 meets the gap and index 3 shows that the count
    // went on past it.
    for (int k = 0; k < 4; ++k) {
        TapBox(boxes[static_cast<size_t>(k)]);
        Seconds(0.5f);  // its pulse over
    }
    EXPECT_FALSE(boxes[2]->GetComponent<AudioSource>()->clip);
    EXPECT_TRUE(log.Contains("<PK3_MLN_SN10> NULL number 3"));
    ASSERT_TRUE(boxes[3]->GetComponent<AudioSource>()->clip);
    EXPECT_EQ(boxes[3]->GetComponent<AudioSource>()->clip->name, "4");
}

TEST_F(GridTest, WithTheBundleManagerOnlyTheBundlePathsAreSearched) {
    Open();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->vfs.useAB);
    EXPECT_EQ(game->vfs.domain, (std::vector<std::string>{"/ES/", "/", "AssetBundle/Experiences/Models/"}));
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(game->clipsNumbers[static_cast<size_t>(n - 1)]) << n;
    UntilOption();
    // Until the grid is filled a box may have no child, and GetChild(0) below needs one.
    UntilFilled();
    EXPECT_EQ(Boxes().front()->transform()->GetChild(0)->name(), game->currentObject);
}

}  // namespace
}  // namespace gridtest
