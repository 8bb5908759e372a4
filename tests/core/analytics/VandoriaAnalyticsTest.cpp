/*
 * Checks the names, parameters and values of analytics reports, and which of two services,
 * "engine" and "sdk", receives them. The fixture makes one component for each test. StartSdk runs
 * the dependency check and lets frames pass until the sdk side is on, then wipes the record so
 * that a test counts its own reports alone. From picks one service's records out of the shared
 * list. The last test enters through DataManager and ViewManager instead of calling the component
 * directly.
 */
#include "core/analytics/VandoriaAnalytics.h"

#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace vandoria;
using engine::Analytics;

namespace {

class VandoriaAnalyticsTest : public testsupport::EngineTest {
protected:
    VandoriaAnalyticsTest() {
        Analytics::SetFileEnabled(false);
        // The language is static and outlives a test, so it is set here before a test changes it.
        DataManager::lang = LANGUAGE::EN;
        analytics = engine::GameObject::Create("analytics")->AddComponent<VandoriaAnalytics>();
    }
    // The check gives its answer in a later frame, not within the call, so frames must pass before
    // EnabledSdk holds. A failed ASSERT leaves this helper only; the calling test runs on.
    void StartSdk() {
        analytics->CheckAndFixSdkDependencies();
        Frames(2);
        ASSERT_TRUE(analytics->EnabledSdk());
        Analytics::Clear();
    }
    // Returns copies in the order of reporting, so results stay valid after a later
    // Analytics::Clear() and tests may index them.
    std::vector<engine::AnalyticsRecord> From(const std::string& service) {
        std::vector<engine::AnalyticsRecord> out;
        for (auto& e : Analytics::events())
            if (e.service == service) out.push_back(e);
        return out;
    }
    VandoriaAnalytics* analytics = nullptr;
};

TEST_F(VandoriaAnalyticsTest, EventCarriesLowerCaseValuesEmptyLabelLanguageAndMode) {
    StartSdk();
    DataManager::lang = LANGUAGE::PT;
    // The two services shape one report differently. The engine gets a fixed event name with the
    // action and label as parameters. The sdk gets the category as event name, the action as
    // parameter key and the label as its value: child, with activity_played = empty.
    analytics->LogEvent("Child", "Activity_Played", "");
    auto engineEvents = From("engine");
    ASSERT_EQ(engineEvents.size(), 1u);
    auto& e = engineEvents[0];
    EXPECT_EQ(e.name, "vandoria_event");
    ASSERT_EQ(e.parameters.size(), 4u);
    EXPECT_EQ(e.parameters[0].key, "name_event");
    EXPECT_EQ(e.Text("name_event"), "activity_played");
    EXPECT_EQ(e.Text("name_label"), "empty");
    EXPECT_EQ(e.Text("language_app"), "pt");
    EXPECT_EQ(e.Text("mode_app"), "pc_normal");
    auto sdk = From("sdk");
    ASSERT_EQ(sdk.size(), 1u);
    EXPECT_EQ(sdk[0].name, "child");
    EXPECT_EQ(sdk[0].Text("activity_played"), "empty");
}

TEST_F(VandoriaAnalyticsTest, ScreenViewsAndModeOnMobile) {
    StartSdk();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    analytics->LogScreen("menu_houses");
    auto e = From("engine");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].name, "vandoria_screen_view");
    EXPECT_EQ(e[0].Text("name_screen_view"), "menu_houses");
    EXPECT_EQ(e[0].Text("language_app"), "en");
    auto s = From("sdk");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].name, "menu_houses");
    // std::get throws if the parameter holds another type, so this also checks that the count is
    // sent as an integer.
    EXPECT_EQ(std::get<int64_t>(*s[0].Find("views_app")), 1);
    EXPECT_EQ(VandoriaAnalytics::GetMode(), "mobile_store");
}

TEST_F(VandoriaAnalyticsTest, ReportsBeforeTheCheckAnswersReachOnlyTheEngine) {
    analytics->CheckAndFixSdkDependencies();
    // No frame has passed since the check began, so its answer is still pending here.
    analytics->LogEvent("child", "world_played", "LIN");
    analytics->KWEvent("kw_first_open");
    EXPECT_EQ(From("engine").size(), 1u);
    EXPECT_TRUE(From("sdk").empty());
    Frames(1);
    analytics->KWEvent("KW_First_Open");
    auto s = From("sdk");
    // A count of one shows that the two earlier reports were dropped for the sdk, not held back
    // and sent once it came on.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Text("kw_first_open_pn"), "kw_first_open_ll");
    EXPECT_EQ(From("engine").size(), 1u) << "partner events never go to the engine's service";
}

