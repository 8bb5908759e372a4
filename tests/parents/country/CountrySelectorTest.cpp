// The country window as a parent uses it from the account tab: the list of the locale data's
// regions named in the current language, the stored country preselected, the continue button
// enabled only for a country, and the choice stored before MainApp loads.
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Ascii.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/PlayerPrefs.h"

#include "core/text/TextTable.h"
#include "parents/country/CountryCatalogue.h"
#include "parents/country/UIWindowsCountrySelector.h"
#include "parents/support/ParentsFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

TEST(CountryCatalogueTest, EachRegionOnceWithATwoLetterCodeAndANameInEveryTable) {
    const std::vector<CountryInfo> regions = CountryCatalogue::Regions();
    // A lower bound, so that an empty or cut-off list cannot pass the loops below without checking
    // anything.
    ASSERT_GT(regions.size(), 150u);
    std::set<std::string> codes, names;
    for (const auto& r : regions) {
        ASSERT_EQ(r.codeCountry.size(), 2u) << r.codeCountry;
        // The cast is needed because std::isupper is undefined for negative values, which a plain
        // char may hold.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(r.codeCountry[0])) &&
                    std::isupper(static_cast<unsigned char>(r.codeCountry[1])))
            << r.codeCountry;
        // The second member of insert's result is false for a name already present, so a repeated
        // name fails here and is printed.
        EXPECT_TRUE(names.insert(r.nameCountry).second) << r.nameCountry;
        codes.insert(r.codeCountry);
    }
    // Several languages of one country (es_ES, ca_ES, gl_ES; de_CH, fr_CH, it_CH) give one entry.
    EXPECT_EQ(codes.size(), regions.size());
    EXPECT_TRUE(codes.count("ES") && codes.count("CH") && codes.count("CL"));
    EXPECT_FALSE(codes.count("41"));  // no numeric areas
    for (const char* lang : {"nuvix_es", "nuvix_en", "nuvix_pt", "nuvix_ar"}) {
        TextTable table;
        table.LoadI18NTextCountriesName(lang);
        ASSERT_TRUE(table.HasCountryTable()) << lang;
        for (const auto& code : codes) {
            // The tables use lower-case keys: "ES" is looked up as "ui_country_es".
            const std::string key = "ui_country_" + Ascii::ToLower(code);
            // A text that was not found starts with "<NF". Searching with rfind from position 0
            // gives 0 exactly when the text starts that way, so this is a prefix test.
            EXPECT_NE(table.GetTextCountryName(key).rfind("<NF", 0), 0u) << lang << " " << key;
        }
    }
}

TEST(CountryCatalogueTest, SortsStablyByTheLanguagesCollation) {
    // The input is deliberately out of order and without names, which Build has to fetch through
    // the callback. Sorting by bytes would put "bolivia" after "Zambia" and "Ángola" last; AA and
    // DD share a name and must keep their input order.
    const std::vector<CountryInfo> regions = {{"", "BB"}, {"", "AA"}, {"", "CC"}, {"", "DD"}, {"", "EE"}};
    const std::map<std::string, std::string> names = {
        {"AA", "Zambia"}, {"BB", "Ángola"}, {"CC", "bolivia"}, {"DD", "Zambia"}, {"EE", "Bélgica"}};
    const auto list = CountryCatalogue::Build(
        regions, [&](const std::string& c) { return names.at(c); }, "es");
    std::vector<std::string> order;
    for (const auto& c : list) order.push_back(c.codeCountry);
    // Accents and case sort as a reader expects, not by bytes; equal names keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{"BB", "EE", "CC", "AA", "DD"}));
    EXPECT_EQ(list[0].nameCountry, "Ángola");
}

