// The dinosaur story's whole road: launched as its book launches it (the story id and the
// activity code), the Loader's six bundles from the loopback asset host, every page, a wrong
// and then a right answer to each question, the picture question last, the ending, "finish",
// the World, and the attempts on the loopback back end in order. Without the bundle manager
// the same story opens in each language from the built-in resources.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/math/Random.h"

#include "core/bundles/ABManager.h"
#include "rewards/stories/Story.h"
#include "rewards/stories/scene/StoryScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace {

using namespace engine;
using namespace vandoria;

class StoryRoadTest : public activitysupport::ActivityRoadTest {
protected:
    StoryRoadTest() {
        Screen::SetResolution(1280, 800);
        StoryScene::Register();
        Random::InitState(3);
        // As the game wires it (app/Wiring.cpp).
        ABManager::storyIdSource = [] { return Story::idStory; };
    }
    static Story* Player() { return FindObjectOfType<Story>(); }
    static Vector2 Centre(Component* c) { return c->GetComponent<RectTransform>()->GetScreenRect().center(); }
    void TapOn(Component* c) { Tap(Centre(c)); }
    void TapOn(GameObject* g) { Tap(g->GetComponent<RectTransform>()->GetScreenRect().center()); }
    void Settle(float s) {
        for (int i = 0; i < static_cast<int>(s * 64); ++i) Step();
    }

    // One question, answered wrong once and then right, by taps and drags.
    void AnswerSimple(UIStoryQuestion* q) {
        ASSERT_TRUE(StepUntil(
            [&] { return q->options.size() > 1 && q->options.back()->GetComponent<Button>()->interactable; }));
        for (auto& o : q->options)
            if (!o->correct) {
                TapOn(o->gameObject());
                break;
            }
        Settle(1.5f);
        for (auto& o : q->options)
            if (o->correct) {
                TapOn(o->gameObject());
                break;
            }
    }
    void AnswerMulti(UIStoryQuestionMulti* m) {
        Settle(0.5f);  // a child looks before tapping
        // A wrong option, or when all are right only the first (a missing answer).
        UIOptionMultipleSelection* first = m->options.empty() ? nullptr : m->options[0].get();
        for (auto& o : m->options)
            if (!o->isCorrect) {
                first = o.get();
                break;
            }
        ASSERT_TRUE(first);
        TapOn(first->gameObject());
        const bool armed = m->buttonNext->enabledTouch;
        TapOn(m->buttonNext->gameObject());
        ASSERT_TRUE(StepUntil([&] {
            return !m->options.empty() && !m->options[0]->selected &&
                   m->options[0]->GetComponent<Button>()->interactable;
        })) << m->gameObject()->name
            << " options " << m->options.size() << " armed " << armed << " at " << Centre(m->options[0].get()).x << ","
            << Centre(m->options[0].get()).y << " disabled "
            << dynamic_cast<UIOptionMultipleSelectionForm*>(m->options[0].get())->disabled;
        Settle(0.2f);
        for (auto& o : m->options)
            if (o->isCorrect) TapOn(o->gameObject());
        std::string state;
        for (auto& o : m->options) state += std::string(o->isCorrect ? "R" : "w") + (o->selected ? "+ " : "- ");
        const bool armedAgain = m->buttonNext->enabledTouch;
        TapOn(m->buttonNext->gameObject());
        Settle(0.2f);
        EXPECT_TRUE(m->options.empty() || dynamic_cast<UIOptionMultipleSelectionForm*>(m->options[0].get())->disabled)
            << "confirm not taken: " << state << " armed " << armedAgain;
    }
    void AnswerOrdering(UIStoryQuestionOrdering* o) {
        Settle(0.5f);
        const int n = o->activeCount;
        auto card = [&](int seq) -> UICardOrderSequence* {
            for (auto& c : o->cardsDrag)
                if (c && c->gameObject()->activeInHierarchy() && c->numOrderSequence == seq) return c.get();
            return nullptr;
        };
        auto place = [&](int slot, int seq) {
            Drag(Centre(card(seq)), Centre(o->options[slot]->cardSlot.get()), 6);
            Settle(0.4f);
        };
        // Wrong: slot i takes the card of slot i + 1 (cyclic); right: the card of its index.
        for (int i = 0; i < n; ++i) place(i, o->options[(i + 1) % n]->index);
        TapOn(o->buttonNext->gameObject());
        ASSERT_TRUE(StepUntil([&] { return o->options[0]->button->interactable; }));
        for (int i = 0; i < n; ++i) place(i, o->options[i]->index);
        TapOn(o->buttonNext->gameObject());
    }

