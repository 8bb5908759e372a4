#include "world/traffic/CarInTheCity.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "support/EngineFixture.h"
#include "world/traffic/CarTrafficCornerController.h"
#include "world/traffic/CarTrafficCreator.h"
#include "world/traffic/CarTrafficSpeedControl.h"
#include "world/traffic/TrafficLightpostStopTrigger.h"
#include "world/traffic/TrafficTemplates.h"

using engine::GameObject;
using engine::Vector3;
using namespace vandoria;

namespace {

constexpr float kStep = 0.02f;  // one frame is one physics step

// A straight stretch along +z from the origin (corner A), turning at its end into corner B
// (at (0, 0, 20), facing +x); cars made by the real "traffic_car" builder.
class CarInTheCityTest : public testsupport::EngineTest {
protected:
    CarInTheCityTest() {
        player->clock().fixedDeltaTime = kStep;
        TrafficTemplates::Register();
        a = Corner("A", Vector3(0, 0, 0), 0);
        b = Corner("B", Vector3(0, 0, 20), 90);
        a->nextCorner = b;
    }
    CarTrafficCornerController* Corner(const std::string& name, const Vector3& at, float yaw) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->transform()->SetEulerAngles(Vector3(0, yaw, 0));
        return g->AddComponent<CarTrafficCornerController>();
    }
    CarInTheCity* Car(float z, float speed = 6.0f, CarTrafficCornerController* under = nullptr) {
        GameObject* g =
            engine::ObjectTemplates::Instantiate(engine::ObjectTemplate{"car_test", {{"prefab", "traffic_car"}}});
        g->transform()->SetPosition(Vector3(0, 2, z));
        g->transform()->SetParent((under ? under : a)->transform(), true);
        auto* car = g->AddComponent<CarInTheCity>();
        car->speed = speed;
        return car;
    }
    // A trigger across the road at `z` with a tag, the cars' short trigger meets it.
    GameObject* Mark(const std::string& tag, float z, const Vector3& size = Vector3(3, 1, 0.3f)) {
        GameObject* g = GameObject::Create(tag);
        g->tag = tag;
        g->transform()->SetPosition(Vector3(0, 3.5f, z));
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        return g;
    }
    // A light that switches only when told (its own timer is off).
    TileTrafficLightpost* Light(bool isGreen) {
        auto* l = GameObject::Create("light")->AddComponent<TileTrafficLightpost>();
        l->SetEnabled(false);
        l->green = !isGreen;
        return l;
    }
    GameObject* StopLine(float z, TileTrafficLightpost* light, bool onRoute = true) {
        GameObject* g = Mark("StreetLightpostValidator", z);
        g->AddComponent<TrafficLightpostStopTrigger>()->trafficLightPost = light;
        if (onRoute) a->routeLightpostValidator.emplace_back(g);
        return g;
    }
    // A figure tagged `tag` standing on the road at `z`.
    GameObject* Walker(const std::string& tag, float z) {
        GameObject* g = GameObject::Create(tag);
        g->tag = tag;
        g->transform()->SetPosition(Vector3(0, 3.5f, z));
        auto* s = g->AddComponent<engine::SphereCollider>();
        s->radius = 0.4f;
        s->isTrigger = true;
        return g;
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (done()) return true;
            Frames(1, kStep);
        }
        return done();
    }
    static float Z(const CarInTheCity* c) { return c->transform()->position().z; }
    static size_t Brakes(const CarInTheCity* c) {
        size_t n = 0;
        for (const auto& s : c->audioSource->oneShots())
            if (s.clip == c->breakSound) ++n;
        return n;
    }

    void TurnOnce(bool culled);

    CarTrafficCornerController* a = nullptr;
    CarTrafficCornerController* b = nullptr;
};