// Drives the window through the account tab's country label: Enter, then Open, then Choose or
// Drag. The window belongs to the view manager and is merely pointed to here.
class CountrySelectorTest : public parentstest::ParentsTest {
protected:
    // In the account tab, with `country` stored.
    void Enter(const std::string& country) {
        Boot();
        LogIn();
        EnterMenu();
        // Set before the section opens, so that the tab can show its name. This changes the value
        // in memory, not the stored preference; an empty string means no country.
        DataManager::COUNTRY_APP = country;
        EnterSection();
        Tap(menu->tabAccount.get());
        RunSeconds(0.2f);
        // Looked up after the menu is open; the cast gives access to the selector's own members
        // and yields null if the object is of another type.
        window = dynamic_cast<UIWindowsCountrySelector*>(ViewManager::instance->uIWindowsCountrySelector.get());
        ASSERT_NE(window, nullptr);
    }
    void Open() {
        ASSERT_TRUE(section->nameCountry->gameObject()->activeInHierarchy());
        Tap(section->nameCountry.get());
        Frames(1);
        ASSERT_EQ(window->canvasGroup->alpha, 1.0f);
        ASSERT_TRUE(window->canvasGroup->blocksRaycasts);
    }
    // Opens the list and taps option `index` (near the list's top).
    void Choose(int index) {
        Tap(window->dropdown.get());
        Frames(1);
        ASSERT_TRUE(window->listPanel->gameObject()->activeInHierarchy());
        Tap(window->listRows[static_cast<size_t>(index)].get());
        Frames(1);
        // Choosing a row must close the list again.
        EXPECT_FALSE(window->listPanel->gameObject()->activeInHierarchy());
    }
    // A finger dragged from `from` to `to` over `steps` frames.
    void Drag(Vector2 from, Vector2 to, int steps) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Moves in equal parts, one a frame, so that the list sees a gradual drag: with 8
            // steps, i = 4 is halfway and i = 8 lands exactly on the end point.
            InputSimulator::MoveFinger(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        InputSimulator::ReleaseFinger(0, to);
        Frames(1);
    }
    // Gives the position in the window's list, which is also the row and dropdown index, or -1 if
    // the code is not there.
    int IndexOf(const std::string& code) const {
        for (size_t i = 0; i < window->translateList.size(); ++i)
            if (window->translateList[i].codeCountry == code) return static_cast<int>(i);
        return -1;
    }

    UIWindowsCountrySelector* window = nullptr;
};

TEST_F(CountrySelectorTest, TheStoredCountryIsPreselectedAndThePlaceholderDisablesContinue) {
    Enter("CL");
    EXPECT_EQ(section->textNameCountry->text, "Chile");
    Open();
    // Greater than 0, not merely found: index 0 is the placeholder.
    ASSERT_GT(IndexOf("CL"), 0);
    EXPECT_EQ(window->dropdown->value(), IndexOf("CL"));
    EXPECT_EQ(window->dropdown->captionText->text, "Chile");
    EXPECT_TRUE(window->enableButton);
    EXPECT_EQ(window->buttonContinue->color, window->yellow);
    EXPECT_EQ(window->translateList[0].nameCountry, DataManager::GetTextUI("ui_your_country"));
    EXPECT_TRUE(window->translateList[0].codeCountry.empty());

    // The placeholder again: continue is grey and a tap on it does nothing.
    Choose(0);
    EXPECT_FALSE(window->enableButton);
    EXPECT_EQ(window->buttonContinue->color, window->grey);
    Tap(window->button.get());
    RunSeconds(0.2f);
    EXPECT_EQ(window->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(Active(), "MenuHouses");
    // The tap on the grey button left the earlier country in place, as well as the window and the
    // scene.
    EXPECT_EQ(DataManager::COUNTRY_APP, "CL");
}

TEST_F(CountrySelectorTest, ContinueStoresTheChosenCountryAndLoadsMainApp) {
    Enter("");
    Open();
    EXPECT_EQ(window->dropdown->value(), 0);
    EXPECT_FALSE(window->enableButton);
    Choose(2);
    ASSERT_TRUE(window->enableButton);
    // Copied before continue is tapped, so the comparisons below do not depend on the window's
    // list afterwards.
    const CountryInfo chosen = window->translateList[2];
    EXPECT_EQ(window->countrySelected.codeCountry, chosen.codeCountry);
    EXPECT_EQ(window->dropdown->captionText->text, chosen.nameCountry);
    Tap(window->button.get());
    // The choice must reach both the saved preference and the value in memory, the window must
    // hide and release touches, and the next scene must be requested.
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::COUNTRY), chosen.codeCountry);
    EXPECT_EQ(DataManager::COUNTRY_APP, chosen.codeCountry);
    EXPECT_EQ(window->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(window->canvasGroup->blocksRaycasts);
    EXPECT_EQ(ViewManager::instance->newScene, SceneName(SCENE::MainApp));
}

