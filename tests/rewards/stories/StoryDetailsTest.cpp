// The player's smaller rules, each a table or a short case: keyword links, the drawn picture
// question, the all-of-the-above place, the Arabic glyph fix, a script that fails to load, the
// screen's layout and progress bar, and the option and card widgets.
#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "rewards/stories/StoryFixture.h"
#include "rewards/stories/WordClick.h"

namespace storytest {
namespace {

// Only dino and baby can be right pictures in the drawn question: the star on meteor marks a
// keyword that isn't descriptive, and rock gets no picture from the fixture. The word of baby
// contains the word of dino, so the two overlap in a text.
const char* SCRIPT = R"({
 "chapters": [
  {"pages": [{"id": "p0", "text": "El dinosaurio y el meteorito."}, {"id": "p1", "text": "Otra página."}],
   "questions": [{"type": "text", "data": {"text": "¿Sí?", "options": [{"text": "sí", "correct": true}]}}]},
  {"pages": [{"id": "p2", "text": "Fin."}]}
 ],
 "keywords": {"dino": "dinosaurio", "baby": "dinosaurio bebé", "*meteor": "meteorito", "rock": "roca"}
})";

// Each row gives a page text and the exact markup LinkKeywords must return for it, so a change in
// tag order or colour format fails here as well as a change in matching.
TEST(StoryLinksTest, KeywordsAreLinkedAtTheirFirstWholeWordOnly) {
    StoryScript::WordList words;
    // The order matters: the number in a link tag is the keyword's place in this list, not its id,
    // so rex links as 0 and dinosaurio as 1.
    for (auto [id, word] : {std::pair{"rex", "rex"}, {"dino", "dinosaurio"}, {"baby", "dinosaurio bebé"}}) {
        StoryScript::Word w;
        w.id = id;
        w.word = word;
        words.push_back(w);
    }
    const Color mark(1.0f, 0.8f, 0.0f, 0.5f), ink(0.0f, 0.5f, 0.25f, 1.0f);
    // The colours above as hex bytes: 0.8 x 255 = 204 = CC, and 0.5 x 255 = 127.5 rounds up to 80.
    // The mark keeps its alpha, the ink is written without one. The leading bracket closes the
    // link tag that the helper below begins.
    const std::string open = R"(><mark=#FFCC0080><#008040>)";
    auto link = [&](int k, const std::string& t) {
        return "<link=\"" + std::to_string(k) + "\"" + open + t + "</color></mark></link>";
    };
    struct Row {
        const char* name;
        std::string text;
        std::string linked;
    };
    // The search looks at one occurrence per keyword. In "Tirex ve a rex." the first rex sits
    // inside Tirex, so the keyword is given up although it stands alone later. In the dinosaurio
    // bebé row, keyword 1 has already wrapped the first word, so keyword 2 no longer finds its
    // phrase.
    const std::vector<Row> rows = {
        {"a whole word, its case kept", "El Dinosaurio come.", "El " + link(1, "Dinosaurio") + " come."},
        {"only the first occurrence", "rex y rex", link(0, "rex") + " y rex"},
        {"inside a longer word: none on the page, even alone later", "Tirex ve a rex.", "Tirex ve a rex."},
        {"after an accented letter is inside a word", "árex", "árex"},
        {"punctuation ends a word", "¡rex!", "¡" + link(0, "rex") + "!"},
        {"the shorter keyword is searched first and hides the longer", "El dinosaurio bebé.",
         "El " + link(1, "dinosaurio") + " bebé."},
        {"no keyword", "Nada aquí.", "Nada aquí."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Story::LinkKeywords(row.text, words, false, mark, ink), row.linked) << row.name;
}

class StoryDetailsTest : public StoryTest {
protected:
    // Script and pictures are put in place before a test calls Open. A test that needs another
    // script calls Script again first.
    StoryDetailsTest() {
        Script(SCRIPT);
        PictureDir();
        Picture("dino");
        Picture("baby");
        Picture("meteor");  // not descriptive: never a right picture
    }
};

// The draw is random, so the rules are checked over 60 fixed seeds. Every message carries the
// seed, which is enough to repeat a failing draw.
TEST_F(StoryDetailsTest, DrawnPicturesAreKeywordsAndDistractorsFromOtherIntelligences) {
    Story* s = Open();
    ASSERT_TRUE(s && s->loaded);
    for (int seed = 1; seed <= 60; ++seed) {
        Random::InitState(seed);
        const auto options = s->DrawImageOptions();
        ASSERT_EQ(options.size(), 4u);
        int right = 0;
        for (const auto& o : options) {
            if (o.correct) {
                ++right;
                EXPECT_TRUE(o.imageId == "dino" || o.imageId == "baby") << seed << " " << o.imageId;
            } else {
                // The story played here is K_NAT_Test_Story, so pictures with the NAT prefix
                // belong to its own intelligence and may not serve as wrong answers.
                EXPECT_NE(o.imageId, "NAT_1") << seed;
                EXPECT_NE(o.imageId, "NAT_2") << seed;
                EXPECT_FALSE(o.imageId.empty()) << seed;
            }
        }
        // Two is the upper limit because only dino and baby qualify; the rest of the four places
        // go to distractors.
        EXPECT_TRUE(right == 1 || right == 2) << seed;
    }
}

TEST_F(StoryDetailsTest, AllOfThePreviousAlwaysComesLast) {
    Story* s = Open();
    ASSERT_TRUE(s);
    for (int seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        std::vector<StoryScript::TextQuestion::Option> options(5);
        for (int i = 0; i < 5; ++i) options[i].audioId = "o" + std::to_string(i);
        // The remainder puts the marker at places 0 to 3, for example 3 for seed 7, and never at
        // the last place 4. The shuffle therefore has to move it each time, and can't pass by
        // leaving the list alone.
        options[seed % 4].audioId = StoryScript::ALL_PREVIOUS;
        s->ShuffleOptions(options);
        EXPECT_EQ(options.back().audioId, StoryScript::ALL_PREVIOUS) << seed;
    }
}

TEST_F(StoryDetailsTest, ArabicGlyphQuadsAreMirroredOnce) {
    Script(R"({"chapters": [{"pages": [{"id": "p0", "text": "الديناصور يأكل"}], "questions": [
        {"type": "text", "data": {"text": "؟", "options": [{"text": "نعم", "correct": true}]}}]},
        {"pages": [{"id": "p1", "text": "النهاية"}]}], "keywords": {}})",
           "AR");
    // The one-second clip sets the two waits below: half a second in, the narration is still
    // running, and a further second takes it past its end.
    PageClip("p0", 1.0f, "AR");
    DataManager::lang = LANGUAGE::AR;
    Story* s = Open();
    ASSERT_TRUE(s && s->loaded);
    EXPECT_TRUE(s->invertDirection);
    // The negative scale flips the whole text, which would leave each glyph back to front.
    // Swapping the corners inside each quad turns the glyphs round again.
    EXPECT_LT(s->text->transform()->localScale.x, 0.0f);
    Seconds(0.5f);
    ASSERT_TRUE(s->textInitiated);
    // A copy, not a reference, because the layout is rebuilt further down and these corners must
    // survive for the comparison. A second swap during the recolouring would put the quads back as
    // they were, and the loop below would catch it.
    const std::vector<Vector3> mirrored = s->text->textInfo().vertices;
    Seconds(1.0f);  // the narration ends and the text takes its full colour
    const RichTextInfo& now = s->text->textInfo();
    ASSERT_EQ(now.vertices.size(), mirrored.size());
    for (size_t v = 0; v < mirrored.size(); ++v) EXPECT_EQ(now.vertices[v], mirrored[v]) << v;
    // Against a fresh layout every visible quad has its corners swapped, once.
    s->text->ForceMeshUpdate();
    const RichTextInfo& fresh = s->text->textInfo();
    int checked = 0;
    for (const auto& ch : fresh.characterInfo) {
        if (!ch.isVisible) continue;
        const size_t v = ch.vertexIndex;
        // Corners 0 and 3 trade places, as do 1 and 2, so left and right change while top and
        // bottom stay.
        EXPECT_EQ(mirrored[v + 0], fresh.vertices[v + 3]);
        EXPECT_EQ(mirrored[v + 1], fresh.vertices[v + 2]);
        ++checked;
    }
    // Guards against a layout with no visible characters, where the loop would check nothing and
    // still pass.
    EXPECT_GT(checked, 5);
}

