/*
 * Exercises the houses menu in its real scene with a logged-in account. Open stores the house to
 * start on, loads the scene and fetches its menu and carousel; tests then turn the ring by direct
 * calls, by a simulated finger or by taps on objects. The centre index, a static value, changes in
 * the call itself, while the movement and the background colour need frames, which is why Settle
 * stands between steps. The centre house in turn decides the texts, the world to load and what the
 * play button opens.
 */
#include "ui/houses/UIMenuHouses.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "core/pets/PetNeeds.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"
#include "ui/houses/UIMenuHousesContainer.h"
#include "ui/houses/UIMenuHousesSwipe.h"
#include "ui/houses/playWorldScene.h"
#include "ui/support/ServicesFixture.h"
#include "util/scene/ScreenTarget.h"

using namespace engine;
using namespace vandoria;

namespace {

// The value is cut, not rounded: 0.999 stays at 99%. The 0.29 case is delicate, as the float lies
// just below 0.29: multiplied in float it rounds to 29, while in double it would be 28.9999992 and
// be cut to 28.
TEST(UIMenuHousesFormats, PercentageIsTheIntegerPartOfAHundredth) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.456f, "45%"}, {0.29f, "29%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    for (const auto& [completeness, text] : cases) EXPECT_EQ(UIMenuHouses::PercentText(completeness), text);
}

// Width does not simply grow with length: three letters get 9 but four get 7. The pairs 4 and 5,
// and 8 and 9, stand on the two sides of a step.
TEST(UIMenuHousesFormats, CloudWidthByLetters) {
    const std::pair<int, float> cases[] = {{2, 7.0f}, {3, 9.0f}, {4, 7.0f}, {5, 8.0f}, {8, 8.0f}, {9, 9.0f}};
    for (const auto& [letters, widths] : cases)
        EXPECT_FLOAT_EQ(UIMenuHouses::CloudWidth(letters, 1.0f), widths) << letters;
}

class MenuHousesTest : public uitest::ServicesTest {
protected:
    MenuHousesTest() {
        Boot();
        LogIn();
    }
    // The stored index must be written before the load, since the menu reads it to choose its
    // centre house. Loading replaces the scene's objects, so menu and swipe are fetched again each
    // time, and pointers from an earlier Open must not be used.
    void Open(int storedHouse) {
        PlayerPrefs::SetInt(DataManager::INDEX_WORLD_OPEN, storedHouse);
        SceneManager::LoadScene("MenuHouses");
        Frames(3);
        menu = GameObject::Find("Canvas")->GetComponent<UIMenuHouses>();
        swipe = FindObjectOfType<UIMenuHousesSwipe>();
    }
    // Long enough for a turn of the ring to end; a MoveRight made sooner is refused.
    void Settle() { Frames(40); }
    // A finger down and up where the object is seen.
    bool Tap(const std::string& path) {
        // An object that is not on the screen has no centre; no finger is pressed then and the
        // caller gets false.
        const auto at = ScreenTarget::CentreOf(path);
        if (!at) return false;
        InputSimulator::PressFinger(0, *at);
        Frames(2);
        InputSimulator::ReleaseFinger(0);
        Frames(2);
        return true;
    }
    UIMenuHouses* menu = nullptr;
    UIMenuHousesSwipe* swipe = nullptr;
};

TEST_F(MenuHousesTest, SwipesWrapAroundTheRingAndTintTheBackground) {
    Open(9);
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 9);
    swipe->MoveRight();
    // The ring has ten houses, 0 to 9, so one step right of 9 is 0. The index is already new here,
    // though the movement has hardly begun.
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 0);
    EXPECT_EQ(menu->slugSwipe, "LIN");
    Settle();
    EXPECT_EQ(engine::Camera::main()->backgroundColor, swipe->intelligencesColor[0]);
    EXPECT_FALSE(swipe->movingCamera);
    swipe->MoveLeft();
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 9);
    Settle();
    EXPECT_EQ(engine::Camera::main()->backgroundColor, swipe->intelligencesColor[9]);
}