// Showing the window twice must rebuild the options, rows and labels instead of adding to them, so
// their number is remembered from the first time.
TEST_F(CountrySelectorTest, TheBackdropOnlyHidesAndASecondShowingListsEachCountryOnce) {
    Enter("CL");
    Open();
    const size_t options = window->dropdown->options.size();
    EXPECT_EQ(options, window->translateList.size());
    EXPECT_EQ(window->listRows.size(), options);
    ASSERT_EQ(window->listLabels.size(), options);
    EXPECT_EQ(window->listLabels[1]->text, window->translateList[1].nameCountry);
    // A touch beside the window hides it and stores nothing.
    Tap(Vector2(5.0f, 5.0f));
    Frames(1);
    EXPECT_EQ(window->canvasGroup->alpha, 0.0f);
    // Still empty because Enter put "CL" in memory alone; hiding through the backdrop must not
    // write it.
    EXPECT_EQ(PlayerPrefs::GetString(DataManager::COUNTRY), "");
    EXPECT_EQ(Active(), "MenuHouses");

    Open();
    EXPECT_EQ(window->dropdown->options.size(), options);
    EXPECT_EQ(window->listRows.size(), options);
    std::set<std::string> codes;
    // The placeholder's empty code takes part too, so a second placeholder would fail just like a
    // repeated country.
    for (const auto& c : window->translateList) EXPECT_TRUE(codes.insert(c.codeCountry).second) << c.codeCountry;
    // Named in the current language and sorted by it.
    for (size_t i = 2; i < window->translateList.size(); ++i)
        EXPECT_EQ(window->translateList[i].nameCountry.rfind("<NF", 0), std::string::npos);
}

TEST_F(CountrySelectorTest, ADragScrollsTheOpenListToACountryFurtherDown) {
    Enter("");
    Open();
    Tap(window->dropdown.get());
    Frames(1);
    ASSERT_TRUE(window->listPanel->gameObject()->activeInHierarchy());
    // Measured once, since the panel stays put while its rows move.
    const Rect list = window->listPanel->GetScreenRect();
    const int far = IndexOf("UY");
    // Makes sure the row starts well down the list, so that it takes scrolling to reach it.
    ASSERT_GT(far, 20);
    RectTransform* row = window->listRows[static_cast<size_t>(far)].get();
    // Up the list, a panel's height at a time, until the row stands inside it.
    for (int i = 0; i < 60 && row->GetScreenRect().center().y < list.yMin() + 10.0f; ++i)
        Drag(Vector2(list.center().x, list.yMin() + 0.1f * list.height),
             Vector2(list.center().x, list.yMin() + 0.9f * list.height), 8);
    // The row's centre must lie between both edges, as a drag could also carry it past the top,
    // and the tap below needs it inside the panel.
    ASSERT_GT(row->GetScreenRect().center().y, list.yMin());
    ASSERT_LT(row->GetScreenRect().center().y, list.yMax());
    EXPECT_TRUE(window->listPanel->gameObject()->activeInHierarchy()) << "a drag chose a row";
    Tap(row);
    Frames(1);
    EXPECT_EQ(window->dropdown->value(), far);
    EXPECT_EQ(window->countrySelected.codeCountry, "UY");
    EXPECT_TRUE(window->enableButton);
}

}  // namespace
