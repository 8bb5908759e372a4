/*
 * Checks how a story's JSON text becomes a script, using small scripts pasted together as strings.
 * Tests of single questions and keywords call Read, followed by Derive where the sorted keywords
 * matter. Tests of question sets, running numbers, page totals and refusals call Load, which gives
 * the finished script in one step. A refused text yields a result that tests false, with the
 * reason in the error string.
 */
#include "rewards/stories/StoryScript.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace {

using vandoria::StoryScript;
using Script = StoryScript::Script;

// A script of two chapters whose first holds `questions` (a JSON array's members) and one
// ending page.
std::string TwoChapters(const std::string& questions, const std::string& keywords = "{}") {
    // The members are pasted in unchanged, so several questions must already be joined by commas.
    // The second chapter is there so that the first is not the ending.
    return R"({"chapters":[{"pages":[{"id":"p1","text":"One."}],"questions":[)" + questions +
           R"(]},{"pages":[{"id":"end","text":"The end."}]}],"keywords":)" + keywords + "}";
}

// The parameter is the whole list of options, wrong ones included, not just the right one.
std::string Text(const std::string& correct) {
    return R"({"type":"text","data":{"text":"Q","audioId":"q","options":[)" + correct + "]}}";
}

// For the type "text" the number of right options decides the kind: exactly one gives "simple",
// while none, two or a missing list give "multi". The legacy form names a single answer, so it
// comes out "simple" too.
TEST(StoryScriptTest, QuestionKindsFollowTheirTypeAndRightAnswers) {
    struct Row {
        const char* name;
        std::string question;
        const char* kind;
    };
    const std::vector<Row> rows = {
        {"one right text option", Text(R"({"text":"a","correct":true},{"text":"b"})"), "simple"},
        {"two right text options", Text(R"({"text":"a","correct":true},{"text":"b","correct":true})"), "multi"},
        {"no right text option", Text(R"({"text":"a"},{"text":"b"})"), "multi"},
        {"no options at all", R"({"type":"text","data":{"text":"Q"}})", "multi"},
        {"image", R"({"type":"image","data":{"random":false,"options":[{"imageId":"x","correct":true}]}})", "image"},
        {"ordering", R"({"type":"ordering","data":{"options":[{"text":"first"},{"text":"second"}]}})", "ordering"},
        {"legacy", R"({"id":"q7","text":"Which?","options":{"o1":"Yes","o2":"No"},"answer":"o2"})", "simple"},
    };
    for (const Row& row : rows) {
        std::string error;
        auto s = StoryScript::Read(TwoChapters(row.question), &error);
        ASSERT_TRUE(s) << row.name << ": " << error;
        // Asserted rather than expected, because the next line indexes the first question.
        ASSERT_EQ(s->chapters[0].questions.size(), 1u) << row.name;
        EXPECT_EQ(s->chapters[0].questions[0].type, row.kind) << row.name;
    }
}

TEST(StoryScriptTest, LegacyQuestionReadsItsOwnNodeWithAWarning) {
    // The capture has to exist before Read runs, or the warning would be missed.
    engine::Debug::Capture log;
    auto s = StoryScript::Read(
        TwoChapters(R"({"setid":2,"id":"q7","text":"Which?","options":{"o1":"Yes","o2":"No"},"answer":"o2"})"));
    ASSERT_TRUE(s);
    const auto& q = s->chapters[0].questions[0];
    EXPECT_TRUE(log.Contains("<story> - Question uses a deprecated format"));
    EXPECT_EQ(q.setid, 2);
    ASSERT_TRUE(q.text());
    // The old format has no audioId of its own: the question's id stands in for it, and each key
    // of the options object does the same for its option. The answer "o2" therefore marks the
    // second option right and leaves "o1" wrong.
    EXPECT_EQ(q.text()->audioId, "q7");
    EXPECT_EQ(q.text()->text, "Which?");
    ASSERT_EQ(q.text()->options.size(), 2u);
    EXPECT_EQ(q.text()->options[0].audioId, "o1");
    EXPECT_EQ(q.text()->options[0].text, "Yes");
    EXPECT_FALSE(q.text()->options[0].correct);
    EXPECT_TRUE(q.text()->options[1].correct);
}

TEST(StoryScriptTest, AnotherTypeFailsTheWholeFile) {
    std::string error;
    // The first question is a good one, so the false result shows that a single unknown type drops
    // the whole script and not just that question.
    EXPECT_FALSE(
        StoryScript::Read(TwoChapters(Text(R"({"text":"a","correct":true})") + R"(,{"type":"video"})"), &error));
    // The message is compared whole, its spelling included, so rewording it in the reader breaks
    // this test.
    EXPECT_EQ(error, "error parsing file, type unsuported: video");
}

