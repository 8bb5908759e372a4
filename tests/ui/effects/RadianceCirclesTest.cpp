// The rings of the audio button, on the scene its builder makes.
#include "ui/effects/RadianceCircles.h"

#include <gtest/gtest.h>

#include "engine/ui/RoundedImage.h"

#include "support/UITestSupport.h"
#include "ui/buttons/AudioButton.h"
#include "ui/buttons/AudioButtonBuilder.h"
#include "ui/helpers/ScreenCanvas.h"

using namespace engine;
using namespace vandoria;

namespace {

class RadianceCirclesTest : public uitest::UITest {
protected:
    RadianceCirclesTest() {
        RectTransform* canvas = CreateScreenCanvas("Music", 5);
        canvas->gameObject()->SetActive(true);
        circles = AudioButtonBuilder::Build(canvas, 160)->radianceCircles.get();
        Frames(1);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 64 + 0.5f)); }
    RectTransform& Ring(int i) const { return *circles->circles[static_cast<size_t>(i)]; }
    Color RingColour(int i) const { return Ring(i).GetComponent<RoundedImage>()->color; }

    RadianceCircles* circles = nullptr;
};

TEST_F(RadianceCirclesTest, ARingGrowsToTwiceItsParentAndFadesOnlyInItsSecondHalf) {
    ASSERT_EQ(circles->circles.size(), 3u);
    EXPECT_GT(Ring(0).GetComponent<RoundedImage>()->borderWidth, 0.0f);
    circles->ShowCircles();
    Seconds(0.25f);
    EXPECT_NEAR(Ring(0).anchorMin().x, 0.25f, 0.02f);
    EXPECT_EQ(RingColour(0).a, 0.0f) << "the colour written in the first half";
    Seconds(0.5f);  // p 0.75
    EXPECT_NEAR(RingColour(0).a, 0.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_EQ(Ring(0).anchorMin(), Vector2(-0.5f, -0.5f));
    EXPECT_EQ(Ring(0).anchorMax(), Vector2(1.5f, 1.5f));
    EXPECT_EQ(Ring(0).rect().size(),
              Ring(0).parent() ? dynamic_cast<RectTransform*>(Ring(0).parent())->rect().size() * 2.0f : Vector2());
    EXPECT_EQ(RingColour(0).a, 0.0f);
}

TEST_F(RadianceCirclesTest, StoppingMidWaveLetsTheRestOfTheWaveStartAndNoMore) {
    circles->ShowCircles();
    Seconds(0.3f);  // rings 0 and 1 under way
    circles->StopCircles();
    EXPECT_EQ(Ring(2).anchorMin(), Vector2(0.5f, 0.5f)) << "ring 2 started early";
    Seconds(0.3f);
    EXPECT_LT(Ring(2).anchorMin().x, 0.5f) << "the rest of the wave did not start";
    Seconds(1.5f);
    EXPECT_EQ(Ring(2).anchorMin(), Vector2(-0.5f, -0.5f));
    // No second wave, even well past its pause.
    Seconds(4.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ring(i).anchorMin(), Vector2(-0.5f, -0.5f)) << i;

    // Showing again while waving starts the next wave after the pause.
    circles->ShowCircles();
    Seconds(0.1f);
    EXPECT_GT(Ring(0).anchorMin().x, -0.5f);
    Seconds(2.55f);  // ring 0 done; the 2 s pause began after the last ring's 0.25 s
    EXPECT_EQ(Ring(0).anchorMin(), Vector2(-0.5f, -0.5f));
    Seconds(0.2f);  // 2.85 s: the second wave's first ring is growing
    EXPECT_GT(Ring(0).anchorMin().x, -0.5f);
}

TEST_F(RadianceCirclesTest, ShowingAgainDuringThePauseKeepsOneWaveGoing) {
    circles->ShowCircles();
    Seconds(0.3f);
    circles->StopCircles();
    Seconds(1.5f);  // 1.8 s: every ring done, the pause under way
    circles->ShowCircles();
    Frames(1);
    EXPECT_EQ(Ring(0).anchorMin(), Vector2(-0.5f, -0.5f)) << "a second wave started over the first";
    Seconds(1.0f);  // 2.8 s: the pause over, the next wave of the same routine
    EXPECT_GT(Ring(0).anchorMin().x, -0.5f);
    EXPECT_LT(Ring(0).anchorMin().x, 0.5f);
}

}  // namespace