TEST_F(MenuHousesTest, FingerSwipesTurnTheRing) {
    Open(4);
    // Below the houses: a press on a side house would turn the ring to it first.
    auto swipeFinger = [&](float fromX, float toX) {
        InputSimulator::PressFinger(0, {fromX, 60});
        // A frame after each action makes press, move and release arrive as separate input states.
        Frames(1);
        InputSimulator::MoveFinger(0, {toX, 60});
        Frames(1);
        InputSimulator::ReleaseFinger(0, {toX, 60});
        Frames(1);
    };
    swipeFinger(600, 200);  // the finger moves left: the next house
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 5);
    Settle();
    swipeFinger(200, 600);
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 4);
}

TEST_F(MenuHousesTest, ASwipeDuringAStepIsRefusedButTheDragHintIsDone) {
    DataManager::SetHintTouchHub(1);
    Open(2);
    swipe->MoveRight();
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 3);
    // Cleared after the first step, so the 1 found below can only come from the refused swipe. It
    // is expected both in memory and in the stored preferences.
    DataManager::SetHintDragHub(0);
    swipe->MoveRight();  // the rig still moves
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 3);
    EXPECT_EQ(DataManager::HINT_DRAG_HUB_APP, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::HINT_DRAG_HUB), 1);
}

TEST_F(MenuHousesTest, BeforeTheOnboardingTheRingStaysOnTheFirstHouse) {
    // Set before the scene opens: the stored house 5 is then ignored, and neither a step nor a
    // touch on a house may leave house 0.
    DataManager::SetOnboardingCompleted(0);
    Open(5);
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 0);
    swipe->MoveRight();
    swipe->MoveToHouseTouch(2);
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 0);
}

TEST_F(MenuHousesTest, TouchingASideHouseTurnsTheShorterWay) {
    struct Case {
        int centre, touched, moves;
        bool right;
    };
    // From 1 to 9 the way left over house 0 takes 2 moves against 8 to the right; from 8 to 0 the
    // way right over house 9 takes 2. The last two cases need no wrap.
    const Case cases[] = {{1, 9, 2, false}, {8, 0, 2, true}, {4, 7, 3, true}, {4, 1, 3, false}};
    for (const Case& c : cases) {
        Open(c.centre);
        const float x = swipe->transform()->position().x;
        swipe->MoveToHouseTouch(c.touched);
        EXPECT_EQ(swipe->posToMove, c.moves) << c.centre << "->" << c.touched;
        EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, c.touched);
        Settle();
        const float moved = swipe->transform()->position().x - x;
        // The carousel travels on past the wrap instead of running back: from 1 to 9 it moves two
        // spacings left, not eight right.
        EXPECT_NEAR(moved, (c.right ? 1.0f : -1.0f) * c.moves * swipe->spaceBetweenHouses, 1e-3f);
        auto* centre = swipe->housesContainer[c.touched]->GetComponent<UIMenuHousesContainer>();
        EXPECT_TRUE(centre->inFront);
    }
}

