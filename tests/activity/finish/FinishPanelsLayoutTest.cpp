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
};

TEST_F(FinishPanelsLayoutTest, OnALandscapeScreenNoTwoPanelsOverlap) { WatchTheFinish(1920, 1080, 160.0f); }

TEST_F(FinishPanelsLayoutTest, OnASmallPhoneEveryPanelFits) { WatchTheFinish(240, 480, 120.0f); }

}  // namespace
}  // namespace finishtest
