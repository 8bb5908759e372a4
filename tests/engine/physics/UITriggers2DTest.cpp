// 2D triggers between UI labels: a label carried across others by a finger's moves (its
// position set each frame, as a drag does) enters and leaves each label it passes once,
// wherever a layout grid put them and whatever the canvas's scale. Two labels without a
// body are two static colliders, which never meet: the dragged one needs a kinematic body.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/layout/GridLayoutGroup.h"

#include "support/UITestSupport.h"

using namespace engine;

namespace {

struct Entered : Behaviour {
    std::vector<std::string> enter, exit;
    void OnTriggerEnter2D(Collider2D& other) override { enter.push_back(other.gameObject()->name); }
    void OnTriggerExit2D(Collider2D& other) override { exit.push_back(other.gameObject()->name); }
};

class UITriggers2DTest : public testsupport::EngineTest {
protected:
    UITriggers2DTest() { Screen::SetResolution(800, 600); }

    // A label of 120 x 40 with a trigger of its size.
    static RectTransform* Label(const std::string& name, Transform* parent) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta(Vector2(120, 40));
        auto* box = rt->gameObject()->AddComponent<BoxCollider2D>();
        box->size = Vector2(120, 40);
        box->isTrigger = true;
        return rt;
    }
};

TEST_F(UITriggers2DTest, ADraggedLabelEntersAndLeavesEachLabelItCrossesOnce) {
    const struct {
        const char* what;
        float scale;    // the canvas's scale
        bool body;      // the dragged label carries a kinematic body
    } cases[] = {{"body", 1.0f, true}, {"scaled canvas", 0.5f, true}, {"no body", 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas* canvas = uitest::MakeCanvas();
        canvas->transform()->localScale = Vector3(c.scale, c.scale, c.scale);
        // Two targets laid out by a grid at the top, the label to drag at the bottom.
        RectTransform* grid = uitest::MakeRect("Targets", canvas->transform(), Vector2(0, 1), Vector2(1, 1),
                                               Vector2(0, -60), Vector2(0, 80));
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->cellSize = Vector2(120, 40);
        layout->spacing = Vector2(200, 0);
        Label("Ears", grid);
        Label("Eyes", grid);
        RectTransform* drag = Label("Drag", canvas->transform());
        drag->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
        drag->SetAnchoredPosition(Vector2(0, 60));
        if (c.body) drag->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* seen = drag->gameObject()->AddComponent<Entered>();
        Frames(2);

        // The finger goes up onto the first target, along to the second, and down again.
        auto centre = [](Transform* t) { return t->position(); };
        const Vector3 start = drag->position();
        const Vector3 first = centre(grid->GetChild(0));
        const Vector3 second = centre(grid->GetChild(1));
        auto carry = [&](Vector3 from, Vector3 to) {
            for (int i = 1; i <= 16; ++i) {
                drag->SetPosition(from + (to - from) * (i / 16.0f));
                Frames(1);
            }
        };
        const std::vector<std::string> ears{"Ears"}, both{"Ears", "Eyes"}, none;
        carry(start, first);
        EXPECT_EQ(seen->enter, c.body ? ears : none);
        carry(first, second);
        carry(second, start);
        EXPECT_EQ(seen->enter, c.body ? both : none);
        EXPECT_EQ(seen->exit, c.body ? both : none);
        Destroy(canvas->gameObject());
        Frames(1);
    }
}

}  // namespace
