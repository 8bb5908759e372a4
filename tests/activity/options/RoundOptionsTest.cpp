/*
 * Builds a row of circular option buttons on a test canvas and checks its layout, the look and
 * sound an option gives a button, the timed show, and the marking of a choice. A test first asks
 * the row for buttons, then prepares each with an option, then activates them; they start inactive
 * at scale zero. Asset lookup depends on the global language and on whether a bundle manager
 * exists, so both are set before a button is prepared.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/ui/UI.h"

#include "activity/host/AudioManager.h"
#include "activity/options/NuvixButtonOptions.h"
#include "activity/options/NuvixMultipleCircleButtons.h"
#include "activity/options/RoundOptionTemplates.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "support/UITestSupport.h"
#include "ui/effects/FadingUI.h"

using namespace engine;
using namespace vandoria;

namespace {

// A companion that notes what it was asked to say.
struct FakeCompanion : Behaviour, CompanionVoice {
    std::vector<AudioClipPtr> said;
    void Say(const AudioClipPtr& clip) override { said.push_back(clip); }
    // It reports silence even right after Say, so the waits measured between names come from the
    // clip lengths and not from this answer.
    bool IsSpeaking() const override { return false; }
};

// A row 200 units tall across the middle of an 800 x 600 canvas, built as a scene builds it.
class RoundOptionsTest : public uitest::UITest {
protected:
    // The language is a global that outlives a test, and some tests change it, so each one starts
    // from English here.
    RoundOptionsTest() {
        DataManager::lang = LANGUAGE::EN;
        canvas = uitest::MakeCanvas();
        row = RoundOptionTemplates::BuildRow(canvas->transform(), Vector2(0.5f, 0.5f), 200);
        EventSystem::current();
    }
    // The sound pool with a talking companion.
    FakeCompanion* Companion() {
        GameObject* go = GameObject::Create("AudioManager");
        auto* voice = go->AddComponent<FakeCompanion>();
        go->AddComponent<AudioSource>();
        go->AddComponent<AudioManager>()->companionBehavior = voice;
        return voice;
    }
    // Makes one button per option, in the same order, and gives each its look. CreateButtons
    // replaces the row's earlier buttons, so pointers from a previous call must not be used after
    // this.
    std::vector<NuvixUIButton*> Prepared(std::vector<ButtonOptions> options) {
        std::vector<NuvixUIButton*> buttons = row->CreateButtons(static_cast<int>(options.size()));
        for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->PrepareButton(options[i]);
        return buttons;
    }
    static float CentreX(NuvixUIButton* b) { return static_cast<RectTransform*>(b->transform())->anchoredPosition().x; }
    static Image* Icon(NuvixUIButton* b) { return b->transform()->Find("Image")->GetComponent<Image>(); }
    // The check mark copies on a button.
    static std::vector<Transform*> Marks(NuvixUIButton* b) {
        // rfind with start 0 matches only at the beginning of the name, so a copy counts whatever
        // suffix follows Checkmark. Only direct children are searched.
        std::vector<Transform*> out;
        for (int i = 0; i < b->transform()->childCount(); ++i)
            if (b->transform()->GetChild(i)->gameObject()->name.rfind("Checkmark", 0) == 0)
                out.push_back(b->transform()->GetChild(i));
        return out;
    }
    // Taps the drawn circle through screen input, so the button must be active and have grown from
    // scale zero first.
    void TapButton(NuvixUIButton* b) { Tap(0, b->buttonImage->rectTransform()->GetScreenRect().center()); }

    Canvas* canvas = nullptr;
    NuvixMultipleCircleButtons* row = nullptr;
};

TEST_F(RoundOptionsTest, RowsOfThreeAndFourAreSymmetricAndZeroIsEmpty) {
    // With H = 200 this gives a = 4, s = 90.6 and g = 18.12, so a button is 181.2 wide and 198.6
    // high. Three centres fall at -207.32, 0 and 207.32; four fall 105.66 and 314.98 to either
    // side of the middle.
    const float H = 200, half = 100, a = 0.04f * half, s = half - 2 * a - 1.4f, g = 0.2f * s;
    const struct {
        int quantity;
        std::vector<float> x;
    } cases[] = {
        {3, {-(2 * s + 2 * a + g), 0, 2 * s + 2 * a + g}},
        {4, {-(3 * s + 1.5f * g + 4 * a), -(s + g / 2 + 1.5f * a), s + g / 2 + 1.5f * a, 3 * s + 1.5f * g + 4 * a}},
    };
    for (const auto& c : cases) {
        std::vector<NuvixUIButton*> buttons = row->CreateButtons(c.quantity);
        ASSERT_EQ(buttons.size(), c.x.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_NEAR(CentreX(buttons[i]), c.x[i], 1e-3f) << c.quantity << " buttons, " << i;
            auto* rt = static_cast<RectTransform*>(buttons[i]->transform());
            EXPECT_NEAR(rt->rect().width, 2 * s, 1e-3f);
            EXPECT_NEAR(rt->rect().height, H - 1.4f, 1e-3f);
            EXPECT_FALSE(buttons[i]->gameObject()->activeSelf());
            EXPECT_EQ(buttons[i]->transform()->localScale, Vector3::zero());
        }
        // b is half the row's width: for three buttons 8 + 271.8 + 36.24 = 316.04, so the row
        // measures 632.08.
        const float b = 2 * a + s * c.quantity + g * (c.quantity - 1);
        EXPECT_NEAR(row->rectTransform->rect().width, 2 * b, 1e-3f);
    }
    // These references are copied first because CreateButtons(0) empties childrenButtons. A Ref
    // turns false once its object is destroyed, which is complete after the next frame.
    std::vector<Ref<NuvixUIButton>> old(row->childrenButtons);
    EXPECT_TRUE(row->CreateButtons(0).empty());
    EXPECT_TRUE(row->childrenButtons.empty());
    Frames(1);
    for (auto& b : old) EXPECT_FALSE(b) << "the old row is destroyed";
}

TEST_F(RoundOptionsTest, TheUmbrellaTakesItsColourShadowIconAndName) {
    NuvixUIButton* b = Prepared({ButtonOptions::UMBRELLA_BUTTON_OPTION})[0];
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->cardOwner, "UAC_RPCE");
    EXPECT_EQ(b->id, "umbrella");
    const Color face = Color::FromBytes(0x33, 0xD9, 0xA4, 0xFF);
    EXPECT_NEAR(b->buttonImage->color.r, face.r, 1e-4f);
    EXPECT_NEAR(b->buttonImage->color.g, face.g, 1e-4f);
    EXPECT_NEAR(b->buttonImage->color.b, face.b, 1e-4f);
    ASSERT_TRUE(b->buttonImage->sprite) << "the built-in circle";
    // Same hue and saturation, value 0.2 lower: each channel scaled by (v - 0.2) / v.
    const float v = face.g, k = (v - 0.2f) / v;
    const Color shade = b->shadow->effectColor;
    // Green is the largest channel of the face, so it is the colour's value v: 217/255 = 0.851. k
    // is then 0.651/0.851, about 0.765, and red goes from 0.2 to 0.153.
    EXPECT_NEAR(shade.r, face.r * k, 2e-3f);
    EXPECT_NEAR(shade.g, face.g * k, 2e-3f);
    EXPECT_NEAR(shade.b, face.b * k, 2e-3f);
    EXPECT_EQ(shade.a, 1.0f);
    EXPECT_EQ(b->shadow->GetComponent<Image>()->color, shade) << "the drawn shadow";
    ASSERT_TRUE(Icon(b)->sprite) << "icon_context_umbrella";
    ASSERT_TRUE(b->buttonNameClip);
    EXPECT_EQ(b->buttonNameClip->name, "umbrella");
    EXPECT_EQ(b->audioSource->clip, b->buttonNameClip);
}

TEST_F(RoundOptionsTest, TheLocatorSearchesBundlesOrBuiltInFolders) {
    NuvixUIButton* b = Prepared({ButtonOptions::BOOK_BUTTON_OPTION})[0];
    EXPECT_FALSE(b->vfs.useAB);
    EXPECT_EQ(b->vfs.domain,
              (std::vector<std::string>{"AssetBundle/UI/Understanding/", "AssetBundle/Context/Sounds/EN/"}));
    // The same button is prepared again after the language changes and a bundle manager appears.
    // The domains are rebuilt, not extended: the two English folders are gone and the bundle paths
    // stand alone.
    DataManager::lang = LANGUAGE::PT;
    GameObject::Create("ABManager")->AddComponent<ABManager>();
    b->PrepareButton(ButtonOptions::LIFESAVER_BUTTON_OPTION);
    EXPECT_TRUE(b->vfs.useAB);
    EXPECT_EQ(b->vfs.domain, (std::vector<std::string>{"/PT/", "/"}));
    EXPECT_EQ(b->cardOwner, "UAC_RPE");
    EXPECT_EQ(b->id, "lifeguard");
}

TEST_F(RoundOptionsTest, TheCatalogueHoldsSixCircles) {
    const auto& catalogue = NuvixButtonOptions::buttonOptions();
    ASSERT_EQ(catalogue.size(), 6u);
    for (const auto& [option, entry] : catalogue) {
        EXPECT_EQ(entry->shapePath, "Images/circle");
        // An option's id doubles as the name of its sound clip, which holds for the whole
        // catalogue.
        EXPECT_EQ(entry->id, entry->clipName);
        DataManager::lang = LANGUAGE::ES;
        NuvixUIButton* b = Prepared({option})[0];
        EXPECT_TRUE(Icon(b)->sprite) << entry->iconPath;
        EXPECT_TRUE(b->buttonNameClip) << entry->clipName;
    }
}

TEST_F(RoundOptionsTest, TheShowWaitsForEachNameInTurn) {
    FakeCompanion* voice = Companion();
    std::vector<NuvixUIButton*> buttons = Prepared(
        {ButtonOptions::COAT_BUTTON_OPTION, ButtonOptions::BOOTS_BUTTON_OPTION, ButtonOptions::BOOK_BUTTON_OPTION});
    const float first = buttons[0]->buttonNameClip->length, second = buttons[1]->buttonNameClip->length;
    // The first button appears and its name is spoken within this call, before a frame passes.
    row->ActivateChildren();
    EXPECT_TRUE(buttons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[1]->gameObject()->activeSelf());
    ASSERT_EQ(voice->said.size(), 1u);
    EXPECT_EQ(voice->said[0]->name, "coat");
    // The second comes once the first name has been said, the third after the second.
    auto until = [&](int index) {
        float waited = 0;
        // The 10 second limit turns a show that never goes on into a failed comparison below
        // instead of an endless loop.
        while (!buttons[index]->gameObject()->activeSelf() && waited < 10) {
            Frames(1);
            waited += 1.0f / 64;
        }
        return waited;
    };
    // Frames are 1/64 s, so two frames of slack cover rounding to whole frames.
    EXPECT_NEAR(until(1), first, 2.0f / 64);
    EXPECT_EQ(voice->said.size(), 2u);
    EXPECT_NEAR(until(2), second, 2.0f / 64);
    ASSERT_EQ(voice->said.size(), 3u);
    EXPECT_EQ(voice->said[2]->name, "books");
    // Each grows from 0 to full size.
    Frames(32);
    EXPECT_EQ(buttons[2]->transform()->localScale.x, 1.0f);
}

TEST_F(RoundOptionsTest, WithoutNamesAllShowAtOnceInSilence) {
    FakeCompanion* voice = Companion();
    row->playButtonName = false;
    std::vector<NuvixUIButton*> buttons =
        Prepared({ButtonOptions::COAT_BUTTON_OPTION, ButtonOptions::BOOTS_BUTTON_OPTION});
    row->ActivateChildren();
    for (auto* b : buttons) EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_TRUE(voice->said.empty());
    row->DeactivateChildren();
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(buttons[0]->transform()->localScale, Vector3::zero());
}

TEST_F(RoundOptionsTest, ATapMarksTheChoiceAndDimsTheOthers) {
    row->playButtonName = false;
    std::vector<NuvixUIButton*> buttons = Prepared(
        {ButtonOptions::UMBRELLA_BUTTON_OPTION, ButtonOptions::COAT_BUTTON_OPTION, ButtonOptions::BOOTS_BUTTON_OPTION});
    std::vector<std::string> chosen;
    for (NuvixUIButton* b : buttons) {
        Ref<NuvixUIButton> self(b);
        Ref<NuvixMultipleCircleButtons> owner(row);
        // chosen is captured by reference, so the taps must happen before it goes out of scope.
        b->GetButton()->onClick.AddListener([self, owner, &chosen] {
            chosen.push_back(self->id);
            owner->AnimateChildWithCheckmark(self.get());
        });
    }
    row->ActivateChildren();
    Frames(20);  // grown
    TapButton(buttons[1]);
    ASSERT_EQ(chosen, std::vector<std::string>{"coat"});
    // 20 frames are 20/64 = 0.3125 s.
    Frames(20);  // past the 0.25 s fades
    ASSERT_EQ(Marks(buttons[1]).size(), 1u) << "a check mark copy on the chosen button";
    Transform* mark = Marks(buttons[1])[0];
    EXPECT_TRUE(mark->gameObject()->activeSelf());
    // One-sided bounds let a fade end slightly past its target.
    EXPECT_GE(mark->GetComponent<Image>()->color.a, 1.0f);
    // The copy has the icon's lower left offset, so the mark stands where the faded icon was.
    EXPECT_EQ(static_cast<RectTransform*>(mark)->offsetMin(), Icon(buttons[1])->rectTransform()->offsetMin());
    EXPECT_LE(Icon(buttons[1])->color.a, 0.0f);
    EXPECT_FLOAT_EQ(buttons[1]->buttonImage->color.a, 1.0f);
    EXPECT_TRUE(buttons[1]->shadow->enabled());
    for (NuvixUIButton* other : {buttons[0], buttons[2]}) {
        EXPECT_NEAR(other->buttonImage->color.a, 0.25f, 1e-4f);
        EXPECT_FALSE(other->shadow->enabled());
        EXPECT_FALSE(other->shadow->gameObject()->activeSelf());
    }
    // A second mark adds a second copy; a reset keeps both and brings back full alpha.
    row->AnimateChildWithCheckmark(buttons[1]);
    row->ResetAllButtons();
    EXPECT_EQ(Marks(buttons[1]).size(), 2u);
    for (NuvixUIButton* b : buttons) {
        EXPECT_FLOAT_EQ(b->buttonImage->color.a, 1.0f);
        EXPECT_FLOAT_EQ(Icon(b)->color.a, 1.0f);
    }
    // The row's own mark is the source of the copies and stays hidden; only the copies are shown.
    EXPECT_FALSE(row->checkmark->activeSelf());
}

}  // namespace