TEST_F(MenuHousesTest, CentreHouseDecidesTheCloudThePercentageAndThePlayButton) {
    Open(0);
    EXPECT_EQ(menu->textPercentage->text, "45%");
    EXPECT_EQ(menu->percentageGroup->alpha, 1.0f);
    EXPECT_EQ(menu->textCloud->text, "Linguistic world");
    {
        // The name is laid out across the cloud sized to it, not in a box of its own.
        const auto cloud = ScreenTarget::RectOf(menu->rectCloud->gameObject());
        const auto name = ScreenTarget::RectOf(menu->textCloud->gameObject());
        ASSERT_TRUE(cloud && name);
        EXPECT_GT(name->width, 0.75f * cloud->width);
        EXPECT_GE(name->xMin(), cloud->xMin());
        EXPECT_LE(name->xMax(), cloud->xMax());
        EXPECT_GE(name->yMin(), cloud->yMin());
        EXPECT_LE(name->yMax(), cloud->yMax());
    }
    EXPECT_EQ(menu->textAdvices->text, "Read, listen and play with words.");
    // The fallback "?" makes the comparison fail when there is no file for the key, rather than
    // match an empty name.
    EXPECT_EQ(DataManager::instance->worldToLoad, ChildProgressFiles::GetFileWorldByIntelligence("LIN").value_or("?"));
    EXPECT_EQ(DataManager::instance->keyWorld, "LIN");
    // No frames run between this call and the two like it below: unlike MoveRight, it is accepted
    // while the ring still moves, and the texts change within the call.
    swipe->MoveToHouseTouch(HouseKeys::COMPANION);
    EXPECT_EQ(menu->textCloud->text, "Luis");
    EXPECT_EQ(menu->textAdvices->text, "");
    EXPECT_EQ(menu->percentageGroup->alpha, 0.0f);
    // The companion's house has no world to open, so its button disappears together with the
    // percentage and the advice.
    EXPECT_FALSE(menu->uIMenuHousesButtonPlay->gameObject()->activeSelf());
    swipe->MoveToHouseTouch(HouseKeys::PET);
    EXPECT_TRUE(menu->uIMenuHousesButtonPlay->gameObject()->activeSelf());
    EXPECT_EQ(menu->uIMenuHousesButtonPlay->nextStepToLoad, UIMenuHousesButtonPlay::TO_LOAD::Selector)
        << "a child without a pet is offered the selection";
    EXPECT_TRUE(swipe->containerPets->activeSelf());
    swipe->MoveToHouseTouch(4);
    EXPECT_EQ(menu->textPercentage->text, "0%") << "no entry for the house";
}

TEST_F(MenuHousesTest, ThePlayAndParentsLabelsAreCentredInsideTheirPills) {
    for (auto [w, h] : {std::pair{1280, 800}, std::pair{600, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Screen::SetResolution(w, h);
        // Opened after the resolution is set, so the menu is laid out for that size, once wide and
        // once tall.
        Open(0);
        struct Case {
            const char* what;
            Text* label;
        };
        for (const Case& c : {Case{"play", menu->uIMenuHousesButtonPlay->textButton.get()},
                              Case{"parents", menu->textButtonParentArea.get()}}) {
            SCOPED_TRACE(c.what);
            ASSERT_NE(c.label, nullptr);
            ASSERT_FALSE(c.label->text.empty());
            const auto box = ScreenTarget::RectOf(c.label->gameObject());
            const auto pill = ScreenTarget::RectOf(c.label->transform()->parent()->gameObject());
            ASSERT_TRUE(box && pill);
            // The laid-out letters, in pixels from the label's centre.
            const TextGenerator g = c.label->cachedTextGenerator();
            ASSERT_FALSE(g.verts.empty());
            // The limits start far outside the screen on the wrong side, so the first vertex
            // replaces all four.
            float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
            for (const Vector3& v : g.verts)
                left = std::min(left, v.x), right = std::max(right, v.x), bottom = std::min(bottom, v.y),
                top = std::max(top, v.y);
            // The sum is zero when the letters reach equally far both ways. With left at -40 and
            // right at 41 it is 1, half a pixel off centre; the limit of 2 allows one pixel.
            EXPECT_NEAR(left + right, 0.0f, 2.0f) << "the letters are not centred across their label";
            EXPECT_NEAR(bottom + top, 0.0f, 2.0f) << "the letters are not centred down their label";
            // Keeps a quarter of the pill's height free at each end: in a pill 80 pixels high the
            // letters start at least 20 pixels in.
            EXPECT_GE(box->center().x + left, pill->xMin() + 0.25f * pill->height) << "into the pill's round end";
            EXPECT_LE(box->center().x + right, pill->xMax() - 0.25f * pill->height) << "into the pill's round end";
            EXPECT_LE(top - bottom, 0.8f * pill->height) << "the letters fill the pill's height";
        }
        // Leaves the menu, so the next size is not set while it is open.
        SceneManager::LoadScene("MainApp");
        Frames(2);
    }
}

TEST_F(MenuHousesTest, TheCompanionsHouseOpensNothing) {
    Open(HouseKeys::COMPANION);
    UIMenuHousesButtonPlay* play = UIMenuHousesButtonPlay::instance.get();
    play->Touch();
    // Ample time for a scene change to show, had the press started one. The press still counts for
    // the touch hint, and the button is left ready.
    Frames(100);
    EXPECT_EQ(Active(), "MenuHouses");
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::INDEX_WORLD_OPEN), HouseKeys::COMPANION);
    EXPECT_EQ(DataManager::HINT_TOUCH_HUB_APP, 1);
    EXPECT_FALSE(play->openingPending);
}

