// The questions of a story as a child answers them: taps on the options and the confirm
// button, drags of the number cards, on the scene the story's builder makes.
#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "rewards/stories/StoryFixture.h"

namespace storytest {
namespace {

// Recorded concepts are numbered through the whole story, not per chapter: answer0 is the simple
// question, answer1 the multi one, answer2 the ordering and answer3 the picture question, which
// the script does not contain because the player adds it after the others. The meteor keyword gets
// no picture, which limits the right pictures to two.
const char* SCRIPT = R"({
 "chapters": [
  {"pages": [{"id": "p0", "text": "Un dinosaurio."}],
   "questions": [{"type": "text", "data": {"text": "¿Qué come?", "audioId": "q1", "options": [
       {"text": "hojas", "correct": true}, {"text": "piedras"}, {"text": "peces"}]}}]},
  {"pages": [{"id": "p1", "text": "El bebé duerme."}],
   "questions": [
     {"type": "text", "data": {"text": "¿Quién duerme?", "audioId": "q2", "options": [
       {"text": "el bebé", "correct": true}, {"text": "la mamá", "correct": true},
       {"text": "los dos", "correct": true, "audioId": "with_all_the_previous_ones"}, {"text": "nadie"}]}},
     {"setid": 1, "type": "ordering", "data": {"options": [
       {"text": "come"}, {"text": "cae"}, {"text": "mira"}, {"text": "duerme"}]}}]},
  {"pages": [{"id": "p2", "text": "Fin."}]}
 ],
 "keywords": {"dino": "dinosaurio", "baby": "bebé", "*meteor": "meteorito"}
})";

// The lookup helpers find options, cards and slots anew by their text, so a test does not depend
// on the order in which they were laid out. They give null when nothing matches and several
// callers use the result at once, so the wording must equal the script's exactly.
class StoryQuestionsTest : public StoryTest {
protected:
    StoryQuestionsTest() {
        Random::InitState(7);
        Script(SCRIPT);
        PictureDir();
        Picture("dino");
        Picture("baby");
        // One letter clip for each of the three options of the simple question; the base fixture
        // gives Letters a real folder, so these never land in the linked resources.
        for (const char* l : {"A", "B", "C"}) Clip(root.string() + "/AssetBundle/Letters/Sounds/ES/" + l, 0.25f);
        Clip(StoryDir() + "ES/Sounds/q1", 0.5f);
    }
    // Flattens the attempts received by the test host into strings such as UAC_K_NAT_Test_Story
    // answer0 wrong, so a whole sequence can be compared in one check.
    std::vector<std::string> Concepts() const {
        std::vector<std::string> out;
        for (const auto& a : host->attempts)
            out.push_back(a.achievementCardSlug + " " + a.conceptSlug + (a.success ? " right" : " wrong"));
        return out;
    }
    // Begin, then next until the chapter's questions run.
    void ToQuestions(Story* s) {
        TapOn(Ui()->buttonBegin);
        // The player marks the questions by a page index one past the last page: chapter 0 has
        // only page 0, so 1 is the value to wait for.
        ASSERT_TRUE(StepUntil([&] { return s->pageIndex == 1 && !s->turning(); }));
    }
    Button* ButtonOf(Component* c) { return c ? c->GetComponent<Button>() : nullptr; }
    UIOptionMultipleSelectionText* MultiOption(const std::string& text) {
        for (auto& o : Player()->uiQuestionMulti->options)
            if (auto* t = dynamic_cast<UIOptionMultipleSelectionText*>(o.get()); t && t->textOption->text == text)
                return t;
        return nullptr;
    }
    void Confirm(UIButtonNextStory* next) { TapOn(next->gameObject()); }
    // The prompt the screen voices.
    static std::string Prompt(UIStoryQuestionMulti* m) {
        // Empty once the clip has ended, so a test has to read it while the prompt is still
        // sounding.
        return m->audioSource->clip && m->audioSource->isPlaying() ? m->audioSource->clip->name : std::string();
    }
    UICardOrderSequence* CardLabelled(const std::string& label) {
        // Inactive cards are passed over, because the board keeps more cards than a question of
        // four events uses.
        for (auto& c : Player()->uiQuestionOrdering->cardsDrag)
            if (c && c->gameObject()->activeInHierarchy() && c->text->text == label) return c.get();
        return nullptr;
    }
    UIOptionOrderSequence* SlotOf(const std::string& event) {
        for (auto& o : Player()->uiQuestionOrdering->options)
            if (o && o->gameObject()->activeInHierarchy() && o->text->text == event) return o.get();
        return nullptr;
    }
    static Vector2 ScreenOf(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    void DragCardTo(UICardOrderSequence* card, UIOptionOrderSequence* slot) {
        ASSERT_TRUE(card && slot);
        // Both centres are read at the moment of the drag, so an earlier card must have come to
        // rest first; the wait below sees to that.
        Drag(ScreenOf(card), ScreenOf(slot->cardSlot.get()), 6);
        Seconds(0.5f);  // it eases into its place
    }
};

TEST_F(StoryQuestionsTest, SimpleQuestionPresentsLettersInOrderAndTakesTouchesOnlyAfter) {
    Story* s = Open();
    ASSERT_TRUE(s && s->loaded);
    ToQuestions(s);
    UIStoryQuestion* q = s->uiQuestion.get();
    ASSERT_TRUE(q->gameObject()->activeInHierarchy());
    ASSERT_EQ(q->options.size(), 3u);
    // The letters are heard in order while the options appear; a touch meanwhile does nothing.
    std::vector<std::string> heard;
    bool tapped = false;
    // The last option becomes touchable only when the presentation is over, which makes it the end
    // mark of the loop.
    while (!ButtonOf(q->options[2].get())->interactable) {
        // The loop meets the same clip on many steps, so a name is added only when it differs from
        // the last one, and the dummy sound is left out.
        if (q->audioSource->clip && q->audioSource->isPlaying() && q->audioSource->clip->name != "dummySound" &&
            (heard.empty() || heard.back() != q->audioSource->clip->name))
            heard.push_back(q->audioSource->clip->name);
        // The early touch is tried once, as soon as the first option is visible; the empty attempt
        // list after the loop shows that it did not count.
        if (!tapped && q->options[0]->gameObject()->activeInHierarchy()) {
            TapOn(q->options[0]->gameObject());
            tapped = true;
        }
        Step();
    }
    EXPECT_TRUE(tapped);
    EXPECT_EQ(heard, (std::vector<std::string>{"q1", "A", "B", "C"}));
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_EQ(q->options[0]->letterOption->text, "A");
    EXPECT_EQ(q->options[2]->letterOption->text, "C");

    // A wrong answer records a failed attempt and stays; the right one moves on.
    OptionTextual* right = nullptr;
    OptionTextual* wrong = nullptr;
    for (auto& o : q->options) (o->correct ? right : wrong) = o.get();
    TapOn(wrong->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !host->attempts.empty(); }, 64 * 5));
    EXPECT_EQ(Concepts(), (std::vector<std::string>{"UAC_K_NAT_Test_Story answer0 wrong"}));
    TapOn(right->gameObject());
    ASSERT_TRUE(UntilPage(1, 0));
    EXPECT_FALSE(q->gameObject()->activeSelf());
    EXPECT_EQ(Concepts().back(), "UAC_K_NAT_Test_Story answer0 right");
}

