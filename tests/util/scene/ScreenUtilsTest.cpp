/*
 * Checks the screen diagonal and tablet test against set resolutions and densities, and the
 * visible sizes against the camera tagged MainCamera. The camera test first asks for sizes while
 * no camera exists, so the order of its steps matters.
 */
#include "util/scene/ScreenUtils.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

class ScreenUtilsTest : public testsupport::EngineTest {};

TEST_F(ScreenUtilsTest, DiagonalAndDeviceClass) {
    struct Case {
        int w, h;
        float dpi;
        float inches;
        bool tablet;
    };
    // The diagonal in pixels is divided by the density: 1080 x 2340 gives about 2577 pixels, which
    // is 6.44 inches at 400 dpi and 8.59 at 300. The same resolution is thus a phone or a tablet
    // by density alone.
    const Case cases[] = {
        {1080, 2340, 400, 6.443f, false}, {1080, 2340, 300, 8.590f, true}, {1536, 2048, 264, 9.697f, true},
        {720, 1280, 320, 4.589f, false},  {1080, 2340, 0, 0.0f, false},  // no density reported: no division, a phone
        {1080, 2340, -1, 0.0f, false},
    };
    for (const auto& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Screen::SetDpi(c.dpi);
        EXPECT_NEAR(ScreenUtils::DeviceDiagonalSizeInInches(), c.inches, 1e-3f) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_EQ(ScreenUtils::IsTablet(), c.tablet) << c.w << "x" << c.h << "@" << c.dpi;
    }
}

TEST_F(ScreenUtilsTest, FrustumSizesFollowTheMainCamera) {
    EXPECT_EQ(ScreenUtils::getFrustrumHeight(10), 0.0f);  // no main camera
    EXPECT_EQ(ScreenUtils::GetOrthographicScreenWidth(), 0.0f);

    GameObject* other = GameObject::Create("other");
    other->AddComponent<Camera>()->fieldOfView = 90;  // not tagged: not the main camera
    GameObject* g = GameObject::Create("cam");
    g->tag = "MainCamera";
    Camera* cam = g->AddComponent<Camera>();
    cam->fieldOfView = 60;
    Screen::SetResolution(1920, 1080);
    // 2 * 10 * tan(30 degrees) = 11.547. The untagged camera with its 90 degrees would give 20.
    EXPECT_NEAR(ScreenUtils::getFrustrumHeight(10), 11.547f, 1e-3f);
    EXPECT_NEAR(ScreenUtils::getFrustrumWidth(10), 11.547f * 1920.0f / 1080.0f, 1e-3f);
    cam->SetAspect(0.5f);
    EXPECT_NEAR(ScreenUtils::getFrustrumWidth(10), 11.547f * 0.5f, 1e-3f);
    cam->orthographicSize = 3;
    // The width follows the screen's ratio, about 10.67, and not the aspect of 0.5 set on the
    // camera, which would give 3.
    EXPECT_NEAR(ScreenUtils::GetOrthographicScreenWidth(), 1920.0f / 1080.0f * 6.0f, 1e-4f);
}

}  // namespace
}  // namespace vandoria
