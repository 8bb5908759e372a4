// The top bar as a person sees it: every control has its picture, and the coins counter
// leaves the language and daily-reward buttons free to tap on every screen width, the
// language pop-up kept to the bar's scale.
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"

#include "ui/buttons/UICoinsIndicator.h"
#include "ui/support/ServicesFixture.h"
#include "ui/topbar/UISwitch.h"

using namespace engine;
using namespace vandoria;

namespace {

// What a picture looks like: its distinct colours (alpha over white) and how much of it
// is plain white.
struct Look {
    std::size_t colours = 0;
    float whiteShare = 0.0f;
};

Look LookOf(const Image& image) {
    Look look;
    if (!image.sprite || !image.sprite->texture) return look;
    const Texture2D& t = *image.sprite->texture;
    std::set<std::tuple<int, int, int>> colours;
    int white = 0, opaque = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Color c = t.GetPixel(x, y);
            if (c.a < 0.5f) continue;
            ++opaque;
            colours.insert({int(c.r * 8), int(c.g * 8), int(c.b * 8)});
            if (c.r > 0.97f && c.g > 0.97f && c.b > 0.97f) ++white;
        }
    look.colours = colours.size();
    look.whiteShare = opaque ? static_cast<float>(white) / opaque : 1.0f;
    return look;
}

class TopBarPicturesTest : public uitest::ServicesTest {
protected:
    void Open(int width, int height) {
        Screen::SetResolution(width, height);
        Boot();
        LogIn();
        SceneManager::LoadScene("MenuHouses");
        Frames(60);  // the bar shows and the first closing routine arms the language button
    }
    static Image* ImageAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<Image>() : nullptr;
    }
    void Tap(Vector2 at) {
        InputSimulator::PressFinger(0, at);
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
};

TEST_F(TopBarPicturesTest, EveryControlShowsItsPictureNotABlankSquare) {
    Open(1280, 800);
    UIMain* bar = Bar();
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* what;
        Image* image;
        bool plainPanel;  // a white panel or track that the code tints: a shape and its outline
    };
    const Case cases[] = {
        {"back", bar->buttonBack ? bar->buttonBack->GetComponent<Image>() : nullptr, true},
        {"back arrow", bar->uIMainButtonBack ? bar->uIMainButtonBack->iconArrow.get() : nullptr, false},
        {"back house", bar->uIMainButtonBack ? bar->uIMainButtonBack->iconHouse.get() : nullptr, false},
        {"language", bar->imgButtonLanguageIcon.get(), false},
        {"pet", bar->imgIconPet.get(), false},
        {"3D view", bar->btView3D ? bar->btView3D->GetComponent<Image>() : nullptr, false},
        {"passport", bar->btPassport ? bar->btPassport->GetComponent<Image>() : nullptr, false},
        {"daily rewards", bar->btDailyRewards ? bar->btDailyRewards->GetComponent<Image>() : nullptr, false},
        {"sound switch", bar->switchSound ? bar->switchSound->bannerBackground.get() : nullptr, true},
        {"sound knob",
         bar->switchSound && bar->switchSound->circle ? bar->switchSound->circle->GetComponent<Image>() : nullptr,
         false},
        {"coins counter",
         bar->coinsIndicator && bar->coinsIndicator->coinCounter
             ? bar->coinsIndicator->coinCounter->GetComponent<Image>()
             : nullptr,
         false},
        {"coin", ImageAt("IconCoin"), false},
        {"badge circle", bar->avatar ? bar->avatar->backgroundColor->GetComponent<Image>() : nullptr, true},
        {"badge name bar", bar->avatar && bar->avatar->nameBar ? bar->avatar->nameBar->GetComponent<Image>() : nullptr,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.image, nullptr);
        ASSERT_TRUE(c.image->sprite && c.image->sprite->texture) << "no picture";
        const Look look = LookOf(*c.image);
        EXPECT_GE(look.colours, 2u) << "a single colour";
        EXPECT_LT(look.whiteShare, c.plainPanel ? 0.97f : 0.6f) << "mostly a white square";
    }
}

