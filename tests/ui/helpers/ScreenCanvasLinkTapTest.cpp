// A tap on a keyword link of a rich text on the game's screen canvas (physical size: two
// pixels a unit at 192 dpi), as an overlay and as a camera canvas.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"

#include "support/EngineFixture.h"
#include "ui/helpers/ScreenCanvas.h"

using namespace engine;

namespace {

// Records one link search per tap. The check for Began lets a press count in the frame it starts
// and ignores the frames it is held, so each pressed letter adds one entry to found; a letter
// outside the link adds -1.
class LinkUnderFinger : public Behaviour {
public:
    Ref<RichText> text;
    std::vector<int> found;
    void Update() override {
        if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
        found.push_back(
            RichText::FindIntersectingLink(*text, Input::GetTouch(0).position, text->canvas()->eventCamera()));
    }
};

class ScreenCanvasLinkTapTest : public testsupport::EngineTest {};

TEST_F(ScreenCanvasLinkTapTest, ATapOnAWordFindsItsLink) {
    Screen::SetResolution(1280, 800);
    Screen::SetDpi(192);
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    auto* cam = camGo->AddComponent<Camera>();
    for (bool onCamera : {false, true}) {
        SCOPED_TRACE(onCamera ? "camera" : "overlay");
        RectTransform* root = vandoria::CreateScreenCanvas("Canvas", 0, nullptr);
        Canvas* canvas = root->gameObject()->GetComponent<Canvas>();
        if (onCamera) {
            canvas->renderMode = RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = cam;
        }
        // The render mode and camera are set before activation, so the canvas already has them in
        // its first active frame.
        root->gameObject()->SetActive(true);
        RectTransform* rt = RectTransform::Create("page", root);
        rt->SetSizeDelta(Vector2(500, 200));
        auto* text = rt->gameObject()->AddComponent<RichText>();
        // Character indices count the shown text and skip the tags: in "Un dinosaurio come hojas"
        // U is 0, d is 3, the last o of the keyword is 12 and the o of "come" is 15.
        text->text = "Un <link=\"0\"><mark=#FFEE0080><#FF0000>dinosaurio</color></mark></link> come hojas";
        text->fontSize = 30;
        auto* probe = GameObject::Create("probe")->AddComponent<LinkUnderFinger>();
        probe->text = text;
        // One frame lets the canvas take its scale and the text its layout; the character
        // positions read below depend on both.
        Frames(1);
        ASSERT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
        const RichTextInfo& info = text->textInfo();
        // Takes the middle of a character's box in the text's own space, then goes through world
        // space to screen pixels with the same camera the probe searches with.
        auto centre = [&](int i) {
            const RichCharacterInfo& c = info.characterInfo[static_cast<size_t>(i)];
            const Vector2 mid = (c.bottomLeft + c.topRight) * 0.5f;
            return RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), rt->TransformPoint(Vector3(mid)));
        };
        for (int i : {3, 12, 1, 15}) {  // "d", "o" of the keyword; "n" and "o" of the words beside it
            // The release needs a frame of its own, or the next press would not begin a new touch.
            InputSimulator::PressFinger(0, centre(i));
            Frames(1);
            InputSimulator::ReleaseFinger(0);
            Frames(1);
        }
        EXPECT_EQ(probe->found, (std::vector<int>{0, 0, -1, -1}));
        // A unit shows two pixels wide.
        EXPECT_NEAR(Vector2::Distance(centre(3), centre(4)), info.characterInfo[3].advance * 2, 0.05f);
        // Both objects go before the next pass. A probe left behind would go on searching its old
        // text at every new tap.
        DestroyImmediate(probe->gameObject());
        DestroyImmediate(root->gameObject());
    }
}

}  // namespace
