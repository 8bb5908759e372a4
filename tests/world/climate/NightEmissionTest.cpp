// The night glows: a model's parts switch to the emission keyword with their glow colours at
// night and get their own values back by day; the eyes never glow; coins light up; the
// companion glows in the child's colour; the fireflies by world and scene.
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"
#include "world/climate/ClimateController.h"
#include "world/climate/CoinNightEmission.h"
#include "world/climate/CompanionNightEmission.h"
#include "world/climate/GenericNightEmission.h"
#include "world/climate/NightEmission.h"
#include "world/climate/WorldFireflies.h"
#include "world/loading/World.h"
#include "world/loading/WorldSceneBuilder.h"
#include "world/manager/WorldManager.h"

using namespace engine;
using namespace vandoria;

namespace {

class NightEmissionTest : public testsupport::EngineTest {
protected:
    // PetView is loaded and given a frame before the services exist, so the components under test
    // start in a scene where day and night apply. Menu is registered for the case where they do
    // not.
    NightEmissionTest() {
        SceneRegistry::Register("PetView", [](Scene) {});
        SceneRegistry::Register("Menu", [](Scene) {});
        SceneManager::LoadScene("PetView");
        Frames(1);
        EnsureWorldServices();
        climate = WorldManager::instance->climateController.get();
    }
    ~NightEmissionTest() override { LocalClock::UseDevice(); }
    // Goes through the clock and Refresh, so the hour is in force before a test adds its
    // components. Later changes within a test use ForceTime, which leaves the clock alone.
    void At(int hour) {
        LocalClock::Set({2026, 5, 4, hour, 0, 0});
        climate->Refresh();
    }
    // A material given keywords also gets a known emission colour, 0.1, 0.2, 0.3, so that its
    // return by day can be recognised. One without keywords keeps the default, which the tests
    // read back as all zeros.
    static MaterialPtr Mat(const std::string& shader, Color c, std::vector<std::string> keywords = {}) {
        auto m = std::make_shared<Material>("m", shader);
        m->SetColor(c);
        m->SetShaderKeywords(keywords);
        if (!keywords.empty()) m->SetColor("_EmissionColor", Color(0.1f, 0.2f, 0.3f, 1));
        return m;
    }
    // A null root makes a top-level object. The skinned flag picks the renderer type, which
    // matters because the glow follows different shader rules for the two.
    static GameObject* Part(GameObject* root, const std::string& name, std::vector<MaterialPtr> materials,
                            bool skinned = false) {
        GameObject* go = GameObject::Create(name, root);
        Renderer* r = skinned ? static_cast<Renderer*>(go->AddComponent<SkinnedMeshRenderer>())
                              : static_cast<Renderer*>(go->AddComponent<MeshRenderer>());
        r->sharedMaterials = std::move(materials);
        return go;
    }
    static Renderer* RendererOf(GameObject* go) { return go->GetComponent<Renderer>(); }
    // Reads through materials(), the renderer's own set, and not through the sharedMaterials that
    // Part filled. The index must be within the materials given to Part.
    static std::vector<std::string> Keywords(GameObject* go, size_t i) {
        return RendererOf(go)->materials()[i]->shaderKeywords();
    }
    static Color Emission(GameObject* go, size_t i) {
        return RendererOf(go)->materials()[i]->GetColor("_EmissionColor");
    }