TEST_F(TopBarPicturesTest, TheCoinsCounterLeavesTheLanguageButtonFreeToTap) {
    Vector2 popupInButtons;  // the pop-up's size in language-button widths, from the first screen
    // Landscape screens, then phones in portrait, too narrow for the badge, coins and middle
    // buttons in one row.
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{2560, 1080}, std::pair{800, 600}, std::pair{600, 1000},
                        std::pair{360, 740}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Open(w, h);
        UIMain* bar = Bar();
        ASSERT_NE(bar, nullptr);
        auto* lang = dynamic_cast<RectTransform*>(bar->imgButtonLanguageIcon->transform());
        auto* counter = bar->coinsIndicator->coinCounter.get();
        ASSERT_TRUE(lang && counter);
        const Rect l = lang->GetScreenRect(), c = counter->GetScreenRect();
        EXPECT_FALSE(l.Overlaps(c)) << "language " << l.x << ", " << l.width << "; coins " << c.x << ", " << c.width;
        const Rect gift = dynamic_cast<RectTransform*>(bar->btDailyRewards->transform())->GetScreenRect();
        EXPECT_FALSE(gift.Overlaps(c)) << "daily rewards " << gift.x << ", " << gift.width << "; coins " << c.x;
        EXPECT_GE(gift.yMin(), 0.0f);
        // Large enough for a child's finger: 64 pixels from 1280 wide, never under 44.
        EXPECT_GE(l.width + 0.5f, w >= 1280 ? 64.0f : 44.0f) << "the language button is " << l.width << " px";
        const Rect pet = dynamic_cast<RectTransform*>(bar->btPetSelector->transform())->GetScreenRect();
        EXPECT_GE(pet.width + 0.5f, 44.0f) << "the pet button is " << pet.width << " px";
        ASSERT_FALSE(bar->LanguagesOpen());
        Tap(l.center());
        EXPECT_TRUE(bar->LanguagesOpen()) << "a tap on the language button opens the pop-up";
        // The pop-up hangs under the button at the bar's scale: the same size in button widths
        // on every screen, whole on the screen.
        auto* popup = dynamic_cast<RectTransform*>(bar->windowsLanguages->transform());
        ASSERT_NE(popup, nullptr);
        const Rect p = popup->GetScreenRect();
        if (popupInButtons.x == 0.0f) popupInButtons = Vector2(p.width / l.width, p.height / l.width);
        EXPECT_NEAR(p.width / l.width, popupInButtons.x, 0.01f) << "the pop-up is " << p.width << " px wide";
        EXPECT_NEAR(p.height / l.width, popupInButtons.y, 0.01f) << "the pop-up is " << p.height << " px high";
        EXPECT_TRUE(p.xMin() >= 0.0f && p.xMax() <= w) << "the pop-up runs off the sides";
        EXPECT_NEAR(p.center().x, l.center().x, 1.0f);
        EXPECT_LE(p.yMax(), l.yMin() + 1.0f) << "the pop-up covers its button";
        EXPECT_GE(p.yMin(), 0.0f);
        // Each choice's name sits right of its flag, clear of the pill's rounded rim.
        for (auto [choice, flag, name] :
             {std::tuple{bar->main.get(), bar->btLanguageMain.get(), bar->textLangMain.get()},
              std::tuple{bar->opt.get(), bar->btLanguageOpt.get(), bar->textLangOpt.get()}}) {
            ASSERT_TRUE(choice && flag && name);
            const Rect pill = dynamic_cast<RectTransform*>(choice->transform())->GetScreenRect();
            const Rect f = flag->rectTransform()->GetScreenRect(), t = name->rectTransform()->GetScreenRect();
            EXPECT_GE(t.xMin(), f.xMax() - 1.0f) << "the name runs under the flag";
            EXPECT_LE(t.xMax(), pill.xMax() - 0.25f * pill.height) << "the name runs into the rim";
        }
        bar->HideLanguages();
        Frames(60);
        SceneManager::LoadScene("MainApp");
        Frames(2);
    }
}

}  // namespace

TEST_F(TopBarPicturesTest, TheBadgeNameSitsInItsBarBesideTheCircle) {
    Open(1280, 800);
    UIAvatarWorldView* avatar = Bar()->avatar.get();
    ASSERT_NE(avatar, nullptr);
    for (const char* name : {"Ana", "Maximilian", "Luis Alberto"}) {
        SCOPED_TRACE(name);
        avatar->SetNameChildren(name);
        Frames(1);
        const Rect circle = dynamic_cast<RectTransform*>(avatar->backgroundColor->transform())->GetScreenRect();
        const Rect bar = avatar->nameBar->GetScreenRect();
        const Rect text = avatar->textName->GetScreenRect();
        EXPECT_GE(text.x + 0.5f, circle.x + circle.width) << "the name starts after the circle";
        EXPECT_LE(text.x + text.width, bar.x + bar.width + 0.5f) << "the name ends inside its bar";
        EXPECT_GT(text.width, 0.0f);
    }
}
