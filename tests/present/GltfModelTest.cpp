// Models from glTF files drawn by the GL renderer, and damaged files refused.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

#include "present/ScenePixels.h"
#include "support/BundleTestData.h"
#include "support/GltfTestData.h"

namespace {

using namespace engine;

using gltftest::PetModel;

// Views the string's bytes in place, so text only has to live through the call. The size comes
// from the string and not from a terminator, so a binary model with zero bytes in it arrives
// whole. A refused model comes back as null, with the reason in error when the caller passes one.
std::shared_ptr<Model> Load(const std::string& text, std::string* error = nullptr) {
    return Model::Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                       "Pet", error);
}

// Adds nothing to its base, which supplies Frames() and the scratch folder data; the name groups
// the tests.
class GltfModelTest : public uitest::UITest {};

TEST_F(GltfModelTest, TexturedModelShowsItsTextureAndNamedNodes) {
    std::string error;
    auto model = Load(PetModel(), &error);
    ASSERT_TRUE(model) << error;
    // Instantiate puts the nodes into the scene as game objects, which is why DrawScene further
    // down shows the model without being handed it.
    GameObject* pet = model->Instantiate();
    ASSERT_NE(pet->transform()->Find("Body"), nullptr);
    Transform* eyes = pet->transform()->Find("Body")->Find("Eyes");
    ASSERT_NE(eyes, nullptr) << "child names as in the file";
    // The importer flips X to pass from glTF's right-handed axes to the engine's, so the sign
    // matters here as much as the distance.
    EXPECT_NEAR(eyes->localPosition.x, -0.5f, 1e-6f) << "X mirrored";

    // The screen has the same size as the offscreen target opened below, so a world position
    // converts straight to a pixel: the camera looks at the origin, which lands at (80, 60).
    Screen::SetResolution(160, 120);
    GameObject* camGo = GameObject::Create("cam");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition(Vector3(0, 0, -5));
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 2;  // 30 px a unit
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    auto offscreen = GlOffscreen::Open(160, 120, {}, &error);
    ASSERT_TRUE(offscreen) << error;
    Frames(1);
    offscreen->DrawScene();
    Texture2D t = offscreen->Read();
    // The variable names a folder that receives the frame for viewing by eye; when it is unset
    // nothing is written.
    if (const char* keep = std::getenv("VANDORIA_KEEP_FRAME"))
        FrameCapture::SavePng(t, std::string(keep) + "/gltf.png");
    // Lit, so darker than the texture, but in its colours: green on the left, red on the right.
    const Color left = t.GetPixel(80 - 15, 60), right = t.GetPixel(80 + 15, 60);
    // The samples at 80 - 15 and 80 + 15 lie half a unit to either side of the centre. Swapped
    // colours would mean that the mirroring of positions and the texture coordinates disagree. The
    // limits are loose because the lighting sets the exact brightness.
    EXPECT_GT(left.g, 0.3f);
    EXPECT_LT(left.r, 0.1f);
    EXPECT_GT(right.r, 0.3f);
    EXPECT_LT(right.g, 0.1f);
    // 45 px is 1.5 units right of the centre, past the model's edge, so the camera's black
    // background must show.
    EXPECT_TRUE(presenttest::Near(t, 80 + 45, 60, Color::black())) << "outside the square";
}

TEST_F(GltfModelTest, BuiltInModelsLoadByPathWithoutExtension) {
    // The file is written with its extension but asked for without it, so LoadModel has to find
    // the extension itself. The model's name is the bare file name, with neither folder nor
    // extension.
    ASSERT_TRUE(WriteFileAtomic(data.path() + "/res/Models/Pet.gltf", PetModel()));
    Resources::SetRoot(data.path() + "/res");
    auto model = LoadModel("Models/Pet");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "Pet");
    EXPECT_NE(model->Instantiate()->transform()->Find("Body"), nullptr);
    EXPECT_EQ(LoadModel("Models/Missing"), nullptr);
}

TEST_F(GltfModelTest, ModelsComeFromBundlesAndDamagedOnesAreRefused) {
    AssetBundleBuilder builder("pets");
    const std::string path = "Assets/Bundles/pets/Pet.gltf";
    // The builder picks the asset type from the file's extension, and it must agree with the type
    // passed to Add below.
    ASSERT_EQ(AssetBundleBuilder::TypeForFile(path), AssetType::Model);
    std::string error;
    ASSERT_TRUE(builder.Add(path, AssetType::Model, PetModel(), &error)) << error;
    // Add reads a model before taking it, so these four bytes are refused here and not when a game
    // loads the bundle. A refusal leaves the builder usable: Build below still packs Pet.
    EXPECT_FALSE(builder.Add("a/Cut.glb", AssetType::Model, "glTF", &error));
    EXPECT_NE(error.find("not a readable glTF model"), std::string::npos) << error;
    // A model must carry its own data; a buffer that points to another file is refused.
    EXPECT_FALSE(builder.Add("a/Far.gltf", AssetType::Model, PetModel("../../secret.bin")));
    auto bundle = AssetBundle::LoadFromMemory(builder.Build(&error).value_or(""), &error);
    ASSERT_TRUE(bundle) << error;
    auto model = bundle->LoadAsset<Model>("Pet");
    ASSERT_TRUE(model);
    // The short name and the full path, in lower case and without extension, lead to the same
    // asset. Comparing pointers shows that the second request reuses the model already loaded.
    EXPECT_EQ(model, bundle->LoadAsset<Model>("assets/bundles/pets/pet")) << "loaded once";
    EXPECT_EQ(bundle->LoadAsset(path).As<Model>(), model);
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Pet")) << "a model is no text";
    GameObject* pet = model->Instantiate();
    ASSERT_NE(pet->transform()->Find("Body"), nullptr);
    EXPECT_NE(pet->transform()->Find("Body")->Find("Eyes"), nullptr);

    // A bundle not made by the builder may hold anything under a model's name.
    auto bad = AssetBundle::LoadFromMemory(bundletest::MakeZip(
        {{"manifest.json",
          R"({"format":1,"name":"x","assets":[{"path":"a/Bad.glb","name":"Bad","type":"model"},)"
          R"({"path":"a/Far.gltf","name":"Far","type":"model"}]})"},
         {"a/Bad.glb", std::string("glTF\x02\0\0\0\xff\xff\xff\x7f", 12)},
         {"a/Far.gltf", PetModel("../../secret.bin")}}));
    // The bundle opens although both models in it are bad, because models are read on LoadAsset
    // and not when the bundle is loaded.
    ASSERT_TRUE(bad);
    // Declared before the two loads so that it catches the messages they log.
    Debug::Capture log;
    EXPECT_FALSE(bad->LoadAsset<Model>("Bad"));
    EXPECT_FALSE(bad->LoadAsset<Model>("Far"));
    EXPECT_TRUE(log.Contains("cannot load a/Bad.glb"));
    EXPECT_TRUE(log.Contains("cannot load a/Far.gltf"));
}

TEST_F(GltfModelTest, DamagedOrReachingFilesAreRefused) {
    // The bytes are a std::string because one case holds zero bytes; that case passes its length
    // explicitly, as a plain literal would end at the first zero.
    struct Case {
        std::string what, bytes;
    };
    const std::string good = PetModel();
    const Case cases[] = {
        {"empty", ""},
        {"not JSON", "hello there, this is no model"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a buffer in another file", PetModel("../../secret.bin")},
        {"a binary header with nothing after it", std::string("glTF\x02\0\0\0\x0c\0\0\0", 12)},
    };
    for (const Case& k : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check that
        // every refusal gives a reason.
        std::string error;
        EXPECT_EQ(Load(k.bytes, &error), nullptr) << k.what;
        EXPECT_FALSE(error.empty()) << k.what;
    }
}

}  // namespace