TEST_F(MenuHousesTest, PetSelectionIsMadeOnceForTwoPresses) {
    int made = 0;
    // Stands in for the maker of the selection screen and counts its calls. It holds a reference
    // to the local counter, so it must not be called after this test.
    Bar()->canvasPetSelector = [&made]() -> GameObject* {
        ++made;
        return GameObject::Create("PetSelector");
    };
    Open(HouseKeys::PET);
    UIMenuHousesButtonPlay* play = UIMenuHousesButtonPlay::instance.get();
    play->Touch();
    // Comes while the first opening is still pending and must not make a second selection.
    play->Touch();
    Frames(100);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(DataManager::INDEX_WORLD_OPEN), HouseKeys::PET);
    // The white panel stays opaque as long as the selection is open; resetting it also makes the
    // button take presses again, as the second count shows.
    EXPECT_FLOAT_EQ(play->whitePanel->color.a, 1.0f);
    play->ResetWhitePanel();  // the selection closed
    EXPECT_FLOAT_EQ(play->whitePanel->color.a, 0.0f);
    play->Touch();
    Frames(100);
    EXPECT_EQ(made, 2);
}

TEST_F(MenuHousesTest, TapsOnHousesMoveOrOpenUnlessSwipingOrOverTheInterface) {
    Open(3);
    auto touch = [&](int house) { return swipe->housesContainer[house]->GetComponent<playWorldScene>(); };
    touch(5)->OnMouseDown();  // a side house turns the ring
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 5);
    Settle();
    UIMain::isOpeningDailyReward = true;
    touch(5)->OnMouseDown();
    // Longer than the wait between a tap and its opening, so a tap that was going to open the
    // house would have done so.
    Frames(20);
    EXPECT_FALSE(UIMenuHousesButtonPlay::instance->openingPending);
    // A static flag outlives the scene and this test, so it has to be put back.
    UIMain::isOpeningDailyReward = false;
    touch(5)->mouseOverUI = true;
    touch(5)->OnMouseDown();
    Frames(20);
    EXPECT_FALSE(UIMenuHousesButtonPlay::instance->openingPending);
    touch(5)->mouseOverUI = false;
    touch(5)->OnMouseDown();
    touch(5)->OnFingerSwipe();  // a swipe within the tap's wait
    Frames(20);
    EXPECT_FALSE(UIMenuHousesButtonPlay::instance->openingPending);
    // Lets the swipe pass. The same tap then opens the house, which shows that the refusals above
    // came from the blocking conditions and not from the house.
    Frames(40);
    touch(5)->OnMouseDown();
    Frames(20);
    EXPECT_TRUE(UIMenuHousesButtonPlay::instance->openingPending);
}

TEST_F(MenuHousesTest, HintHandsAreShownOnceEach) {
    DataManager::SetHintTouchHub(0);
    Open(0);
    Frames(80);
    // Either sign will do, since the hand may be waiting, approaching or already there. The drag
    // hand must not appear along with it.
    EXPECT_TRUE(menu->handTouchHub->showed || menu->handTouchHub->movingHand);
    EXPECT_FALSE(menu->handDragHub->showed || menu->handDragHub->movingHand);
}

