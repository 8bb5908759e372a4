// Day and night on the world manager's controller: the part and look of each hour, the
// event, the refresh that applies the look again, and the ambient light put back.
#include "world/climate/ClimateController.h"

#include <gtest/gtest.h>

#include "engine/platform/LocalClock.h"
#include "engine/render/Camera.h"

#include "support/EngineFixture.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldManager.h"

using namespace engine;
using namespace vandoria;

namespace {

class ClimateControllerTest : public testsupport::EngineTest {
protected:
    // The statement order matters: the ambient intensity is written before EnsureWorldServices
    // creates the controller, because the controller records the value it finds then, and the last
    // test expects that 0.9 back.
    ClimateControllerTest() {
        RenderSettings::ambientIntensity = 0.9f;  // the project's, before the controller
        EnsureWorldServices();
        climate = WorldManager::instance->climateController.get();
        // The listener captures this and counts calls. Each test gets a fixture of its own, so
        // raised starts at zero unless the constructor's own steps raise the event.
        climate->timeOfTheDayChanged.AddListener([this] { ++raised; });
        // Looks that tell themselves apart.
        climate->night.ambientLightIntensity = 0.4f;
        // Morning and afternoon have no look of their own. Both read the noon look, so 1.0 stands
        // for either.
        climate->sunrise.ambientLightIntensity = 0.6f;
        climate->noon.ambientLightIntensity = 1.0f;
        climate->sunset.ambientLightIntensity = 0.7f;
        // The light is assigned to the controller directly. The stars, the fireflies and the
        // camera's effects layer are not handed over, so the controller has to reach them through
        // the scene, and their names and the camera tag must stay as they are.
        GameObject* sun = GameObject::Create("Sun");
        climate->worldLight = sun->AddComponent<Light>();
        stars = GameObject::Create("StarsOnSky");
        flies = GameObject::Create("Fireflies");
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        effects = cam->AddComponent<PostProcessLayer>();
    }
    // The clock is shared static state, so a fixed time set by one test would reach the next
    // without this.
    ~ClimateControllerTest() override { LocalClock::UseDevice(); }

    ClimateController* climate = nullptr;
    GameObject* stars = nullptr;
    GameObject* flies = nullptr;
    PostProcessLayer* effects = nullptr;
    int raised = 0;
};

TEST_F(ClimateControllerTest, EachHourGivesItsPartAndLookAndHourTwentyThreeNothing) {
    // The hours sit on both sides of the changes: 4 is still night and 5 is sunrise, 11 is morning
    // and 12 afternoon, 19 is sunset and 20 night. Hour 22 is the last one that gets a look.
    struct Case {
        int hour;
        TimeOfTheDay part;
        float ambient;  // of the look applied
        bool night;
    } cases[] = {
        {0, TimeOfTheDay::NIGHT, 0.4f, true},       {4, TimeOfTheDay::NIGHT, 0.4f, true},
        {5, TimeOfTheDay::SUNRISE, 0.6f, false},    {11, TimeOfTheDay::MORNING, 1.0f, false},
        {12, TimeOfTheDay::AFTERNOON, 1.0f, false}, {19, TimeOfTheDay::SUNSET, 0.7f, false},
        {20, TimeOfTheDay::NIGHT, 0.4f, true},      {22, TimeOfTheDay::NIGHT, 0.4f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        LocalClock::Set({2026, 5, 4, c.hour, 30, 0});
        // 0.123 belongs to none of the looks, so finding the expected value afterwards proves that
        // this very Refresh wrote it.
        RenderSettings::ambientIntensity = 0.123f;
        raised = 0;
        climate->Refresh();
        EXPECT_EQ(climate->hour, c.hour) << "read from the clock";
        EXPECT_EQ(climate->timeOfTheDay, c.part);
        EXPECT_EQ(raised, 1);
        EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, c.ambient);
        EXPECT_EQ(climate->IsNight(), c.night);
        EXPECT_EQ(stars->activeSelf(), c.night) << "the night look shows the stars";
        EXPECT_EQ(flies->activeSelf(), c.night);
        EXPECT_EQ(effects->enabled(), c.night);
        // Repeats the choice the controller should make. Hour 11 is not night, sunrise or sunset,
        // so it falls through to the noon look with its ambient of 1.0.
        const Climate& look = c.night ? climate->night : c.part == TimeOfTheDay::SUNRISE ? climate->sunrise
                                                      : c.part == TimeOfTheDay::SUNSET   ? climate->sunset
                                                                                         : climate->noon;
        EXPECT_EQ(climate->worldSkyboxMat->GetColor("_SkyTint"), look.skyTint);
        EXPECT_FLOAT_EQ(climate->worldSkyboxMat->GetFloat("_Exposure"), look.exposure);
        EXPECT_EQ(climate->worldLight->color, look.worldLightColor);
        EXPECT_FLOAT_EQ(climate->worldLight->intensity, look.worldLightIntensity);
    }
    // Hour 23, and any hour past it: nothing applied, nothing raised, the part cleared.
    for (int hour : {23, 24}) {
        SCOPED_TRACE(hour);
        // Both passes start from a known AFTERNOON. This call may itself write the ambient light
        // and raise the event, which is why the marker value and the counter are set after it and
        // not before.
        climate->ForceTime(12);
        RenderSettings::ambientIntensity = 0.123f;
        raised = 0;
        // The two hours take different ways in. Hour 23 comes from the clock through Refresh and
        // ends with NONE, while 24 is no clock hour, so it goes through ForceTime and leaves the
        // earlier part standing.
        if (hour == 23) {
            LocalClock::Set({2026, 5, 4, 23, 0, 0});
            climate->Refresh();
            EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::NONE);
        } else {
            climate->ForceTime(hour);
            EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::AFTERNOON) << "the part before stays";
        }
        EXPECT_EQ(raised, 0);
        EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.123f);
        EXPECT_FALSE(climate->IsNight());
    }
}