TEST_F(CarInTheCityTest, StartsWithItsPartsAndDrivesAtHeightTwoAlongItsCorner) {
    CarInTheCity* car = Car(0, 6);
    Run(0.1f);
    EXPECT_TRUE(car->rb);
    EXPECT_FLOAT_EQ(car->maxSpeed, 6.0f);
    for (const auto& w : car->wheels) EXPECT_TRUE(w);
    EXPECT_EQ(car->transform()->Find("car_test/car_chasis")->gameObject()->tag, "Vehicle");
    ASSERT_TRUE(car->audioSource);
    EXPECT_TRUE(car->audioSource->isPlaying());
    EXPECT_TRUE(car->audioSource->loop);
    EXPECT_TRUE(car->breakSound);
    Run(1.0f);
    EXPECT_TRUE(car->rb->isKinematic);
    EXPECT_FLOAT_EQ(car->transform()->position().y, 2.0f);
    EXPECT_NEAR(Z(car), 6.0f * 1.1f, 0.15f);
}

// The short trigger's rules and the long trigger's, each on a fixed step, as a table.
TEST_F(CarInTheCityTest, StopLinesOfTheRouteHoldTheCarWhileTheirLightIsGreen) {
    struct Case {
        const char* name;
        bool green, onRoute;
        bool stops;
    } cases[] = {
        {"green line of the route", true, true, true},
        {"red line of the route", false, true, false},
        {"green line of another route", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        player->clock().fixedDeltaTime = kStep;
        TrafficTemplates::Register();
        a = Corner("A", Vector3(0, 0, 0), 0);
        TileTrafficLightpost* light = Light(c.green);
        StopLine(6, light, c.onRoute);
        CarInTheCity* car = Car(0, 6);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(car->trafficLightpost) || Z(car) > 7; }, 2));
        EXPECT_EQ(car->trafficLightpost.get() == light, c.onRoute);
        if (!c.stops) {
            Run(0.5f);
            EXPECT_FLOAT_EQ(car->currentSpeed, 6.0f);
            continue;
        }
        // A 0.2 s ramp (ten steps) to a stand, without the brake sound.
        Run(0.2f);
        EXPECT_FLOAT_EQ(car->currentSpeed, 0.0f);
        EXPECT_FALSE(car->moving);
        EXPECT_EQ(Brakes(car), 0u);
        const float held = Z(car);
        Run(1.0f);
        EXPECT_FLOAT_EQ(Z(car), held);
        // The light turns red: the car drives on over one second.
        light->ToggleLight();
        EXPECT_TRUE(car->moving);
        Run(1.0f);
        EXPECT_FLOAT_EQ(car->currentSpeed, 6.0f);
        EXPECT_GT(Z(car), held + 2.0f);
    }
}

TEST_F(CarInTheCityTest, AReleaseLineOfTheRouteFreesTheCarFromItsLight) {
    TileTrafficLightpost* light = Light(false);
    StopLine(4, light);
    a->routeLightpostInvalidator.emplace_back(Mark("StreetLightpostInvalidator", 10));
    CarInTheCity* car = Car(0, 6);
    ASSERT_TRUE(RunUntil([&] { return car->trafficLightpost.get() == light; }, 2));
    ASSERT_TRUE(RunUntil([&] { return !car->trafficLightpost; }, 3));
    light->ToggleLight();  // green again: no longer its light
    Run(0.5f);
    EXPECT_FLOAT_EQ(car->currentSpeed, 6.0f);
    EXPECT_EQ(light->lightsChangeEvent.listenerCount(), 0);
}