TEST(StoryScriptTest, KeywordsReadInOrderAndAsteriskMeansNotDescriptive) {
    auto s = StoryScript::Read(TwoChapters(Text(R"({"text":"a","correct":true})"),
                                           R"({"dino":"Dinosaur","*meteor":"METEOR","t_rex":"T Rex"})"));
    ASSERT_TRUE(s);
    // Read keeps the order of the JSON object and takes the asterisk off the id. The words are
    // still unsorted here.
    ASSERT_EQ(s->keywords.size(), 3u);
    EXPECT_EQ(s->keywords[0].id, "dino");
    EXPECT_TRUE(s->keywords[0].descriptive);
    EXPECT_EQ(s->keywords[1].id, "meteor");
    EXPECT_FALSE(s->keywords[1].descriptive);
    // Derive reorders the keywords in place, so an index taken before this call names another
    // keyword after it: "dino" moves from 0 to 2. The lengths are 5 for "t rex", 6 for "meteor"
    // and 8 for "dinosaur".
    StoryScript::Derive(*s, {});
    // Lower-cased, shortest first.
    EXPECT_EQ(s->keywords[0].word, "t rex");
    EXPECT_EQ(s->keywords[1].word, "meteor");
    EXPECT_EQ(s->keywords[2].word, "dinosaur");
}

TEST(StoryScriptTest, ContainedKeywordComesBeforeTheLongerOne) {
    auto s = StoryScript::Read(
        TwoChapters(Text(R"({"text":"a","correct":true})"), R"({"big_dino":"Dinosaurio grande","dino":"Dinosaurio"})"));
    ASSERT_TRUE(s);
    // The file lists the longer keyword first, so keeping the file's order would fail here.
    // "dinosaurio" has 10 characters and "dinosaurio grande" 17.
    StoryScript::Derive(*s, {});
    EXPECT_EQ(s->keywords[0].id, "dino");
    EXPECT_EQ(s->keywords[1].id, "big_dino");
}

// One valid text question with a single right option; the set number is repeated in its text.
std::string Q(int setid) {
    return R"({"setid":)" + std::to_string(setid) + R"(,"type":"text","data":{"text":"Q)" + std::to_string(setid) +
           R"(","options":[{"text":"a","correct":true}]}})";
}

TEST(StoryScriptTest, SetsGroupByFirstAppearanceAndNumbersRunAcrossChapters) {
    // Three chapters: sets 3, 1, 3 in the first; one question in the second.
    const std::string text = R"({"chapters":[{"pages":[{"id":"a","text":"aaaa"}],"questions":[)" + Q(3) + "," + Q(1) +
                             "," + Q(3) + R"(]},{"pages":[{"id":"b","text":"bb"}],"questions":[)" + Q(0) +
                             R"(]},{"pages":[{"id":"c","text":"c"}]}]})";
    StoryScript::Derived d;
    std::string error;
    auto s = StoryScript::Load(text, {}, &error, &d);
    ASSERT_TRUE(s) << error;
    const auto& sets = s->chapters[0].questionSets;
    ASSERT_EQ(sets.size(), 2u);
    ASSERT_EQ(sets[0].size(), 2u);
    // The index is the question's place in the script, not in its set: set 3 holds the first and
    // third questions, so it has 0 and 2, and set 1 in between has 1.
    EXPECT_EQ(sets[0][0].index, 0);
    EXPECT_EQ(sets[0][1].index, 2);
    ASSERT_EQ(sets[1].size(), 1u);
    EXPECT_EQ(sets[1][0].index, 1);
    // The picture question closes the second chapter, numbered where it stands.
    const auto& second = s->chapters[1].questionSets;
    ASSERT_EQ(second.size(), 2u);
    // The count goes on from the three questions of the first chapter and does not restart at 0.
    EXPECT_EQ(second[0][0].index, 3);
    EXPECT_EQ(second[1][0].type, "image");
    EXPECT_EQ(second[1][0].setid, 666);
    EXPECT_EQ(second[1][0].index, 4);
    ASSERT_TRUE(second[1][0].image());
    EXPECT_TRUE(second[1][0].image()->random);
    EXPECT_TRUE(second[1][0].image()->options.empty());
    EXPECT_TRUE(s->chapters[2].questionSets.empty());
    EXPECT_EQ(d.totalPages, 3);
    // The longest page, "aaaa", has 4 characters; the other 40 are the margin added under default
    // options. The test below sets that margin to 0.
    EXPECT_EQ(d.maxtTextLength, 4 + 40);
}