TEST_F(VandoriaAnalyticsTest, UnavailableSdkLeavesOnlyTheEngine) {
    engine::Debug::Capture cap;
    // Set ahead of the check, which then ends with this status and names it in the log.
    VandoriaAnalytics::sdkCheckAnswer = VandoriaAnalytics::DependencyStatus::UnavailableMissing;
    analytics->CheckAndFixSdkDependencies();
    Frames(2);
    EXPECT_FALSE(analytics->EnabledSdk());
    EXPECT_TRUE(cap.Contains("UnavailableMissing"));
    analytics->SdkUserLogin();
    analytics->LogScreen("passport");
    EXPECT_TRUE(From("sdk").empty());
    // The one record comes from LogScreen; the login report adds nothing to the engine's service.
    EXPECT_EQ(From("engine").size(), 1u);
}

TEST_F(VandoriaAnalyticsTest, SwitchesTurnServicesOff) {
    StartSdk();
    analytics->runEngine = false;
    analytics->SdkUserSignUp();
    analytics->LogEvent("pet_view", "item_used", "ball");
    EXPECT_TRUE(From("engine").empty());
    // Two records: the sign-up and the pet_view event. runEngine stops the engine's side alone.
    EXPECT_EQ(From("sdk").size(), 2u);
}

}  // namespace

namespace {

TEST_F(VandoriaAnalyticsTest, AnEmptyPartnerEventIsSentAsEmpty) {
    StartSdk();
    analytics->KWEvent("");
    auto s = From("sdk");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].name, "empty");
    // The name is replaced before the suffixes are added, which gives empty_pn and empty_ll.
    EXPECT_EQ(s[0].Text("empty_pn"), "empty_ll");
}

// The data store forwards each kind of report to its own analytics component, and the terms
// page reports its event before it opens.
TEST_F(VandoriaAnalyticsTest, TheDataStoreForwardsReportsAndTheTermsPageReportsItsEvent) {
    auto* obj = engine::GameObject::Create("DataManager");
    DataManager* dm = nullptr;
    {
        engine::AwakeBatch batch(*player);
        dm = obj->AddComponent<DataManager>();
    }
    ASSERT_EQ(DataManager::instance, dm);
    ASSERT_TRUE(dm->analytics);
    // The data store has its own component, so the check run on the fixture's one would not turn
    // this one on.
    dm->analytics->CheckAndFixSdkDependencies();
    Frames(2);
    Analytics::Clear();
    DataManager::lang = LANGUAGE::ES;

    dm->LogEvent("Child", "World_Played", "LIN");
    dm->LogScreen("Passport");
    dm->KWEvent("KW_Signup_Done");
    auto e = From("engine");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Text("name_event"), "world_played");
    EXPECT_EQ(e[0].Text("name_label"), "lin");
    EXPECT_EQ(e[0].Text("language_app"), "es");
    EXPECT_EQ(e[1].Text("name_screen_view"), "passport");
    auto s = From("sdk");
    // Three here against two for the engine, because the partner event goes to the sdk alone. The
    // order is that of the calls.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].name, "child");
    EXPECT_EQ(s[1].name, "passport");
    EXPECT_EQ(s[2].Text("kw_signup_done_pn"), "kw_signup_done_ll");

    Analytics::Clear();
    auto* vm = engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    const struct {
        LANGUAGE lang;
        const std::string* url;
    } pages[] = {{LANGUAGE::ES, &DataManager::URL_TERMS_CONDITIONS_ES},
                 {LANGUAGE::EN, &DataManager::URL_TERMS_CONDITIONS_EN},
                 {LANGUAGE::PT, &DataManager::URL_TERMS_CONDITIONS_PT},
                 {LANGUAGE::AR, &DataManager::URL_TERMS_CONDITIONS_AR}};
    for (const auto& page : pages) {
        DataManager::lang = page.lang;
        vm->ShowTermsAndConditions();
        // Checked inside the loop, since back() shows just the latest page; the events are counted
        // afterwards, one for each of the four languages.
        EXPECT_EQ(engine::Application::openedURLs().back(), *page.url);
    }
    auto terms = From("engine");
    ASSERT_EQ(terms.size(), 4u);
    for (const auto& t : terms) {
        EXPECT_EQ(t.Text("name_event"), "action");
        EXPECT_EQ(t.Text("name_label"), "read_terms_conditions");
    }
    // The category appears as the sdk's event name, as in the first test.
    EXPECT_EQ(From("sdk").front().name, "parent_section");
}

}  // namespace
