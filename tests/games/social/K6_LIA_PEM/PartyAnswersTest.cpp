// The party's answer tables, scoring and answer timing, and its silent missing clips.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "games/social/K6_LIA_PEM/PartyFixture.h"

namespace partytest {
namespace {

// Each row is checked against the icon lookup, the clip lookup, both question tables and the
// scoring, so a new answer must agree in all of them.
TEST_F(PartyAnswersTest, EveryAnswerAgainstEveryQuestionWithItsCardsIconAndClip) {
    struct Row {
        const char* id;
        // Zero-based index into `BUTTON_ANSWER_IDS`.
        int question;  // the question offering it
        bool right;
        // Every card listed gets its own attempt, in this order.
        std::vector<std::string> cards;
        // Empty for the two answers of question 0, which have no icon.
        const char* icon;
        const char* clip;  // "her" for the girl; "him" replaces it for the boy
    };
    const std::vector<Row> rows = {
        {"ashamed_yes", 0, true, {"UAC_TDASE"}, "", "yes"},
        {"ashamed_no", 0, true, {"UAC_TDASE"}, "", "no"},
        {"ashamed_forget_ask_parents_help",
         1,
         true,
         {"UAC_TDASE"},
         "icon_intra_talk_parents",
         "companion_the_party_ask_my_parents_for_help"},
        {"ashamed_forget_play_with_children",
         1,
         true,
         {"UAC_TDASE"},
         "icon_intra_share_others",
         "companion_the_party_play_with_other_children"},
        {"ashamed_forget_dont_play",
         1,
         false,
         {"UAC_TDASE"},
         "icon_intra_dont_share",
         "companion_the_party_dont_play_and_lose_fun"},
        {"new_friends_do_greet",
         2,
         true,
         {"UAC_TDASE", "UAC_ASEE"},
         "icon_intra_say_hi",
         "companion_the_party_say_hi_and_introduce_myself"},
        {"new_friends_do_nothing",
         2,
         false,
         {"UAC_TDASE", "UAC_ASEE"},
         "icon_intra_dont_say_hi",
         "companion_the_party_dont_say_hi"},
        {"new_friends_do_smile_and_play",
         2,
         true,
         {"UAC_TDASE", "UAC_ASEE"},
         "icon_intra_happy",
         "companion_the_party_smile_and_play"},
        {"upset_wait_turn", 3, true, {"UAC_ASEE"}, "icon_intra_wait_turn", "companion_the_party_wait_turn"},
        {"upset_leave_and_dont_play",
         3,
         false,
         {"UAC_ASEE"},
         "icon_intra_get_out",
         "companion_the_party_leave_and_dont_play"},
        {"upset_enjoy_moment",
         3,
         true,
         {"UAC_ASEE"},
         "icon_intra_celebrate_happy",
         "companion_the_party_enjoy_the_moment"},
        {"ignore_child", 4, false, {"UAC_TDE"}, "icon_intra_dont_say_hi", "companion_the_party_ignore_child"},
        {"share_candies",
         4,
         true,
         {"UAC_TDE"},
         "icon_intra_share_candies",
         "companion_the_party_share_candies_with_her"},
        {"i_dont_know", 4, false, {"UAC_TDE"}, "icon_intra_confused", "companion_the_party_dont_know_what_to_do"},
        {"try_new_flavors", 5, true, {"UAC_TDE"}, "icon_intra_try_new_flavor", "companion_the_party_try_new_flavors"},
        {"dont_taste", 5, false, {"UAC_TDE"}, "icon_intra_dont_try_anything", "companion_the_party_dont_taste_cake"},
        {"dont_eat", 5, false, {"UAC_TDE"}, "icon_intra_disgust", "companion_the_party_dont_eat_cake"},
    };
    // The 17 rows must match the game's table in size, so an answer added there without a row here
    // stops the test.
    ASSERT_EQ(rows.size(), K6_LIA_PEM::Answers().size());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(K6_LIA_PEM::GetIconSpriteId(r.id), r.icon);
        // `ButtonClipName` reads whether the girl is active at the moment of the call, so the same
        // id is asked once with her shown and once with her hidden.
        girl->SetActive(true);
        EXPECT_EQ(game->ButtonClipName(r.id), r.clip);
        girl->SetActive(false);
        std::string boy = r.clip;
        // Cuts the last three letters and adds the other ending: "..._share_candies_with_her"
        // becomes "..._share_candies_with_him". The other rows do not end in "_her", so they
        // expect one name for both children.
        if (boy.ends_with("_her")) boy = boy.substr(0, boy.size() - 3) + "him";
        EXPECT_EQ(game->ButtonClipName(r.id), boy);
        for (int q = 0; q < K6_LIA_PEM::QUESTIONS; ++q) {
            const auto& offered = game->BUTTON_ANSWER_IDS[q];
            const auto& right = game->BUTTON_ANSWER_IDS_CORRECT[q];
            // An answer must be offered exactly once by its own question and not at all by the
            // other five, which also catches a duplicate within a question.
            EXPECT_EQ(std::count(offered.begin(), offered.end(), r.id), q == r.question ? 1 : 0) << "question " << q;
            // A right answer has to be listed once among its question's correct ids. A wrong one,
            // such as "dont_eat", compares false with false.
            EXPECT_EQ(std::count(right.begin(), right.end(), r.id) == 1, q == r.question && r.right)
                << "question " << q;
        }
        // Scored on each card in order, right or wrong.
        for (bool correct : {true, false}) {
            // Attempts pile up over the whole loop, so the size before the call marks where this
            // call's own attempts begin.
            const size_t before = host->attempts.size();
            // The flag is passed in whatever `r.right` says, as `RegisterAC` scores what its
            // caller decided. For "new_friends_do_greet" and true it adds "UAC_TDASE +" and then
            // "UAC_ASEE +".
            game->RegisterAC(r.id, correct);
            std::vector<std::string> expected;
            for (const auto& c : r.cards) expected.push_back(c + (correct ? " +" : " -"));
            EXPECT_EQ(AttemptsOf(before), expected);
        }
    }
    // An id outside the table: no card, no icon, no clip.
    const size_t before = host->attempts.size();
    game->RegisterAC("dance", true);
    EXPECT_EQ(host->attempts.size(), before);
    EXPECT_EQ(K6_LIA_PEM::GetIconSpriteId("dance"), "");
    EXPECT_EQ(game->ButtonClipName("dance"), "");
}

TEST_F(PartyAnswersTest, MissingClipsAreSilentWithNoLengthAndTheBannerStillShows) {
    // A locator whose folder holds no clip at all.
    game->vfs = VFS("AssetBundle/No Such Folder/");
    // Loads again after the locator is swapped, so that the game holds no clips from its real
    // folder.
    game->LoadResources();
    // Capturing starts after the load, so the messages found below come from the lookups and not
    // from loading.
    Debug::Capture log;
    EXPECT_FALSE(game->GetButtonAudioClip("share_candies"));
    // The name is checked up to "with_" because its ending depends on which child is shown, and
    // this test sets neither.
    EXPECT_TRUE(log.Contains("companion_the_party_share_candies_with_"));
    EXPECT_FALSE(game->GetButtonAudioClip("dance"));
    EXPECT_TRUE(log.Contains("no clip for the answer dance"));
    EXPECT_FALSE(game->Instruction(40));
    // A missing clip counts as 0 seconds long, so a length can be taken from it without a null
    // check first.
    EXPECT_EQ(K6_LIA_PEM::LengthOf(game->Instruction(K6_LIA_PEM::WRONG_ANSWER_CLIP)), 0.0f);
    // A wrong answer still shows banner 23 half a second later, and says nothing.
    game->currentQuestionsIndex = 4;
    const int banners = game->bannersShown;
    // "i_dont_know" is a wrong answer of question 4, which is why the index is set first.
    game->ValidateAnswer("i_dont_know");
    EXPECT_TRUE(log.Contains("Incorrect Answer"));
    // The checks at 0.4 s and 0.6 s bracket the half-second delay of the banner.
    Seconds(0.4f);
    EXPECT_EQ(game->bannersShown, banners);
    Seconds(0.2f);
    EXPECT_EQ(game->bannersShown, banners + 1);
    EXPECT_EQ(game->lastBannerText, DataManager::GetTextActivities("companion_the_party_think_and_try_again"));
    EXPECT_EQ(AttemptsOf(0), std::vector<std::string>{"UAC_TDE -"});
}

// Both "yes" and "no" are right for question 0. The bar moves at once, while the step to the next
// question is delayed.
TEST_F(PartyAnswersTest, QuestionZerosRightAnswerMovesOn4Point5SecondsLaterWithoutCongratulation) {
    const int congrat = host->currentCongrat;
    const int bar = host->bar->winned;
    game->ValidateAnswer("ashamed_no");
    EXPECT_EQ(host->bar->winned, bar + 1);
    // 4.45 s is just before the change and the next 0.1 s carries the clock past 4.5 s, so a delay
    // off by more than about 0.05 s fails on one side.
    Seconds(4.45f);
    EXPECT_EQ(game->currentQuestionsIndex, 0);
    Seconds(0.1f);
    EXPECT_EQ(game->currentQuestionsIndex, 1);
    EXPECT_EQ(host->currentCongrat, congrat) << "no congratulation for question 0";
    // Question 1's banner a second later.
    const int banners = game->bannersShown;
    // The clock is already about 0.05 s into question 1, so these waits look at roughly 0.95 s and
    // 1.15 s, either side of its banner.
    Seconds(0.9f);
    EXPECT_EQ(game->bannersShown, banners);
    Seconds(0.2f);
    EXPECT_EQ(game->bannersShown, banners + 1);
    EXPECT_EQ(game->lastBannerText, DataManager::GetTextActivities("companion_the_party_what_you_dit_to_overcome"));
    EXPECT_EQ(AttemptsOf(0), std::vector<std::string>{"UAC_TDASE +"});
}

// A right answer does not cancel the banner that an earlier wrong one has pending.
TEST_F(PartyAnswersTest, ARightAnswerWithinHalfASecondOfAWrongOneStillGetsTheWrongBanner) {
    game->currentQuestionsIndex = 2;
    game->ValidateAnswer("new_friends_do_nothing");
    Seconds(0.25f);
    game->ValidateAnswer("new_friends_do_greet");
    // Counted after the right answer, so the one banner expected next is the delayed one, due 0.5
    // s after the wrong answer and looked for at 0.55 s.
    const int banners = game->bannersShown;
    Seconds(0.3f);
    EXPECT_EQ(game->bannersShown, banners + 1);
    EXPECT_EQ(game->lastBannerText, DataManager::GetTextActivities("companion_the_party_think_and_try_again"));
    // Question 2's answers score on two cards, so the two answers leave four attempts, in the
    // order given.
    EXPECT_EQ(AttemptsOf(0), (std::vector<std::string>{"UAC_TDASE -", "UAC_ASEE -", "UAC_TDASE +", "UAC_ASEE +"}));
}

}  // namespace
}  // namespace partytest

