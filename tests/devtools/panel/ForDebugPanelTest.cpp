// The developer panel on the scene its builder makes: the list, a press through the Loader to
// the finish screen and back, the forced start, the download test and the finish preview.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Caching.h"
#include "engine/core/Hash128.h"
#include "engine/platform/PlayerPrefs.h"

#include "core/children/ChildrenManager.h"
#include "devtools/DevScenes.h"
#include "devtools/panel/CongratsPreview.h"
#include "devtools/panel/ForDebugManager.h"
#include "devtools/panel/PanelReturn.h"
#include "support/activity/ActivityRoadFixture.h"
#include "world/portals/StoryToPlay.h"

namespace devtoolstest {

using namespace engine;
using namespace vandoria;
namespace {

// Adds the developer scenes to the activity fixture, with helpers that find list buttons by label
// and bring them into view with real drags.
class ForDebugPanelTest : public activitysupport::ActivityRoadTest {
protected:
    // The developer scenes must be registered before a test loads the panel by its scene name. The
    // resolution is fixed so that the drag distances used by ScrollTo fit the list.
    ForDebugPanelTest() {
        Screen::SetResolution(1280, 800);
        RegisterDevScenes();
    }

    static ForDebugManager* Panel() { return ForDebugManager::instance; }
    // Opens the panel with these settings and waits for its list.
    void OpenPanel(ForDebugManager::Settings settings = {}) {
        // The settings are static and must be in place before the load, since the panel reads them
        // as the scene comes up. Two frames follow: one builds the scene, the next starts the
        // panel.
        ForDebugManager::sceneSettings = settings;
        SceneManager::LoadScene(ForDebugManager::SCENE_NAME);
        Frames(2);
    }
    // The list's buttons in order (the template left out).
    static std::vector<ForDebugButton*> Buttons() {
        std::vector<ForDebugButton*> out;
        // Gives an empty list while no panel exists, which lets the tests poll this during scene
        // changes.
        if (!Panel() || !Panel()->viewport) return out;
        for (int i = 0; i < Panel()->viewport->childCount(); ++i) {
            GameObject* go = Panel()->viewport->GetChild(i)->gameObject();
            if (!go->activeSelf()) continue;
            if (auto* b = go->GetComponent<ForDebugButton>()) out.push_back(b);
        }
        return out;
    }
    // Skips the first buttons when a test has made a second list behind the first and wants only
    // the new labels.
    static std::vector<std::string> Labels(size_t from = 0) {
        std::vector<std::string> out;
        const auto all = Buttons();
        for (size_t i = from; i < all.size(); ++i) out.push_back(all[i]->buttonText->text);
        return out;
    }
    // Returns the first button with this label, or null. Callers that dereference the result at
    // once rely on the label being in the list.
    static ForDebugButton* Labelled(const std::string& label) {
        for (ForDebugButton* b : Buttons())
            if (b->buttonText->text == label) return b;
        return nullptr;
    }
    static bool Green(ForDebugButton* b) {
        return b && b->button->targetGraphic->color == ForDebugButton::LAST_CLICKED_COLOR;
    }
    static Rect ListRect() { return Panel()->scroll()->GetComponent<RectTransform>()->GetScreenRect(); }
    // Drags the list up until the button's middle is well inside the list.
    void ScrollTo(const std::string& label) {
        // Positions are read afresh in each round, because every drag moves the button. With a
        // list from y = 0 to 600, the button's middle must end up between 120 and 480, clear of
        // the edges where a tap could miss. After 60 strokes the test fails instead of looping on.
        for (int i = 0; i < 60; ++i) {
            const Rect shown = Labelled(label)->GetComponent<RectTransform>()->GetScreenRect();
            const Rect list = ListRect();
            if (shown.center().y > list.y + 120 && shown.center().y < list.y + list.height - 120) return;
            const Vector2 mid = list.center();
            // Long strokes while far, short ones near, so the list never runs past the button.
            const bool far = shown.center().y < list.y - list.height || shown.center().y > list.y + 2 * list.height;
            const float step = far ? 300.0f : 150.0f;
            // A button below the window needs the content moved up, so the drag goes towards
            // larger y; a button above it needs the opposite.
            const float dy = shown.center().y < list.y + 120 ? step : -step;  // y grows upwards
            Drag(mid, mid + Vector2(0, dy));
        }
        FAIL() << label << " never scrolled into the list";
    }
};

int IndexOf(const std::vector<std::string>& labels, const std::string& label) {
    // Gives -1 for a missing label, so presence is tested with >= 0 and a bare order comparison
    // does not prove that both labels exist.
    auto it = std::find(labels.begin(), labels.end(), label);
    return it == labels.end() ? -1 : static_cast<int>(it - labels.begin());
}

TEST_F(ForDebugPanelTest, ListsActivitiesUnderTheirGroupThenGamesThenStories) {
    EXPECT_TRUE(SceneRegistry::Has("ForDebug"));
    OpenPanel();
    ASSERT_TRUE(Panel());
    EXPECT_EQ(Panel()->scroll()->scrollSensitivity, 100.0f);
    const auto labels = Labels();
    // All labels are joined into the failure trace, so a wrong order can be read from the test
    // output.
    std::string all;
    for (const auto& l : labels) all += l + "|";
    SCOPED_TRACE(all);
    // Grouped by intelligence in ordinal order, each group under its header.
    const int header = IndexOf(labels, ForDebugManager::ActivitiesHeader("LIN"));
    const int code = IndexOf(labels, bundletest::ACTIVITY);
    ASSERT_GE(header, 0);
    ASSERT_GT(code, header);
    // No row between the group header and the activity may begin with "____", the mark this check
    // takes for a header. That places the activity in the LIN group itself and not in a later one.
    for (int i = header + 1; i < code; ++i) EXPECT_EQ(labels[i].rfind("____", 0), std::string::npos) << labels[i];
    EXPECT_LT(IndexOf(labels, ForDebugManager::ActivitiesHeader("KIN")), header);
    EXPECT_GT(IndexOf(labels, ForDebugManager::ActivitiesHeader("MAT")), code);
    EXPECT_FALSE(Labelled(ForDebugManager::ActivitiesHeader("LIN"))->button->interactable);
    // The free games after their pressable header, then the eight stories.
    const int games = IndexOf(labels, ForDebugManager::GAMES_HEADER);
    ASSERT_GE(games, 0);
    EXPECT_TRUE(Labelled(ForDebugManager::GAMES_HEADER)->button->interactable);
    int stories = 0;
    // Once the first story has been counted, each later row must be a story too; a game after it
    // fails the condition.
    for (size_t i = static_cast<size_t>(games) + 1; i < labels.size(); ++i) {
        const bool story = Labelled(labels[i])->story;
        EXPECT_TRUE(story || stories == 0) << labels[i] << ": the free games come before the stories";
        stories += story ? 1 : 0;
    }
    EXPECT_EQ(stories, 8) << "eight stories";
    EXPECT_EQ(labels.back(), "PK_MAT_Numbers_Cookies");
    EXPECT_TRUE(Labelled("PK_MAT_Numbers_Cookies")->story);
    // Each button adds 105 units to the list.
    EXPECT_FLOAT_EQ(Panel()->viewport->sizeDelta().y, 105.0f * labels.size());
    EXPECT_TRUE(log.Contains("PK3_LLK_DRP")) << "the index is logged, one name a line";
}

TEST_F(ForDebugPanelTest, PressedActivityRunsThroughTheLoaderAndComesBackGreenWhereItWasLeft) {
    SendAttemptsToServer();
    OpenPanel();
    ScrollTo(bundletest::ACTIVITY);
    // The list keeps gliding after the last drag. Pressing or reading the position before it rests
    // would compare values that are still changing.
    ASSERT_TRUE(StepUntil([] { return Panel()->scroll()->velocity.y == 0.0f; }, 64 * 10)) << "the list never rests";
    Frames(8);  // each physics step stores the position
    // The fallback of -1 lies outside the range of a scroll position, so a value that was never
    // stored fails the comparison below.
    const float left = PlayerPrefs::GetFloat(ForDebugManager::DEBUG_VIEW_POS, -1);
    EXPECT_NEAR(Panel()->scroll()->verticalNormalizedPosition(), left, 0.02f);
    EXPECT_LT(left, 0.99f) << "the list was scrolled";
    EXPECT_FALSE(Green(Labelled(bundletest::ACTIVITY)));

    Tap(Labelled(bundletest::ACTIVITY)->button.get());
    EXPECT_EQ(PlayerPrefs::GetString(ForDebugButton::LAST_CLICKED), bundletest::ACTIVITY);
    // Read again after the press, because this is the position the panel has to restore. The final
    // check compares against it with a much tighter tolerance than the one above.
    const float pressedAt = PlayerPrefs::GetFloat(ForDebugManager::DEBUG_VIEW_POS, -1);
    ASSERT_TRUE(StepUntil([] { return Game() != nullptr; })) << "the game never opened; scene " << Active();
    Step();
    Adopt();
    Finish(3.5f);
    EXPECT_EQ(Active(), "NewActivityCompleted");
    // The attempt is sent while frames run, so the test waits until the server has recorded it
    // before leaving the finish screen.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& r : server.requests())
            if (r.method == "PUT" && r.path == "/attempt") return true;
        return false;
    })) << "the attempt never reached the back end";

    // The finish screen's exit goes to the world, which hands over to the panel.
    auto exitButton = [] {
        // Looked up anew on each step. It stays null until the stats panel exists, has its exit
        // and shows it, so the tap cannot land on a hidden button.
        GameObject* stats = GameObject::Find("StatsPanel");
        Transform* exit = stats ? stats->transform()->Find("ButtonExit") : nullptr;
        return exit && exit->gameObject()->activeInHierarchy() ? exit->gameObject()->GetComponent<Button>() : nullptr;
    };
    ASSERT_TRUE(StepUntil([&] { return exitButton() != nullptr; }, 64 * 30)) << "no exit on the finish screen";
    Tap(exitButton());
    // The scene becomes active before its list is made, so the wait also asks for a panel with
    // buttons.
    ASSERT_TRUE(StepUntil([] { return Active() == "ForDebug" && Panel() && !Buttons().empty(); }))
        << "not back on the panel; scene " << Active();
    Frames(2);
    EXPECT_TRUE(Green(Labelled(bundletest::ACTIVITY)));
    EXPECT_FALSE(Green(Labelled(ForDebugManager::GAMES_HEADER)));
    EXPECT_NEAR(Panel()->scroll()->verticalNormalizedPosition(), pressedAt, 1e-4) << "shown where it was left";
    // The way back has been used up by this return.
    EXPECT_FALSE(PanelReturn::Armed());
}

