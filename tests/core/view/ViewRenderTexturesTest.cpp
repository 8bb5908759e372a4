// A camera's picture shown in raw images: the built-in render texture of a name is one shared
// texture, the unnamed call makes a fresh one like "RT/rt_512", and a missing or damaged
// description changes nothing.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Fixture for the tests below. They run against the resource root the engine fixture leaves in
// place until Describe or a direct SetRoot moves it to the temp folder. After that, only
// descriptions written there can be found.
class ViewRenderTexturesTest : public testsupport::EngineTest {
protected:
    ViewRenderTexturesTest() { Debug::SetLogEnabled(false); }
    static Camera* NewCamera(const char* name) { return GameObject::Create(name)->AddComponent<Camera>(); }
    static RawImage* NewRaw(const char* name) { return GameObject::Create(name)->AddComponent<RawImage>(); }
    // Writes RT/<name>.json into the temp folder and makes that folder the resource root. The
    // stream is a temporary, so the file is flushed and closed at the end of its own statement,
    // before anything can load it.
    void Describe(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder.path() + "/RT");
        std::ofstream(folder.path() + "/RT/" + name + ".json") << text;
        Resources::SetRoot(folder.path());
    }

    testsupport::TempDir folder;
};

// Describe is not called here, so the 512 by 512 description has to come from the root that was
// already set.
TEST_F(ViewRenderTexturesTest, TheBuiltIn512TextureIsTheDefault) {
    Camera* cam = NewCamera("Cam");
    RawImage* raw = NewRaw("Raw");
    ASSERT_TRUE(ViewManager::DisplayRenderTexture(cam, raw));
    ASSERT_TRUE(cam->targetTexture);
    EXPECT_EQ(cam->targetTexture->width(), 512);
    EXPECT_EQ(cam->targetTexture->height(), 512);
    EXPECT_EQ(cam->targetTexture->depth(), 24);
    EXPECT_TRUE(cam->targetTexture->IsCreated());
    // The image holds the render texture's picture, not the render texture itself, so the
    // comparison goes through picture().
    EXPECT_EQ(raw->texture, cam->targetTexture->picture());
    // Each unnamed call draws into a texture of its own.
    Camera* other = NewCamera("Other");
    ASSERT_TRUE(ViewManager::DisplayRenderTexture(other, NewRaw("Raw2")));
    EXPECT_NE(other->targetTexture, cam->targetTexture);
}

TEST_F(ViewRenderTexturesTest, ANamedTextureIsSharedAndShownInEveryImage) {
    // All three numbers differ from the default 512, 512 and 24, so falling back to the built-in
    // texture would fail the checks below.
    Describe("map", R"({"width": 256, "height": 128, "depth": 16})");
    Camera* cam = NewCamera("Cam");
    RawImage* a = NewRaw("A");
    RawImage* b = NewRaw("B");
    ASSERT_TRUE(ViewManager::DisplayRenderTexture("map", cam, std::vector<RawImage*>{a, b}));
    ASSERT_TRUE(cam->targetTexture);
    EXPECT_EQ(cam->targetTexture->width(), 256);
    EXPECT_EQ(cam->targetTexture->height(), 128);
    EXPECT_EQ(cam->targetTexture->depth(), 16);
    EXPECT_EQ(a->texture, cam->targetTexture->picture());
    EXPECT_EQ(b->texture, cam->targetTexture->picture());
    Camera* second = NewCamera("Second");
    ASSERT_TRUE(ViewManager::DisplayRenderTexture("map", second, NewRaw("C")));
    EXPECT_EQ(second->targetTexture, cam->targetTexture) << "one texture per name";
}

TEST_F(ViewRenderTexturesTest, MissingOrDamagedDescriptionsChangeNothing) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
    } cases[] = {
        {"no file", nullptr},
        {"not JSON", "{width: 5"},
        {"not an object", "[512, 512]"},
        {"no height", R"({"width": 64})"},
        {"a side of 0", R"({"width": 0, "height": 64})"},
        {"a negative side", R"({"width": -64, "height": 64})"},
        {"too wide", R"({"width": 100000, "height": 64})"},
        {"a fraction", R"({"width": 64.5, "height": 64})"},
        {"an odd depth", R"({"width": 64, "height": 64, "depth": 8})"},
    };
    // A fresh name per case, rt_0 to rt_8, keeps a file or shared texture from an earlier case
    // from answering for a later one.
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "rt_" + std::to_string(n++);
        // Both branches end with the root on the temp folder, so the case without a file also
        // searches there and not in the default root.
        if (c.text) Describe(name, c.text);
        else Resources::SetRoot(folder.path());
        Camera* cam = NewCamera("Cam");
        RawImage* raw = NewRaw("Raw");
        EXPECT_FALSE(ViewManager::DisplayRenderTexture(name, cam, raw)) << c.what;
        // The camera and image are new in each case, so an unset texture shows that the failed
        // call wrote to neither of them.
        EXPECT_FALSE(cam->targetTexture) << c.what;
        EXPECT_FALSE(raw->texture) << c.what;
    }
    // The root still points at the temp folder here, which holds only rt_1 to rt_8. That is why
    // the unnamed call below finds no built-in description.
    EXPECT_FALSE(ViewManager::DisplayRenderTexture("x", nullptr, NewRaw("Raw")));
    // With no built-in description the unnamed call fails too.
    EXPECT_FALSE(ViewManager::DisplayRenderTexture(NewCamera("Cam"), NewRaw("Raw")));
}

}  // namespace
