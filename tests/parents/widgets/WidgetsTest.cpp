// The parents' area's widgets: the profile rows (names, borders, choosing the playing
// child), the avatar faces and the progress bars.
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"

#include "backend/API.h"
#include "core/pets/PetNeeds.h"
#include "parents/ParentsLinks.h"
#include "parents/support/ParentsFixture.h"
#include "parents/widgets/UIChildAvatarFace.h"
#include "parents/widgets/UIChildProfileField.h"
#include "parents/widgets/UIHouseBarProgress.h"

using namespace engine;
using namespace vandoria;

namespace {

// A name shorter than the limit is shown whole; from the limit on, the first `kept` units are
// shown with three dots. With 12 and 11, eleven letters stay as they are and twelve lose the last
// one.
TEST(UIChildProfileFieldNames, ShortenedByUtf16UnitsWithoutSplittingACharacter) {
    struct Row {
        int limit, kept;
        std::string name, shown;
    };
    const Row rows[] = {
        {12, 11, "Abcdefghijk", "Abcdefghijk"},                      // 11: whole
        {12, 11, "Abcdefghijkl", "Abcdefghijk..."},                  // 12
        {12, 11, "Abcdefghijklmn", "Abcdefghijk..."},                // 14
        {20, 19, "Abcdefghijklmnopqrs", "Abcdefghijklmnopqrs"},      // 19: whole
        {20, 19, "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrs..."},  // 20
        {12, 11, "Ñandúes ágiles", "Ñandúes ági..."},                // accents are one unit each
        {12, 11, "Abcdefghij\xF0\x9F\x98\x80xy", "Abcdefghij..."},   // an emoji on the cut stays whole
    };
    // The emoji row has ten letters and then a pair of units, the 11th and 12th. A cut after 11
    // would split the pair, so only the ten letters stay. Counting bytes would fail the accents
    // row, where each accented letter takes two bytes in UTF-8.
    for (const Row& r : rows) EXPECT_EQ(UIChildProfileField::ShortName(r.name, r.limit, r.kept), r.shown) << r.name;
}

// Targets from 10 to 25 run at 15, from 26 to 50 at 30 and from 51 to 75 at 50. The bands end on
// whole numbers, so 25.5 and 50.5 fall between two of them and get 70, as 0, 76 and 100 do.
TEST(UIHouseBarProgressSpeed, BandsByTarget) {
    const std::pair<float, float> bands[] = {{0.0f, 70.0f},  {10.0f, 15.0f}, {25.0f, 15.0f}, {25.5f, 70.0f},
                                             {26.0f, 30.0f}, {50.0f, 30.0f}, {50.5f, 70.0f}, {51.0f, 50.0f},
                                             {75.0f, 50.0f}, {76.0f, 70.0f}, {100.0f, 70.0f}};
    for (const auto& [target, speed] : bands) EXPECT_EQ(UIHouseBarProgress::SpeedFor(target), speed) << target;
}

class WidgetsTest : public parentstest::ParentsTest {
protected:
    // Needs the section, which EnterMenu sets, so it can be called only once the menu is loaded.
    // It gives null for a key without a bar.
    UIHouseBarProgress* BarOf(UIHouseBarProgress::keysInte key) const {
        for (auto& bar : section->housesBarProgress)
            if (bar->key == key) return bar.get();
        return nullptr;
    }
};

// The steps of ToMenu are written out here because the progress has to be stored after the login
// and before the menu loads.
TEST_F(WidgetsTest, BarsFillToTheChildsCompletenessAtTheirBandsSpeed) {
    Boot();
    LogIn();
    StoreProgress("9", "EN", {{"LIN", 0.255f}, {"MAT", 0.25f}, {"KIN", 0.0f}});
    EnterMenu();
    EnterSection();
    UIHouseBarProgress* nat = BarOf(UIHouseBarProgress::keysInte::NAT);
    // Set before the tab is touched, since that touch gives the bars their targets. The stored
    // record has no NAT entry, so this number must survive.
    nat->targetAmount = 33.0f;  // what an earlier child's record left
    Tap(menu->tabProgress.get());
    UIHouseBarProgress* lin = BarOf(UIHouseBarProgress::keysInte::LIN);
    UIHouseBarProgress* mat = BarOf(UIHouseBarProgress::keysInte::MAT);
    UIHouseBarProgress* kin = BarOf(UIHouseBarProgress::keysInte::KIN);
    // The stored fraction becomes a percentage: 0.255 gives 25.5, which lies between two bands and
    // so runs at 70, while 0.25 gives 25, the top of the band at 15.
    EXPECT_FLOAT_EQ(lin->targetAmount, 25.5f);
    EXPECT_EQ(lin->speed, 70.0f);
    EXPECT_EQ(mat->speed, 15.0f);
    // A record without the bar's intelligence keeps the previous target.
    EXPECT_EQ(nat->targetAmount, 33.0f);
    // A target of 0 shows "0%" after the first step and stops.
    Frames(2);
    EXPECT_EQ(kin->textProgress->text, "0%");
    EXPECT_FALSE(kin->go);
    // 15 points a second: about 15 after a second, then 25 at the end.
    RunSeconds(1.0f);
    // A few frames ran before this second began, so the bar stands nearer 15.7 than 15; the
    // tolerance of 1 allows for them.
    EXPECT_NEAR(mat->currentAmount, 15.0f, 1.0f);
    EXPECT_TRUE(mat->go);
    RunSeconds(1.0f);
    // 25 points at 15 a second take about 1.7 s, so the bar has stopped by now.
    EXPECT_FALSE(mat->go);
    EXPECT_EQ(mat->textProgress->text, "25%");
    EXPECT_FLOAT_EQ(mat->barProgress->fillAmount(), 0.25f);
    // 25.5 also reads "25%": the fraction is dropped, not rounded.
    EXPECT_EQ(lin->textProgress->text, "25%");
}

TEST_F(WidgetsTest, RowsShowShortNamesTheirFacesAndTheyChooseThePlayingChild) {
    int recoloured = 0, rewards = 0;
    std::string recolour;
    // Both links are replaced by counters, so the test can tell how often choosing a child runs
    // the refresh and with which colour.
    ParentsLinks::recolourMenuCompanion = [&](UIMenuHouses&, const std::string& c) {
        ++recoloured;
        recolour = c;
    };
    ParentsLinks::reloadDailyRewards = [&] { ++rewards; };
    ToMenu();
    // Set once the menu is up, so that the empty value after the touch comes from choosing another
    // child.
    PetNeeds::currentPetSelected = "pet_dog_1";
    EnterSection();
    // The next lines index both rows, so a wrong count has to end the test here.
    ASSERT_EQ(section->profiles.size(), 2u);
    UIChildProfileField* ana = section->profiles[0].get();
    UIChildProfileField* luis = section->profiles[1].get();
    // A tablet canvas: 19 units and "...".
    EXPECT_EQ(luis->textName->text, "Luis Alberto Perez ...");
    // The 19 units kept of Luis's name end in a space, hence the gap before the dots. This name
    // has 9 and stays whole.
    EXPECT_EQ(ana->textName->text, "Ana Maria");
    EXPECT_EQ(luis->avatar->backgroundColor->color, ViewManager::GetColorByHexadecimal("0088FF"));
    // The playing child: green, only the edit button.
    EXPECT_EQ(luis->borderField->color, luis->green);
    EXPECT_TRUE(luis->buttonEditExtra->activeSelf());
    EXPECT_FALSE(luis->buttonEliminate->activeSelf());
    EXPECT_EQ(ana->borderField->color, ana->grey);
    EXPECT_TRUE(ana->buttonEliminate->activeSelf());

    // A touch on Ana's name makes her play.
    Tap(ana->textName.get());
    // The choice is written twice, to the value in memory and to the stored preference.
    EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "7");
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::ZUKA_CHILD_SET), "7");
    EXPECT_EQ(PetNeeds::currentPetSelected, "");
    EXPECT_EQ(ana->borderField->color, ana->green);
    EXPECT_FALSE(ana->buttonEliminate->activeSelf());
    EXPECT_EQ(luis->borderField->color, luis->grey);
    EXPECT_TRUE(luis->buttonEliminate->activeSelf());
    EXPECT_EQ(Bar()->avatar->textNameChildren->text, "Ana");
    // Only the first name is used, joined to the English title without a space.
    EXPECT_EQ(section->textTitleProgress->text, "Ana" + DataManager::GetTextUI("ui_part_progress_title"));
    EXPECT_EQ(menu->textPercentage->text, "90%");  // Ana's linguistic progress, the centre house
    EXPECT_EQ(recoloured, 1);
    EXPECT_EQ(recolour, "FF8800");
    EXPECT_EQ(rewards, 1);
    // The same row again runs the whole refresh again.
    Tap(ana->textName.get());
    // Unlike a section tab, a row already chosen does not ignore the touch.
    EXPECT_EQ(recoloured, 2);
}