TEST_F(StoryQuestionsTest, MultiQuestionRetriesWrongAndMissingThenOrderingThenPictures) {
    Story* s = Open();
    ASSERT_TRUE(s && s->loaded);
    s->chapterIndex = 1;  // straight to the second chapter
    s->LoadPage();
    Step();
    TapOn(Ui()->buttonNext);
    UIStoryQuestionMulti* m = s->uiQuestionMulti.get();
    ASSERT_TRUE(StepUntil([&] { return m->gameObject()->activeInHierarchy(); }));
    Step();
    ASSERT_EQ(m->options.size(), 4u);
    EXPECT_EQ(dynamic_cast<UIOptionMultipleSelectionText*>(m->options.back().get())->textOption->text, "los dos")
        << "all of the above comes last";
    EXPECT_FALSE(m->buttonNext->enabledTouch);

    // One right and one wrong: try again.
    TapOn(MultiOption("el bebé")->gameObject());
    TapOn(MultiOption("nadie")->gameObject());
    EXPECT_TRUE(m->buttonNext->enabledTouch);
    Confirm(m->buttonNext.get());
    Seconds(0.6f);
    // A wrong pick decides the prompt even though right options are missing as well; the missing
    // prompt comes when there is no wrong pick.
    EXPECT_EQ(Prompt(m), UIStoryQuestionMulti::TRY_AGAIN);
    EXPECT_TRUE(MultiOption("nadie")->symbol_equis->gameObject()->activeSelf());
    // The options stay disabled while the result is presented, so the test waits for their release
    // before it taps again, for at most 640 steps.
    ASSERT_TRUE(StepUntil([&] { return !MultiOption("nadie")->disabled; }, 64 * 10));
    EXPECT_FALSE(MultiOption("nadie")->symbol_equis->gameObject()->activeSelf()) << "reset for the next try";
    EXPECT_FALSE(MultiOption("nadie")->selected);
    // Touching and untouching still allows confirming; nothing selected misses options.
    TapOn(MultiOption("la mamá")->gameObject());
    TapOn(MultiOption("la mamá")->gameObject());
    EXPECT_TRUE(m->buttonNext->enabledTouch);
    Confirm(m->buttonNext.get());
    Seconds(0.6f);
    EXPECT_EQ(Prompt(m), UIStoryQuestionMulti::MISSING);
    ASSERT_TRUE(StepUntil([&] { return !MultiOption("nadie")->disabled; }, 64 * 10));
    // The reset cleared the earlier picks, so all three right options are tapped again; leaving
    // one out would count as missing.
    for (const char* t : {"el bebé", "la mamá", "los dos"}) TapOn(MultiOption(t)->gameObject());
    Confirm(m->buttonNext.get());
    UIStoryQuestionOrdering* o = s->uiQuestionOrdering.get();
    ASSERT_TRUE(StepUntil([&] { return o->gameObject()->activeInHierarchy(); }));
    // Each confirm records one attempt under the same concept: a wrong pick, missing picks, then
    // the complete answer.
    EXPECT_EQ(Concepts(),
              (std::vector<std::string>{"UAC_K_NAT_Test_Story answer1 wrong", "UAC_K_NAT_Test_Story answer1 wrong",
                                        "UAC_K_NAT_Test_Story answer1 right"}));

    // Four events: cards 4, 3, 2, 1 and the two slots beyond them hidden.
    Seconds(0.5f);
    int active = 0;
    for (auto& c : o->cardsDrag) active += c->gameObject()->activeInHierarchy();
    EXPECT_EQ(active, 4);
    for (const char* label : {"1", "2", "3", "4"}) EXPECT_TRUE(CardLabelled(label)) << label;
    const std::vector<std::string> events = {"come", "cae", "mira", "duerme"};
    // A wrong order: the first two swapped.
    DragCardTo(CardLabelled("2"), SlotOf("come"));
    // The right card for an event is its place in the script, 1 for come and 2 for cae, so the
    // four drops give the wrong order 2, 1, 3, 4.
    DragCardTo(CardLabelled("1"), SlotOf("cae"));
    DragCardTo(CardLabelled("3"), SlotOf("mira"));
    EXPECT_FALSE(o->buttonNext->enabledTouch);
    DragCardTo(CardLabelled("4"), SlotOf("duerme"));
    EXPECT_TRUE(o->buttonNext->enabledTouch);
    Confirm(o->buttonNext.get());
    EXPECT_EQ(Concepts().back(), "UAC_K_NAT_Test_Story answer2 wrong");
    ASSERT_TRUE(StepUntil([&] { return SlotOf("come")->button->interactable; }, 64 * 10));
    EXPECT_EQ(SlotOf("come")->cardOrderSequence.get(), CardLabelled("2")) << "the cards stay where they were";
    EXPECT_FALSE(o->buttonNext->enabledTouch) << "only a new drop brings the button back";
    // Dropping 1 on the slot holding 2 swaps them.
    DragCardTo(CardLabelled("1"), SlotOf("come"));
    EXPECT_EQ(SlotOf("come")->cardOrderSequence.get(), CardLabelled("1"));
    EXPECT_EQ(SlotOf("cae")->cardOrderSequence.get(), CardLabelled("2"));
    // The slots come and cae exchanged cards in that one drag, and 3 and 4 already lay right, so
    // the order to confirm is now 1, 2, 3, 4.
    ASSERT_TRUE(o->buttonNext->enabledTouch);
    Confirm(o->buttonNext.get());
    UIStoryQuestionMulti* pictures = s->uiQuestionMultiImage.get();
    ASSERT_TRUE(StepUntil([&] { return pictures->gameObject()->activeInHierarchy(); }));
    EXPECT_EQ(Concepts().back(), "UAC_K_NAT_Test_Story answer2 right");

    // The drawn picture question: the keyword pictures are right, the others from the pool.
    Step();
    ASSERT_EQ(pictures->options.size(), 4u);
    int right = 0;
    for (auto& p : pictures->options) {
        if (!p->isCorrect) continue;
        ++right;
        TapOn(p->gameObject());
    }
    // Dino and baby are the only keywords with a picture, so the draw may hold one or both of
    // them.
    EXPECT_TRUE(right == 1 || right == 2);
    Confirm(pictures->buttonNext.get());
    ASSERT_TRUE(UntilPage(2, 0));
    EXPECT_EQ(Concepts().back(), "UAC_K_NAT_Test_Story answer3 right");
}

}  // namespace
}  // namespace storytest