namespace partytest {
namespace {

// `AimPoint` takes the first active child of `UI` that has children of its own. The objects made
// before "Buttons" are there to be passed over.
TEST_F(PartyAnswersTest, TheCameraAimsAtTheFirstButtonGroupByItsChildren) {
    Transform* ui = GameObject::Create("UI")->transform();
    game->UI = ui;
    GameObject::Create("Companion DialogueBubble", ui->gameObject());
    GameObject* hidden = GameObject::Create("Hidden", ui->gameObject());
    // Placed far from the buttons, so that aiming at a hidden group would give a clearly different
    // point.
    GameObject::Create("Child", hidden)->transform()->SetPosition(Vector3(9, 9, 9));
    hidden->SetActive(false);
    GameObject::Create("Empty", ui->gameObject());
    GameObject* group = GameObject::Create("Buttons", ui->gameObject());
    GameObject::Create("Later", ui->gameObject());
    // The three places differ on every axis, so each expected point shows which child gave each
    // coordinate.
    const Vector3 at[3] = {Vector3(-1, 0.5f, 2), Vector3(0.5f, 0.7f, 2.5f), Vector3(3, 0.9f, 3)};
    Camera* cam = parts.camera.get();
    struct Case {
        int children;
        Vector3 expected;
    };
    // One child gives its own place. Two give the middle of their x with the first one's y and z:
    // (-1 + 0.5) / 2 = -0.25, so (-0.25, 0.5, 2). Three give the second child, (0.5, 0.7, 2.5).
    for (const Case& c :
         {Case{1, at[0]}, Case{2, Vector3((at[0].x + at[1].x) / 2, at[0].y, at[0].z)}, Case{3, at[1]}}) {
        while (group->transform()->childCount() > 0) group->transform()->GetChild(0)->SetParent(nullptr);
        // Earlier buttons were detached first, as leftovers would change the child count that
        // selects the rule.
        for (int i = 0; i < c.children; ++i) GameObject::Create("Button", group)->transform()->SetPosition(at[i]);
        Vector3 point;
        ASSERT_TRUE(game->AimPoint(point)) << c.children;
        EXPECT_EQ(point, c.expected) << c.children << " children";
        game->EnableOrientationMan(false);
        // The camera looks 1.1 above the aim point: for one child, at (-1, 1.6, 2).
        const Vector3 look = Vector3(c.expected.x, c.expected.y + 1.1f, c.expected.z) - cam->transform()->position();
        // A dot product over 0.9999 keeps the camera's direction within about 0.8 degrees of the
        // expected one.
        EXPECT_GT(Vector3::Dot(cam->transform()->forward(), look.normalized()), 0.9999f) << c.children;
    }
}

}  // namespace
}  // namespace partytest
