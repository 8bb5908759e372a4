/*
 * Builds a passport book by hand and checks its three stars, its cover and its icon. The fixture
 * creates the object tree and lets one frame pass, after which the tests call the book's methods
 * and read colours and active flags directly. The star animation is followed by counting frames,
 * 64 for each fading star.
 */
#include "activity/finish/widgets/UIPassportBookActivity.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

class UIPassportBookActivityTest : public testsupport::EngineTest {
protected:
    // The tests set only the stars list, yet later read starsShape and starsFilling, which the
    // book fills for itself. The Star, Shape, Filling nesting must therefore be complete before
    // the frame at the end.
    UIPassportBookActivityTest() {
        RectTransform* root = RectTransform::Create("Book");
        book = root->gameObject()->AddComponent<UIPassportBookActivity>();
        book->coverBackground = root->gameObject()->AddComponent<Image>();
        book->icon = RectTransform::Create("Icon", root)->gameObject()->AddComponent<Image>();
        book->starsSound = AudioClip::Create("star", 16000, 1, 8000);
        for (int i = 0; i < 3; ++i) {
            RectTransform* star = RectTransform::Create("Star", root);
            RectTransform* shape = RectTransform::Create("Shape", star);
            shape->gameObject()->AddComponent<Image>();
            RectTransform::Create("Filling", shape)->gameObject()->AddComponent<Image>();
            book->stars.emplace_back(star->gameObject());
        }
        Frames(1);
    }
    bool Shown(int i) const { return book->stars[i]->activeSelf(); }
    Color Fill(int i) const { return book->starsFilling[i]->color; }
    std::vector<float> Pitches() const {
        std::vector<float> out;
        for (AudioSource* s : book->gameObject()->GetComponents<AudioSource>()) out.push_back(s->pitch);
        return out;
    }
    UIPassportBookActivity* book = nullptr;
};

// Star i shows when i is below the count, so a count of 2 shows stars 0 and 1, filled with the
// active colour.
TEST_F(UIPassportBookActivityTest, StaticStarsShowTheCount) {
    ASSERT_TRUE(book->inititialized);
    for (int count : {0, 2, 3}) {
        book->ShowUnlockedStars(count);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(i), i < count) << count;
            if (i < count) EXPECT_EQ(Fill(i), book->activeStarColor[1]);
        }
    }
    book->ResetAllStartsEmpty();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(i));
}

// Going from 1 to 3 stars leaves star 0 gold and fades in stars 1 and 2 in turn. After a delay of
// about 32 frames, star 1 fades until about frame 96 and star 2 until about frame 160. The checks
// fall at frames 30, 64, 136 and 200.
TEST_F(UIPassportBookActivityTest, NewStarsFadeInOneAfterAnotherWithRisingTones) {
    book->AnimateStars(1, 3);
    EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2));
    EXPECT_EQ(Fill(0), book->activeStarColor[1]) << "the star held before is gold at once";
    EXPECT_EQ(Fill(1).a, 0.0f);
    // Each star has its own audio source, in star order, with the pitch rising by 0.5, so
    // sources[1] below belongs to the second star.
    EXPECT_EQ(Pitches(), (std::vector<float>{1.0f, 1.5f, 2.0f}));
    Frames(30);  // within the delay
    EXPECT_EQ(Fill(1).a, 0.0f);
    Frames(2 + 32);  // half of the second star
    EXPECT_GT(Fill(1).a, 0.3f);
    EXPECT_LT(Fill(1).a, 0.7f);
    EXPECT_EQ(Fill(2).a, 0.0f) << "one after the other";
    auto sources = book->gameObject()->GetComponents<AudioSource>();
    EXPECT_TRUE(sources[1]->isPlaying());
    Frames(64 + 8);
    EXPECT_EQ(Fill(1), book->activeStarColor[1]);
    EXPECT_GT(Fill(2).a, 0.0f);
    Frames(64);
    EXPECT_EQ(Fill(2), book->activeStarColor[1]);
    // The shape keeps its inactive colour even when the star is won; the gold comes from the
    // filling above it.
    EXPECT_EQ(book->starsShape[2]->color, book->inactiveStarColor[0]);
}

// When the new count is lower, the earlier count of 2 stays on display. The 192 frames outlast the
// delay and two fades, so a late animation or sound would be noticed.
TEST_F(UIPassportBookActivityTest, FewerStarsAnimateNothing) {
    book->AnimateStars(2, 1);
    Frames(64 * 3);
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(Fill(0), book->activeStarColor[1]);
    EXPECT_EQ(Fill(1), book->activeStarColor[1]);
    for (AudioSource* s : book->gameObject()->GetComponents<AudioSource>()) EXPECT_FALSE(s->isPlaying());
}

TEST_F(UIPassportBookActivityTest, CoverAndIcon) {
    book->SetColorCoverByIntelligence("LIN");
    EXPECT_EQ(book->coverBackground->color, ViewManager::GetColorIntelligences("LIN"));
    auto sprite = std::make_shared<Sprite>();
    book->SetIconActivity(sprite);
    EXPECT_EQ(book->icon->sprite, sprite);
    EXPECT_TRUE(book->icon->gameObject()->activeSelf());
    // A null sprite hides the whole icon object, and setting a sprite shows it.
    book->SetIconActivity(nullptr);
    EXPECT_FALSE(book->icon->gameObject()->activeSelf());

    book->coverPlayed = GameObject::Create("Played");
    book->coverEmpty = GameObject::Create("Empty");
    book->canvasGroup = book->gameObject()->AddComponent<CanvasGroup>();
    // Both flags start off so that the check after EnableBookUnplayed proves it switches them on.
    book->canvasGroup->interactable = false;
    book->canvasGroup->blocksRaycasts = false;
    book->EnableBookUnplayed();
    EXPECT_TRUE(book->coverEmpty->activeSelf());
    EXPECT_FALSE(book->coverPlayed->activeSelf());
    EXPECT_TRUE(book->canvasGroup->interactable && book->canvasGroup->blocksRaycasts);
    book->EnableBookPlayed();
    EXPECT_FALSE(book->coverEmpty->activeSelf());
    EXPECT_TRUE(book->coverPlayed->activeSelf());
}

}  // namespace
}  // namespace vandoria