TEST_F(ForDebugPanelTest, StoryButtonOpensTheStorySetWithItsId) {
    OpenPanel();
    ScrollTo("K_VIS_Trembling_Girl");
    Tap(Labelled("K_VIS_Trembling_Girl")->button.get());
    // The activity is the generic "Story"; which story it is travels separately in idStory, so
    // both have to be set by the press.
    EXPECT_EQ(ActivityManager::activityToPlay, "Story");
    EXPECT_EQ(StoryToPlay::idStory, "K_VIS_Trembling_Girl");
    EXPECT_TRUE(vm->needSynch);
    EXPECT_EQ(Active(), "Loader");
}

// What the list holds for each combination of the three settings.
TEST_F(ForDebugPanelTest, ListCompositionFollowsTheSettings) {
    struct Case {
        bool addStories, onlyStories, testBundles;
        bool activities, stories;
    };
    // All eight combinations. Stories appear with addStories or testBundles. Activities disappear
    // only when addStories and onlyStories are both set without testBundles; onlyStories alone
    // changes nothing.
    const Case cases[] = {
        {false, false, false, true, false}, {true, false, false, true, true}, {false, true, false, true, false},
        {true, true, false, false, true},   {false, false, true, true, true}, {true, false, true, true, true},
        {false, true, true, true, true},    {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "addStories " << c.addStories << " onlyStories " << c.onlyStories
                                        << " testBundles " << c.testBundles);
        ForDebugManager::Settings s;
        s.addStories = c.addStories;
        s.onlyStories = c.onlyStories;
        OpenPanel(s);
        ASSERT_TRUE(Panel());
        size_t from = 0;
        // The flag is set on the open panel and not in the settings, so no download test starts.
        // CreateButtons adds its rows behind the existing ones, and from marks where the new ones
        // begin.
        if (c.testBundles) {  // the list the routine would make after a download test
            from = Buttons().size();
            Panel()->testBundles = true;
            Panel()->CreateButtons();
        }
        const auto labels = Labels(from);
        EXPECT_EQ(IndexOf(labels, ForDebugManager::GAMES_HEADER) >= 0, c.activities);
        EXPECT_EQ(IndexOf(labels, bundletest::ACTIVITY) >= 0, c.activities);
        EXPECT_EQ(IndexOf(labels, "K_NAT_Extinction_Dinosaurs") >= 0, c.stories);
        // With the activities gone the headers go too, leaving just the eight stories.
        if (!c.activities) EXPECT_EQ(labels.size(), 8u);
    }
}

