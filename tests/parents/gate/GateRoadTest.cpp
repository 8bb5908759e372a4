// The parents' gate as an adult meets it in the houses menu: the parents'-area button, a hold
// on the answer or a touch on another number, and the section behind it.
#include <gtest/gtest.h>

#include "parents/support/ParentsFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class GateRoadTest : public parentstest::ParentsTest {};

TEST_F(GateRoadTest, AHeldAnswerOpensTheSectionOnTheProfilesTabAndHousesWaitUntilItCloses) {
    ToMenu();
    ASSERT_EQ(gate->canvasWindowsAccessParent->alpha, 0.0f);
    OpenGate();
    EXPECT_TRUE(gate->windowsAccessDisplayed);
    EXPECT_EQ(gate->canvasWindowsAccessParent->alpha, 1.0f);
    EXPECT_TRUE(gate->buttonExit->activeSelf());
    EXPECT_EQ(gate->textTitleWindowsAccess->text, DataManager::GetTextUI("ui_parents_area"));
    EXPECT_EQ(gate->textDescWindowsAccess->text,
              DataManager::GetTextUI("ui_text_push_two_seconds") + " " + gate->uIParentAccessMatrix->stringOperation);
    EXPECT_TRUE(UIParentsAccess::isOpeningParentArea);
    ASSERT_TRUE(gate->imgParent);
    EXPECT_EQ(gate->imgWindows->sprite, gate->imgParent);
    // Built while the adult answers.
    EXPECT_EQ(section->profiles.size(), 2u);

    // Press the answer and count the frames until the sound.
    UIParentAccessMatrixButton* answer = Option(true);
    ASSERT_NE(answer, nullptr);
    InputSimulator::PressFinger(0, Centre(answer));
    int frames = 0;
    while (!answer->done && frames < 200) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(answer->done);
    EXPECT_GE(frames, 96);   // 1.5 s
    EXPECT_LE(frames, 104);  // and the next poll at most
    EXPECT_EQ(ViewManager::instance->audioSource->clip, ViewManager::instance->correctClip);
    // One sound; the gate closes 0.2 s after it and the section opens 1.5 s later.
    EXPECT_EQ(CountPlays(ViewManager::instance->correctClip, 12), 1);
    EXPECT_TRUE(gate->windowsAccessDisplayed);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    RunSeconds(0.05f);
    EXPECT_FALSE(gate->windowsAccessDisplayed);
    EXPECT_FALSE(menu->parentSection->blocksRaycasts);
    RunSeconds(1.4f);
    EXPECT_FALSE(UIMenuHouses::parentsAreaOpened);
    RunSeconds(0.1f);
    EXPECT_TRUE(UIMenuHouses::parentsAreaOpened);
    RunSeconds(0.4f);
    EXPECT_EQ(menu->parentSection->alpha, 1.0f);
    EXPECT_TRUE(menu->parentSection->blocksRaycasts);
    EXPECT_TRUE(menu->enableTabProfile);
    EXPECT_EQ(section->canvasProfilesSection->alpha, 1.0f);
    EXPECT_EQ(section->canvasProgressSection->alpha, 0.0f);
    EXPECT_EQ(Reports("parent_section"), 1);
    EXPECT_EQ(Reports("parent_section_profiles"), 1);
    EXPECT_FALSE(UIParentsAccess::isOpeningParentArea);

    // While it is open the centre house opens no world; after closing it does.
    TouchHouse(CentreHouse(), Middle());
    RunSeconds(1.0f);
    EXPECT_EQ(Active(), "MenuHouses");
    Tap(menu->bannerBlue->Find("ButtonClose"));
    RunSeconds(0.5f);
    EXPECT_FALSE(UIMenuHouses::parentsAreaOpened);
    EXPECT_EQ(menu->parentSection->alpha, 0.0f);
    TouchHouse(CentreHouse(), Middle());
    EXPECT_TRUE(GoTo("World"));
}

TEST_F(GateRoadTest, ARightOptionReleasedEarlyKeepsTheGateOpen) {
    ToMenu();
    OpenGate();
    UIParentAccessMatrixButton* answer = Option(true);
    Hold(Centre(answer), 1.4f);
    RunSeconds(0.5f);
    EXPECT_TRUE(gate->windowsAccessDisplayed);
    EXPECT_FALSE(answer->done);
    EXPECT_EQ(answer->imgButton->color, answer->normalButton);
    // The hold starts again from the next touch.
    Hold(Centre(answer), 1.6f);
    RunSeconds(0.3f);
    EXPECT_FALSE(gate->windowsAccessDisplayed);
}

TEST_F(GateRoadTest, AWrongTouchClosesAtOnceAndAFingerHeldOnSoundsOnceMore) {
    ToMenu();
    OpenGate();
    UIParentAccessMatrixButton* wrong = Option(false);
    ASSERT_NE(wrong, nullptr);
    InputSimulator::PressFinger(0, Centre(wrong));
    const int plays = CountPlays(ViewManager::instance->wrongClip, 40);
    EXPECT_FALSE(gate->windowsAccessDisplayed);
    EXPECT_EQ(plays, 2);
    EXPECT_TRUE(gate->animWindowsAccess->GetBool("touch_incorrect"));
    EXPECT_FALSE(wrong->touching);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_FALSE(wrong->wrongRunnig);
    // The flag clears 0.3 s after the close began.
    RunSeconds(0.1f);
    EXPECT_FALSE(UIParentsAccess::isOpeningParentArea);
    EXPECT_EQ(gate->canvasWindowsAccessParent->alpha, 0.0f);
}

TEST_F(GateRoadTest, HousesWaitThreeTenthsOfASecondAfterTheExitButton) {
    ToMenu();
    OpenGate();
    Tap(gate->buttonExit.get());
    EXPECT_FALSE(gate->windowsAccessDisplayed);
    EXPECT_TRUE(UIParentsAccess::isOpeningParentArea);
    // The window no longer blocks, but a house touched within 0.3 s opens nothing.
    TouchHouse(CentreHouse(), Middle());
    RunSeconds(0.2f);
    EXPECT_TRUE(UIParentsAccess::isOpeningParentArea);
    RunSeconds(0.1f);
    EXPECT_FALSE(UIParentsAccess::isOpeningParentArea);
    RunSeconds(1.0f);
    EXPECT_EQ(Active(), "MenuHouses");
    TouchHouse(CentreHouse(), Middle());
    EXPECT_TRUE(GoTo("World"));
}

}  // namespace
