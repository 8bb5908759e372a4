// Material colours, bundle materials and sounds from a bundle or the built-in resources.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/effects/EffectSources.h"
#include "util/effects/LoadAndPlaySound.h"
#include "util/effects/LoadMaterialFromAssetBundle.h"
#include "util/effects/MaterialColor.h"
#include "util/effects/PlayClip.h"

namespace vandoria {
namespace {

using namespace engine;

// One second of sound, 8000 samples at 8000 a second, so a source that has started it still counts
// as playing after the single frame the tests run.
AudioClipPtr Clip(const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->frequency = 8000;
    c->channels = 1;
    c->samples = 8000;
    return c;
}

// A bundle manager holding "sounds/ding", "sounds/dong" and "looks/gold"; asked of anything
// else it has nothing (and says nothing).
class LoadersTest : public testsupport::EngineTest {
protected:
    LoadersTest() { Frames(1); }
    // Puts a bundle manager behind the hooks that the effects ask for assets. The tests count on
    // there being none until this is called, and once called it stays for the rest of the test.
    // The second hook captures this fixture, so it may be called only while the fixture lives.
    void ServeBundles() {
        EffectSources::bundleManagerExists = [] { return true; };
        EffectSources::bundleAsset = [this](VFS::Kind kind, const std::string& bundle,
                                            const std::string& name) -> VFS::AssetRef {
            asked.push_back(bundle + "/" + name);
            if (kind == VFS::Kind::AudioClip && bundle == "sounds" && (name == "ding" || name == "dong"))
                return Clip(name);
            if (kind == VFS::Kind::Material && bundle == "looks" && name == "gold")
                return std::make_shared<Material>("gold");
            // An empty reference stands for an asset that the bundle does not have.
            return {};
        };
    }
    MeshRenderer* Renderer(int materials) {
        auto* r = GameObject::Create("thing")->AddComponent<MeshRenderer>();
        // Each slot gets a material object of its own, so a change to one slot cannot show up in
        // another. The name "m" lets the tests tell an untouched slot from a copied or replaced
        // one.
        for (int i = 0; i < materials; ++i) r->sharedMaterials.push_back(std::make_shared<Material>("m"));
        return r;
    }
    std::vector<std::string> asked;
};

TEST_F(LoadersTest, MaterialColourSetsItsSlotWithTheColourOrARandomStrongOne) {
    MeshRenderer* r = Renderer(2);
    // Keeps hold of the material that was in the slot at first, to show afterwards that the colour
    // went to a copy.
    auto shared = r->sharedMaterials[1];
    {
        // The batch holds back the component's waking until the scope closes, so it wakes with its
        // fields already set.
        AwakeBatch batch(*player);
        auto* mc = r->gameObject()->AddComponent<MaterialColor>();
        mc->materialIndex = 1;
        mc->color = Color(0, 0, 1, 1);
    }
    Frames(1);
    EXPECT_EQ(r->sharedMaterials[1]->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(r->sharedMaterials[0]->color(), Color::white());
    EXPECT_EQ(shared->color(), Color::white()) << "the renderer's own copy, not the shared one";

    MeshRenderer* unset = Renderer(1);
    unset->gameObject()->AddComponent<MaterialColor>()->random = true;
    Frames(1);
    EXPECT_EQ(unset->sharedMaterials[0]->color(), Color::white()) << "no colour source: white";

    EffectSources::randomStrongColor = [] { return Color(1, 0.29f, 0.33f, 1); };
    MeshRenderer* random = Renderer(1);
    // These fields are set after AddComponent and outside a batch, which works because
    // MaterialColor reads them no earlier than the frame that follows.
    random->gameObject()->AddComponent<MaterialColor>()->random = true;
    MeshRenderer* outside = Renderer(1);
    // The renderer has one slot, so index 3 lies outside it. The component reports this with the
    // index and the object's name.
    outside->gameObject()->AddComponent<MaterialColor>()->materialIndex = 3;
    // Capturing has to begin before the frame, since that is when the message is written.
    Debug::Capture log;
    Frames(1);
    EXPECT_EQ(random->sharedMaterials[0]->color(), Color(1, 0.29f, 0.33f, 1));
    EXPECT_TRUE(log.Contains("MaterialColor: no material 3 on thing"));
}

TEST_F(LoadersTest, ABundleMaterialTakesItsSlotWhenThereIsOne) {
    MeshRenderer* without = Renderer(2);
    // With no manager the slot keeps its very material: a copy would be called "m (Instance)".
    without->gameObject()->AddComponent<LoadMaterialFromAssetBundle>();
    Frames(1);
    EXPECT_EQ(without->sharedMaterials[0]->name, "m") << "no bundle manager";

    ServeBundles();
    MeshRenderer* r = Renderer(2);
    MeshRenderer* missing = Renderer(1);
    {
        AwakeBatch batch(*player);
        auto* l = r->gameObject()->AddComponent<LoadMaterialFromAssetBundle>();
        l->bundleName = "looks";
        l->materialName = "gold";
        l->materialIndex = 1;
        auto* m = missing->gameObject()->AddComponent<LoadMaterialFromAssetBundle>();
        m->bundleName = "looks";
        // The bundle has no "silver", so this renderer should keep its material and not even get a
        // copy of it.
        m->materialName = "silver";
    }
    Frames(1);
    EXPECT_EQ(r->sharedMaterials[1]->name, "gold");
    // Replacing one slot gives the renderer its own copies of the others, hence the changed name.
    // The slot that was filled from the bundle holds "gold" under its plain name.
    EXPECT_EQ(r->sharedMaterials[0]->name, "m (Instance)");
    EXPECT_EQ(missing->sharedMaterials[0]->name, "m");
}

TEST_F(LoadersTest, ASoundComesFromTheBundleOrTheResourcesAndAMissingOneIsSilent) {
    // The rows without bundles must come first, because the hooks set by ServeBundles stay in
    // place for the rows after them. The first row names a bundle clip too, yet plays the
    // resource, as there is no manager to ask. Once there is one, the bundle alone decides: "bell"
    // is missing and the resource named beside it is not played instead.
    struct Case {
        const char* what;
        bool bundles;
        std::string resource, bundle, asset;
        const char* playing;  // the clip's name, or null for silence
    } cases[] = {
        {"built-in resource", false, "Companion/Sounds/Effects/success", "sounds", "ding", "success"},
        {"missing resource", false, "Companion/Sounds/Effects/none", "", "", nullptr},
        {"bundle clip", true, "Companion/Sounds/Effects/success", "sounds", "ding", "ding"},
        {"missing bundle clip, no fall back", true, "Companion/Sounds/Effects/success", "sounds", "bell", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bundles) ServeBundles();
        GameObject* g = GameObject::Create("sound");
        {
            AwakeBatch batch(*player);
            auto* s = g->AddComponent<LoadAndPlaySound>();
            s->resourceClipPath = c.resource;
            s->assetBundle = c.bundle;
            s->assetName = c.asset;
            s->volume = 0.25f;
        }
        Debug::Capture log;
        Frames(1);
        // The test adds no AudioSource, so the one found here came with LoadAndPlaySound.
        auto* source = g->GetComponent<AudioSource>();
        ASSERT_TRUE(source);
        if (c.playing) {
            // A fatal check, since the next line reads through the clip.
            ASSERT_TRUE(source->clip);
            EXPECT_EQ(source->clip->name, c.playing);
            EXPECT_TRUE(source->isPlaying());
            EXPECT_EQ(source->volume, 0.25f);
        } else {
            EXPECT_FALSE(source->clip);
            EXPECT_FALSE(source->isPlaying());
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty log.
            EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;
        }
    }
}

TEST_F(LoadersTest, PlayClipGivesEachSourceTheBundleClipAtItsIndex) {
    auto make = [&](bool asBundles) {
        GameObject* g = GameObject::Create("clips");
        AudioSource* a = g->AddComponent<AudioSource>();
        AudioSource* b = g->AddComponent<AudioSource>();
        AudioSource* c = g->AddComponent<AudioSource>();
        a->clip = Clip("scene-a");
        c->clip = Clip("scene-c");
        // Lives until the lambda returns, so PlayClip wakes with its sources and bundle entries
        // filled in. The sources were added before it and already hold the scene's clips.
        AwakeBatch batch(*player);
        auto* p = g->AddComponent<PlayClip>();
        p->audioSource = {a, b, c};
        p->loadAsAssetBundle = asBundles;
        p->clipsAsBundles = {{"sounds", "dong"}, {"sounds", "ding"}};  // none for the third
        return p;
    };
    // Made before ServeBundles, as the manager cannot be taken away again within the test.
    PlayClip* noManager = make(true);
    Frames(1);
    EXPECT_EQ(noManager->audioSource[0]->clip->name, "scene-a") << "no bundle manager: the scene's clips";

    ServeBundles();
    // Bundles are served by now, but with the flag off the scene's clips have to stay.
    PlayClip* sceneClips = make(false);
    PlayClip* p = make(true);
    Frames(1);
    EXPECT_EQ(sceneClips->audioSource[0]->clip->name, "scene-a");
    EXPECT_EQ(p->audioSource[0]->clip->name, "dong");
    EXPECT_EQ(p->audioSource[1]->clip->name, "ding");
    EXPECT_EQ(p->audioSource[2]->clip->name, "scene-c") << "no bundle entry at its index";
    p->Play(1);
    // Indexes 7 and -1 lie outside the three sources and do nothing: only the source at index 1 is
    // playing afterwards.
    p->Play(7);
    p->Play(-1);
    EXPECT_FALSE(p->audioSource[0]->isPlaying());
    EXPECT_TRUE(p->audioSource[1]->isPlaying());
    EXPECT_FALSE(p->audioSource[2]->isPlaying());
}

}  // namespace
}  // namespace vandoria