TEST_F(CarInTheCityTest, ASpeedMarkMetTwiceInARowChangesTheSpeedOnce) {
    GameObject* slow = Mark("StreetSpeedControl", 4);
    auto* mark = slow->AddComponent<CarTrafficSpeedControl>();
    mark->type = TrafficSpeedControl::REDUCTOR;
    mark->maxSpeed = 2.0f;
    a->speedControls.emplace_back(mark);
    CarInTheCity* car = Car(0, 6);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(car->lastTrafficSpeedControl); }, 2));
    Run(0.5f);  // the 0.5 s ramp down
    EXPECT_FLOAT_EQ(car->currentSpeed, 2.0f);
    EXPECT_FLOAT_EQ(car->maxSpeed, 2.0f);
    // Back before the mark at full speed: the same mark again leaves the speed alone.
    car->currentSpeed = 6.0f;
    car->transform()->SetPosition(Vector3(0, 2, 2));
    Run(0.6f);
    EXPECT_GT(Z(car), 4.5f);
    EXPECT_FLOAT_EQ(car->currentSpeed, 6.0f);
    // An accelerator of another stretch is ignored; one of this stretch gives the speed back.
    GameObject* fast = Mark("StreetSpeedControl", 9);
    auto* up = fast->AddComponent<CarTrafficSpeedControl>();
    up->type = TrafficSpeedControl::ACCELERATOR;
    car->currentSpeed = 2.0f;
    Run(1.0f);
    EXPECT_FLOAT_EQ(car->currentSpeed, 2.0f);
    EXPECT_EQ(car->lastTrafficSpeedControl.get(), up);
}

TEST_F(CarInTheCityTest, TheCompanionOrAPetInFrontBrakesTheCarUntilItLeaves) {
    for (const char* tag : {"COMPANION", "PetObject"}) {
        SCOPED_TRACE(tag);
        Restart();
        player->clock().fixedDeltaTime = kStep;
        TrafficTemplates::Register();
        a = Corner("A", Vector3(0, 0, 0), 0);
        GameObject* walker = Walker(tag, 12);
        CarInTheCity* car = Car(0, 6);
        ASSERT_TRUE(RunUntil([&] { return car->stoppedByCitizen || car->stoppedByPet; }, 3));
        EXPECT_EQ(Brakes(car), 1u);
        Run(0.2f);
        EXPECT_FLOAT_EQ(car->currentSpeed, 0.0f);
        EXPECT_LT(Z(car), 12.0f);
        walker->transform()->SetPosition(Vector3(5, 3.5f, 12));  // steps off the road
        Run(0.1f);
        EXPECT_FALSE(car->stoppedByCitizen || car->stoppedByPet);
        Run(1.0f);
        EXPECT_FLOAT_EQ(car->currentSpeed, 6.0f);
    }
}

TEST_F(CarInTheCityTest, AnAvoidAreaKeepsTheCarFromWaitingAtGreenLightsAfterwards) {
    TileTrafficLightpost* light = Light(true);
    Mark("AVOID", 3);
    GameObject* walker = Walker("COMPANION", 14);
    CarInTheCity* car = Car(0, 6);
    ASSERT_TRUE(RunUntil([&] { return car->overAvoidArea; }, 2));
    car->SetLightpost(light);  // it obeys a green light now
    ASSERT_TRUE(RunUntil([&] { return car->stoppedByCitizen; }, 3));
    Run(0.3f);
    walker->transform()->SetPosition(Vector3(5, 3.5f, 14));
    Run(1.2f);
    EXPECT_TRUE(light->IsGreen());
    EXPECT_FLOAT_EQ(car->currentSpeed, 6.0f);
}

TEST_F(CarInTheCityTest, ACarQueuesBehindTheCarAheadAndLetsGoWhenItDrawsAway) {
    TileTrafficLightpost* light = Light(true);
    StopLine(12, light);
    CarInTheCity* first = Car(6, 6);
    CarInTheCity* second = Car(0, 6);
    ASSERT_TRUE(RunUntil([&] { return !first->moving && first->currentSpeed == 0.0f; }, 3));
    ASSERT_TRUE(RunUntil([&] { return second->behindOtherCar.get() == first; }, 3));
    Run(2.0f);
    const float gap = Z(first) - Z(second);
    EXPECT_LT(gap, 3.5f);
    EXPECT_GT(gap, 2.4f);  // no overlap
    EXPECT_FLOAT_EQ(second->currentSpeed, 0.0f);
    // Red: the first leaves; the second follows at its speed and drops the link beyond 5.
    light->ToggleLight();
    ASSERT_TRUE(RunUntil([&] { return !second->behindOtherCar; }, 5));
    EXPECT_GT(Z(first) - Z(second), 4.9f);  // measured before the step that released it
    EXPECT_TRUE(second->moving);
}

