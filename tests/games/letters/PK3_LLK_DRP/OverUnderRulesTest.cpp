// The over-and-under game's rules that need no play: the options of a play, where a drop box
// puts a toy, and the Spanish sentence's articles.
#include <set>

#include "engine/physics/BoxCollider.h"

#include "games/letters/PK3_LLK_DRP/OverUnderFixture.h"

namespace overundertest {
namespace {

// Checks the game's logic by calling its methods directly on a component that is never started
// here, so no round is played and nothing is dragged. Bare supplies that component to the option
// and sentence tests, which set or read its public fields around the calls under test; the drop
// test needs only a box collider and the static DropPoint. Expected values are spelled out as
// tables or a naming rule, so a change to the options, the clamping or the wording has to be
// matched here.
class OverUnderRulesTest : public OverUnderTest {
protected:
    // The game on an object of its own, not started.
    PK3_LLK_DRP* Bare() {
        GameObject* go = GameObject::Create("PK3_LLK_DRP");
        return go->AddComponent<PK3_LLK_DRP>();
    }
};

TEST_F(OverUnderRulesTest, APlayHasTwoDifferentOptionsOfEachLevelInOrder) {
    PK3_LLK_DRP* g = Bare();
    for (int seed = 0; seed < 40; ++seed) {
        // Seeding inside the loop makes each draw repeatable, so the seed in a failure message is
        // enough to get the same options again.
        Random::InitState(seed);
        g->PrepareOptionToDisplay();
        ASSERT_EQ(g->optionToDisplay.size(), 8u);
        for (size_t level = 0; level < 4; ++level) {
            std::set<std::pair<std::string, std::string>> seen;
            for (size_t k = 0; k < 2; ++k) {
                // Options lie in level order, two to a level: level 2 (counted from zero) reads
                // entries 4 and 5.
                const PK3_LLK_DRP::Option& o = g->optionToDisplay[level * 2 + k];
                bool inLevel = false;
                for (const auto& l : g->options[level])
                    inLevel |= l.originPlatform == o.originPlatform && l.targetPlatform == o.targetPlatform;
                EXPECT_TRUE(inLevel) << "seed " << seed << " level " << level + 1 << " " << o.originPlatform;
                // The pair of platforms identifies an option, so drawing one twice would leave a
                // single entry in the set.
                seen.insert({o.originPlatform, o.targetPlatform});
            }
            EXPECT_EQ(seen.size(), 2u) << "seed " << seed << " level " << level + 1;
        }
    }
    // Over goes up to the upper platform, under down to the lower one.
    for (const auto& level : g->options)
        for (const auto& o : level) {
            // The upper platform's name is built from the target's own: a target X_2 gives X_1 and
            // must be "under", while X_1 gives itself and must be "over". The shelf's upper
            // platform is S_1 whatever the target. Places are compared by address, so a shelf
            // option has to point at pShelf itself, not at a copy.
            const std::string up = o.place == &PK3_LLK_DRP::pShelf ? "S_1" : o.targetPlatform.substr(0, 2) + "1";
            EXPECT_EQ(o.targetPlatform == up, o.desc == "over") << o.originPlatform << " to " << o.targetPlatform;
        }
}

TEST_F(OverUnderRulesTest, ADropBoxHoldsTheToyInItsMiddleHalfOnItsBottomFace) {
    GameObject* go = GameObject::Create("box");
    go->transform()->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    // The quarter turn makes the box's x and z axes differ from the world's, so clamping along
    // world axes would give wrong points.
    go->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    auto* box = go->AddComponent<BoxCollider>();
    box->size = Vector3(2.0f, 0.5f, 1.0f);
    // With a height of 0.5 this centre puts the bottom face at local y 0. The middle half reaches
    // a quarter of the size each way: 0.5 in x and 0.25 in z.
    box->center = Vector3(0.0f, 0.25f, 0.0f);
    struct Case {
        const char* what;
        Vector3 local;  // where the footing was, in the box's space
        bool centre;
        Vector3 expected;
    };
    // Each axis is clamped on its own: x 0.9 becomes 0.5, while z -0.24 is within 0.25 and stays.
    // The height is replaced, not clamped, so footings above and below the box both land at 0.
    const Case cases[] = {
        {"inside the middle half", {0.3f, 0.4f, -0.2f}, false, {0.3f, 0.0f, -0.2f}},
        {"past the end in x", {0.9f, 0.1f, 0.0f}, false, {0.5f, 0.0f, 0.0f}},
        {"past both sides", {-3.0f, 1.0f, 2.0f}, false, {-0.5f, 0.0f, 0.25f}},
        {"under the box", {0.0f, -2.0f, -0.24f}, false, {0.0f, 0.0f, -0.24f}},
        {"to the centre", {0.4f, 0.3f, 0.2f}, true, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 world = DragToArea::DropPoint(*box, go->transform()->TransformPoint(c.local), c.centre);
        const Vector3 local = go->transform()->InverseTransformPoint(world);
        EXPECT_NEAR(local.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(local.y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(local.z, c.expected.z, 1e-4f) << c.what;
    }
}

TEST_F(OverUnderRulesTest, TheSpanishSentenceTakesItsArticlesFromTheToyAndTheReference) {
    Language(LANGUAGE::ES);
    PK3_LLK_DRP* g = Bare();
    ASSERT_TRUE(g->banner);
    struct Case {
        const char* toy;
        const char* reference;
        const char* option;
        int result;
        const char* sentence;
    };
    // A result of 1 opens the sentence with "Pon", 0 with "Ayúdame a poner".
    const Case cases[] = {
        {"ball", "table", "over", 1, "Pon la pelota encima de la mesa"},
        {"airplane", "bed", "under", 0, "Ayúdame a poner el avión debajo de la cama"},
        {"unicorn", "chair", "over", 1, "Pon el unicornio encima de la silla"},
        // On the shelf the reference is a toy: "de la" before it only when the lamp moves.
        {"clock", "elephant", "under", 1, "Pon el reloj debajo del elefante"},
        {"elephant", "lamp", "over", 1, "Pon el elefante encima del lámpara"},
        {"lamp", "ball", "over", 0, "Ayúdame a poner la lámpara encima de la pelota"},
        {"lamp", "airplane", "under", 1, "Pon la lámpara debajo de la avión"},
    };
    for (const Case& c : cases) {
        g->currentObjectToMove = c.toy;
        g->currentObjectReference = c.reference;
        g->currentOption = c.option;
        g->result = c.result;
        g->SetTextIntructionES();
        // Copied before the next call overwrites the banner's text. Passing the expected sentence
        // through the same sizing method lets the two be compared with whatever that method does
        // to the text applied to both.
        const std::string shown = g->banner->textMessage->text;
        g->banner->SetDobleLineSize(c.sentence);
        EXPECT_EQ(shown, g->banner->textMessage->text) << c.toy << " " << c.option << " " << c.reference;
        // The spoken step before the reference's name says the same.
        EXPECT_EQ(g->SpanishOfClip(), std::string(c.sentence).find(" de la ") != std::string::npos ? 11 : 10)
            << c.toy << " " << c.reference;
    }
}

}  // namespace
}  // namespace overundertest
