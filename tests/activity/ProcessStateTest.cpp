// Every test of a binary starts from the process-wide defaults: the test main runs the reset
// list before each one. The first test below leaves every service's statics changed and
// resets nothing; the second, run next in the same process, sees the defaults.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"

#include "activity/cards/AchievementCardInfo.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "backend/API.h"
#include "backend/BackendContext.h"
#include "backend/endpoints/API_Child.h"
#include "backend/records/Language.h"
#include "core/analytics/VandoriaAnalytics.h"
#include "core/bundles/ABManager.h"
#include "core/bundles/BundleConstants.h"
#include "core/data/DataManager.h"
#include "core/navigation/Loader.h"
#include "core/navigation/PendingActivity.h"
#include "core/text/LangHelper.h"
#include "core/view/ViewColors.h"
#include "core/view/ViewManager.h"
#include "util/math/FFT.h"
#include "util/text/TextUtils.h"

namespace vandoria {
namespace {

// An instance pointer a test left behind; never dereferenced.
template <class T>
T* Dangling() {
    // The storage is local to the template, so each T gets its own non-null address, and being
    // static it outlives the test. No T is ever constructed there, so the result is only good for
    // storing and for comparing with null. max_align_t gives it an alignment that suits ordinary
    // types.
    alignas(std::max_align_t) static unsigned char storage[1];
    return reinterpret_cast<T*>(storage);
}

// The fixture adds no set-up or tear-down of its own, so whatever the second test finds was not
// put right by the fixture.
class ProcessState : public ::testing::Test {};

// Gives each static a value that differs from the default checked in the next test, so that a
// member missing from the reset list fails there. The pair depends on running in the order written
// and in one process. If the second test is filtered to run alone, it still passes but says
// nothing about the reset.
TEST_F(ProcessState, ATestLeavesEveryServiceChanged) {
    using L = LANGUAGE;
    // util
    TextUtils::margin = 9;
    // One non-empty size is enough, because the next test only asks whether the table is empty.
    FFT::table.resize(4);
    // back end
    API::urlServer = "http://127.0.0.1:1";
    API::disconnect = true;
    API::requestTimeout = 0.5;
    API_Child::childrenParse.resize(2);
    // Only two hooks are named; the other members of the context keep their default initialisers.
    // The lambdas capture nothing, so they stay callable after this test has ended, which matters
    // because they are left installed. The languageId hook answers 3 for whatever name it is
    // given.
    SetBackendContext({.schoolMode = [] { return true; }, .languageId = [](const std::string&) { return 3; }});
    // core
    DataManager::instance = Dangling<DataManager>();
    DataManager::USER_LOGGED_APP = 1;
    DataManager::ZUKA_CHILD_SET_APP = "5";
    DataManager::SCHOOL_LEVEL_SET_APP = "L";
    DataManager::SCHOOL_COURSE_SET_APP = "C";
    // The default here is 1, not 0, so the changed value has to be 2: setting 1 would hide a
    // missed reset.
    DataManager::SOUND_BACKGROUND_APP = 2;
    DataManager::MODE_VIEW_PET_APP = "AR";
    DataManager::HINT_TOUCH_HUB_APP = DataManager::HINT_DRAG_HUB_APP = 1;
    DataManager::ONBOARDING_COMPLETED_APP = DataManager::ONBOARDING_PHASE_APP = 1;
    DataManager::COUNTRY_APP = "AR";
    DataManager::ORIENTATION_VIEW_APP = "P";
    // One assignment covers four statics. PT serves because it is not _null, the value all four
    // must return to.
    DataManager::lang = DataManager::lang_base = DataManager::lang_ext = DataManager::lastLangBase = L::PT;
    DataManager::schoolMode = DataManager::firstTime = DataManager::baseI18NLoaded = true;
    DataManager::isTextAppReady = DataManager::existUserData = true;
    DataManager::arAvailabilitySource = [] { return DataManager::ARAvailability::Supported; };
    // The member itself tests as false when unset, so the reset has to drop the table, and
    // emptying it would not be enough. One entry makes it set.
    DataManager::Texts().dicTextUI = TextTable::Dic{{"k", "v"}};
    // The engine is not stepped in this test, so no frame runs with these placeholder pointers in
    // place. Code added here must not call anything that reads through an instance.
    ViewManager::instance = Dangling<ViewManager>();
    ViewManager::iPhoneX = ViewManager::tvOS = true;
    ViewManager::canvasWidth = ViewManager::canvasHeight = 100.0f;
    ViewManager::dpiScaleFactor = 2.0f;
    ViewManager::systemFeatureQuery = [](const std::string&, std::string&) { return true; };
    ViewColors::SetColorsIntelligences();
    ViewColors::SetColorsAvatars();
    ViewColors::SetColorsNumbersCards();
    // Writes one entry by key, so color_letter_D is not empty whatever the three calls above put
    // in it.
    ViewColors::color_letter_D[U'a'] = engine::Color::white();
    ABManager::instance = Dangling<ABManager>();
    ABManager::storyIdSource = [] { return std::string("K_NAT_Extinction_Dinosaurs"); };
    BundleConstants::BuildEnvironment = BundleConstants::EnvironmentType::STAG;
    // An override and a removal are kept in separate collections of BundleConstants::state(), so
    // each needs its own change here. STAG gets the override and PROD the removal; the next test
    // expects both collections to be empty.
    BundleConstants::SetEnvironmentUrl(BundleConstants::EnvironmentType::STAG, "http://127.0.0.1:2");
    BundleConstants::Remove(BundleConstants::EnvironmentType::PROD);
    LangHelper::SetSignUpLang(L::AR);
    Loader::DOWNLOAD_FILLING_PERCENTAGE = 50.0f;
    Loader::ASYNC_SCENE_LOAD_FILLING_PERCENTAGE = 50.0f;
    VandoriaAnalytics::sdkInitialized = true;
    VandoriaAnalytics::sdkCheckAnswer = VandoriaAnalytics::DependencyStatus::UnavailableMissing;
    // ActivityManager::activityToPlay is never assigned in this test. The check at the end reads
    // this value through that name, which shows that the two names share one string.
    PendingActivity::activityToPlay = "PK3_LLK_DRP";
    // activity
    ActivityManager::instance = Dangling<ActivityManager>();
    ActivityManager::optionsID = {"a", "b"};
    ActivityManager::activitiesToPlay.resize(1);
    ActivityManager::activityIntelligence = "LIN";
    ActivityManager::activityFinished = ActivityManager::isGame = true;
    ActivityManager::addCoinsDirectly = ActivityManager::needRefreshInteValues = true;
    AchievementCardInfo::cardsInfo.resize(1);
    AchievementCardInfo::state().cardsInfoActivity = "PK3_LLK_DRP";
    // A lambda that does nothing still counts as a set callback, and that is all the next test
    // looks at. The other two callbacks of the service are left alone here.
    Coins::childrenService.refreshCoinsIndicator = [] {};
    AudioManager::instance = Dangling<AudioManager>();

    // The aliases write through to the states.
    EXPECT_EQ(ActivityManager::activityToPlay, "PK3_LLK_DRP");
    EXPECT_TRUE(Backend().SchoolMode());
    // The 3 comes from the languageId hook installed above, which ignores the name. In the next
    // test the same name gives 0, because no hook is left.
    EXPECT_EQ(Language("ES").languageId, 3);
}

// Nothing here resets anything: the test main did, before this test started.
TEST_F(ProcessState, TheNextTestSeesTheDefaults) {
    using L = LANGUAGE;
    // util
    EXPECT_EQ(TextUtils::margin, 4);
    EXPECT_TRUE(FFT::table.empty());
    // back end
    EXPECT_EQ(API::urlServer, API::DefaultUrlServer());
    EXPECT_FALSE(API::disconnect);
    // Compared with the engine's constant instead of a literal, so the test follows a change of
    // the default. The value left behind was 0.5.
    EXPECT_EQ(API::requestTimeout, engine::WebRequest::DEFAULT_TIMEOUT);
    EXPECT_TRUE(API_Child::childrenParse.empty());
    // The first test does not name this resolver; its only language hook is the one passed to
    // SetBackendContext. It has to be gone as well, or the next line would not get 0.
    EXPECT_FALSE(Language::languageIdResolver);
    EXPECT_EQ(Language("ES").languageId, 0);
    // The five hooks are joined with "or", so a single one left set fails the check, but the
    // failure does not tell which.
    EXPECT_FALSE(Backend().account || Backend().schoolMode || Backend().currentChild || Backend().languages ||
                 Backend().languageId);
    // core
    EXPECT_EQ(DataManager::instance, nullptr);
    EXPECT_EQ(DataManager::USER_LOGGED_APP, 0);
    EXPECT_EQ(DataManager::ZUKA_CHILD_SET_APP, "");
    EXPECT_EQ(DataManager::SCHOOL_LEVEL_SET_APP, "");
    EXPECT_EQ(DataManager::SCHOOL_COURSE_SET_APP, "");
    // Some defaults are not zero: 1 here, "VR" and "CL" below. A reset that merely cleared the
    // fields would fail on these.
    EXPECT_EQ(DataManager::SOUND_BACKGROUND_APP, 1);
    EXPECT_EQ(DataManager::MODE_VIEW_PET_APP, "VR");
    EXPECT_EQ(DataManager::HINT_TOUCH_HUB_APP, 0);
    EXPECT_EQ(DataManager::HINT_DRAG_HUB_APP, 0);
    EXPECT_EQ(DataManager::ONBOARDING_COMPLETED_APP, 0);
    EXPECT_EQ(DataManager::ONBOARDING_PHASE_APP, 0);
    EXPECT_EQ(DataManager::COUNTRY_APP, "CL");
    EXPECT_EQ(DataManager::ORIENTATION_VIEW_APP, "");
    // The list holds copies, so a failure prints the wrong value but not which of the four
    // variables had it. The loops over flags below share this limit.
    for (L l : {DataManager::lang, DataManager::lang_base, DataManager::lang_ext, DataManager::lastLangBase})
        EXPECT_EQ(l, L::_null);
    for (bool flag : {DataManager::schoolMode, DataManager::firstTime, DataManager::baseI18NLoaded,
                      DataManager::isTextAppReady, DataManager::existUserData})
        EXPECT_FALSE(flag);
    EXPECT_FALSE(DataManager::arAvailabilitySource);
    EXPECT_FALSE(DataManager::Texts().dicTextUI);
    EXPECT_EQ(ViewManager::instance, nullptr);
    EXPECT_FALSE(ViewManager::iPhoneX);
    EXPECT_FALSE(ViewManager::tvOS);
    EXPECT_EQ(ViewManager::canvasWidth, 0.0f);
    EXPECT_EQ(ViewManager::canvasHeight, 0.0f);
    EXPECT_EQ(ViewManager::dpiScaleFactor, 1.0f);
    EXPECT_FALSE(ViewManager::systemFeatureQuery);
    // The parentheses around the colour are required: the preprocessor does not treat braces as
    // grouping, so the commas inside would otherwise split it into extra macro arguments.
    EXPECT_EQ(ViewColors::linguisticColor, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(ViewColors::interpersonalColor, (engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(ViewColors::yellowa);
    EXPECT_FALSE(ViewColors::red_light);
    EXPECT_TRUE(ViewColors::colorListAvatars.empty());
    EXPECT_TRUE(ViewColors::color_number_D.empty());
    EXPECT_TRUE(ViewColors::color_letter_D.empty());
    EXPECT_EQ(ABManager::instance, nullptr);
    EXPECT_FALSE(ABManager::storyIdSource);
    EXPECT_EQ(BundleConstants::BuildEnvironment, BundleConstants::EnvironmentType::PROD);
    // Reads the state directly, so the override for STAG is noticed even though the build
    // environment is back at PROD and its address would not show it.
    EXPECT_TRUE(BundleConstants::state().overrides.empty());
    EXPECT_TRUE(BundleConstants::state().removed.empty());
    EXPECT_EQ(LangHelper::GetSignUpLang(), L::_null);
    // The two shares add up to 100, here as 95 and 5, and in the first test as 50 and 50. Change
    // them together if that total is to hold.
    EXPECT_EQ(Loader::DOWNLOAD_FILLING_PERCENTAGE, 95.0f);
    EXPECT_EQ(Loader::ASYNC_SCENE_LOAD_FILLING_PERCENTAGE, 5.0f);
    EXPECT_FALSE(VandoriaAnalytics::sdkInitialized);
    EXPECT_EQ(VandoriaAnalytics::sdkCheckAnswer, VandoriaAnalytics::DependencyStatus::Available);
    EXPECT_EQ(PendingActivity::activityToPlay, "");
    // activity
    EXPECT_EQ(ActivityManager::instance, nullptr);
    EXPECT_TRUE(ActivityManager::optionsID.empty());
    EXPECT_TRUE(ActivityManager::activitiesToPlay.empty());
    EXPECT_EQ(ActivityManager::activityIntelligence, "");
    for (bool flag : {ActivityManager::activityFinished, ActivityManager::isGame, ActivityManager::addCoinsDirectly,
                      ActivityManager::needRefreshInteValues})
        EXPECT_FALSE(flag);
    // This is the string already checked as PendingActivity::activityToPlay, now read through its
    // second name, so the alias must still hold after the reset.
    EXPECT_EQ(ActivityManager::activityToPlay, "");
    EXPECT_TRUE(AchievementCardInfo::cardsInfo.empty());
    EXPECT_FALSE(AchievementCardInfo::state().cardsInfoActivity);
    EXPECT_FALSE(Coins::childrenService.currentChildCoins || Coins::childrenService.addCoinsAccumulated ||
                 Coins::childrenService.refreshCoinsIndicator);
    EXPECT_EQ(AudioManager::instance, nullptr);
}

}  // namespace
}  // namespace vandoria
