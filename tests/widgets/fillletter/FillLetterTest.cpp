/*
 * Plays the letter-filling activity with a simulated finger and checks what each drop does to the
 * letter, the counters, the hints and the dropped objects. The fixture builds one scene; each test
 * then lays out a letter with its points and puts draggable elements in a tray at y = -3.5. A drag
 * starts as world positions, is turned into screen positions and played over several frames, and
 * the outcome is read back from the rules component, the letter and the elements. Letter() also
 * hands the letter to the rules, so it comes before the first drop.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "activity/host/AudioManager.h"
#include "support/UITestSupport.h"
#include "util/behaviours/RandomMaterialColor.h"
#include "widgets/fillletter/DragToFillLetter.h"
#include "widgets/fillletter/FillLetterWithElementsDynamic.h"

namespace vandoria {
namespace {

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector2;
using engine::Vector3;

// The scene objects live as long as one test. `rules` judges the drops, `tray` parents the
// elements that can be dragged, and `full` counts how often a drop met only taken points.
class FillLetterTest : public uitest::UITest {
protected:
    FillLetterTest() {
        // The resolution is fixed before the scene is built, because the drags depend on screen
        // positions computed from the camera.
        engine::Screen::SetResolution(1280, 800);
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        // The points and elements lie at z = 0, so the camera stands 10 units away from their
        // plane.
        parts.camera->transform()->SetPosition(Vector3(0, 0, -10));
        rules = GameObject::Create("Game")->AddComponent<FillLetterWithElementsDynamic>();
        rules->dropSpaceFullAction = [this] { ++full; };
        tray = GameObject::Create("Tray")->AddComponent<ElementsToDrag>();
        tray->transform()->SetPosition(Vector3(0, -3.5f, 0));
    }
    // The letter under its container, its points at `points` (radius `r`).
    LetterToFill* Letter(const std::vector<Vector2>& points, int difficult = 1, float r = 0.45f) {
        // The container is needed as well as the letter: placed elements and splashes become
        // children of the container, and the tests search for them there.
        GameObject* container = GameObject::Create("LetterContainer");
        GameObject* go = GameObject::Create("Letter", container->transform());
        go->AddComponent<engine::SpriteRenderer>();
        auto* letter = go->AddComponent<LetterToFill>();
        letter->difficult = difficult;
        letter->percetageToFillByLevel = {100, 100};
        for (size_t i = 0; i < points.size(); ++i) {
            GameObject* p = GameObject::Create("P" + std::to_string(i), go->transform());
            p->tag = "LETTER";
            p->transform()->SetPosition(Vector3(points[i].x, points[i].y, 0));
            // With the default radius of 0.45, points one unit apart don't overlap (2 x 0.45 =
            // 0.9). A test that needs overlapping points passes a larger radius.
            p->AddComponent<engine::CircleCollider2D>()->radius = r;
            p->AddComponent<LetterDraggingPoint>();
        }
        rules->SetLetterToFill(letter);
        // One rules component serves every letter of a test, so the run of equal elements left by
        // an earlier letter is cleared and can't cause a refusal on this one.
        rules->ResetLastElementRepetitions();
        return letter;
    }
    // The object takes the id as its name, which is how tests find refills and placed elements
    // again. The same `x` has to be given to DropFromTray to pick the element up.
    DragToFillLetter* Element(const std::string& id, float x) {
        GameObject* go = GameObject::Create(id, tray->transform());
        go->transform()->SetPosition(Vector3(x, -3.5f, 0));
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::PolygonCollider2D>();
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        go->AddComponent<RememberShake>();
        // The shadow is an object of its own, not a child of the element, so it doesn't inherit
        // the element's movement or scale.
        GameObject* shadow = GameObject::Create(id + "Shadow");
        shadow->transform()->SetPosition(Vector3(x, -4.2f, 0));
        // This alpha is the base of the fade that the shadow test computes with: a percentage of
        // 1.5 gives 0.125 x (1 - 1.5) = -0.0625.
        shadow->AddComponent<engine::SpriteRenderer>()->color = engine::Color(0, 0, 0, 0.125f);
        auto* drag = go->AddComponent<DragToFillLetter>();
        drag->id = id;
        drag->shadow = shadow;
        drag->fillLetterWithElementsDynamic = rules;
        return drag;
    }
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = parts.camera->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    // The element now in the tray at x (a refill after a drop), dragged to `to`.
    void DropFromTray(float x, Vector3 to, bool lift = true) {
        // The press goes to a place and not to a known object, so it takes whichever element
        // stands there at that moment.
        const Vector2 from = ScreenOf(Vector3(x, -3.5f, 0));
        InputSimulator::PressFinger(0, from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            // Quarter steps with a frame after each make a moving drag instead of one jump. The
            // last factor is 4 / 4 = 1, so the finger ends exactly on the target; from y = -3.5 to
            // y = 1 each step is 1.125 units.
            InputSimulator::MoveFinger(0, from + (ScreenOf(to) - from) * (i / 4.0f));
            Frames(1);
        }
        // Without the lift the finger stays down on return, and the caller has to go on moving it
        // and release it.
        if (!lift) return;
        InputSimulator::ReleaseFinger(0);
        Frames(2);
    }
    bool Playing(const engine::AudioClipPtr& clip) const {
        // Null sources are skipped, and a source that holds the clip but has stopped doesn't
        // count.
        for (auto& s : parts.audio->audioSources)
            if (s && s->clip == clip && s->isPlaying()) return true;
        return false;
    }
    int Hints() const {
        int n = 0;
        // Each object has a transform, so going through the transforms and adding 1 per matching
        // object name counts the hints now in the scene.
        for (auto* g : engine::FindObjectsOfType<engine::Transform>()) n += g->gameObject()->name == "HintRadius";
        return n;
    }
    ActivityScene parts;
    FillLetterWithElementsDynamic* rules = nullptr;
    ElementsToDrag* tray = nullptr;
    int full = 0;
};

// Three equal elements in a row are the limit. The run ends only when a different element is
// accepted; being refused doesn't end it.
TEST_F(FillLetterTest, TheSameElementFillsThreeInARowAndTheFourthIsRefusedWithAShake) {
    LetterToFill* letter = Letter({{-2, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}});
    Element("SEED", -3);
    DragToFillLetter* leaf = Element("LEAF", 0);
    Element("STICK", 3);
    Frames(2);
    // The three drops all start at x = -3, where the tray puts a new seed after each accepted one.
    for (float x : {-2.0f, -1.0f, 0.0f}) DropFromTray(-3, Vector3(x, 1, 0));
    EXPECT_EQ(letter->filledPoints, 3);
    EXPECT_EQ(rules->missedDragCounter, 0) << "an accepted drop restarts the count";

    // The capture begins after the accepted drops, so the expected message has to come from the
    // refused one.
    engine::Debug::Capture log;
    DropFromTray(-3, Vector3(1, 1, 0));
    EXPECT_EQ(letter->filledPoints, 3);
    EXPECT_TRUE(log.Contains("REPEATED MAX TRIES"));
    EXPECT_TRUE(Playing(parts.audio->wrongClip));
    EXPECT_TRUE(DragToFillLetter::droppedWrongSpace);
    EXPECT_EQ(rules->missedDragCounter, 1) << "the refusal resets the count, then counts a miss";
    EXPECT_TRUE(leaf->shakeScr->shaking()) << "the other elements shake";
    int shakingSeeds = 0;
    // The seed now in the tray is a refill to which the test holds no pointer, so it is looked up
    // by name among the tray's children.
    for (auto* s : tray->GetComponentsInChildren<RememberShake>())
        shakingSeeds += s->gameObject()->name == "SEED" && s->shaking();
    EXPECT_EQ(shakingSeeds, 0);
    // The same free point is tried again, which shows that the first refusal did not clear the run
    // of seeds.
    DropFromTray(-3, Vector3(1, 1, 0));
    EXPECT_EQ(letter->filledPoints, 3) << "refused again";

    // Another element is taken, and then the seed again.
    DropFromTray(0, Vector3(1, 1, 0));
    // The leaf broke the run, so the seed is accepted again: 3 + 1 + 1 = 5 filled points.
    DropFromTray(-3, Vector3(2, 1, 0));
    EXPECT_EQ(letter->filledPoints, 5);
}

// Misses one and two only count up. The third places the hint and sets the counter back to 0, so a
// further hint would need new misses.
TEST_F(FillLetterTest, ThreeMissesPlaceOneHintOnTheDensestFreePoints) {
    // Three points close together on the right, one alone on the left.
    Letter({{-4, 1}, {2, 1}, {3, 1}, {4, 1}});
    Element("SEED", -3);
    Frames(2);
    DropFromTray(-3, Vector3(-6, 3, 0));
    DropFromTray(-3, Vector3(6, 3, 0));
    EXPECT_EQ(Hints(), 0);
    EXPECT_EQ(rules->missedDragCounter, 2);
    DropFromTray(-3, Vector3(-6, 0, 0));
    EXPECT_EQ(rules->missedDragCounter, 0);
    ASSERT_EQ(Hints(), 1);
    // No drop was accepted, so all four points are still free when the position is asked for again
    // here.
    const Vector3 hint = rules->GetBestPositionForHint();
    EXPECT_NEAR(hint.x, 3, 1e-4f) << "the middle of the cluster (smallest summed distance)";
    EXPECT_NEAR(hint.y, 1, 1e-4f);
}

TEST_F(FillLetterTest, ADropFillsTheNearerFreePointAndTakenPointsCallTheFullSpace) {
    // The centres are 0.8 apart and the radius is 0.7, so the circles overlap between x = -0.3 and
    // x = 0.3. The drop at 0.25 lies in both, 0.15 from the right point and 0.65 from the left
    // one.
    LetterToFill* letter = Letter({{-0.4f, 1}, {0.4f, 1}}, 1, 0.7f);
    Element("SEED", -3);
    Frames(2);
    DropFromTray(-3, Vector3(0.25f, 1, 0));
    // The points come in the order in which Letter() made them: index 0 is the left one, index 1
    // the right one.
    auto points = letter->GetComponentsInChildren<LetterDraggingPoint>();
    EXPECT_FALSE(points[0]->inUse);
    EXPECT_TRUE(points[1]->inUse);
    // The point is marked as used soon after the drop, but the element needs these frames to reach
    // its place.
    Frames(64);
    GameObject* placed = letter->transform()->parent()->Find("SEED")->gameObject();
    EXPECT_NEAR(placed->transform()->position().x, 0.4f, 0.1f) << "on its point, in the letter's container";
    EXPECT_FALSE(placed->GetComponent<DragToFillLetter>()) << "a placed element is fixed";

    // Clearing the run rules out a refusal for repetition. With the left point marked by hand both
    // points are taken, so the drop between them can only report a full space, which also counts
    // as a miss.
    rules->ResetLastElementRepetitions();
    points[0]->inUse = true;
    DropFromTray(-3, Vector3(0, 1, 0));
    EXPECT_EQ(full, 1);
    EXPECT_EQ(rules->missedDragCounter, 1);
}

// Both difficulties run in the same scene, so each pass has to remove what it made before the next
// one starts.
TEST_F(FillLetterTest, PlacedElementsAndSplashesShrinkAtDifficultyTwo) {
    struct Case {
        int difficult;
        float scale;
    };
    for (const Case c : {Case{1, 1.0f}, Case{2, 0.75f}}) {
        LetterToFill* letter = Letter({{-1, 1}, {1, 1}}, c.difficult);
        DragToFillLetter* brush = Element("PAINT_BRUSH", 3);
        brush->dropElement = true;
        // The random choice is turned off and one colour is set, so the colour that the splash
        // takes over can be compared with a known value.
        brush->gameObject()->AddComponent<RandomMaterialColor>()->randomColor = false;
        brush->GetComponent<RandomMaterialColor>()->SetColors(engine::Color::green());
        // The references turn false once their object is destroyed, so they can be asked after the
        // drop, when the plain `brush` pointer may no longer be used.
        engine::Ref<DragToFillLetter> brushRef(brush);
        engine::Ref<GameObject> seed(Element("SEED", -3)->gameObject());
        Frames(2);
        // Two points count as 2 x 1 = 2 at difficulty 1 and as 2 x 2 = 4 at difficulty 2.
        EXPECT_EQ(letter->maxPoints, 2 * c.difficult) << "difficulty 2 halves every point";
        DropFromTray(-3, Vector3(-1, 1, 0));
        EXPECT_NEAR(seed->transform()->localScale.x, c.scale, 1e-4f);
        DropFromTray(3, Vector3(1, 1, 0));
        Frames(1);
        EXPECT_FALSE(brushRef) << "the brush turns into its splash";
        GameObject* splash = nullptr;
        for (engine::Transform* t : letter->transform()->parent()->children())
            if (t->gameObject()->name.rfind("splash_", 0) == 0) splash = t->gameObject();
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->GetComponent<RandomMaterialColor>()->color, engine::Color::green());
        const float z = splash->transform()->eulerAngles().z;
        EXPECT_NEAR(z, std::round(z), 1e-2f) << "a whole number of degrees";
        // A splash has a base scale that depends on its shape, 0.9 for the round one and 0.75 for
        // others. Dividing by it leaves the factor of the difficulty: a round splash at difficulty
        // 2 has 0.9 x 0.75 = 0.675, and 0.675 / 0.9 = 0.75.
        EXPECT_NEAR(splash->transform()->localScale.x / (splash->name == "splash_round" ? 0.9f : 0.75f), c.scale,
                    1e-3f);
        // The tray loses its children but stays, because the fixture's pointer to it is used again
        // in the next pass.
        for (auto* g : {letter->transform()->parent()->gameObject(), tray->gameObject()})
            for (engine::Transform* t : g->transform()->children()) engine::Destroy(t->gameObject());
        engine::Destroy(letter->transform()->parent()->gameObject());
        Frames(1);
    }
}

TEST_F(FillLetterTest, AnElementWithNothingToDropFillsThePointItself) {
    LetterToFill* letter = Letter({{0, 1}});
    DragToFillLetter* element = Element("SEED", -3);
    element->dropElement = true;  // but only the brush has drop objects
    // The reference is to the object and not to its drag component, because a placed element loses
    // that component.
    engine::Ref<GameObject> seed(element->gameObject());
    Frames(2);
    engine::Debug::Capture log;
    DropFromTray(-3, Vector3(0, 1, 0));
    EXPECT_TRUE(log.Contains("the element itself fills the point"));
    EXPECT_EQ(letter->filledPoints, 1);
    Frames(64);
    ASSERT_TRUE(seed) << "kept, not destroyed";
    EXPECT_NEAR(seed->transform()->position().y, 1, 0.1f) << "on the point";
}

// The fade runs over 4 units of height above the start: the percentage is height / 4, and alpha
// and scale shrink by it.
TEST_F(FillLetterTest, TheShadowFadesWithHeightUnclampedAndUIPressesStartNothing) {
    Letter({{0, 1}});
    DragToFillLetter* seed = Element("SEED", -3);
    Frames(2);
    auto* shadow = seed->shadow->GetComponent<engine::SpriteRenderer>();
    // The finger stays down, so the shadow can be checked in the middle of the drag.
    DropFromTray(-3, Vector3(-3, -3.5f + 4, 0), false);
    EXPECT_NEAR(shadow->color.a, 0.0f, 1e-3f) << "4 units up: transparent";
    EXPECT_NEAR(seed->shadow->transform()->localScale.x, 0.0f, 1e-3f);
    EXPECT_NEAR(seed->shadow->transform()->localScale.y, 0.0f, 1e-3f);
    // Six units up gives 6 / 4 = 1.5, past the point of full transparency, so the alpha goes below
    // zero.
    InputSimulator::MoveFinger(0, ScreenOf(Vector3(-2, -3.5f + 6, 0)));
    Frames(1);
    EXPECT_NEAR(seed->shadowDistancePercentage, 1.5f, 1e-2f) << "not clamped";
    EXPECT_NEAR(shadow->color.a, -0.0625f, 1e-3f);
    EXPECT_NEAR(seed->shadow->transform()->position().x, -2, 1e-3f) << "follows under the element";
    InputSimulator::MoveFinger(0, ScreenOf(Vector3(-2, -5.5f, 0)));
    Frames(1);
    EXPECT_NEAR(seed->transform()->position().y, -3.5f, 1e-4f) << "never below its start";
    // No letter point is near x = -2, so the element returns to its start. The finger also has to
    // be up before the next drag can press it again.
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_EQ(seed->transform()->position(), Vector3(-3, -3.5f, 0));

    // A button over the element takes the press: no drag.
    uitest::MakeBox("Button", parts.canvasRect.get(), ScreenOf(Vector3(-3, -3.5f, 0)), Vector2(120, 120))
        ->gameObject()
        ->AddComponent<engine::Image>();
    Frames(1);
    DropFromTray(-3, Vector3(0, 1, 0));
    EXPECT_EQ(seed->transform()->position(), Vector3(-3, -3.5f, 0));
    EXPECT_FALSE(seed->canDrag);
}

}  // namespace
}  // namespace vandoria