TEST_F(ForDebugPanelTest, ClearCacheEmptiesTheBundleCacheBeforeTheList) {
    const Hash128 version = Hash128::Parse("00112233445566778899aabbccddeeff");
    // Storing must succeed first; otherwise the later check for an uncached version would pass
    // without the cache ever being cleared.
    ASSERT_TRUE(Caching::StoreCachedVersion("activities/pk3_llk_drp", version, "bytes"));
    ForDebugManager::Settings s;
    s.clearCache = true;
    OpenPanel(s);
    // Clearing comes before the list, so the panel gets two more frames than OpenPanel gives it.
    Frames(2);
    EXPECT_FALSE(Caching::IsVersionCached("activities/pk3_llk_drp", version));
    EXPECT_GE(IndexOf(Labels(), bundletest::ACTIVITY), 0) << "the list follows";
}

TEST_F(ForDebugPanelTest, ForcedActivityGoesStraightToTheLoader) {
    ForDebugManager::Settings s;
    s.FORCE_DEBUG_SCENE = bundletest::ACTIVITY;
    // The scene is loaded directly and stepped by hand, so that the state right after the panel's
    // start can be checked before the game opens.
    ForDebugManager::sceneSettings = s;
    SceneManager::LoadScene(ForDebugManager::SCENE_NAME);
    Step();  // built
    Step();  // started: straight on
    EXPECT_TRUE(Buttons().empty()) << "the list is never shown";
    EXPECT_TRUE(vm->needSynch);
    EXPECT_EQ(ActivityManager::activityToPlay, bundletest::ACTIVITY);
    ASSERT_TRUE(StepUntil([] { return Game() != nullptr; })) << "scene " << Active();
}