TEST_F(WidgetsTest, AFaceTakesAHexColourOrAPaletteNameWithTheBackEndOff) {
    ToMenu();
    EnterSection();
    UIChildAvatarFace* face = section->profiles[0]->avatar.get();
    face->SetAvatarColorBackground("00FF00");
    // Each pair of hex digits is one channel, so 00, FF, 00 is full green, and the alpha is 1.
    EXPECT_EQ(face->backgroundColor->color, Color(0.0f, 1.0f, 0.0f, 1.0f));
    face->SetAvatarColorBackground("not a colour");
    // Text that is no colour gives a fully transparent black.
    EXPECT_EQ(face->backgroundColor->color, Color(0.0f, 0.0f, 0.0f, 0.0f));
    ViewManager::SetColorsAvatars();
    // An empty palette must stop the test, since back() on an empty list is undefined.
    ASSERT_FALSE(ViewManager::colorListAvatars.empty());
    const auto entry = ViewManager::colorListAvatars.back();
    API::disconnect = true;
    face->SetAvatarColorBackground(entry->name);
    EXPECT_EQ(face->backgroundColor->color, entry->color);
    // A palette name also sets the face's colour entry, which must exist before its name is read.
    ASSERT_TRUE(face->color);
    EXPECT_EQ(face->color->name, entry->name);
}

}  // namespace
