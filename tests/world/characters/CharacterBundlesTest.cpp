// The characters' clips from their bundles, served over loopback: with the lion's and the
// monkey's bundles loaded, a tap on the town's lion that draws "roar" plays the bundle's roar,
// and the monkey plays one of its two clips at each tap.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "core/bundles/BundleTestSupport.h"
#include "world/characters/CharacterTemplates.h"
#include "world/characters/TriggerCharacters.h"

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector3;
using namespace vandoria;

namespace {

// Adds a camera and the character templates to the bundle host. LoadZoo has to succeed before a
// character is made, since the characters take their clips from the loaded bundles.
class CharacterBundlesTest : public bundletest::BundleHostTest {
protected:
    CharacterBundlesTest() {
        GameObject* eye = GameObject::Create("Main Camera");
        // Tap projects through Camera::main(), which needs a camera with this tag.
        eye->tag = "MainCamera";
        eye->transform()->SetPosition(Vector3(0, 1.5f, -6));
        eye->AddComponent<engine::Camera>();
        CharacterTemplates::Register();
    }
    // A content set of the two bundles, loaded through the manager.
    bool LoadZoo() {
        // True only if loading finished and each bundle was requested exactly once. The slashes of
        // an asset name become dashes in the requested file name.
        ABManager* ab = MakeManager();
        auto zoo = std::make_shared<BundleObject>();
        zoo->name = "Zoo";
        zoo->AddData("prefabs/experiences/lion");
        zoo->AddData("prefabs/experiences/monkey");
        ab->allAssetBundles.push_back(zoo);
        if (!ab->LoadBundle("Zoo") || !StepUntil([&] { return ab->IsDone(); })) return false;
        return RequestsFor("prefabs-experiences-lion.bundle") == 1 &&
               RequestsFor("prefabs-experiences-monkey.bundle") == 1;
    }
    // Aims at the centre of the collider, so the object must have a BoxCollider and be in the
    // camera's view.
    void Tap(GameObject* g) {
        const Vector3 s =
            engine::Camera::main()->WorldToScreenPoint(g->GetComponent<engine::BoxCollider>()->bounds().center);
        InputSimulator::PressFinger(0, {s.x, s.y});
        Step();
        InputSimulator::ReleaseFinger(0);
        Step();
    }
};

TEST_F(CharacterBundlesTest, TheLionRoarsAndTheMonkeyChattersWithTheirBundlesClips) {
    ASSERT_TRUE(LoadZoo());
    // A fixed seed makes the draws, and so the number of taps needed, the same in every run.
    engine::Random::InitState(11);
    GameObject* g = CharacterTemplates::Instantiate("World/Characters/lion");
    ASSERT_NE(g, nullptr);
    Step();
    auto* lion = g->GetComponent<Lion>();
    ASSERT_TRUE(lion->clips.size() == 1 && lion->clips[0]);
    EXPECT_EQ(lion->sounds[0]->clip, lion->clips[0]);
    bool roared = false;
    for (int i = 0; i < 8 && !roared; ++i) {
        // Stopped before each tap, so that isPlaying tells of this tap alone: true for "roar",
        // false for any other trigger.
        lion->sounds[0]->Stop();
        Tap(g);
        roared = lion->lastTrigger == "roar";
        EXPECT_EQ(lion->sounds[0]->isPlaying(), roared) << lion->lastTrigger;
    }
    EXPECT_TRUE(roared);

    GameObject* m = GameObject::Create("monkey");
    m->transform()->SetPosition(Vector3(0, 0.5f, 0));
    m->AddComponent<engine::BoxCollider>();
    // The collider and both sources are in place before the Monkey component, and its sounds are
    // assigned before its first frame.
    NuvixCharacter::AddAudioSources(m, 2);
    auto* monkey = m->AddComponent<Monkey>();
    monkey->sounds = {m->GetComponents<engine::AudioSource>()[0], m->GetComponents<engine::AudioSource>()[1]};
    // With the lion gone, only the monkey is left to take the taps. The same step gives the monkey
    // its first frame, after which its two clips are expected.
    engine::Destroy(g);
    Step();
    ASSERT_EQ(monkey->clips.size(), 2u);
    // A set drops repeats: it shows that both clips were heard and no other, not how often.
    std::set<engine::AudioClip*> heard;
    for (int i = 0; i < 12; ++i) {
        monkey->sounds[0]->Stop();
        Tap(m);
        EXPECT_TRUE(monkey->sounds[0]->isPlaying());
        heard.insert(monkey->sounds[0]->clip.get());
    }
    EXPECT_EQ(heard, (std::set<engine::AudioClip*>{monkey->clips[0].get(), monkey->clips[1].get()}));
}

}  // namespace
