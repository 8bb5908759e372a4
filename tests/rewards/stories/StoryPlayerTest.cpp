/*
 * Turns the pages of a small story with taps on the scene's buttons and checks what the player and
 * its UI show after each turn. The fixture writes script, pictures and sounds while it is
 * constructed, so they are on disk before a test body opens the scene. All tests but the first
 * start with a shared walk from the title page to page 1, then step time on so that turns,
 * narration and slides can finish. Some set the player's fields directly to skip questions or to
 * jump to a page.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/ui/RichText.h"

#include "rewards/stories/StoryFixture.h"

namespace storytest {
namespace {

// Three chapters: a title page and two pages with a simple question; one page with a multi
// question (all of the above) and four ordered events in a second set, then the appended
// picture question; a one-page ending. Three keywords, one inside another.
const char* SCRIPT = R"({
 "chapters": [
  {"pages": [{"title": true, "id": "p0", "text": "El gran libro", "image": "title"},
             {"id": "p1", "text": "El dinosaurio come hojas."},
             {"id": "p2", "text": "Un meteorito cae. El dinosaurio bebé mira."}],
   "questions": [{"setid": 0, "type": "text", "data": {"text": "¿Qué come?", "audioId": "q1", "options": [
       {"text": "hojas", "correct": true, "audioId": "q1_a"}, {"text": "piedras", "audioId": "q1_b"},
       {"text": "peces", "audioId": "q1_c"}]}}]},
  {"pages": [{"id": "p3", "text": "El dinosaurio bebé duerme."}],
   "questions": [
     {"setid": 0, "type": "text", "data": {"text": "¿Quién duerme?", "audioId": "q2", "options": [
       {"text": "el bebé", "correct": true, "audioId": "q2_a"}, {"text": "la mamá", "correct": true, "audioId": "q2_b"},
       {"text": "los dos", "correct": true, "audioId": "with_all_the_previous_ones"}, {"text": "nadie", "audioId": "q2_d"}]}},
     {"setid": 1, "type": "ordering", "data": {"options": [
       {"text": "come", "audioId": "e1"}, {"text": "cae", "audioId": "e2"}, {"text": "mira", "audioId": "e3"},
       {"text": "duerme", "audioId": "e4"}]}}]},
  {"pages": [{"id": "p4", "text": "Fin del dinosaurio."}]}
 ],
 "keywords": {"dino": "Dinosaurio", "*meteor": "meteorito", "baby": "dinosaurio bebé"}
})";

class StoryPlayerTest : public StoryTest {
protected:
    // What is left out matters too: p2 has no clip, which the dummy sound test needs, and the
    // meteor keyword has no picture, so the ending can fill just two cards. The picture folder
    // must exist before the first copy, since copy_file does not create parent folders.
    StoryPlayerTest() {
        Script(SCRIPT);
        PictureDir();
        Picture("dino");
        Picture("baby");
        Picture("dino_p3");
        PageClip("p1", 2.0f);
        PageClip("page_turn", 0.25f);
    }
    // Through the begin button to page 1.
    Story* ToPageOne() {
        Story* s = Open();
        if (!s) return nullptr;
        TapOn(Ui()->buttonBegin);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer.
        EXPECT_TRUE(UntilPage(0, 1));
        return Player();
    }
    void Next() { TapOn(Ui()->buttonNext); }
};

TEST_F(StoryPlayerTest, FirstPageOffersOnlyTheBeginButtonAndItLeadsToPageOne) {
    Story* s = Open();
    ASSERT_TRUE(s && s->loaded);
    UIStory* ui = Ui();
    EXPECT_TRUE(Shown(ui->buttonBegin));
    EXPECT_FALSE(Shown(ui->buttonBack));
    EXPECT_FALSE(Shown(ui->buttonNext));
    EXPECT_FALSE(ui->barBottom->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shown(s->titleView));
    EXPECT_FALSE(Shown(s->pageView));
    EXPECT_EQ(ui->barStory->pagesRead, 1);
    // The chapters have 3 + 1 + 1 pages; the title page counts and the questions do not.
    EXPECT_EQ(ui->barStory->pages, 5);

    TapOn(ui->buttonBegin);
    ASSERT_TRUE(UntilPage(0, 1));
    EXPECT_FALSE(Shown(ui->buttonBegin));
    EXPECT_TRUE(Shown(ui->buttonBack));
    EXPECT_TRUE(Shown(ui->buttonNext));
    EXPECT_TRUE(Shown(s->pageView));
    EXPECT_EQ(ui->barStory->pagesRead, 2);
}

TEST_F(StoryPlayerTest, ASecondPressDuringThePageTurnIsIgnored) {
    Story* s = ToPageOne();
    ASSERT_TRUE(s);
    // The begin button of page 0 is gone; press next twice within the turn.
    Next();
    // Proves that the second press falls inside the turn; had the turn already ended, the press
    // would be a legitimate one.
    ASSERT_TRUE(s->turning());
    Next();
    ASSERT_TRUE(UntilPage(0, 2));
    Seconds(1.0f);
    EXPECT_EQ(s->pageIndex, 2);
    EXPECT_EQ(Ui()->barStory->pagesRead, 3);
}

TEST_F(StoryPlayerTest, ChapterEndsInItsQuestionsAndBackNeverReentersThem) {
    Story* s = ToPageOne();
    ASSERT_TRUE(s);
    // Makes next on the last page of a chapter go straight to the following chapter, so the test
    // needs no answers.
    s->skipQuestions = true;
    Next();
    ASSERT_TRUE(UntilPage(0, 2));
    Next();
    ASSERT_TRUE(UntilPage(1, 0)) << "the questions of chapter 0 are skipped into chapter 1";
    TapOn(Ui()->buttonBack);
    ASSERT_TRUE(UntilPage(0, 2));
    // Chapter 0 does have a question, so going back from chapter 1 has to land on its last page,
    // index 2, with both question panels still off.
    EXPECT_FALSE(s->uiQuestion->gameObject()->activeSelf());
    EXPECT_FALSE(s->uiQuestionMulti->gameObject()->activeSelf());
}

TEST_F(StoryPlayerTest, TheEndingHidesNextAndBarAndShowsKeywordCards) {
    Story* s = ToPageOne();
    ASSERT_TRUE(s);
    s->skipQuestions = true;
    Next();
    ASSERT_TRUE(UntilPage(0, 2));
    Next();
    ASSERT_TRUE(UntilPage(1, 0));
    Next();
    ASSERT_TRUE(UntilPage(2, 0));
    UIStory* ui = Ui();
    EXPECT_FALSE(Shown(ui->buttonNext));
    EXPECT_FALSE(ui->barBottom->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shown(ui->endView));
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(ui->barStory->GetComponent<RectTransform>()->anchoredPosition().y, UIStoryBar::HIDDEN_Y);
    // Two keywords have pictures: two cards show them, the third finds none left to try.
    int withPicture = 0;
    // Counts only cards that hold a texture: dino and baby give two, while dino_p3 is a page
    // variant and not a keyword of its own.
    for (auto* card : ui->endViewCards->gameObject()->GetComponentsInChildren<UIStoryCardFinalView>())
        withPicture += card->image && card->image->texture != nullptr;
    EXPECT_EQ(withPicture, 2);
    EXPECT_EQ(ui->endText->text, "Fin del dinosaurio.");
    // "again" starts over: page 0 of chapter 0 with its begin button, the bar back at one page.
    TapOn(ui->endView->transform()->Find("Again")->gameObject());
    ASSERT_TRUE(UntilPage(0, 0));
    EXPECT_TRUE(Shown(ui->buttonBegin));
    EXPECT_FALSE(Shown(ui->endView));
    EXPECT_EQ(ui->barStory->pagesRead, 1);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(ui->barStory->GetComponent<RectTransform>()->anchoredPosition().y, UIStoryBar::SHOWN_Y);
}

TEST_F(StoryPlayerTest, TextIsRevealedWithTheNarrationAndTheEndPulsesNext) {
    Story* s = ToPageOne();
    ASSERT_TRUE(s);
    RichText* text = s->pageText.get();
    ASSERT_EQ(s->text.get(), text);
    Seconds(1.0f);
    // A count of 25, for example, has an integer half of 12, so the check below accepts a last
    // revealed index from 10 to 14.
    const int count = text->textInfo().characterCount;
    ASSERT_GT(count, 10);
    // Halfway through the 2 s clip about half the letters show.
    EXPECT_NEAR(s->lasti, count / 2, 2);
    const RichTextInfo& info = text->textInfo();
    int shown = 0, hidden = 0;
    for (const auto& ch : info.characterInfo) {
        // Invisible characters such as spaces would distort the tally, so only drawn letters are
        // judged, by the alpha of their first vertex.
        if (!ch.isVisible) continue;
        (info.colors32[ch.vertexIndex].a == 255 ? shown : hidden)++;
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
    EXPECT_TRUE(Ui()->animButtonNext->stop) << "no pulse while the page is read";
    // The narration stops: every letter shows and the next button pulses, once.
    Seconds(1.2f);
    // By now 1.0 + 1.2 = 2.2 seconds have passed, just over the length of the 2 second clip.
    EXPECT_FALSE(s->readingPage);
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    for (const auto& ch : text->textInfo().characterInfo)
        if (ch.isVisible) {
            EXPECT_EQ(text->textInfo().colors32[ch.vertexIndex].a, 255);
        }
    EXPECT_FALSE(Ui()->animButtonNext->stop);
}

TEST_F(StoryPlayerTest, MissingNarrationPlaysTheDummySound) {
    Story* s = ToPageOne();
    ASSERT_TRUE(s);
    Next();
    ASSERT_TRUE(UntilPage(0, 2));
    ASSERT_TRUE(s->audioSource->clip);
    EXPECT_EQ(s->audioSource->clip->name, "dummySound");
}

TEST_F(StoryPlayerTest, KeywordTapShowsItsPagePictureOrItsOwn) {
    Story* s = ToPageOne();
    ASSERT_TRUE(s);
    Seconds(2.5f);  // all shown
    RichTextInfo& info = s->pageText->textInfo();
    // Only one keyword occurs in the text of p1. The match ignores case, as the page has
    // dinosaurio and the keyword list Dinosaurio.
    ASSERT_EQ(info.linkInfo.size(), 1u);
    EXPECT_EQ(s->current.keywords[std::stoi(info.linkInfo[0].GetLinkID())].id, "dino");
    // A finger on the keyword's first letter.
    const RichCharacterInfo& first = info.characterInfo[info.linkInfo[0].linkTextfirstCharacterIndex + 1];
    // The middle of the letter's box is in the text's local space and has to go through its
    // transform before it can serve as a tap position.
    const Vector3 local((first.bottomLeft.x + first.topRight.x) / 2, (first.bottomLeft.y + first.topRight.y) / 2, 0);
    const Vector3 world = s->pageText->transform()->TransformPoint(local);
    Tap(Vector2(world.x, world.y));
    UIStory* ui = Ui();
    EXPECT_EQ(ui->textKeyword->text, "Dinosaurio");
    EXPECT_TRUE(ui->imgKeyword->texture);
    EXPECT_EQ(ui->imgKeyword->texture->name, "dino");
    EXPECT_FLOAT_EQ(ui->cgKeywordView->alpha, 1.0f);
    // On the page "p3" the keyword has its own picture for that page.
    s->chapterIndex = 1;
    // The indexes are set without loading the page, so the old text stays on screen; ClickWord
    // finds page p3 through them and prefers dino_p3 to dino.
    s->pageIndex = 0;
    s->ClickWord(std::stoi(info.linkInfo[0].GetLinkID()));
    EXPECT_EQ(ui->imgKeyword->texture->name, "dino_p3");
}

}  // namespace
}  // namespace storytest