// A colour's hue in degrees.
float Hue(const Color& c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
    // A grey has no hue and would divide by zero. The 0 returned is also the hue of red, so
    // callers must sort out greys themselves.
    if (d < 1e-4f) return 0.0f;
    // The largest channel picks the sector, and the other two place the hue within it. Reds
    // leaning to blue come out negative: for (1, 0, 0.5) the value is -0.5, or -30 degrees, which
    // the last line turns into 330.
    float h = hi == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : hi == c.g ? (c.b - c.r) / d + 2.0f : (c.r - c.g) / d + 4.0f;
    h *= 60.0f;
    return h < 0.0f ? h + 360.0f : h;
}

// The model's coloured (not grey) materials of the same hue as `c`, within 12 degrees.
int MaterialsOfHue(GameObject* model, const Color& c) {
    // Counts material slots, so a material used by two renderers counts twice.
    int n = 0;
    for (Renderer* r : model->GetComponentsInChildren<Renderer>())
        for (const auto& m : r->sharedMaterials) {
            if (!m) continue;
            const Color k = m->color();
            // The distance between the strongest and weakest channel leaves out greys, whose hue
            // means nothing.
            const float spread = std::max({k.r, k.g, k.b}) - std::min({k.r, k.g, k.b});
            // Hues lie on a circle: 355 and 5 differ by 350 one way and 10 the other, and the
            // shorter way is the one compared with 12.
            const float turn = std::fabs(Hue(k) - Hue(c));
            n += spread > 0.15f && std::min(turn, 360.0f - turn) < 12.0f;
        }
    return n;
}

// Two houses side by side: each is drawn by its own model in its own colour with its emblem,
// stands on its ring, and a finger swipe from one to the other turns the camera's background
// to the new house's colour.
TEST_F(MenuHousesTest, EachHouseShowsItsModelAndTheSwipeTintsTheCamera) {
    Open(0);
    const int lin = 0, mat = 1;
    for (int i : {lin, mat}) {
        SCOPED_TRACE(HouseKeys::keys[i]);
        Transform* model = swipe->housesContainer[i]->transform()->Find("Model");
        ASSERT_NE(model, nullptr) << "the house has no model";
        const Color own = swipe->intelligencesColor[i], other = swipe->intelligencesColor[i == lin ? mat : lin];
        // Walls, roof, door and trim are shades of its own house's colour (the gold door knob
        // may match a neighbour's).
        EXPECT_GE(MaterialsOfHue(model->gameObject(), own), 3);
        EXPECT_LE(MaterialsOfHue(model->gameObject(), other), 1);
        Transform* emblem = model->Find("Emblem");
        ASSERT_NE(emblem, nullptr);
        auto* emblemRenderer = emblem->gameObject()->GetComponent<SpriteRenderer>();
        EXPECT_TRUE(emblemRenderer && emblemRenderer->sprite && emblemRenderer->sprite->texture);
        // What a tap hits covers the model from its foot to its roof.
        auto* box = swipe->housesContainer[i]->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        Bounds drawn;
        // The first renderer's box is taken as it is; growing an empty box instead would also take
        // in the origin. Asking for mesh renderers keeps the emblem, a sprite, out of the measure.
        bool first = true;
        for (Renderer* r : model->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
            if (first) drawn = r->bounds();
            else drawn.Encapsulate(r->bounds());
            first = false;
        }
        // Fails if the model has no mesh at all, when drawn would hold nothing to compare.
        ASSERT_FALSE(first);
        EXPECT_LT(box->bounds().min().y, drawn.min().y + 0.1f);
        EXPECT_GT(box->bounds().max().y, drawn.max().y - 0.1f);
        Transform* ring = swipe->housesContainer[i]->transform()->Find("Circle");
        ASSERT_NE(ring, nullptr);
        auto* ringRenderer = ring->gameObject()->GetComponent<SpriteRenderer>();
        EXPECT_TRUE(ringRenderer && ringRenderer->sprite && ringRenderer->sprite->texture);
    }
    for (const char* name : {"ButtonPlay", "Cloud", "SwipeHint"}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        auto* image = go->GetComponent<Image>();
        EXPECT_TRUE(image && image->sprite && image->sprite->texture) << name;
    }

    // Below the houses, where a press turns no house to the front.
    InputSimulator::PressFinger(0, {600, 60});
    Frames(1);
    InputSimulator::MoveFinger(0, {200, 60});
    Frames(1);
    InputSimulator::ReleaseFinger(0, {200, 60});
    Settle();
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, mat);
    EXPECT_EQ(Camera::main()->backgroundColor, swipe->intelligencesColor[mat]);
}

}  // namespace

