// The look-around driver's turn-the-device hint, as the application wires it: a compass-only
// device shows the interface's VR hint panel.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include "app/Wiring.h"
#include "support/EngineFixture.h"
#include "ui/hints/UIHintVR.h"
#include "util/orientation/NoGyroButMag.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {
namespace {

class OrientationWiringTest : public testsupport::EngineTest {};

TEST_F(OrientationWiringTest, ACompassOnlyDeviceShowsTheVRHintPanel) {
    // Wired before the driver wakes, so the hint request has somewhere to go.
    WireSources();
    engine::Platform::SetSupportsCompass(true);
    auto* hint = engine::GameObject::Create("HintVR")->AddComponent<UIHintVR>();
    hint->canvasGroup = hint->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts fully transparent, so passing 0.9 later can only come from the fade.
    hint->canvasGroup->alpha = 0.0f;
    hint->showWhenIsSet = true;
    engine::GameObject* view = engine::GameObject::Create("Main Camera");
    // The view stays inactive while the component's fields are filled in, so the driver does not
    // start before it has its hint panel.
    view->SetActive(false);
    auto* man = view->AddComponent<OrientationMan>();
    man->displayHintVR = true;
    man->uiHintVR = hint;
    view->SetActive(true);
    Frames(1);
    ASSERT_TRUE(view->GetComponent<NoGyroButMag>());
    EXPECT_TRUE(UIHintVR::enabledVR);
    // The driver is chosen in the first frame; the fade needs these further frames to get past
    // 0.9.
    Frames(64);
    EXPECT_GT(hint->canvasGroup->alpha, 0.9f) << "faded in";
}

}  // namespace
}  // namespace vandoria