TEST_F(ForDebugPanelTest, DownloadTestJudgesEachBundleSet) {
    // The drawing game's own bundle is missing on the host.
    Serve(bundletest::ACTIVITY_BUNDLE, testsupport::CannedResponse(404, "", "text/plain"));
    ForDebugManager::Settings s;
    s.testBundles = true;
    OpenPanel(s);
    ASSERT_TRUE(Panel());
    // The number of sets is taken before the test runs, to compare with the rows it has made by
    // the end.
    const size_t sets = Panel()->allAssetBundles.size();
    // World is the last set to be judged, so its log line marks the end of the whole run.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("[ForDebug] bundles of World:"); }, 64 * 120))
        << "the test never reached the last set; rows " << Panel()->rows.size();
    ASSERT_EQ(Panel()->rows.size(), sets);
    EXPECT_EQ(ActivityManager::activitiesToPlay.size(), sets);
    // The named child must exist in the row, since the result of Find is used without a check.
    auto part = [](ForDebugButton* row, const char* name) { return row->transform()->Find(name)->gameObject(); };
    // One missing bundle is enough to fail the set: its row shows Bad with a red bar. A complete
    // set shows Correct with the bar filled to 1.
    ForDebugButton* failed = Labelled(bundletest::ACTIVITY);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(part(failed, "Bad")->activeSelf());
    EXPECT_FALSE(part(failed, "Correct")->activeSelf());
    EXPECT_EQ(part(failed, "Progress")->GetComponent<Image>()->color, Color(1, 0, 0, 1));
    ForDebugButton* complete = Labelled("PK3_MKV_TN5");
    ASSERT_TRUE(complete);
    EXPECT_TRUE(part(complete, "Correct")->activeSelf());
    EXPECT_FALSE(part(complete, "Bad")->activeSelf());
    EXPECT_FLOAT_EQ(part(complete, "Progress")->GetComponent<Image>()->fillAmount(), 1.0f);
    EXPECT_EQ(IndexOf(Labels(), "K_NAT_Extinction_Dinosaurs"), -1) << "the test adds no stories";
}

