// The shared windows and banners as a child sees them: a picture over a titled panel and a
// labelled button; banners with their portraits.
#include <functional>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/banner/UINPCMessage.h"
#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Counts the different colours among pixels more than half opaque. Each channel is cut to eighths,
// so slight shading doesn't count as a new colour: 0.5 and 0.6 both give 4, while 0.7 gives 5. The
// image must have a sprite with a texture, which HasPicture checks before it calls this.
std::size_t Colours(const Image& image) {
    std::set<std::tuple<int, int, int>> seen;
    // Reads the whole texture, not just the part that the sprite may cover.
    const Texture2D& t = *image.sprite->texture;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (const Color c = t.GetPixel(x, y); c.a > 0.5f) seen.insert({int(c.r * 8), int(c.g * 8), int(c.b * 8)});
    return seen.size();
}

::testing::AssertionResult HasPicture(const Image* image, std::size_t minColours = 2) {
    if (!image) return ::testing::AssertionFailure() << "no image";
    if (!image->sprite || !image->sprite->texture) return ::testing::AssertionFailure() << "a blank box";
    // A plain white box counts as 1 and a fully transparent one as 0, so both fail the default
    // minimum of 2.
    if (Colours(*image) < minColours) return ::testing::AssertionFailure() << "a single colour";
    return ::testing::AssertionSuccess();
}

// Each test starts logged in on the MenuHouses scene, since the constructor runs anew for every
// test.
class SharedUIPicturesTest : public uitest::ServicesTest {
protected:
    SharedUIPicturesTest() {
        Boot();
        LogIn();
        SceneManager::LoadScene("MenuHouses");
        // Gives the scene a few frames to load and start before a test looks at its objects.
        Frames(3);
    }
    // Gives the panel called "Windows" under the named root, or null when either is absent, so a
    // window that never opened fails an assertion and not a null access.
    static Transform* Window(const std::string& name) {
        GameObject* root = GameObject::Find(name);
        return root ? root->transform()->Find("Windows") : nullptr;
    }
};

// Opens each window the way the application would, by a result code or the connectivity advice,
// and compares its texts with the tables and not with fixed words, so the test holds in whichever
// language is loaded.
TEST_F(SharedUIPicturesTest, WindowsShowAPictureATitleAndALabelledButton) {
    ViewManager* vm = ViewManager::instance;
    ASSERT_NE(vm, nullptr);
    struct Case {
        const char* window;
        std::function<void()> show;
        std::string title;  // empty: any text the window's own code writes
        std::string button;
        std::string body = {};  // windows with a line under the title
    };
    const Case cases[] = {
        {"WindowsMaintenance", [vm] { vm->ShowWindowForResult(ViewManager::RESULT_MAINTENANCE); },
         DataManager::GetTextUI("ui_maintenance_title_advice"), DataManager::GetTextUI("general_try_again")},
        {"WindowsAdviceNeedInternet", [vm] { vm->ShowWindowAdviceInternet(true, ConnectivityError::NO_INTERNET); },
         DataManager::GetTextUI("ui_internet_lost_title_advice"), DataManager::GetTextUI("ui_continue"),
         DataManager::GetTextUI("ui_internet_lost_description_advice")},
        {"WindowsAdviceExpiredSession", [vm] { vm->ShowWindowForResult(ViewManager::RESULT_EXPIRED_SESSION); },
         DataManager::GetTextUI("ui_expired_session_title_advice"), DataManager::GetTextUI("ui_login_one_line"),
         DataManager::GetTextUI("ui_expired_session_description_advice")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.show();
        // The window needs these frames to build itself and write its texts.
        Frames(2);
        Transform* panel = Window(c.window);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(HasPicture(panel->gameObject()->GetComponent<Image>())) << "panel";
        ASSERT_NE(panel->Find("Icon"), nullptr);
        // Asks for three colours, more than a panel or button, so a flat two-colour shape doesn't
        // pass as an icon.
        EXPECT_TRUE(HasPicture(panel->Find("Icon")->gameObject()->GetComponent<Image>(), 3)) << "icon";
        const Text* title = panel->Find("Title")->gameObject()->GetComponent<Text>();
        EXPECT_FALSE(c.title.empty());
        EXPECT_EQ(title->text, c.title);
        Transform* button = panel->Find("Button");
        EXPECT_TRUE(HasPicture(button->gameObject()->GetComponent<Image>())) << "button";
        EXPECT_EQ(button->Find("Label")->gameObject()->GetComponent<Text>()->text, c.button);
        // Without this, a missing text that came back empty would match an empty label and the
        // comparison above would pass.
        EXPECT_FALSE(c.button.empty());
        // Only the maintenance case leaves body empty, and its window's text line isn't looked up.
        if (!c.body.empty()) {
            EXPECT_EQ(panel->Find("Text")->gameObject()->GetComponent<Text>()->text, c.body);
        }
    }
}

TEST_F(SharedUIPicturesTest, BannersShowTheirPortraits) {
    ViewManager* vm = ViewManager::instance;
    auto* companion = LinkOf<UICompanionMessage>(vm->bannerCompanion);
    auto* citizen = LinkOf<UINPCMessage>(vm->bannerNPC);
    // Stops here if either link is null or of another type, as the lines below use both.
    ASSERT_TRUE(companion && citizen);
    // Portraits must show at least four colours, while banners and the pointer need only the
    // default two.
    EXPECT_TRUE(HasPicture(companion->circleCompanion->GetComponent<Image>(), 4)) << "companion portrait";
    EXPECT_TRUE(HasPicture(companion->bannerMessage->GetComponent<Image>())) << "companion banner";
    Transform* portrait = citizen->bannerMessage->Find("Portrait");
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(HasPicture(portrait->gameObject()->GetComponent<Image>(), 4)) << "citizen portrait";
    EXPECT_TRUE(HasPicture(citizen->triangleLeft->GetComponent<Image>())) << "pointer";
}

TEST_F(SharedUIPicturesTest, EveryIntelligenceHasATintableIcon) {
    for (const char* key : {"LIN", "MAT", "KIN", "NAT", "VIS", "MUS", "INTRA", "INTER"}) {
        SCOPED_TRACE(key);
        auto sprite = ViewManager::GetIconIntelligencesBySlug(key);
        ASSERT_TRUE(sprite && sprite->texture);
        // The sprite is put on a bare image only so that HasPicture can judge it.
        GameObject* go = GameObject::Create("Icon");
        auto* image = go->AddComponent<Image>();
        image->sprite = sprite;
        EXPECT_TRUE(HasPicture(image));  // white with a grey edge
    }
    // An unknown key gives no sprite, and neither does a known slug with a path step before it.
    EXPECT_FALSE(ViewManager::GetIconIntelligencesBySlug("XYZ"));
    EXPECT_FALSE(ViewManager::GetIconIntelligencesBySlug("../LIN"));
}

}  // namespace
