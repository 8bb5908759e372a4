// The good citizen's parts on small scenes: the order of the citizens, the helpers' node
// paths, the totems, the lost dog and its caller, and a tipped wheelchair.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ObjectTemplates.h"

#include "games/social/K6_LIE_RRH/CityTemplates.h"
#include "games/social/K6_LIE_RRH/CompanionOnWheelchair.h"
#include "games/social/K6_LIE_RRH/DogMovement.h"
#include "games/social/K6_LIE_RRH/GameobjectNode.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRH.h"
#include "games/social/K6_LIE_RRH/PetMasterController.h"
#include "games/social/K6_LIE_RRH/TotemController.h"
#include "games/social/K6_LIE_RRH/WalkableGround.h"
#include "support/activity/ActivityRoadFixture.h"
#include "util/assets/VFS.h"

namespace citizentest {
namespace {

using namespace engine;
using namespace vandoria;

// Checks the city's parts one at a time, each on a few objects built by the test itself instead of
// the whole game scene. The tests place bodies, step frames and read the parts' fields, so what
// they see comes from the engine's own updates, physics and triggers. Frames run at 64 a second
// unless a test passes its own step, and the waits are counted on that basis. The constructor
// seeds the random generator, and the tests of random behaviour check ranges and counts over long
// runs instead of exact values.
class CitizenPartsTest : public activitysupport::ActivityRoadTest {
protected:
    CitizenPartsTest() { Random::InitState(3); }
};

TEST_F(CitizenPartsTest, TheGrandpaAndTheDogAreNeverHelpedOneAfterTheOther) {
    GameObject* go = GameObject::Create("order");
    go->SetActive(false);  // the order alone, without the city's set-up
    auto* game = go->AddComponent<K6_LIE_RRH>();
    // Opened before the first shuffle so that it holds the messages of all 400.
    Debug::Capture log;
    std::set<std::array<int, 5>> seen;
    for (int seed = 0; seed < 400; ++seed) {
        Random::InitState(seed);
        game->SetCharactersToHelpOrder();
        const auto order = game->charactersToHelp;
        // Sorted in a copy, because the order itself is still needed for the neighbour check
        // below.
        std::array<int, 5> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Each of the five citizens appears exactly once, whatever the shuffle did.
        ASSERT_EQ(sorted, (std::array<int, 5>{0, 1, 2, 3, 4})) << "seed " << seed;
        for (int k = 0; k + 1 < 5; ++k) {
            const int a = order[static_cast<size_t>(k)], b = order[static_cast<size_t>(k + 1)];
            // The grandpa is 1 and the dog 3, and neither order of the pair may stand side by
            // side. So 1, 0, 3, 2, 4 is fine, but 0, 3, 1, 2, 4 is not.
            EXPECT_FALSE((a == 1 && b == 3) || (a == 3 && b == 1)) << "seed " << seed << " at " << k;
        }
        seen.insert(order);
    }
    // Five citizens have 120 orders, and 48 of them put 1 and 3 together, which leaves 72 allowed.
    // Seeing more than 40 of those in 400 seeds shows the shuffle is not stuck on a few.
    EXPECT_GT(seen.size(), 40u) << "orders vary with the seed";
    EXPECT_TRUE(log.Contains("Shuffle characters order again: False"));
}

TEST_F(CitizenPartsTest, NodePathsGoRoundTheShortWayAndEndOnTheSpotTwice) {
    // Eight nodes in a ring: the left neighbour of i is i - 1, the right one i + 1.
    std::vector<Ref<GameobjectNode>> nodes;
    for (int i = 0; i < 8; ++i) {
        auto* n = GameObject::Create("node " + std::to_string(i))->AddComponent<GameobjectNode>();
        n->nodeIndex = i;
        nodes.emplace_back(n);
    }
    for (int i = 0; i < 8; ++i) {
        // Adding 7 and taking the remainder by 8 steps back by one without going negative: node 0
        // gets node 7 on its left, node 3 gets node 2.
        nodes[static_cast<size_t>(i)]->leftNode = nodes[static_cast<size_t>((i + 7) % 8)];
        nodes[static_cast<size_t>(i)]->rightNode = nodes[static_cast<size_t>((i + 1) % 8)];
    }
    // Turns a path of nodes into their indices, so that the cases below can be compared as plain
    // numbers.
    auto names = [&](int from, int to) {
        std::vector<int> out;
        for (const auto& t : GameobjectNode::GetNodes(nodes, from, to))
            out.push_back(t->GetComponent<GameobjectNode>()->nodeIndex);
        return out;
    };
    // The start node is left out of a path and the end node comes twice, except when start and end
    // are the same, where it comes once.
    const struct {
        int from, to;
        std::vector<int> path;
    } cases[] = {
        {3, 0, {2, 1, 0, 0}},     // the first half walks left
        {5, 0, {6, 7, 0, 0}},     // the second half walks right
        {0, 0, {0}},              // already there
        {4, 0, {5, 6, 7, 0, 0}},  // 4 of 8 is the second half
    };
    for (const auto& c : cases) EXPECT_EQ(names(c.from, c.to), c.path) << "from " << c.from;
    // The list holds the indices 0 to 7, so 9 finds no node to start from.
    EXPECT_TRUE(GameobjectNode::GetNodes(nodes, 9, 0).empty()) << "a node out of the list gives no path";
}

// A totem with its floating body and light, and bodies that walk into it.
struct TotemScene {
    TotemController* totem = nullptr;
    int calls = 0;
    TotemScene() {
        GameObject* root = GameObject::Create("totem");
        // The trigger is two metres wide and deep, so walkers placed within a metre of the origin
        // touch it, while those waiting at x 10 do not.
        auto* box = root->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(2, 4, 2);
        GameObject* body = GameObject::Create("body", root);
        body->transform()->localPosition = Vector3(0, 1, 0);
        // Starts switched off so that the test can see CollideWithTotem switch it on.
        body->AddComponent<BoxCollider>()->SetEnabled(false);
        GameObject* light = GameObject::Create("light", root);
        totem = root->AddComponent<TotemController>();
        totem->totem = body->transform();
        totem->totemLight = light->AddComponent<Light>();
        // Holds a pointer to this struct, so a TotemScene has to stay where it was built for as
        // long as its totem can call back.
        totem->actionOnTriggerEnter = [this] { ++calls; };
    }
    // Makes a body that stays exactly where a test puts it: kinematic and without gravity, it
    // neither falls nor gets pushed. Without a Rigidbody it is only a collider, which the totem is
    // expected to ignore.
    static GameObject* Walker(const std::string& name, Vector3 at, bool withBody = true) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<SphereCollider>()->radius = 0.3f;
        if (withBody) {
            auto* rb = go->AddComponent<Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
        }
        return go;
    }
};

TEST_F(CitizenPartsTest, ATotemFloatsInItsBoundsAndLightsOnceForItsActivatorsName) {
    TotemScene s;
    GameObject* activator = TotemScene::Walker("wheelchair", Vector3(10, 0, 0));
    s.totem->activator = activator;
    Frames(2);
    const float start = s.totem->totem->position().y;
    float low = start, high = start;
    // Twelve seconds, long enough for the float to reach both its highest and lowest point. Each
    // should lie 0.25 from the start.
    for (int i = 0; i < 64 * 12; ++i) {
        Frames(1);
        low = std::min(low, s.totem->totem->position().y);
        high = std::max(high, s.totem->totem->position().y);
    }
    EXPECT_NEAR(high - start, 0.25f, 0.01f);
    EXPECT_NEAR(start - low, 0.25f, 0.01f);
    // Called directly here, with no contact at all, to see its effect on the body's collider
    // alone.
    s.totem->CollideWithTotem();
    EXPECT_TRUE(s.totem->totem->gameObject()->GetComponent<BoxCollider>()->enabled());

    // Another name, and a collider without a body, are ignored.
    TotemScene::Walker("grandpa", Vector3(0, 1, 0));
    TotemScene::Walker("wheelchair", Vector3(0.5f, 1, 0), false);
    Frames(8);
    EXPECT_EQ(s.calls, 0);
    // Another object of the same name (the three wheelchairs share one) lights it, once.
    GameObject* twin = TotemScene::Walker("wheelchair", Vector3(10, 0, 0));
    twin->transform()->SetPosition(Vector3(-0.5f, 1, 0));
    Frames(4);
    EXPECT_EQ(s.calls, 1);
    EXPECT_TRUE(s.totem->totemActivated);
    // Even the activator itself is now too late, since the totem has already been lit by its
    // namesake.
    activator->transform()->SetPosition(Vector3(0, 1, 0.5f));
    Frames(32);
    EXPECT_EQ(s.calls, 1) << "later contacts do nothing";
    EXPECT_GT(s.totem->totemLight->intensity, 1.0f);
    // The plain pointer in the scene cannot tell that the totem is gone, so a Ref watches it.
    Ref<TotemController> alive(s.totem);
    // With the 32 frames above this makes 2.5 s since the totem was lit, past its 2 s of light.
    Frames(64 * 2);
    EXPECT_FALSE(alive) << "gone after its 2 s of light";
}

TEST_F(CitizenPartsTest, ATotemWithoutActivatorIgnoresContacts) {
    TotemScene s;
    TotemScene::Walker("anyone", Vector3(0, 1, 0));
    Frames(8);
    EXPECT_EQ(s.calls, 0);
    EXPECT_FALSE(s.totem->totemActivated);
}

TEST_F(CitizenPartsTest, TheDogSwitchesItsMovesRestsNeverTwiceInARowAndItsHelperCallsEveryFourToEightSeconds) {
    GameObject* go = GameObject::Create("dog");
    go->transform()->SetPosition(Vector3(0, 1, 0));
    auto* dog = go->AddComponent<DogMovement>();
    dog->randomIdle = true;
    dog->followTarget = true;
    GameObject* point = GameObject::Create("point");
    dog->target = point->transform();
    GameObject* helper = GameObject::Create("helper");
    helper->transform()->SetPosition(Vector3(3, 0, 0));
    auto* caller = helper->AddComponent<PetMasterController>();
    // A step of an eighth of a second keeps the long run cheap: the 3200 frames below cover 400 s.
    Frames(1, 1.0f / 8);
    EXPECT_NE(dog->animationIndex, 0) << "the first move is never a run";
    caller->SetPetTarget(go->transform());

    int changes = 0, rests = 0, last = dog->animationIndex;
    // A negative restStarted means no rest is running. The cooldown is remembered from frame to
    // frame because a call shows only as a jump in it.
    float restStarted = -1, longestRest = 0, lastCall = Time::time(), lastCooldown = caller->cooldown;
    std::vector<float> callGaps;
    for (int i = 0; i < 8 * 400; ++i) {
        Frames(1, 1.0f / 8);
        if (dog->animationIndex != last) {
            ++changes;
            last = dog->animationIndex;
        }
        // Reached once per rest, on its first frame, so rests counts rests and not frames.
        if (dog->randomIdleOrSleep && restStarted < 0) {
            restStarted = Time::time();
            ++rests;
            EXPECT_EQ(dog->currentSpeed, 0.0f);
        }
        if (!dog->randomIdleOrSleep && restStarted >= 0) {
            longestRest = std::max(longestRest, Time::time() - restStarted);
            restStarted = -1;
        }
        // The cooldown falls between calls, so a rise of more than 0.5 can only be a fresh count.
        // The gap since the previous one is then recorded.
        if (caller->cooldown > lastCooldown + 0.5f) {  // a call: the count starts anew
            callGaps.push_back(Time::time() - lastCall);
            lastCall = Time::time();
        }
        lastCooldown = caller->cooldown;
    }
    EXPECT_GT(changes, 20);
    EXPECT_GT(rests, 0);
    EXPECT_LT(longestRest, 40.0f) << "a rest never follows a rest";
    ASSERT_GT(callGaps.size(), 10u);
    EXPECT_LE(callGaps.front(), 0.25f) << "the first call comes at once";
    // Starts at 1 because the first gap runs from the start of the loop and not from an earlier
    // call. The tolerance of 0.2 s covers the step of 0.125 s.
    for (size_t i = 1; i < callGaps.size(); ++i) {
        EXPECT_GE(callGaps[i], 4.0f - 0.2f);
        EXPECT_LE(callGaps[i], 8.0f + 0.2f);
    }
}

TEST_F(CitizenPartsTest, AWheelchairTippedBy50DegreesIsPutRightWithinASecond) {
    GameObject* go = GameObject::Create("wheelchair");
    auto* rb = go->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    auto* chair = go->AddComponent<CompanionOnWheelchair>();
    Frames(2);
    Debug::Capture log;
    go->transform()->localRotation = Quaternion::Euler(Vector3(50, 0, 0));
    Frames(2);
    EXPECT_TRUE(log.Contains("Fixing rotation coroutine invoked"));
    EXPECT_TRUE(chair->fixingRotation);
    // Six frames more than the second it may take.
    Frames(70);
    EXPECT_FALSE(chair->fixingRotation);
    const float x = go->transform()->localEulerAngles().x;
    // Euler angles are read from 0 to 360, so a small backward tilt shows as a large number: minus
    // 5 degrees reads as 355. Both ends of the range therefore count as upright.
    EXPECT_TRUE(x < 45.0f || x > 315.0f) << x;
}

TEST_F(CitizenPartsTest, AWheelchairCitizenPushesItselfOnItsAnimationsEventsAndRestsAfterAFewPushes) {
    CityTemplates::Register();
    GameObject* ground = GameObject::Create("ground");
    // The box is 0.1 thick, so with its centre at -0.05 its top lies at height 0, the height
    // checked at the end.
    ground->transform()->SetPosition(Vector3(0, -0.05f, 0));
    ground->AddComponent<BoxCollider>()->size = Vector3(60, 0.1f, 60);
    VFS builtIn("AssetBundle/prefabs/characters/companion_mini_wheelchair/");
    const auto t = builtIn.Get<ObjectTemplate>("wheelchair_companion_mini_anim");
    ASSERT_TRUE(t);
    GameObject* go = ObjectTemplates::Instantiate(*t);
    go->transform()->localScale = Vector3(0.42f, 0.42f, 0.42f);
    auto* chair = go->GetComponent<CompanionOnWheelchair>();
    chair->initialAnimation = CompanionOnWheelchairAnimations::Moving;
    Frames(64);
    const float startZ = go->transform()->position().z;
    // currentRepeats goes up with each push and returns to 0 for a rest, so a change in it tells
    // the two apart.
    int pushes = 0, rests = 0, last = chair->currentRepeats;
    float lastZ = startZ;
    bool rolledAfterEachPush = true;
    for (int i = 0; i < 64 * 30; ++i) {
        Frames(1);
        if (chair->currentRepeats == last) continue;
        if (chair->currentRepeats == 0) {
            ++rests;
        } else {
            ++pushes;
            // These frames come on top of the loop's own, so the run lasts longer than the loop's
            // 30 s once pushes are counted.
            Frames(32);  // half a second of rolling
            rolledAfterEachPush = rolledAfterEachPush && go->transform()->position().z > lastZ + 0.02f;
        }
        last = chair->currentRepeats;
        // Read after the rolling, so the next push has to carry the chair further than this one
        // left it.
        lastZ = go->transform()->position().z;
    }
    EXPECT_GT(pushes, 5) << "the pushing animation's event pushes it";
    EXPECT_GT(rests, 0) << "tired after a few pushes";
    EXPECT_TRUE(rolledAfterEachPush);
    EXPECT_GT(go->transform()->position().z, startZ + 1.0f);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.05f) << "on the ground";
    // Once it accepts help it pushes no more.
    chair->SetIdle();
    // Gives the last push three seconds to roll out before the resting place is noted.
    Frames(64 * 3);
    const float stopped = go->transform()->position().z;
    Frames(64 * 6);
    EXPECT_NEAR(go->transform()->position().z, stopped, 0.01f);
}