TEST_F(ForDebugPanelTest, FinishPreviewRunsOnAStandInAndLeavesTheSavedChildAlone) {
    // The real child is saved first, so the stored account has known contents to compare with
    // while the preview runs.
    ASSERT_TRUE(dm->SaveZukaUserData());
    ForDebugManager::Settings s;
    s.CongratsView = true;
    OpenPanel(s);
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; })) << "scene " << Active();
    // An empty activityToPlay is accepted as well; any value other than PK3_GME_SPI fails.
    EXPECT_EQ(ActivityManager::activityToPlay.empty() ? std::string("PK3_GME_SPI") : ActivityManager::activityToPlay,
              "PK3_GME_SPI");
    EXPECT_TRUE(CongratsPreview::Active());
    ASSERT_TRUE(ChildrenManager::CurrentChild());
    EXPECT_EQ(ChildrenManager::CurrentChild()->childId, 1) << "the preview's child";
    // Reads the account back from disk through a store of its own, so it sees what was saved and
    // not what the data manager holds in memory. The encryption setting is copied so that the file
    // is read in the form it was written.
    auto stored = [&] {
        ZukaUser loaded;
        EncryptedFileStore store(dm->DIR_ROOT);
        store.ENCRYPT_JSON_DATA = dm->ENCRYPT_JSON_DATA;
        EXPECT_TRUE(store.LoadZukaUserData(loaded));
        return loaded;
    };
    ASSERT_EQ(stored().parent.children.size(), 1u);
    EXPECT_EQ(stored().parent.children[0].childId, CHILD) << "the paid stand-in was not saved";
    EXPECT_EQ(stored().parent.children[0].coins, 10);

    // Leaving the finish screen puts the real child back before anything saves the account.
    SceneManager::LoadScene(SceneName(SCENE::World));
    // The real child is put back as the world comes up, so the frames must run before the current
    // child is checked.
    Frames(2);
    EXPECT_FALSE(CongratsPreview::Active());
    ASSERT_TRUE(ChildrenManager::CurrentChild());
    EXPECT_EQ(ChildrenManager::CurrentChild()->childId, CHILD);
    EXPECT_EQ(Balance(), 10) << "the real child was not paid";
    ASSERT_TRUE(dm->SaveZukaUserData());
    EXPECT_EQ(stored().parent.children.at(0).childId, CHILD);
}

}  // namespace
}  // namespace devtoolstest
