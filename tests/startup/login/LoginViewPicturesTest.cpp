// The login scene as a child first sees it: the entry view's buttons are coloured pictures
// drawn over the preview wall of activity cards.
#include <algorithm>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "startup/StartupTestSupport.h"
#include "startup/forms/UIPreviewActivities.h"
#include "startup/intro/VideoIntro.h"
#include "startup/login/LsuUiElements.h"

namespace vandoria::startuptest {
namespace {

using engine::Color;

// The most common opaque colour of an image as drawn (its sprite tinted by its colour) and
// how many colours it has.
Color Dominant(const engine::Image& image, std::size_t* colours) {
    std::map<std::tuple<int, int, int>, int> count;
    const engine::Texture2D& t = *image.sprite->texture;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (const Color c = t.GetPixel(x, y); c.a > 0.5f)
                ++count[{int(c.r * image.color.r * 8), int(c.g * image.color.g * 8), int(c.b * image.color.b * 8)}];
    *colours = count.size();
    auto best =
        std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == count.end()) return Color::clear();
    auto [r, g, b] = best->first;
    return Color((r + 0.5f) / 8.0f, (g + 0.5f) / 8.0f, (b + 0.5f) / 8.0f);
}

class LoginViewPicturesTest : public StartupTest {
protected:
    LoginViewPicturesTest() {
        VideoIntro::clipFolder = "Videos Missing/";  // the intro routes at once
        StartMainApp();
        EXPECT_TRUE(RunUntilHubStarted());
    }
};

TEST_F(LoginViewPicturesTest, TheEntryButtonsAreColouredPicturesOverTheWall) {
    struct Case {
        const char* button;
        int channel;  // the strongest colour channel: green for "Log in", blue for "Sign up"
    };
    for (const Case& c : {Case{"ButtonLogin", 1}, Case{"ButtonCreateAccount", 2}}) {
        SCOPED_TRACE(c.button);
        engine::GameObject* go = engine::GameObject::Find(c.button);
        ASSERT_NE(go, nullptr);
        const engine::Image* image = go->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite && image->sprite->texture) << "no picture";
        std::size_t colours = 0;
        const Color main = Dominant(*image, &colours);
        EXPECT_GE(colours, 2u);
        const float ch[3] = {main.r, main.g, main.b};
        EXPECT_EQ(std::max_element(ch, ch + 3) - ch, c.channel);
        EXPECT_LT(std::min({main.r, main.g, main.b}), 0.6f) << "not white";
    }
    // Every card of the wall has a picture of its own, and the views draw after the wall.
    LsuUiElements& ui = *Hub()->lsuUiElements;
    ASSERT_TRUE(ui.uIPreviewActivities);
    ASSERT_GE(ui.uIPreviewActivities->sprites.size(), 12u);
    for (const auto& s : ui.uIPreviewActivities->sprites) ASSERT_TRUE(s && s->texture && s->texture->width() >= 96);
    EXPECT_GT(ui.containerView->transform()->GetSiblingIndex(), ui.containerPreviews->transform()->GetSiblingIndex());
}
}  // namespace
}  // namespace vandoria::startuptest