TEST_F(StoryDetailsTest, AScriptThatCannotBePlayedClosesTheActivitySendingNothing) {
    Script(R"({"chapters": [{"pages": []}, {"pages": [{"id": "p", "text": "t"}]}]})");
    // Capturing starts before Open, since the failure is logged while the story loads.
    Debug::Capture log;
    Open();
    ASSERT_TRUE(StepUntil([] { return Active() == SceneName(SCENE::World); })) << Active();
    EXPECT_TRUE(log.Contains("<story> K_NAT_Test_Story could not be loaded: chapter 0 has no pages"));
    EXPECT_TRUE(host->attempts.empty());
    EXPECT_TRUE(queued.empty());
}

TEST_F(StoryDetailsTest, TheProgressBarFillsAPageIn0_5sAndEmptiesOneIn1s) {
    Story* s = Open();
    ASSERT_TRUE(s);
    UIStory* ui = Ui();
    UIStoryBar* bar = ui->barStory.get();
    // The first page counts as read at once, but the drawn value actualPages moves towards it over
    // time: 0.5 after a quarter of a second, 1 after half a second. With 10 pages that is a tenth
    // of the bar's width.
    ui->InitBar(10);
    EXPECT_EQ(bar->pagesRead, 1);
    Seconds(0.25f);
    EXPECT_NEAR(bar->actualPages, 0.5f, 0.02f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(bar->actualPages, 1.0f);
    EXPECT_NEAR(bar->rectBarFilled->sizeDelta().x, bar->widthBar / 10.0f, 0.5f);
    // Going back runs at half the speed of filling, so half a second takes the value only from 1
    // to 0.5.
    ui->DecreaseBar();
    Seconds(0.5f);
    EXPECT_NEAR(bar->actualPages, 0.5f, 0.02f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(bar->actualPages, 0.0f);
    // Hiding while the show-slide runs stops it and slides away.
    bar->Hide();
    Seconds(1.1f);
    bar->Show();
    Seconds(0.5f);
    bar->Hide();
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(bar->GetComponent<RectTransform>()->anchoredPosition().y, UIStoryBar::HIDDEN_Y);
}

TEST_F(StoryDetailsTest, TheNextButtonPulseStopsAtItsStartingScaleAndColours) {
    Story* s = Open();
    ASSERT_TRUE(s);
    UIStory* ui = Ui();
    TapOn(ui->buttonBegin);
    ASSERT_TRUE(UntilPage(0, 1));
    // Stops any pulse already running on the new page, so that the scale read after the next step
    // is the resting one and not one caught mid-pulse.
    ui->StopAnimationButtonNext();
    Step();
    const Vector3 start = ui->buttonNext->transform()->localScale;
    ui->RunAnimationButtonNext();
    Seconds(0.3f);
    EXPECT_NE(ui->buttonNext->transform()->localScale, start);
    ui->StopAnimationButtonNext();
    Step();
    EXPECT_EQ(ui->buttonNext->transform()->localScale, start);
    EXPECT_EQ(ui->buttonNext->GetComponent<Image>()->color, ui->colorButtonNormal);
    EXPECT_EQ(ui->arrowButtonNext->color, ui->colorArrowNormal);
}

TEST_F(StoryDetailsTest, TheKeywordWindowIsAThirdOfATabletAndHalfAPhone) {
    struct Row {
        int w, h;
    };
    // Collects which layouts were met. If both sizes counted as the same kind of device, one of
    // the two factors would go untested.
    std::set<bool> kinds;
    for (const Row& row : {Row{1280, 800}, Row{240, 480}}) {
        Screen::SetResolution(row.w, row.h);
        Story* s = Open();
        ASSERT_TRUE(s);
        UIStory* ui = Ui();
        const bool tablet = ViewManager::instance->IsTablet();
        kinds.insert(tablet);
        const float w = ui->GetComponent<RectTransform>()->rect().width;
        // The tablet share is 0.35, slightly more than a third. It is measured against the UI's
        // own rect, whose width need not equal the screen's pixels.
        EXPECT_NEAR(ui->windowsKeyword->rect().width, w * (tablet ? 0.35f : 0.5f), 0.5f) << row.w;
    }
    EXPECT_EQ(kinds.size(), 2u) << "both a tablet and a phone";
}

TEST_F(StoryDetailsTest, OptionAndCardWidgetsKeepTheirOwnState) {
    Story* s = Open();
    ASSERT_TRUE(s);
    // Built from the scene's own templates, on the multi screen.
    UIStoryQuestionMulti* m = s->uiQuestionMulti.get();
    m->Show();
    StoryScript::TextQuestion q;
    q.options.resize(2);
    q.options[0].text = "uno";
    q.options[0].correct = true;
    q.options[1].text = "dos";
    VFS none;
    m->SetQuestion(q, none);
    Step();
    auto* a = dynamic_cast<UIOptionMultipleSelectionText*>(m->options[0].get());
    int selects = 0;
    // The callback counts touches that report, whichever way the selection goes: two taps, on and
    // off, give 2.
    a->onSelect = [&] { ++selects; };
    // Disabled: nothing changes and nothing runs.
    a->Disable();
    TapOn(a->gameObject());
    EXPECT_FALSE(a->selected);
    EXPECT_EQ(selects, 0);
    a->Enable();
    TapOn(a->gameObject());
    EXPECT_TRUE(a->selected);
    TapOn(a->gameObject());
    EXPECT_FALSE(a->selected) << "a second touch unselects";
    EXPECT_EQ(selects, 2) << "and still reports";
    // Marked wrong, then normal again.
    TapOn(a->gameObject());
    // The option is selected by the tap just before, so SetNormal has to clear the selection as
    // well as the cross and the colours.
    a->SetIncorrect();
    EXPECT_TRUE(a->symbol_equis->gameObject()->activeSelf());
    a->SetNormal();
    EXPECT_FALSE(a->symbol_equis->gameObject()->activeSelf());
    EXPECT_FALSE(a->selected);
    EXPECT_EQ(a->background->color, Color::white());
    EXPECT_EQ(a->textOption->color, a->blue);
    m->Hide();

    // A card let go outside every slot eases back home.
    UIStoryQuestionOrdering* o = s->uiQuestionOrdering.get();
    o->Show();
    StoryScript::OrderingQuestion events;
    events.options.resize(2);
    events.options[0].text = "antes";
    events.options[1].text = "después";
    o->SetQuestion(events, none);
    Seconds(0.3f);
    UICardOrderSequence* card = nullptr;
    // Takes the last card on show; cards that aren't active are passed over because they can't be
    // dragged.
    for (auto& c : o->cardsDrag)
        if (c->gameObject()->activeInHierarchy()) card = c.get();
    ASSERT_TRUE(card);
    RectTransform* home = card->referenceSlot.get();
    const Vector2 from = card->GetComponent<RectTransform>()->GetScreenRect().center();
    Drag(from, Vector2(40, 400), 6);
    // The card gets its home slot as parent at once, while its position is still more than 20
    // units away. Only the local position then eases towards zero, which the wait below allows
    // for.
    EXPECT_EQ(card->transform()->parent(), home->transform());
    EXPECT_GT(card->transform()->localPosition.magnitude(), 20.0f);
    Seconds(1.5f);
    EXPECT_LT(card->transform()->localPosition.magnitude(), 1.0f);
    EXPECT_EQ(card->option.get(), nullptr);
}

}  // namespace
}  // namespace storytest

