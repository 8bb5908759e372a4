// The finish screen's pieces as a child sees them: gold stars in the passport, buttons and
// panels with their pictures.
#include <algorithm>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "activity/cards/AchievementCard.h"
#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "support/activity/ActivityRoadFixture.h"

namespace finishtest {

using namespace engine;
using namespace vandoria;
namespace {

class FinishPicturesTest : public activitysupport::ActivityRoadTest {};

// The most common opaque colour of `image` as drawn: its sprite's pixels tinted by its colour.
Color Dominant(const Image& image, std::size_t* colours) {
    // Counts tinted colours in steps of a tenth, cutting off the rest, so that close shades fall
    // together: a channel of 0.97 becomes 9 and comes back as 0.9.
    std::map<std::tuple<int, int, int>, int> count;
    const Texture2D& t = *image.sprite->texture;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Color c = t.GetPixel(x, y);
            // Leaves out see-through pixels, which could otherwise outnumber the picture itself.
            if (c.a < 0.5f) continue;
            ++count[{int(c.r * image.color.r * 10), int(c.g * image.color.g * 10), int(c.b * image.color.b * 10)}];
        }
    *colours = count.size();
    auto best =
        std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Without any opaque pixel there is no entry to read. The colour count is then 0, so the
    // callers' check for at least two colours fails.
    if (best == count.end()) return Color::clear();
    auto [r, g, b] = best->first;
    return Color(r / 10.0f, g / 10.0f, b / 10.0f);
}

TEST_F(FinishPicturesTest, ThePassportsEarnedStarsAreGoldAndTheButtonsArePictures) {
    Launch();
    auto card = std::make_shared<AchievementCard>();  // the whole activity done: three stars
    card->achievementPercentage = 100.0f;
    // Has to be in place before Finish, which brings up the screen that turns the percentage into
    // stars.
    host->generalCard = card;
    Finish(3.5f);
    UIPassportBookActivity* passport = Stage()->uIPassportBookActivity.get();
    ASSERT_NE(passport, nullptr);
    // True once a star on the visible passport has faded in almost completely; stars still fading
    // do not count.
    auto earned = [passport] {
        for (const auto& f : passport->starsFilling)
            if (f && f->gameObject()->activeInHierarchy() && f->color.a > 0.99f) return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(earned, 64 * 30)) << "no star was earned";
    for (const auto& f : passport->starsFilling) {
        if (!f || !f->gameObject()->activeInHierarchy() || f->color.a < 0.99f) continue;
        ASSERT_TRUE(f->sprite && f->sprite->texture);
        std::size_t colours = 0;
        const Color c = Dominant(*f, &colours);
        EXPECT_GE(colours, 2u);
        // As the channels come in tenths, these bounds mean red of at least 0.9, green of at least
        // 0.8 and blue of at most 0.4.
        EXPECT_GT(c.r, 0.85f);
        EXPECT_GT(c.g, 0.7f);
        EXPECT_LT(c.b, 0.5f) << "gold, not white";
    }
    NewActivityLevelCompleted* screen = FinishScreen();
    // A missing widget becomes a null pointer that the assertion below reports instead of a crash.
    // The exit button is reached through the parent of its label.
    const Image* buttons[] = {screen->buttonContinue ? screen->buttonContinue->GetComponent<Image>() : nullptr,
                              screen->exitButtonText
                                  ? screen->exitButtonText->transform()->parent()->gameObject()->GetComponent<Image>()
                                  : nullptr};
    for (const Image* image : buttons) {
        ASSERT_TRUE(image && image->sprite && image->sprite->texture);
        std::size_t colours = 0;
        const Color c = Dominant(*image, &colours);
        EXPECT_GE(colours, 2u);
        EXPECT_LT(std::min({c.r, c.g, c.b}), 0.6f) << "a coloured button, not a white box";
    }
}

}  // namespace
}  // namespace finishtest