TEST_F(CitizenPartsTest, AWalkerClimbsARampOntoAPlatformAndPassesUnderAWall) {
    auto area = [](Vector3 at, Vector3 size, Vector3 euler) {
        GameObject* go = GameObject::Create("area");
        // The layer shared by the floor, platform, ramp and wall, so the walker cannot tell them
        // apart by layer.
        go->layer = 17;
        go->transform()->SetPosition(at);
        go->transform()->localRotation = Quaternion::Euler(euler);
        go->transform()->localScale = size;
        go->AddComponent<BoxCollider>();
        return go;
    };
    area(Vector3(0, -0.05f, 0), Vector3(40, 0.1f, 40), Vector3());
    area(Vector3(5, 0.6f, 0), Vector3(2, 1.2f, 4), Vector3());                             // a platform 1.2 up
    // A slab 3.42 long at 20.56 degrees covers about 3.2 across and rises 1.2, so it runs from
    // about x 0.9 up to the platform's edge region at x 4. Its top passes through height 0.6 at x
    // 2.5, which is checked on the way down.
    area(Vector3(2.5f, 0.55f, 0), Vector3(3.42f, 0.1f, 4), Vector3(0, 0, 20.56f));       // its ramp from x 1
    area(Vector3(0, 1.0f, 6), Vector3(2, 2, 2), Vector3());                                // a wall
    GameObject* walker = GameObject::Create("walker");
    walker->AddComponent<WalkableGround>();
    // Keeps the walker's present height and changes only x and z, so each result depends on where
    // the last call left it. The order of the calls below therefore matters: the platform is
    // reached by way of the ramp.
    auto heightAt = [&](float x, float z) {
        walker->transform()->SetPosition(Vector3(x, walker->transform()->position().y, z));
        Frames(1);
        return walker->transform()->position().y;
    };
    EXPECT_NEAR(heightAt(0, 0), 0.0f, 0.02f);
    float previous = 0;
    // Steps of 0.25 raise the ground by about 0.09 each, and the last one, at x 3.7, is still on
    // the ramp, short of the platform.
    for (float x = 1.2f; x < 3.9f; x += 0.25f) {
        const float y = heightAt(x, 0);
        EXPECT_GT(y, previous) << "up the ramp at " << x;
        previous = y;
    }
    EXPECT_NEAR(heightAt(5, 0), 1.2f, 0.02f) << "on the platform";
    EXPECT_NEAR(heightAt(2.5f, 0), 0.6f, 0.1f) << "down again";
    EXPECT_NEAR(heightAt(0, 3), 0.0f, 0.02f);
    // The wall's top is at 2, and the walker arrives from height 0 and has to stay there.
    EXPECT_NEAR(heightAt(0, 6), 0.0f, 0.02f) << "a wall is walked under, not climbed";
}

}  // namespace
}  // namespace citizentest
