/*
 * Checks the screen shown when a level or activity ends. Each screen test first sets fields on the
 * host, ActivityManager or DataManager, then calls ShowScreen and reads the result through
 * FinishScreen, so state written after ShowScreen would come too late. The record tests go
 * further: they start the screen's record coroutine by hand and step time with Seconds and Frames
 * up to the treasure chest, whose two taps end the sequence and bring the screen back.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

#include "activity/finish/widgets/ActivityLevelCompletedTreasure.h"
#include "core/view/ViewManager.h"
#include "support/activity/ActivityRoadFixture.h"

namespace finishtest {

using namespace engine;
using namespace vandoria;
using FinishTest = activitysupport::ActivityRoadTest;
using activitysupport::FakeCompanion;
namespace {

using NewActivityLevelCompletedTest = FinishTest;

// The minutes alone pick the unit: zero minutes gives "s", one or more gives "m". Both numbers are
// padded to two digits, so 2 and 5 become "02:05 m", and 12 and 0 stay "12:00 m" although the
// seconds are zero.
TEST(FinishTimeText, MinutesAndSecondsWithTheirUnit) {
    struct Case {
        int minutes, seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{0, 7, "00:07 s"}, Case{12, 0, "12:00 m"}, Case{2, 5, "02:05 m"}, Case{0, 45, "00:45 s"}}) {
        EXPECT_EQ(NewActivityLevelCompleted::FormatTime(c.minutes, c.seconds), c.text);
    }
}

// The host's time and exit button fields start at non-zero values so that the zeros checked at the
// end prove a reset. The time text must be built before that reset, or it would read "00:00 s" and
// not "02:05 m".
TEST_F(NewActivityLevelCompletedTest, PanelShowsTimeLanguageIconAndResetsTheTimer) {
    ActivityManager::activityToPlay = bundletest::ACTIVITY;
    host->timePlayingInMinutes = 2;
    host->timePlayingInSeconds = 5;
    host->seconds = 5.0f;
    host->minutes = 2.0f;
    auto icon = std::make_shared<Sprite>();
    host->spriteIconActivity = icon;
    host->canvasGroupButtonExit->alpha = 1.0f;
    ShowScreen();
    NewActivityLevelCompleted* screen = FinishScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name, "Canvas");
    EXPECT_EQ(screen->timeText->text, "02:05 m");
    EXPECT_EQ(screen->languageNameText->text, "Español");
    EXPECT_EQ(screen->coinText->text, "0");
    EXPECT_EQ(screen->congratulationsText->text, DataManager::GetTextUI("ui_game_congratulations"));
    EXPECT_EQ(screen->continueButtonText->text, DataManager::GetTextUI("ui_continue"));
    EXPECT_EQ(screen->exitButtonText->text, DataManager::GetTextUI("ui_exit"));
    // Compares pointers, so the screen must show the very sprite the host holds.
    EXPECT_EQ(screen->activityIcon->sprite, icon);
    ASSERT_TRUE(screen->languageIcon->sprite) << "UI/language_button_es_white";
    EXPECT_TRUE(screen->checkmarkES->activeSelf());
    EXPECT_FALSE(screen->checkmarkEN->activeSelf());
    EXPECT_EQ(host->canvasGroupButtonExit->alpha, 0.0f) << "exit button hidden";
    EXPECT_EQ(host->timePlayingInMinutes, 0);
    EXPECT_EQ(host->seconds, 0.0f);
    EXPECT_FALSE(log.Contains("Sprite Icon Activity Null"));
}

// The host gets no icon here. The screen must still open, log the activity's id with the message,
// and leave the image's sprite as it was, which is null.
TEST_F(NewActivityLevelCompletedTest, NoActivityIconIsLoggedAndKeepsTheImage) {
    ActivityManager::activityToPlay = bundletest::ACTIVITY;
    ShowScreen();
    EXPECT_TRUE(log.Contains(bundletest::ACTIVITY + " - Sprite Icon Activity Null"));
    EXPECT_EQ(FinishScreen()->activityIcon->sprite, nullptr);
}

// The sound effect starts with the screen, while the companion speaks 0.8 s later. The checks
// stand on both sides of that moment: nothing said at 0.7 s, exactly one entry at 0.7 + 0.15 =
// 0.85 s. An unfinished activity still makes the companion call, but with a null clip.
TEST_F(NewActivityLevelCompletedTest, EffectThenTheSpecialClipAfterEightTenths) {
    auto special = [](const char* name) {
        return LoadAudioClip(std::string("Companion/Sounds/Congrats Specials/ES/") + name);
    };
    struct Case {
        bool finished, game;
        AudioClipPtr effect, said;
    };
    const Case cases[] = {
        {true, false, host->effectActivityCompleted, special("2_activity_completed")},
        {true, true, host->effectActivityCompleted, special("3_game_completed")},
        {false, false, host->effectLevelCompleted, nullptr},
    };
    for (const Case& c : cases) {
        ActivityManager::activityFinished = c.finished;
        ActivityManager::isGame = c.game;
        host->audioCompanion->clip = nullptr;
        ShowScreen();
        ASSERT_TRUE(host->audioEffect->clip);
        // Clips are compared by name, so the check does not depend on two loads returning the same
        // object.
        EXPECT_EQ(host->audioEffect->clip->name, c.effect->name);
        EXPECT_TRUE(host->audioEffect->isPlaying());
        FakeCompanion* companion = Companion();
        ASSERT_NE(companion, nullptr);
        Seconds(0.7f);
        EXPECT_TRUE(companion->said.empty()) << c.finished << c.game;
        Seconds(0.15f);
        ASSERT_EQ(companion->said.size(), 1u);
        EXPECT_EQ(companion->said[0] ? companion->said[0]->name : "", c.said ? c.said->name : "")
            << c.finished << c.game;
    }
}

// Both container sides derive from the canvas width, never its height. With a width of 1000, a
// tablet gives w = 800 and h = 320, and the vertical offset is 0.6 * 320 = 192. Television shrinks
// the rectangles by 0.4 to 320 by 128 and the offset to 76.8, while wLangContainer and
// hLangContainer keep the unscaled 800 and 320.
TEST_F(NewActivityLevelCompletedTest, LanguageContainersOnPhoneTabletAndTelevision) {
    struct Case {
        int width, height;
        bool tv, tablet;
        float wFactor, hFactor, scale;
    };
    const Case cases[] = {
        {240, 480, false, false, 0.85f, 0.85f * 0.5f, 1.0f},
        {800, 1280, false, true, 0.8f, 0.8f * 0.4f, 1.0f},
        {800, 1280, true, true, 0.8f, 0.8f * 0.4f, 0.4f},
    };
    for (const Case& c : cases) {
        // Resolution and the television flag must be in place before ShowScreen, which lays the
        // containers out from them.
        Screen::SetResolution(c.width, c.height);
        ViewManager::tvOS = c.tv;
        ShowScreen();
        NewActivityLevelCompleted* screen = FinishScreen();
        const float width = ViewManager::canvasWidth;  // the canvas in UI units
        ASSERT_EQ(vm->IsTablet(), c.tablet) << width;
        const float w = c.wFactor * width, h = c.hFactor * width;
        EXPECT_NEAR(screen->wLangContainer, w, 1e-3f);
        EXPECT_NEAR(screen->hLangContainer, h, 1e-3f);
        const float d = 0.6f * h * c.scale;
        for (const Ref<RectTransform>& container : screen->languageContainers) {
            const std::string name = container->gameObject()->name;
            // rfind with position 0 can match only at the start, so this is a prefix test on the
            // container's name.
            const bool main = name.rfind("ES", 0) == 0, optional = name.rfind("EN", 0) == 0;
            EXPECT_EQ(container->gameObject()->activeSelf(), main || optional) << name;
            if (!main && !optional) continue;
            EXPECT_NEAR(container->sizeDelta().x, w * c.scale, 1e-3f) << name;
            EXPECT_NEAR(container->sizeDelta().y, h * c.scale, 1e-3f) << name;
            // The primary language sits above the centre line and the secondary one the same
            // distance below it.
            EXPECT_NEAR(container->anchoredPosition().y, main ? d : -d, 1e-3f) << name;
            auto text = [&](const char* child) {
                return container->transform()
                    ->Find(std::string(child) + "/Text")
                    ->gameObject()
                    ->GetComponent<Text>()
                    ->text;
            };
            EXPECT_EQ(text("RepeatButtonContainer"), DataManager::GetTextUI("ui_play_again"));
            EXPECT_EQ(text("IconContainer"), DataManager::GetTextUI(main ? "ui_spanish" : "ui_english"));
        }
    }
}

TEST_F(NewActivityLevelCompletedTest, WithoutASecondaryLanguageOnlyThePrimaryIsOffered) {
    DataManager::lang_ext = LANGUAGE::_null;
    ShowScreen();
    int shown = 0;
    // The bool adds 0 or 1, so the sum counts the active containers.
    for (const Ref<RectTransform>& c : FinishScreen()->languageContainers) shown += c->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1);
}

// The record sequence of a finished activity with a new best time, up to the chest.
class FinishRecordTest : public FinishTest {
protected:
    // Prepares a win of 10 coins by play and 5 by time bonus, 15 in total. The coroutine is
    // started here, so time in the tests counts from the end of this call.
    void ShowRecord(bool game) {
        ActivityManager::activityToPlay = bundletest::ACTIVITY;
        ActivityManager::activityFinished = true;
        ActivityManager::isGame = game;
        host->haveNewRecord = true;
        host->coins->coinsWonByPlay = 10;
        host->coins->coinsWonByBonusTime = 5;
        host->coins->coinsTotalWon = 15;
        ShowScreen();
        screen = FinishScreen();
        screen->StartCoroutine(screen->RunActionHaveRecord());
    }
    // Searches the scene at each call, because the chest goes away when it is closed and a pointer
    // kept from before would dangle.
    ActivityLevelCompletedTreasure* Chest() const { return FindObjectOfType<ActivityLevelCompletedTreasure>(); }
    NewActivityLevelCompleted* screen = nullptr;
};

// Follows the whole sequence: the companion announces the record by 2.1 s, the treasure layer is
// up by 6.1 s, the first tap opens the chest and the second closes it. Only the closing tap writes
// the coin sum and gives the continue button back.
TEST_F(FinishRecordTest, ChestPaysTheBonusOnlyWhenClosed) {
    ShowRecord(false);
    EXPECT_FALSE(screen->buttonContinue->interactable);
    EXPECT_FALSE(screen->canvasTreasure->activeSelf());
    Seconds(2.1f);
    ASSERT_TRUE(Companion()->said.back());
    EXPECT_EQ(Companion()->said.back()->name, "1_new_record");
    Seconds(4.0f);
    ASSERT_TRUE(screen->canvasTreasure->activeSelf());
    // While the treasure layer is up, the screen's own canvas is disabled, the ground is hidden
    // and the companion is parked at x = 1000.
    EXPECT_FALSE(screen->GetComponent<Canvas>()->enabled());
    EXPECT_FALSE(Stage()->ground->gameObject()->activeSelf());
    EXPECT_EQ(Stage()->companion->transform()->position().x, 1000.0f) << "out of view";
    auto* canvas = screen->canvasTreasure->GetComponent<Canvas>();
    EXPECT_EQ(canvas->worldCamera.get(), Camera::main());
    Frames(1);

    ActivityLevelCompletedTreasure* chest = Chest();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->canvasAuxText);
    EXPECT_EQ(chest->canvasAuxText->name, "CanvasTextLevelCompletedTreasure");
    // The bonus label hangs under a separate text canvas and not under the chest, so closing has
    // to remove that canvas as well.
    EXPECT_EQ(chest->textBonusTime->transform()->parent(), chest->canvasAuxText->transform());
    const float w = chest->rectCanvas->rect().width;
    // A zero width would turn the expected sizes below into 0 and let a canvas without layout
    // pass.
    ASSERT_GT(w, 0.0f);
    // With a width of 900 the chest scales to 900 / 3 * 0.005 = 1.5, the particles to twice that,
    // 3, and the label is 112.5 wide.
    EXPECT_NEAR(chest->chest->transform()->localScale.x, w / 3 * 0.005f, 1e-5f);
    EXPECT_NEAR(chest->particlesTwoChest->transform()->localScale.y, 2 * w / 3 * 0.005f, 1e-5f);
    EXPECT_NEAR(static_cast<RectTransform*>(chest->textBonusTime->transform())->sizeDelta().x, 0.125f * w, 1e-3f);
    chest->OpenChest();
    EXPECT_TRUE(chest->sounds[0]->isPlaying());
    EXPECT_TRUE(chest->cubesChest->activeSelf());
    // The sound and the cubes react within the call, but the animator needs an update before it
    // reports the new state.
    Frames(1);
    EXPECT_TRUE(chest->anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    Seconds(0.55f);
    EXPECT_TRUE(chest->sounds[1]->isPlaying());
    EXPECT_TRUE(chest->textBonusTime->activeSelf());
    EXPECT_EQ(chest->textBonusTime->GetComponent<Text>()->text, "+5");
    EXPECT_EQ(screen->coinText->text, "0") << "the sum waits for the chest to close";

    // The same method closes the chest once it is open. The layer is destroyed and not just
    // hidden, so the reference to it tests false.
    chest->OpenChest();
    Frames(1);
    EXPECT_EQ(screen->coinText->text, "10 + 5 = 15");
    EXPECT_FALSE(screen->canvasTreasure) << "the treasure layer is gone";
    EXPECT_TRUE(screen->GetComponent<Canvas>()->enabled());
    EXPECT_TRUE(screen->buttonContinue->interactable);
    EXPECT_LT(Stage()->companion->transform()->position().x, 1.0f) << "back on the stage";
    EXPECT_EQ(FindObjectOfType<ActivityLevelCompletedTreasure>(), nullptr);
}

// The second tap comes 0.2 s after the first, while the label is still waiting to appear. The sum
// must be paid all the same, and the further second shows that the pending step leaves no label or
// text canvas behind.
TEST_F(FinishRecordTest, SecondTapClosesBeforeTheBonusLabelShows) {
    ShowRecord(false);
    Seconds(6.1f);
    Frames(1);
    ActivityLevelCompletedTreasure* chest = Chest();
    ASSERT_NE(chest, nullptr);
    chest->OpenChest();
    Seconds(0.2f);
    chest->OpenChest();
    Seconds(1.0f);
    EXPECT_EQ(screen->coinText->text, "10 + 5 = 15");
    // Looks the objects up by name, since the chest pointer must not be used after closing.
    EXPECT_EQ(GameObject::Find("CanvasTextLevelCompletedTreasure"), nullptr);
    EXPECT_EQ(GameObject::Find("TextBonusTime"), nullptr);
}

// With isGame set, the button stays usable from the start. The wait of 7 s passes the 6.1 s at
// which the chest would be up, and the text stays "0" despite the coins set on the host.
TEST_F(FinishRecordTest, FreeGamesGetNoChest) {
    ShowRecord(true);
    EXPECT_TRUE(screen->buttonContinue->interactable);
    Seconds(7.0f);
    EXPECT_FALSE(screen->canvasTreasure->activeSelf());
    EXPECT_EQ(screen->coinText->text, "0");
}

}  // namespace
}  // namespace finishtest