// A turn ends straight under the next corner, also when the land is culled mid-turn (which
// stops the car's routines) and shown again.
TEST_F(CarInTheCityTest, ACornerTurnEndsStraightUnderTheNextCorner) {
    for (bool culled : {false, true}) {
        SCOPED_TRACE(culled);
        TurnOnce(culled);
    }
}

void CarInTheCityTest::TurnOnce(bool culled) {
    GameObject* turn = Mark("StreetCorner", 17.5f);
    turn->transform()->SetParent(a->transform(), true);
    CarInTheCity* car = Car(0, 6);
    ASSERT_TRUE(RunUntil([&] { return car->handlingCornerRotation; }, 4));
    EXPECT_FALSE(car->straight);
    EXPECT_EQ(car->transform()->parent(), b->transform());
    if (culled) {
        Run(0.2f);
        b->gameObject()->SetActive(false);
        Run(0.5f);
        b->gameObject()->SetActive(true);
        EXPECT_TRUE(car->handlingCornerRotation);
    }
    ASSERT_TRUE(RunUntil([&] { return car->straight; }, 4));
    EXPECT_FALSE(car->handlingCornerRotation);
    Run(1.0f);
    EXPECT_NEAR(car->transform()->localPosition.x, 0.0f, 0.1f);
    EXPECT_GT(engine::Quaternion::Dot(car->transform()->rotation(), b->transform()->rotation()), 0.99f);
    EXPECT_GT(car->transform()->position().x, 2.0f);  // along B's +x
    engine::Destroy(car->gameObject());
    engine::Destroy(turn);
    Frames(1, kStep);
}

// A spawner does not drop a car onto one standing at its place; it spends its attempts and
// makes the car once the place is clear.
TEST_F(CarInTheCityTest, ASpawnerMakesNoCarOntoOneAtItsPlace) {
    CarInTheCity* parked = Car(1.5f, 0.0f);
    auto* spawner = GameObject::Create("spawner")->AddComponent<CarTrafficCreator>();
    spawner->carPrefabs = {
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"car_test", {{"prefab", "traffic_car"}}})};
    spawner->cornerController = a;
    spawner->minTimeToInstantiate = spawner->maxTimeToInstantiate = 0.5f;
    Run(4.0f);
    EXPECT_EQ(spawner->currentCars, 0);
    engine::Destroy(parked->gameObject());
    Run(2.5f);
    EXPECT_GE(spawner->currentCars, 1);
}

TEST_F(CarInTheCityTest, ASpawnerKeepsAtMostItsMaximumAliveAndADestroyedCarFreesAPlace) {
    engine::Random::InitState(5);
    auto* spawner = GameObject::Create("spawner")->AddComponent<CarTrafficCreator>();
    spawner->carPrefabs = {
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"car_test", {{"prefab", "traffic_car"}}})};
    spawner->cornerController = a;
    spawner->maxCarsInstances = 3;
    spawner->minTimeToInstantiate = spawner->maxTimeToInstantiate = 0.5f;
    // Cars stop at a green line just ahead, so all of them stay alive on the stretch.
    StopLine(40, Light(true));
    Run(8.0f);
    EXPECT_EQ(spawner->currentCars, 3);
    EXPECT_EQ(a->GetComponentsInChildren<CarInTheCity>().size(), 3u);
    for (CarInTheCity* c : a->GetComponentsInChildren<CarInTheCity>()) {
        EXPECT_GE(c->speed, CarTrafficCreator::MIN_CAR_SPEED);
        EXPECT_LE(c->speed, CarTrafficCreator::MAX_CAR_SPEED);
    }
    engine::Destroy(a->GetComponentsInChildren<CarInTheCity>().front()->gameObject());
    Frames(1, kStep);
    EXPECT_EQ(spawner->currentCars, 2);
    Run(3.0f);
    EXPECT_EQ(spawner->currentCars, 3);
}

}  // namespace