TEST_F(ClimateControllerTest, EveryRefreshRaisesTheEventAgainAndTheSamePartByHandDoesNot) {
    // Hours 9 and 10 are both morning, yet each Refresh raises the event, so the count reaches 2.
    // ForceTime compares parts instead: 11 is still morning and adds nothing, 12 begins the
    // afternoon and makes it 3.
    LocalClock::Set({2026, 5, 4, 9, 0, 0});
    climate->Refresh();
    LocalClock::Set({2026, 5, 4, 10, 0, 0});
    climate->Refresh();
    EXPECT_EQ(raised, 2) << "two refreshes in one part";
    climate->ForceTime(11);
    EXPECT_EQ(raised, 2) << "the same part set by hand";
    climate->ForceTime(12);
    EXPECT_EQ(raised, 3) << "morning to afternoon: the same look, a new part";
    climate->SetNight();
    EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::NIGHT);
    climate->SetDay();
    EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::AFTERNOON);
}

TEST_F(ClimateControllerTest, TheFrameStepAppliesAHandSetHourOnlyInDebugAndInTheDayAndNightScenes) {
    LocalClock::Set({2026, 5, 4, 9, 0, 0});
    climate->debug = true;
    climate->hour = 9;
    climate->Refresh();
    EXPECT_EQ(climate->hour, 9) << "debug keeps the hand-set hour";
    // Writing the field applies nothing by itself; the part moves when the controller's frame step
    // picks the hour up. In the scene the test starts in, that step leaves the morning of hour 9
    // in place.
    climate->hour = 21;
    Frames(2);
    EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::MORNING) << "only in the four scenes of day and night";
    // An empty builder is enough, since the scene's name is what matters here. The controller
    // outlives the load, so the hour 21 written before it is still there to be applied.
    SceneRegistry::Register("PetView", [](Scene) {});
    SceneManager::LoadScene("PetView");
    Frames(2);
    EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::NIGHT) << "debug applies the hand-set hour";
    // Without debug a refresh reads the clock and switches the frame step off.
    climate->debug = false;
    climate->Refresh();
    EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::MORNING);
    // The same hand-set 21 as before, in the same scene, now has no effect because debug is off.
    climate->hour = 21;
    Frames(2);
    EXPECT_EQ(climate->timeOfTheDay, TimeOfTheDay::MORNING);
}

TEST_F(ClimateControllerTest, InitialRenderSettingsPutBackTheAmbientFoundAtCreation) {
    EXPECT_FLOAT_EQ(climate->PROJECT_LIGHT_INTENSITY, 0.9f);
    // 0.3 is neither the recorded value nor that of a look, so the restore has something visible
    // to undo.
    RenderSettings::ambientIntensity = 0.3f;
    climate->SetInitialRenderSettings();
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.9f) << "before any refresh";
    // Hour 2 applies the night look's 0.4. The second restore then shows that applying a look does
    // not overwrite the recorded 0.9.
    LocalClock::Set({2026, 5, 4, 2, 0, 0});
    climate->Refresh();
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.4f);
    climate->SetInitialRenderSettings();
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.9f);
}

}  // namespace
