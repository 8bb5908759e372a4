/*
 * Moves a simulated pointer between frames and checks that each mouse axis reports the pixels
 * covered since the last frame times 0.1.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class MouseAxesTest : public testsupport::EngineTest {};

TEST_F(MouseAxesTest, PointerMovementPerFrameTimesATenth) {
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // the first reading starts the count
    InputSimulator::MoveMouse({100, 50});
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 10.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 5.0f);
    // The step is from (100, 50) to (90, 70), or (-10, 20) pixels, giving -1 and 2.
    InputSimulator::MoveMouse({90, 70});
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), 2.0f);
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace
