/*
 * Runs asset lookups against real files in a temporary resource folder and a bundle built in
 * memory. A table of cases drives the first test: each row sets up a new VFS, performs one lookup,
 * and compares the asset, the logged errors and the paths requested from a fake bundle source. The
 * second test asks one VFS for many kinds of asset, and checks when a default may stand in for a
 * missing one. The fixture's sound clips differ in length, so a clip's length tells which source
 * supplied it.
 */
#include "util/assets/VFS.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "support/BundleTestData.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using engine::AudioClip;
using engine::Sprite;

// Built-in folders "a/", "b/", "Sounds/Sub/", and one added bundle "extra".
class VFSTest : public testsupport::EngineTest {
protected:
    // Clip length is samples divided by rate: 800 / 8000 gives 0.1 s and the bundle's 2400 / 8000
    // gives 0.3 s. The checks here are EXPECT, since the ASSERT macros return from the function
    // and cannot be used in a constructor.
    VFSTest() {
        const std::string root = resources.path();
        bundletest::WriteFile(root + "/a/Bell.wav", bundletest::MakeWav(8000, 1, 800));   // 0.1 s
        bundletest::WriteFile(root + "/b/Bell.wav", bundletest::MakeWav(8000, 1, 1600));  // 0.2 s
        bundletest::WriteFile(root + "/b/Star.png", bundletest::TestPng());
        bundletest::WriteFile(root + "/Sounds/Sub/Drop.wav", bundletest::MakeWav(8000, 1, 400));
        bundletest::WriteFile(root + "/dummySound.wav", bundletest::MakeWav(8000, 1, 80));
        engine::Resources::SetRoot(root);

        engine::AssetBundleBuilder builder("extra");
        EXPECT_TRUE(builder.Add("assets/extra/Horn.wav", engine::AssetType::Audio, bundletest::MakeWav(8000, 1, 2400)));
        extra = engine::AssetBundle::LoadFromMemory(*builder.Build());
        EXPECT_TRUE(extra);
    }

    testsupport::TempDir resources;
    engine::AssetBundlePtr extra;
};

TEST_F(VFSTest, LooksUpInTheOrderAndReportsAsTheGamesRelyOn) {
    struct Case {
        const char* what;
        // When true, the locations are asked of bundleSource instead of the built-in folders, and
        // `asked` lists the resulting paths.
        bool useAB;
        std::vector<std::string> locations;
        std::string name;
        bool sprite;  // ask for a sprite, else a clip
        bool hideErrors;
        bool withBundle;
        bool silentDefault;
        float length;                    // of the clip found; 0 for none (a sprite: 1 when found)
        std::string error;               // the whole error text; "" for none
        size_t tryingLines;              // "Trying assset bundle extra"
        std::vector<std::string> asked;  // of the bundle manager
    };
    // An error text gives the number of locations and then each path tried, in order. It concerns
    // the locations only: in the first row Horn is found in the added bundle and the error is
    // logged all the same. In bundle mode a miss logs no error, even with hideErrors off.
    const Case cases[] = {
        {"no locations",
         false,
         {},
         "Horn",
         false,
         false,
         true,
         false,
         0.3f,
         "<VFS> Error [Horn] not found at domains 0\n",
         1,
         {}},
        {"two misses",
         false,
         {"x/", "y/"},
         "Bell",
         false,
         false,
         false,
         false,
         0,
         "<VFS> Error [Bell] not found at domains 2\nx/Bell\ny/Bell\n",
         0,
         {}},
        {"bundle mode never falls back",
         true,
         {"/ES/", "/"},
         "Bell",
         false,
         false,
         false,
         false,
         0,
         "",
         0,
         {"/ES/Bell", "/Bell"}},
        {"bundle mode, then the added bundles",
         true,
         {"a/"},
         "Horn",
         false,
         false,
         true,
         false,
         0.3f,
         "",
         1,
         {"a/Horn"}},
        {"a sub-folder in the name", false, {""}, "Sounds/Sub/Drop", false, false, false, false, 0.05f, "", 0, {}},
        {"hidden errors still try the bundles", false, {"x/"}, "Nothing", false, true, true, false, 0, "", 1, {}},
        {"silent default for a missing clip", false, {"x/"}, "Nothing", false, true, false, true, 0.01f, "", 0, {}},
        {"no default of another kind", false, {"x/"}, "Nothing", true, true, false, true, 0, "", 0, {}},
        {"first location wins", false, {"a/", "b/"}, "Bell", false, false, false, false, 0.1f, "", 0, {}},
        {"later location when the first misses",
         false,
         {"x/", "b/"},
         "Bell",
         false,
         false,
         false,
         false,
         0.2f,
         "",
         0,
         {}},
        {"a sprite", false, {"a/", "b/"}, "Star", true, false, false, false, 1, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> asked;
        // The fake source notes each path and returns an empty reference, so in bundle mode every
        // location misses and only an added bundle can still deliver.
        VFS::bundleSource = [&](VFS::Kind kind, const std::string& path) -> VFS::AssetRef {
            EXPECT_EQ(kind, c.sprite ? VFS::Kind::Sprite : VFS::Kind::AudioClip);
            asked.push_back(path);
            return {};
        };
        // A new VFS for each row keeps locations, bundles and defaults from carrying over.
        VFS vfs;
        for (const auto& l : c.locations) vfs.AddLocation(l);
        vfs.useAB = c.useAB;
        if (c.withBundle) vfs.AddAssetBundle(extra);
        if (c.silentDefault) vfs.defaultAsset = engine::LoadAudioClip("dummySound");

        // Capture begins after the set-up, so the counts below cover the lookup alone.
        engine::Debug::Capture log;
        float found = 0;
        if (c.sprite) {
            found = vfs.Get<Sprite>(c.name, true, c.hideErrors) ? 1.0f : 0.0f;
        } else if (engine::AudioClipPtr clip = vfs.Get<AudioClip>(c.name, true, c.hideErrors)) {
            found = clip->length;
        }
        // The tolerance is far below the smallest gap between two clips, 0.04 s from dummySound to
        // Drop.
        EXPECT_NEAR(found, c.length, 1e-4f);
        std::vector<std::string> errors;
        for (const auto& e : log.entries())
            if (e.type == engine::LogType::Error) errors.push_back(e.message);
        if (c.error.empty()) {
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            // Guards the index below; a failure here also ends the test, leaving the later rows
            // unrun.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.error);
        }
        EXPECT_EQ(log.Count("Trying assset bundle extra"), c.tryingLines);
        // Compares order as well as content, and with useAB off it demands that the source was not
        // asked at all.
        EXPECT_EQ(asked, c.asked);
    }
}

TEST_F(VFSTest, ServesEveryKindFromBuiltInFolders) {
    const std::string root = resources.path();
    bundletest::WriteFile(root + "/m/Glass.json",
                          R"({"shader": "Unlit", "colors": {"_Color": [1, 0, 0, 0.5]}, "floats": {"_Cutoff": 0.25}})");
    bundletest::WriteFile(root + "/m/Toon.json", R"({"properties": [{"name": "_Color", "type": "Color"}]})");
    bundletest::WriteFile(root + "/m/Hop.json", R"({"layers": [{"states": [{"name": "Idle"}]}]})");
    bundletest::WriteFile(root + "/m/Card.json", R"({"prefab": "Card", "label": "seven"})");
    // No file backs this entry. The factory names its object in lower case so that the check after
    // Instantiate can show that the template's name replaces it.
    engine::ObjectTemplates::Register(
        "m/Coded", [](const engine::ObjectTemplate&) { return engine::GameObject::Create("coded"); });

    // Nothing exists under "x/", so each lookup has to get past a miss first.
    VFS vfs("x/", "m/", "b/");
    auto material = vfs.Get<engine::Material>("Glass");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shaderName, "Unlit");
    EXPECT_FLOAT_EQ(material->color().a, 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Cutoff"), 0.25f);
    auto shader = vfs.Get<engine::Shader>("Toon");
    ASSERT_TRUE(shader);
    // The JSON holds no name, so the shader takes the one it was looked up by.
    EXPECT_EQ(shader->name, "Toon");
    EXPECT_EQ(shader->FindPropertyIndex("_Color"), 0);
    auto controller = vfs.Get<engine::AnimatorController>("Hop");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->layers.at(0).states.at(0).name, "Idle");
    auto card = vfs.Get<engine::ObjectTemplate>("Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->data["label"], "seven");
    auto coded = vfs.Get<engine::ObjectTemplate>("Coded");
    ASSERT_TRUE(coded);
    EXPECT_EQ(engine::ObjectTemplates::Instantiate(*coded)->name, "Coded");
    auto texture = vfs.Get<engine::Texture2D>("Star");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_TRUE(vfs.Get<engine::Texture>("Star"));
    EXPECT_FALSE(vfs.Get<engine::Material>("Star")) << "a picture is not a material";

    // A default is returned only if its type fits the request: a Texture2D passes for its base
    // Texture but not for a Sprite.
    vfs.defaultAsset = texture;
    EXPECT_EQ(vfs.Get<engine::Texture>("None", true, true), texture) << "a 2D texture is a texture";
    EXPECT_FALSE(vfs.Get<Sprite>("None", true, true));
}

}  // namespace
}  // namespace vandoria
