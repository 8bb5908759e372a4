/*
 * Checks a traffic light that switches by itself between green and red with a countdown, and a
 * second head that mirrors it. Each head is built as separate lamps and texts and then wired to
 * its light component. The tests step the player at 50 frames a second, count switches through the
 * light's change event, and compare the lamp materials and shown text after each frame.
 */
#include "util/scene/TileTrafficLightpost.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "support/EngineFixture.h"

using engine::GameObject;
using vandoria::TileTrafficLightpost;
using vandoria::TrafficLightpostChild;

namespace {

constexpr float kDt = 1.0f / 50.0f;

struct Head {
    engine::Renderer* green = nullptr;
    engine::Renderer* red = nullptr;
    engine::TextMesh* greenText = nullptr;
    engine::TextMesh* redText = nullptr;
};

class TileTrafficLightpostTest : public testsupport::EngineTest {
protected:
    TileTrafficLightpostTest() {
        // All four materials share one name, so the tests tell the lamps' states apart by pointer.
        for (auto* m : {&greenOn, &greenOff, &redOn, &redOff}) *m = std::make_shared<engine::Material>("lamp");
    }
    Head MakeHead(const std::string& name) {
        Head h;
        GameObject* root = GameObject::Create(name);
        h.green = GameObject::Create("green", root)->AddComponent<engine::MeshRenderer>();
        h.red = GameObject::Create("red", root)->AddComponent<engine::MeshRenderer>();
        h.greenText = GameObject::Create("greenText", root)->AddComponent<engine::TextMesh>();
        h.redText = GameObject::Create("redText", root)->AddComponent<engine::TextMesh>();
        return h;
    }
    // A template because the light and its mirror are wired through the same field names. It
    // returns the light in its own type, so calls can be chained.
    template <class T>
    T* Wire(T* light, const Head& h) {
        light->lightGreen = h.green;
        light->lightRed = h.red;
        light->greenLightOn = greenOn;
        light->greenLightOff = greenOff;
        light->redLightOn = redOn;
        light->redLightOff = redOff;
        light->greenTimerText = h.greenText;
        light->redTimerText = h.redText;
        return light;
    }
    TileTrafficLightpost* Light(const Head& h) {
        // The return value is worked out before the batch is destroyed, so every field is set
        // within the batch's lifetime.
        engine::AwakeBatch batch(*player);
        return Wire(GameObject::Create("light")->AddComponent<TileTrafficLightpost>(), h);
    }
    // Reads the green text if its object is switched on, and the red one otherwise.
    static std::string Shown(const Head& h) {
        return h.greenText->gameObject()->activeSelf() ? h.greenText->text : h.redText->text;
    }

    engine::MaterialPtr greenOn, greenOff, redOn, redOff;
};

// The countdown shows 6 right after a switch, then 5 to 1 a second apart, never 0, and the
// next switch comes after about 6.1 s; IsGreen holds exactly while the green lamp is lit.
TEST_F(TileTrafficLightpostTest, EachPhaseCountsDownFromSixAndIsGreenFollowsTheGreenLamp) {
    // A fixed seed makes every run draw the same random numbers.
    engine::Random::InitState(11);
    const Head h = MakeHead("head");
    TileTrafficLightpost* light = Light(h);
    int switches = 0;
    std::vector<double> switchTimes;
    light->lightsChangeEvent.AddListener([&] {
        ++switches;
        switchTimes.push_back(engine::Time::time());
    });
    std::vector<std::string> seen;
    // 650 frames are 13 s. Three switches need two full phases, 12.2 s, so the first one has to
    // come within about 0.8 s.
    for (int frame = 0; frame < 50 * 13; ++frame) {
        player->Tick(kDt);
        // The lamps and IsGreen are compared only once the first switch has set them.
        if (switches == 0) continue;
        EXPECT_EQ(light->IsGreen(), h.green->sharedMaterial() == greenOn) << frame;
        EXPECT_EQ(light->IsGreen(), h.red->sharedMaterial() == redOff) << frame;
        const std::string s = Shown(h);
        EXPECT_NE(s, "0");
        // Keeps only changes of the text, and only during the first full phase, so some 300 frames
        // shrink to six entries.
        if (switches == 1 && (seen.empty() || seen.back() != s)) seen.push_back(s);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
    ASSERT_GE(switchTimes.size(), 3u);
    EXPECT_NEAR(switchTimes[1] - switchTimes[0], 6.1, 0.05);
    EXPECT_NEAR(switchTimes[2] - switchTimes[1], 6.1, 0.05);
}

TEST_F(TileTrafficLightpostTest, AMirroredHeadFollowsFromItsParentsNextSwitch) {
    const Head parentHead = MakeHead("parent"), childHead = MakeHead("child");
    TileTrafficLightpost* light = Light(parentHead);
    int switches = 0;
    light->lightsChangeEvent.AddListener([&] { ++switches; });
    ASSERT_TRUE(player->RunUntil([&] { return switches == 1; }, 1.0f, kDt)) << "the parent's first switch";
    TrafficLightpostChild* child = nullptr;
    {
        engine::AwakeBatch batch(*player);
        child = Wire(GameObject::Create("mirror")->AddComponent<TrafficLightpostChild>(), childHead);
        // The parent is linked inside the block as well, before the batch ends.
        child->parentTrafficLightpost = light;
    }
    const engine::MaterialPtr authored = childHead.green->sharedMaterial();
    player->Tick(kDt);
    EXPECT_EQ(childHead.green->sharedMaterial(), authored) << "its authored lamps until the next switch";
    // A phase takes about 6.1 s, so 7 s is enough to reach the parent's next switch. Both the lit
    // and the unlit material differ from the authored one, so the colour it switches to does not
    // matter.
    ASSERT_TRUE(player->RunUntil([&] { return childHead.green->sharedMaterial() != authored; }, 7.0f, kDt));
    // 400 frames are 8 s, longer than a phase, so the comparison runs across at least one more
    // switch.
    for (int i = 0; i < 400; ++i) {
        const std::string before = Shown(parentHead);
        player->Tick(kDt);
        ASSERT_EQ(childHead.green->sharedMaterial() == greenOn, light->IsGreen()) << i;
        // The head copies in its Update, before the parent's timer call of the same frame.
        ASSERT_EQ(Shown(childHead), before) << i;
    }
    // Only the mirror goes; the parent keeps running and switches at least once in the next 7 s,
    // which would call a listener the mirror had failed to remove.
    engine::Destroy(child->gameObject());
    player->RunFor(7.0f, kDt);  // no listener left behind
}

}  // namespace
