// A "Parts" part with a mesh of its own: built from its corners and triangles, and refused
// whole when the data is out of range.
#include "util/scene/PartsTemplate.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace {

using nlohmann::json;

class PartsTemplateTest : public testsupport::EngineTest {};

// Each row is built as a template with a single part "p". A refused mesh costs the part its
// MeshFilter but not its object, so the object must be found in every case, and the filter alone
// tells sound data from bad.
TEST_F(PartsTemplateTest, APartOfItsOwnMeshIsBuiltOnlyFromSoundData) {
    const json corners = json::array({json::array({0, 0, 0}), json::array({1, 0, 0}), json::array({0, 1, 0})});
    const struct {
        const char* what;
        json part;
        bool mesh;
    } cases[] = {
        {"a triangle", {{"mesh", "own"}, {"vertices", corners}, {"triangles", {0, 1, 2}}}, true},
        {"an index past the corners", {{"mesh", "own"}, {"vertices", corners}, {"triangles", {0, 1, 3}}}, false},
        {"a negative index", {{"mesh", "own"}, {"vertices", corners}, {"triangles", {0, -1, 2}}}, false},
        {"not whole triangles", {{"mesh", "own"}, {"vertices", corners}, {"triangles", {0, 1}}}, false},
        {"a corner of two numbers", {{"mesh", "own"}, {"vertices", {{0, 0}}}, {"triangles", {0, 0, 0}}}, false},
        {"too many corners", {{"mesh", "own"}, {"vertices", json::array()}, {"triangles", {0, 1, 2}}}, false},
    };
    // The oversized part starts from the valid triangle, so the number of corners is its one
    // fault. The loop runs up to and including MAX_VERTICES and so adds one corner more than that.
    json big = cases[0].part;
    big["vertices"] = json::array();
    for (size_t i = 0; i <= vandoria::PartsTemplate::MAX_VERTICES; ++i) big["vertices"].push_back({0, 0, 0});
    for (const auto& c : cases) {
        json part = c.part;
        part["name"] = "p";
        // The row's own empty list gives way to the big one. The copy in big was taken before a
        // name was set, so the name has to be set again or Find would miss the part.
        if (std::string(c.what) == "too many corners") part = big, part["name"] = "p";
        engine::GameObject* go = vandoria::PartsTemplate::Build("t", {{"parts", {part}}});
        engine::Transform* p = go->transform()->Find("p");
        ASSERT_TRUE(p) << c.what;
        auto* filter = p->gameObject()->GetComponent<engine::MeshFilter>();
        EXPECT_EQ(filter != nullptr, c.mesh) << c.what;
        if (filter && c.mesh) {
            // The normals number one per corner although the data gives none. The corners run from
            // 0 to 1 in x, hence the width of 1.
            EXPECT_EQ(filter->sharedMesh->triangles.size(), 3u);
            EXPECT_EQ(filter->sharedMesh->normals.size(), 3u);
            EXPECT_NEAR(filter->sharedMesh->bounds.size().x, 1.0f, 1e-6f);
        }
    }
}

}  // namespace