TEST(StoryScriptTest, PictureQuestionJoinsAnExistingSet666) {
    const std::string text = R"({"chapters":[{"pages":[{"id":"a","text":"a"}],"questions":[)" + Q(666) + "," + Q(2) +
                             R"(]},{"pages":[{"id":"c","text":"c"}]}]})";
    auto s = StoryScript::Load(text, {});
    ASSERT_TRUE(s);
    // Set 666 appears first in the file and so stays at position 0. The picture question is
    // appended to it instead of opening a third set, and gets index 2 after the two written
    // questions.
    const auto& sets = s->chapters[0].questionSets;
    ASSERT_EQ(sets.size(), 2u);
    ASSERT_EQ(sets[0].size(), 2u);
    EXPECT_EQ(sets[0][1].type, "image");
    EXPECT_EQ(sets[0][1].index, 2);
}

TEST(StoryScriptTest, PageLengthCountsCharactersNotBytes) {
    const std::string text = R"({"chapters":[{"pages":[{"id":"a","text":"ñandú"}],"questions":[)" + Q(0) +
                             R"(]},{"pages":[{"id":"c","text":"c"}]}]})";
    StoryScript::Derived d;
    ASSERT_TRUE(StoryScript::Load(text, {.textLengthSafetyThreshold = 0}, nullptr, &d));
    // "ñandú" is 5 characters but 7 bytes in UTF-8, so a byte count would give 7. The zero
    // threshold leaves the bare length to compare.
    EXPECT_EQ(d.maxtTextLength, 5);
}

TEST(StoryScriptTest, ScriptsThePlayerCannotPlayThroughAreRefusedAtLoad) {
    // The closing brace is left off on purpose: a row either adds questions after the page or
    // closes the chapter itself with "}".
    const std::string page = R"({"pages":[{"id":"p","text":"t"}])";
    const std::string q = R"(,"questions":[)" + Q(0) + "]";
    std::string ordering = R"(,"questions":[{"type":"ordering","data":{"options":[)";
    // Seven events, one more than the slots allow; the comma goes before every option but the
    // first.
    for (int i = 0; i < 7; ++i) ordering += std::string(i ? "," : "") + R"({"text":"e"})";
    ordering += "]}}]";
    struct Row {
        const char* name;
        std::string text;
        // The picture question can supply the question a bare chapter lacks, so the same script
        // may load or fail depending on this flag.
        bool addImage;
        const char* reason;
    };
    const std::vector<Row> rows = {
        {"no chapters", R"({"chapters":[]})", true, "no chapters"},
        {"chapters absent", R"({"keywords":{}})", true, "no chapters"},
        {"an empty chapter", R"({"chapters":[{"pages":[]},)" + page + "}]}", true, "chapter 0 has no pages"},
        {"one chapter and the picture question", R"({"chapters":[)" + page + "}]}", true,
         "the picture question needs a chapter before the ending"},
        {"a chapter before the ending without questions", R"({"chapters":[)" + page + "}," + page + "}," + page + "}]}",
         true, "chapter 0 has no questions"},
        {"no picture question, the chapter before the ending bare", R"({"chapters":[)" + page + "}," + page + "}]}",
         false, "chapter 0 has no questions"},
        {"a legacy answer naming no option",
         R"({"chapters":[)" + page + R"(,"questions":[{"id":"q","options":{"a":"A"},"answer":"b"}]},)" + page + "}]}",
         true, "answer names no option"},
        {"more events than slots", R"({"chapters":[)" + page + ordering + "}," + page + "}]}", true,
         "orders 7 events, more than the 6 slots"},
        {"a question that is not an object", R"({"chapters":[)" + page + R"(,"questions":[3]},)" + page + "}]}", true,
         "not a record"},
        {"not JSON", "{chapters", true, "unreadable JSON text"},
    };
    for (const Row& row : rows) {
        std::string error;
        EXPECT_FALSE(StoryScript::Load(row.text, {.addImageQuestion = row.addImage}, &error)) << row.name;
        // Only part of the message is looked for, so the text around the reason may change freely.
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.name << ": " << error;
    }
    // One chapter plays when no picture question is added; the ending needs none.
    EXPECT_TRUE(StoryScript::Load(R"({"chapters":[)" + page + "}]}", {.addImageQuestion = false}));
    // The same two bare chapters are refused in the table when no picture question is added. Here
    // it lands in chapter 0 and gives it a question. With three chapters it would land in chapter
    // 1, leaving chapter 0 bare.
    EXPECT_TRUE(StoryScript::Load(R"({"chapters":[)" + page + "}," + page + "}]}", {}));
    EXPECT_TRUE(StoryScript::Load(R"({"chapters":[)" + page + q + "}," + page + "}]}", {}));
}

}  // namespace