    ClimateController* climate = nullptr;
};

TEST(NightGlowColour, SaturationAndValueChangeWithoutClamping) {
    // A saturated red: s 1 -> 1.75 gives negative green and blue, v 1 -> 2/3.
    const Color red = NightEmission::GlowColor(Color(1, 0, 0, 0.5f));
    // Value is scaled by 2/3 and saturation by 1.75. For pure red the low channels become 2/3 * (1
    // - 1.75) = -0.5, and a clamp would turn that into 0. The input alpha of 0.5 is replaced by 1.
    EXPECT_FLOAT_EQ(red.r, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(red.g, 2.0f / 3.0f * (1 - 1.75f));
    EXPECT_FLOAT_EQ(red.b, 2.0f / 3.0f * (1 - 1.75f));
    EXPECT_FLOAT_EQ(red.a, 1.0f);
    // Saturation 0 stays 0 after scaling, so just the value changes: 0.6 * 2/3 = 0.4 in each
    // channel.
    const Color grey = NightEmission::GlowColor(Color(0.6f, 0.6f, 0.6f, 1));
    EXPECT_FLOAT_EQ(grey.r, 0.4f) << "no saturation to raise";
    EXPECT_FLOAT_EQ(grey.g, 0.4f);
    // The companion's: "#" + colour + "ff"; an unreadable colour glows as black.
    const Color avatar = CompanionNightEmission::AvatarGlow("FF8800");
    // FF, 88 and 00 in hex are 255, 136 and 0, so both routes must end in the same glow.
    const Color direct = NightEmission::GlowColor(Color::FromBytes(255, 136, 0));
    EXPECT_FLOAT_EQ(avatar.r, direct.r);
    EXPECT_FLOAT_EQ(avatar.g, direct.g);
    EXPECT_EQ(CompanionNightEmission::AvatarGlow("zz"), Color(0, 0, 0, 1));
}

TEST_F(NightEmissionTest, AModelGlowsAtNightByItsShaderRulesAndItsEyesNever) {
    // Night is set before the model exists, so its parts have to glow from their first frames
    // without waiting for a change of the day part.
    At(21);
    GameObject* model = GameObject::Create("model");
    auto tex = std::make_shared<Texture2D>(2, 2);
    MaterialPtr textured = Mat("Unlit/Texture", Color(0.2f, 0.6f, 0.2f), {"_NORMALMAP"});
    textured->SetTexture("_MainTex", tex);
    // Two materials with different shaders on one renderer show that the shader rule is applied
    // per material and not per part.
    GameObject* body = Part(model, "body", {Mat("Standard", Color(0.8f, 0.4f, 0.2f), {"_NORMALMAP", "_A"}), textured});
    GameObject* skin = Part(model, "skin", {Mat("Unlit/Texture", Color(0.3f, 0.3f, 0.9f))}, true);
    GameObject* skinTex = Part(model, "skinTex", {Mat("Unlit/Texture", Color(0.3f, 0.9f, 0.9f))}, true);
    // The texture has to be in place before the component is added. With it set, the missing
    // emission map checked below comes from the shader rule and not from a missing texture.
    RendererOf(skinTex)->sharedMaterials[0]->SetTexture("_MainTex", tex);
    // The shader is the same Standard that glows on the body, so it is the part's name that spares
    // it.
    GameObject* eyes = Part(model, "cat_eyes", {Mat("Standard", Color(0.1f, 0.9f, 0.1f), {"_A"})});
    // The component sits on the root, which has no renderer of its own, and reaches the parts
    // below it over the next frames.
    model->AddComponent<GenericNightEmission>();
    Frames(3);

    // Plain parts: accepted shaders glow, every texture becomes its emission map.
    EXPECT_EQ(Keywords(body, 0), std::vector<std::string>{"_EMISSION"}) << "other keywords dropped";
    // The glow is derived from the material's main colour. The emission colour that Mat stored is
    // replaced for the night, not blended in.
    EXPECT_EQ(Emission(body, 0), NightEmission::GlowColor(Color(0.8f, 0.4f, 0.2f)));
    EXPECT_EQ(Keywords(body, 1), std::vector<std::string>{"_EMISSION"});
    EXPECT_EQ(Emission(body, 1), Color(0, 0, 0, 0)) << "an unaccepted shader keeps a black glow";
    EXPECT_EQ(RendererOf(body)->materials()[1]->GetTexture("_EmissionMap"), tex);
    // Skinned parts: every shader glows, the map only for the accepted shaders.
    EXPECT_EQ(Emission(skin, 0), NightEmission::GlowColor(Color(0.3f, 0.3f, 0.9f)));
    EXPECT_EQ(RendererOf(skinTex)->materials()[0]->GetTexture("_EmissionMap"), nullptr);
    // The eyes: the component goes and the materials stay as they were.
    EXPECT_EQ(eyes->GetComponent<NightEmission>(), nullptr);
    EXPECT_EQ(Keywords(eyes, 0), std::vector<std::string>{"_A"});

    // By day every material gets its own values back.
    climate->ForceTime(12);
    // The keywords were given as _NORMALMAP, _A and come back in sorted order, so the comparison
    // is written in that order.
    EXPECT_EQ(Keywords(body, 0), (std::vector<std::string>{"_A", "_NORMALMAP"}));
    EXPECT_EQ(Emission(body, 0), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_TRUE(Keywords(skin, 0).empty());
    EXPECT_EQ(Emission(skin, 0), Color(0, 0, 0, 0));
    // A second night after a day shows that restoring the values does not end the component's
    // work.
    climate->ForceTime(2);
    EXPECT_EQ(Keywords(skin, 0), std::vector<std::string>{"_EMISSION"});
}

TEST_F(NightEmissionTest, AShortColourListGlowsOnlyOnTheFirstMaterialsAndOutsideTheScenesNothing) {
    At(3);
    GameObject* go = Part(nullptr, "lamp", {Mat("Standard", Color::white(), {"_A"}), Mat("Standard", Color::white(), {"_B"})});
    auto* glow = go->AddComponent<NightEmission>();
    // Colours pair with materials by index. One colour for two materials leaves index 1 without a
    // partner, and that material keeps its _B.
    glow->materialsEmissionColor = {Color(1, 0.5f, 0, 1)};
    Frames(2);
    EXPECT_EQ(Keywords(go, 0), std::vector<std::string>{"_EMISSION"}) << "the first hour test is on the hour";
    EXPECT_EQ(Emission(go, 0), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(Keywords(go, 1), std::vector<std::string>{"_B"});
    // Destroyed, it puts the recorded values back.
    Destroy(glow);
    Frames(1);
    EXPECT_EQ(Keywords(go, 0), std::vector<std::string>{"_A"});

    // The clock still says night and the part is built the same way, so the scene is the one thing
    // that can keep this lamp dark.
    SceneManager::LoadScene("Menu");
    Frames(1);
    GameObject* menu = Part(nullptr, "lamp", {Mat("Standard", Color::white(), {"_A"})});
    menu->AddComponent<NightEmission>()->materialsEmissionColor = {Color(1, 0.5f, 0, 1)};
    Frames(2);
    EXPECT_EQ(menu->GetComponent<NightEmission>(), nullptr) << "removed outside the day-and-night scenes";
    EXPECT_EQ(Keywords(menu, 0), std::vector<std::string>{"_A"});
}

TEST_F(NightEmissionTest, ACoinLightsUpAtNightWithoutAShadowAndGoesBackByDay) {
    At(12);
    GameObject* coin = Part(nullptr, "coin", {Mat("Standard", Color(1, 0.78f, 0.1f), {"_EMISSION"})});
    // Replaces the emission colour that Mat stored with the coin's ordinary one, which must equal
    // the component's coinEmissionNormalColor for the daytime checks to hold.
    RendererOf(coin)->sharedMaterials[0]->SetColor("_EmissionColor", Color(0.2862745f, 0.172549f, 0.0f, 1.0f));
    GameObject* light = GameObject::Create("coinLight", coin);
    auto* glow = coin->AddComponent<CoinNightEmission>();
    // Set before the first frame runs, so the component already has its light when it first
    // applies the day state.
    glow->coinLight = light;
    Frames(3);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(Emission(coin, 0), glow->coinEmissionNormalColor);
    EXPECT_EQ(RendererOf(coin)->shadowCastingMode, ShadowCastingMode::On);
    climate->ForceTime(22);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(Emission(coin, 0), Color(0.6603774f, 0.4732084f, 0.0f, 1.0f));
    EXPECT_EQ(RendererOf(coin)->shadowCastingMode, ShadowCastingMode::Off);
    climate->ForceTime(7);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(Emission(coin, 0), Color(0.2862745f, 0.172549f, 0.0f, 1.0f));
    EXPECT_EQ(RendererOf(coin)->shadowCastingMode, ShadowCastingMode::On);
    // Counted while the coin is alive and subscribed. It registers two handlers, and one left
    // behind would be called on a destroyed object at the next change of day part.
    const int listeners = climate->timeOfTheDayChanged.listenerCount();
    Destroy(coin);
    Frames(1);
    EXPECT_EQ(climate->timeOfTheDayChanged.listenerCount(), listeners - 2) << "both its handlers leave";
}

TEST_F(NightEmissionTest, FirefliesAreManyInTheNatureWorldAndSitAtTheOriginOutsideTheWorldScenes) {
    for (const char* id : {"PK_NAT_World", "PK_MAT_World"}) {
        SCOPED_TRACE(id);
        // The world and its name are in place on the manager before the fireflies are added, since
        // the particle numbers depend on that name.
        World* world = GameObject::Create("World")->AddComponent<World>();
        world->nameWorld = id;
        WorldManager::instance->world = world;
        GameObject* go = GameObject::Create("Fireflies");
        // A start away from the origin, so that ending at zero shows the component moved the
        // object.
        go->transform()->SetPosition({3, 3, 3});
        auto* ps = go->AddComponent<ParticleSystem>();
        // 300 and 60 are the object's own settings. The nature world raises them to 4000 and 500,
        // and the other world must leave them untouched.
        ps->main.maxParticles = 300;
        ps->emission.rateOverTime = 60;
        go->AddComponent<WorldFireflies>();
        Frames(2);
        const bool nat = std::string(id) == "PK_NAT_World";
        EXPECT_EQ(ps->main.maxParticles, nat ? 4000 : 300);
        EXPECT_FLOAT_EQ(ps->emission.rateOverTime, nat ? 500.0f : 60.0f);
        EXPECT_EQ(go->transform()->position(), Vector3::zero()) << "PetView: at the origin";
        Destroy(world->gameObject());
        Frames(1);
    }
    SceneRegistry::Register("WorldAR", [](Scene) {});
    SceneManager::LoadScene("WorldAR");
    Frames(1);
    // This object keeps its default position, so the height of 5.32 can only come from the
    // component reacting to the scene.
    GameObject* go = GameObject::Create("Fireflies");
    go->AddComponent<ParticleSystem>();
    go->AddComponent<WorldFireflies>();
    Frames(2);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 5.32f, 0)) << "over the lands in the world scenes";
}

}  // namespace
