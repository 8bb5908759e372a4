// Models from glTF files drawn by the GL renderer, and damaged files refused.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

#include "present/ScenePixels.h"

namespace {

using namespace engine;

std::string Base64(const std::string& in) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], k[v & 63]};
    }
    if (i + 1 == in.size()) {
        const unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += {k[v >> 18], k[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], '='};
    }
    return out;
}

template <class T>
void Put(std::string& buf, std::initializer_list<T> values) {
    for (T v : values) buf.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// A model "Pet" with a textured square "Body" (2 x 2 units in X and Y, facing -Z as seen from
// a camera behind it on -Z) and an empty child "Eyes"; the texture is green on its left half
// and red on its right.
std::string PetModel(const std::string& bufferUri = "") {
    std::string bin;
    // glTF's X is mirrored into the engine: a vertex at glTF x = +1 lands on the engine's left.
    Put<float>(bin, {1, -1, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0});  // positions
    Put<float>(bin, {0, 1, 1, 1, 1, 0, 0, 0});                  // UVs (V down, as glTF)
    Put<std::uint16_t>(bin, {0, 1, 2, 0, 2, 3});
    Texture2D tex(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex.SetPixel(x, y, x < 2 ? Color::green() : Color::red());
    const std::string uri = bufferUri.empty() ? "data:application/octet-stream;base64," + Base64(bin) : bufferUri;
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
 "nodes":[{"name":"Body","mesh":0,"children":[1]},{"name":"Eyes","translation":[0.5,0.2,0]}],
 "meshes":[{"name":"body","primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"indices":2,"material":0}]}],
 "materials":[{"name":"skin","pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
 "textures":[{"source":0}],
 "images":[{"uri":"data:image/png;base64,)" +
           Base64(tex.EncodeToPNG()) + R"("}],
 "buffers":[{"byteLength":)" +
           std::to_string(bin.size()) + R"(,"uri":")" + uri + R"("}],
 "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":48},{"buffer":0,"byteOffset":48,"byteLength":32},
                {"buffer":0,"byteOffset":80,"byteLength":12}],
 "accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3","min":[-1,-1,0],"max":[1,1,0]},
              {"bufferView":1,"componentType":5126,"count":4,"type":"VEC2"},
              {"bufferView":2,"componentType":5123,"count":6,"type":"SCALAR"}]})";
}

std::shared_ptr<Model> Load(const std::string& text, std::string* error = nullptr) {
    return Model::Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                       "Pet", error);
}

class GltfModelTest : public uitest::UITest {};

TEST_F(GltfModelTest, TexturedModelShowsItsTextureAndNamedNodes) {
    std::string error;
    auto model = Load(PetModel(), &error);
    ASSERT_TRUE(model) << error;
    GameObject* pet = model->Instantiate();
    ASSERT_NE(pet->transform()->Find("Body"), nullptr);
    Transform* eyes = pet->transform()->Find("Body")->Find("Eyes");
    ASSERT_NE(eyes, nullptr) << "child names as in the file";
    EXPECT_NEAR(eyes->localPosition.x, -0.5f, 1e-6f) << "X mirrored";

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
    if (const char* keep = std::getenv("VANDORIA_KEEP_FRAME"))
        FrameCapture::SavePng(t, std::string(keep) + "/gltf.png");
    // Lit, so darker than the texture, but in its colours: green on the left, red on the right.
    const Color left = t.GetPixel(80 - 15, 60), right = t.GetPixel(80 + 15, 60);
    EXPECT_GT(left.g, 0.3f);
    EXPECT_LT(left.r, 0.1f);
    EXPECT_GT(right.r, 0.3f);
    EXPECT_LT(right.g, 0.1f);
    EXPECT_TRUE(presenttest::Near(t, 80 + 45, 60, Color::black())) << "outside the square";
}

TEST_F(GltfModelTest, BuiltInModelsLoadByPathWithoutExtension) {
    ASSERT_TRUE(WriteFileAtomic(data.path() + "/res/Models/Pet.gltf", PetModel()));
    Resources::SetRoot(data.path() + "/res");
    auto model = LoadModel("Models/Pet");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "Pet");
    EXPECT_NE(model->Instantiate()->transform()->Find("Body"), nullptr);
    EXPECT_EQ(LoadModel("Models/Missing"), nullptr);
}

TEST_F(GltfModelTest, DamagedOrReachingFilesAreRefused) {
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
        std::string error;
        EXPECT_EQ(Load(k.bytes, &error), nullptr) << k.what;
        EXPECT_FALSE(error.empty()) << k.what;
    }
}

}  // namespace
