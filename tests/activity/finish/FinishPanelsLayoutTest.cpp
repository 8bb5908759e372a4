// The finish screen's panels as its real builder makes them, played through to the stats
// panel on a landscape screen and on a small phone: every panel shown lies on the screen and
// none overlaps another shown at the same time.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

#include "support/activity/ActivityRoadFixture.h"

namespace finishtest {
namespace {

using namespace engine;

// The panels on the screen now, with their screen rectangles.
std::vector<std::pair<std::string, Rect>> Shown() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const char* name : {"Congratulations", "ProgressPanel", "LanguagePanel", "PassportPanel", "StatsPanel"}) {
        GameObject* go = GameObject::Find(name);
        if (!go || !go->activeInHierarchy()) continue;
        shown.emplace_back(name, go->GetComponent<RectTransform>()->GetScreenRect());
    }
    return shown;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() - 1 && b.xMin() < a.xMax() - 1 && a.yMin() < b.yMax() - 1 && b.yMin() < a.yMax() - 1;
}

class FinishPanelsLayoutTest : public activitysupport::ActivityRoadTest {
protected:
    // Plays to the finish screen on that screen, then watches every frame until the stats
    // panel has shown a while.
    void WatchTheFinish(int width, int height, float dpi) {
        Screen::SetResolution(width, height);
        Screen::SetDpi(dpi);
        Launch();
        Finish(3.5f);
        bool statsSeen = false;
        for (int frame = 0; frame < 64 * 25 && !HasFailure(); ++frame) {
            Step();
            const auto shown = Shown();
            for (size_t i = 0; i < shown.size(); ++i) {
                const Rect& r = shown[i].second;
                EXPECT_TRUE(r.xMin() >= -1 && r.yMin() >= -1 && r.xMax() <= width + 1 && r.yMax() <= height + 1)
                    << shown[i].first << " runs off the screen at frame " << frame;
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(Overlap(r, shown[j].second))
                        << shown[i].first << " and " << shown[j].first << " overlap at frame " << frame;
                statsSeen |= shown[i].first == "StatsPanel";
            }
        }
        EXPECT_TRUE(statsSeen) << "the stats panel never came";
    }
    // The stats panel's two buttons as shown at the end: a finger's size at least, apart.
    void ExpectButtonsToTap(float smallest) {
        GameObject* stats = GameObject::Find("StatsPanel");
        ASSERT_TRUE(stats);
        Transform* cont = stats->transform()->Find("ButtonContinue");
        Transform* exit = stats->transform()->Find("ButtonExit");
        ASSERT_TRUE(cont && exit);
        const Rect a = cont->GetComponent<RectTransform>()->GetScreenRect();
        const Rect b = exit->GetComponent<RectTransform>()->GetScreenRect();
        for (const Rect& r : {a, b}) {
            EXPECT_GE(r.height, smallest) << "a button too small to tap";
            EXPECT_GE(r.width, smallest);
        }
        EXPECT_FALSE(Overlap(a, b));
    }
};

TEST_F(FinishPanelsLayoutTest, OnALandscapeScreenNoTwoPanelsOverlap) {
    WatchTheFinish(1920, 1080, 160.0f);
    ExpectButtonsToTap(48.0f);
}

// At 120 dpi, 36 px are 7.6 mm: the stats buttons stand one above the other to be that tall.
TEST_F(FinishPanelsLayoutTest, OnASmallPhoneEveryPanelFits) {
    WatchTheFinish(240, 480, 120.0f);
    ExpectButtonsToTap(36.0f);
}

}  // namespace
}  // namespace finishtest