namespace {

TEST_F(MenuHousesTest, TappedHousesChooseTheWorldThePlayButtonOpens) {
    Open(3);
    ASSERT_TRUE(Tap("House_" + HouseKeys::keys[4])) << "the side house is not on the screen";
    EXPECT_EQ(UIMenuHousesSwipe::indexSwipe, 4) << "a tap on a side house turns the ring to it";
    // The houses must stand still before the next tap, which looks up afresh where the house is
    // seen.
    Settle();
    const std::string key = HouseKeys::KeyOf(4);
    EXPECT_EQ(DataManager::instance->keyWorld, key);
    EXPECT_EQ(DataManager::instance->worldToLoad, ChildProgressFiles::GetFileWorldByIntelligence(key).value_or("?"));
    // The comparison above would also hold if both names were empty, so this is checked apart.
    EXPECT_FALSE(DataManager::instance->worldToLoad.empty());
    ASSERT_TRUE(Tap("House_" + HouseKeys::keys[4]));
    Frames(20);
    EXPECT_TRUE(UIMenuHousesButtonPlay::instance->openingPending) << "a tap on the centre house opens it";
    EXPECT_TRUE(GoTo("World"));
}

TEST_F(MenuHousesTest, ThePetHousesPlayOpensThePetSceneAndWithoutAPetWashesBackWhileThereIsNoSelection) {
    // A child with a pet is sent to the pet scene through the Loader.
    PetNeeds::currentPetSelected = "pet_dog_1";
    // The pet is set before the scene opens, because the button's next step is chosen as the pet
    // house becomes the centre.
    Open(HouseKeys::PET);
    UIMenuHousesButtonPlay* play = UIMenuHousesButtonPlay::instance.get();
    ASSERT_EQ(play->nextStepToLoad, UIMenuHousesButtonPlay::TO_LOAD::PetView);
    ASSERT_TRUE(Tap("ButtonPlay"));
    EXPECT_TRUE(GoTo("PetView"));

    // One without a pet is offered the selection screen; with none in the build, the wash
    // fades back.
    PetNeeds::currentPetSelected = "";
    Open(HouseKeys::PET);
    // The earlier button went with its scene, so the current one has to be fetched.
    play = UIMenuHousesButtonPlay::instance.get();
    ASSERT_EQ(play->nextStepToLoad, UIMenuHousesButtonPlay::TO_LOAD::Selector);
    ASSERT_TRUE(Tap("ButtonPlay"));
    // Caught part of the way: the wash is already more than half opaque after 32 frames, and the
    // 128 that follow give it time to go again.
    Frames(32);
    EXPECT_GT(play->whitePanel->color.a, 0.5f) << "the press washes the screen";
    Frames(128);
    EXPECT_EQ(Active(), "MenuHouses");
    EXPECT_FLOAT_EQ(play->whitePanel->color.a, 0.0f) << "the wash fades back";
    EXPECT_FALSE(play->openingPending) << "the button takes the next press";
    EXPECT_GT(ViewManager::instance->canvasGroupUIMain->alpha, 0.0f) << "the top bar is back";
}

}  // namespace
