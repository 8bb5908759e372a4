// The 3D text ellipsis, the skinned collider and the post-effect switch.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/effects/EnablePostEffectIfSupported.h"
#include "util/effects/SkinnedMeshCollider.h"
#include "util/effects/TextMeshAnimatedEllipsis.h"

namespace vandoria {
namespace {

using namespace engine;

class TextAndShapeEffectsTest : public testsupport::EngineTest {
protected:
    TextAndShapeEffectsTest() { Frames(1); }
    // Runs half a second (32 frames) and gives the text.
    std::string HalfSecond(TextMesh* t) {
        Frames(32);
        return t->text;
    }
};

TEST_F(TextAndShapeEffectsTest, TheEllipsisStepsEveryHalfSecondAndLeavesOtherTextAlone) {
    GameObject* g = GameObject::Create("waiting");
    auto* t = g->AddComponent<TextMesh>();
    t->text = "Loading";
    // The first frame replaces "Loading" with one dot; from then on the text itself says which
    // step comes next.
    auto* e = g->AddComponent<TextMeshAnimatedEllipsis>();
    Frames(1);
    EXPECT_EQ(t->text, ".");
    EXPECT_EQ(HalfSecond(t), "..");
    EXPECT_EQ(HalfSecond(t), "...");
    EXPECT_EQ(HalfSecond(t), ".");
    // Text that is not one of the three steps is left alone for as long as it stays.
    t->text = "abc";
    EXPECT_EQ(HalfSecond(t), "abc");
    EXPECT_EQ(HalfSecond(t), "abc");
    // The next step follows from the text found, not from a counter: two dots set by hand become
    // three.
    t->text = "..";
    EXPECT_EQ(HalfSecond(t), "...");

    e->SetEnabled(false);
    EXPECT_EQ(HalfSecond(t), "...");
    EXPECT_EQ(HalfSecond(t), "...") << "stopped while disabled";
    Frames(16);
    e->SetEnabled(true);  // a fresh half second from here
    // The component was off for 80 frames. A timer that had run on through them would step 16
    // frames from here, but a fresh one waits the full 32, so nothing may change for 31.
    Frames(31);
    EXPECT_EQ(t->text, "...");
    Frames(1);
    EXPECT_EQ(t->text, ".");
}

TEST_F(TextAndShapeEffectsTest, TheSkinnedColliderHoldsTheBakedPose) {
    auto mesh = std::make_shared<Mesh>();
    // A flat square of 4 by 4 at height 0, wound to face up so that a ray from above hits it. The
    // blend shape lifts all four corners by 1.
    mesh->vertices = {{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->AddBlendShapeFrame("raise", std::vector<Vector3>(4, Vector3(0, 1, 0)));
    mesh->RecalculateBounds();
    GameObject* g = GameObject::Create("body");
    auto* skin = g->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    // A weight of 100 applies the shape in full, so the baked corners lie at height 1.
    skin->SetBlendShapeWeight(0, 100);
    auto* col = g->AddComponent<MeshCollider>();
    col->convex = false;
    // Starts out with the undeformed mesh. The component has to put a mesh of its own here,
    // because writing the pose into this one would change the renderer's source as well.
    col->sharedMesh = mesh;
    auto* sc = g->AddComponent<SkinnedMeshCollider>();
    Frames(1);
    ASSERT_TRUE(col->sharedMesh);
    EXPECT_NE(col->sharedMesh, mesh) << "a new mesh";
    EXPECT_EQ(col->sharedMesh->vertices[0], Vector3(-2, 1, -2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    // From height 5 down to the raised square at 1 is 4; once the weight is 0 and the collider is
    // updated, the square is back at 0 and the distance is 5.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f) << "the raised pose";

    skin->SetBlendShapeWeight(0, 0);
    sc->UpdateCollider();
    Frames(1);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
}

TEST_F(TextAndShapeEffectsTest, ThePostEffectIsEnabledOnlyWhereItsShaderRuns) {
    auto shader = std::make_shared<Shader>();
    shader->name = "Hidden/Outline";
    // The last row leaves the component's shader unset while the shader itself is supported, and
    // it has to end like an unsupported one.
    struct Case {
        const char* what;
        bool withShader, supported;
        bool enabled;
        const char* line;
    } cases[] = {
        {"supported", true, true, true, "-- Shader is supported, enabling --"},
        {"not supported", true, false, false, "-- Shader is not supported, destroying component --"},
        {"no shader", false, true, false, "-- Shader is not supported, destroying component --"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shader::SetSupported("Hidden/Outline", c.supported);
        GameObject* cam = GameObject::Create("camera");
        auto* effect = cam->AddComponent<PostEffect>();
        effect->shader = shader;
        // Starts disabled, so an enabled effect at the end can only be the component's doing.
        effect->SetEnabled(false);
        Debug::Capture log;
        {
            // The component decides as it wakes, when this scope closes: the checks follow with no
            // frame in between. Support is therefore set and the log captured beforehand.
            AwakeBatch batch(*player);
            auto* e = cam->AddComponent<EnablePostEffectIfSupported>();
            e->postEffect = effect;
            if (c.withShader) e->s = shader;
        }
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(effect->enabled(), c.enabled);
    }
}

}  // namespace
}  // namespace vandoria