    // Plays the story through: pages by the forward buttons, questions as they come.
    void PlayThrough(Story* s) {
        for (int guard = 0; guard < 64 * 600 && Active() == StoryScene::NAME; ++guard) {
            Step();
            if (!Player()) break;
            if (s->turning()) continue;
            const size_t before = host->attempts.size();
            if (s->uiQuestion->gameObject()->activeInHierarchy()) {
                AnswerSimple(s->uiQuestion.get());
            } else if (s->uiQuestionMulti->gameObject()->activeInHierarchy()) {
                AnswerMulti(s->uiQuestionMulti.get());
            } else if (s->uiQuestionOrdering->gameObject()->activeInHierarchy()) {
                AnswerOrdering(s->uiQuestionOrdering.get());
            } else if (s->uiQuestionMultiImage->gameObject()->activeInHierarchy()) {
                AnswerMulti(s->uiQuestionMultiImage.get());
            } else {
                UIStory* ui = s->ui.get();
                GameObject* forward = ui->buttonBegin->activeInHierarchy()  ? ui->buttonBegin.get()
                                      : ui->buttonNext->activeInHierarchy() ? ui->buttonNext.get()
                                      : ui->endView->activeInHierarchy()
                                          ? ui->endView->transform()->Find("Finish")->gameObject()
                                          : nullptr;
                if (!forward) continue;
                ++pages;
                TapOn(forward);
                continue;
            }
            ++questions;
            // The wrong try and the right answer are both recorded before the next step.
            ASSERT_TRUE(StepUntil([&] { return host->attempts.size() >= before + 2; }, 64 * 20))
                << "question " << questions << " recorded " << host->attempts.size() - before << " multi "
                << s->uiQuestionMulti->gameObject()->activeInHierarchy() << " simple "
                << s->uiQuestion->gameObject()->activeInHierarchy() << " all " << [&] {
                       std::string a;
                       for (const auto& t : host->attempts) a += t.conceptSlug + (t.success ? "+ " : "- ");
                       return a;
                   }();
            Step();
        }
    }
    int pages = 0, questions = 0;
};

TEST_F(StoryRoadTest, TheDinosaurStoryFromItsBookToTheWorldSendsItsAnswersInOrder) {
    SendAttemptsToServer();
    Story::idStory = "K_NAT_Extinction_Dinosaurs";
    Story* s = OpenGame<Story>(StoryScene::NAME);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->loaded);
    EXPECT_EQ(ActivityManager::activityIntelligence, "NAT");
    EXPECT_TRUE(s->imagesVfs.useAB);
    int served = 0;
    for (const auto& r : server.requests())
        served += r.path.find("stories-") != std::string::npos || r.path.find("sounds-") != std::string::npos;
    EXPECT_EQ(served, 6) << "the story set's six bundles";
    EXPECT_EQ(s->totalPages, 8);
    PlayThrough(s);
    ASSERT_TRUE(StepUntil([] { return Active() == SceneName(SCENE::World); })) << Active();
    EXPECT_EQ(FinishScreen(), nullptr);
    Settle(1.0f);
    std::vector<nlohmann::json> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(nlohmann::json::parse(r.body));
    ASSERT_EQ(puts.size(), 1u);
    const auto& attempts = puts[0]["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 10u);
    const std::vector<std::string> expected = {"answer2", "answer2", "answer3", "answer3",
                                               "answer4", "answer4", "answer5", "answer5"};
    // Chapter 0: one of set 1 (answer0 or answer1), then answer2; chapter 1: the ordering,
    // the legacy question, the picture question last.
    const std::string first = attempts[0]["conceptSlug"];
    EXPECT_TRUE(first == "answer0" || first == "answer1") << first;
    EXPECT_EQ(attempts[1]["conceptSlug"], first);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(attempts[i + 2]["conceptSlug"], expected[i]) << i;
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_K_NAT_Extinction_Dinosaurs");
        EXPECT_EQ(attempts[i]["success"].get<bool>(), i % 2 == 1) << i;
    }
}

TEST_F(StoryRoadTest, WithoutTheBundleManagerEachLanguageOpensFromTheBuiltInResources) {
    for (LANGUAGE lang : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT}) {
        Story::idStory = "K_NAT_Extinction_Dinosaurs";
        DataManager::lang = lang;  // the scene's own language when run on its own
        SceneManager::LoadScene(StoryScene::NAME);
        Step();
        Step();
        Story* s = Player();
        ASSERT_TRUE(s) << LanguageName(lang);
        EXPECT_TRUE(s->loaded) << LanguageName(lang);
        EXPECT_FALSE(s->imagesVfs.useAB);
        EXPECT_EQ(s->totalPages, 8) << LanguageName(lang);
        ASSERT_TRUE(s->audioSource->clip) << LanguageName(lang);
        EXPECT_EQ(s->audioSource->clip->name, "p0") << LanguageName(lang);
        EXPECT_EQ(s->invertDirection, lang == LANGUAGE::AR);
    }
}

}  // namespace