namespace storytest {
namespace {

// Index 8 of "hola, mundo." is the n of mundo, so the word is found from its middle. An index on a
// separator, or past the end as with 4 in "x", gives an empty word.
TEST(WordClickTest, TheWordAroundACharacterStopsAtSeparators) {
    struct Row {
        std::u16string text;
        int index;
        std::u16string word;
    };
    for (const Row& row : std::vector<Row>{{u"hola, mundo.", 1, u"hola"},
                                           {u"hola, mundo.", 8, u"mundo"},
                                           {u"a<b>c", 2, u"b"},
                                           {u"uno\ndos", 5, u"dos"},
                                           {u"uno dos", 3, u""},
                                           {u"x", 4, u""}})
        EXPECT_EQ(WordClick::WordAround(row.text, row.index), row.word) << row.index;
    // Quads: the first whose box strictly holds the point.
    const std::vector<Vector3> quads = {{0, 0, 0},  {0, 10, 0},  {10, 10, 0}, {10, 0, 0},
                                        {10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 0, 0}};
    // Four corners in a row make one character, so a hit in corners 4 to 7 returns 1. At x = 10
    // the point lies on the edge both boxes share and belongs to neither.
    EXPECT_EQ(WordClick::CharacterAt(quads, Vector2(5, 5)), 0);
    EXPECT_EQ(WordClick::CharacterAt(quads, Vector2(15, 5)), 1);
    EXPECT_EQ(WordClick::CharacterAt(quads, Vector2(10, 5)), -1) << "on the edge";
}

}  // namespace
}  // namespace storytest
