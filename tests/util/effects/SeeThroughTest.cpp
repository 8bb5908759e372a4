// Blend-mode switching, objects that turn see-through near a trigger, and the highlight pulse.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "util/effects/Highlight3DObject.h"
#include "util/effects/StandardShaderUtils.h"
#include "util/effects/TransparencyToNearObjects.h"
#include "util/effects/TransparentValueMaterials.h"

namespace vandoria {
namespace {

using namespace engine;
using Mode = StandardShaderUtils::BlendMode;

// The length of a frame, used for the physics step as well.
constexpr float kDt = 1.0f / 64.0f;

class SeeThroughTest : public testsupport::EngineTest {
protected:
    SeeThroughTest() {
        // With the physics step as long as a frame, trigger messages keep pace with the frame
        // counts used below.
        player->clock().fixedDeltaTime = kDt;
        Frames(1);
    }
    // Makes a visible box without a collider. Each call creates a new material, so boxes never
    // share a colour or a blend mode, and a test that needs physics adds the collider itself.
    MeshRenderer* Cube(const std::string& name, Vector3 at, Color c, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(at);
        g->AddComponent<MeshFilter>()->sharedMesh = Mesh::Box();
        auto* r = g->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>("wall");
        m->SetColor(c);
        r->SetSharedMaterial(m);
        return r;
    }
};

// Needs no scene, as the mode switch works on a bare material. Fade and Transparent share the
// destination factor and the queue, and are told apart by the source factor and the keyword.
TEST(StandardShaderUtils, EachModeSetsItsFactorsKeywordsAndQueue) {
    struct Row {
        Mode mode;
        int src, dst, zWrite;
        bool test, blend, premultiply;
        int queue;
    } rows[] = {
        {Mode::Opaque, 1, 0, 1, false, false, false, -1},
        {Mode::Cutout, 1, 0, 1, true, false, false, 2450},
        {Mode::Fade, 5, 10, 0, false, true, false, 3000},
        {Mode::Transparent, 1, 10, 0, false, false, true, 3000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        // One material goes through the whole inner loop, so each switch starts from what the last
        // one left behind, the row's own mode included.
        Material m("surface");
        // From every other mode, so stale keywords would show.
        for (Mode from : {Mode::Opaque, Mode::Cutout, Mode::Fade, Mode::Transparent}) {
            StandardShaderUtils::ChangeRenderMode(m, from);
            StandardShaderUtils::ChangeRenderMode(m, r.mode);
            EXPECT_EQ(m.GetInt("_SrcBlend"), r.src);
            EXPECT_EQ(m.GetInt("_DstBlend"), r.dst);
            EXPECT_EQ(m.GetInt("_ZWrite"), r.zWrite);
            EXPECT_EQ(m.IsKeywordEnabled("_ALPHATEST_ON"), r.test);
            EXPECT_EQ(m.IsKeywordEnabled("_ALPHABLEND_ON"), r.blend);
            EXPECT_EQ(m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"), r.premultiply);
            EXPECT_EQ(m.renderQueue, r.queue);
        }
    }
    Material m("surface");
    StandardShaderUtils::ChangeRenderMode(m, Mode::Fade);
    // The value 7 is none of the four modes, so the material has to keep what Fade gave it.
    StandardShaderUtils::ChangeRenderMode(m, static_cast<Mode>(7));
    EXPECT_EQ(m.renderQueue, 3000) << "an unknown mode changes nothing";
    EXPECT_TRUE(m.IsKeywordEnabled("_ALPHABLEND_ON"));
    StandardShaderUtils::ChangeRenderMode(m, Mode::Opaque);
    EXPECT_EQ(m.renderQueue, -1) << "back to the shader's own queue";
    // A queue of -1 means that the material sets none, and the effective queue is then the
    // shader's, here 2000.
    EXPECT_EQ(m.effectiveRenderQueue(), 2000);
}

TEST_F(SeeThroughTest, AnObjectNearTheTriggerFadesAndComesBackOpaque) {
    // The trigger sits on a kinematic body (the camera's); a wall with two see-through parts.
    GameObject* camera = GameObject::Create("camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<SphereCollider>()->isTrigger = true;
    camera->AddComponent<Rigidbody>()->isKinematic = true;
    camera->AddComponent<TransparencyToNearObjects>();

    GameObject* wall = GameObject::Create("wall");
    // The collider is on the parent while the fading components sit on its children, so the
    // trigger has to reach from the collider it meets to both parts below it.
    wall->AddComponent<BoxCollider>();
    MeshRenderer* front = Cube("front", {0, 0, 0}, Color(0.2f, 0.6f, 0.2f, 1), wall->transform());
    MeshRenderer* back = Cube("back", {0, 0, 0.5f}, Color(0.6f, 0.2f, 0.2f, 1), wall->transform());
    auto* tf = front->gameObject()->AddComponent<TransparentValueMaterials>();
    auto* tb = back->gameObject()->AddComponent<TransparentValueMaterials>();
    Frames(70);  // started: alpha climbs from 0 to 1 and the material is opaque
    EXPECT_EQ(front->material()->color().a, 1.0f);
    EXPECT_EQ(front->material()->renderQueue, -1);

    // MovePosition takes effect in a physics step, not at the call, so two frames pass before the
    // flags are read.
    camera->GetComponent<Rigidbody>()->MovePosition({0, 0, -0.5f});
    Frames(2);
    EXPECT_TRUE(tf->transparent);
    EXPECT_TRUE(tb->transparent);
    EXPECT_TRUE(front->material()->transparent());
    // 0.6275 of the way down at 1 / (2 x 0.4) a second: 33 frames; then it stays.
    Frames(64);
    for (MeshRenderer* r : {front, back}) {
        EXPECT_FLOAT_EQ(r->material()->color().a, TransparentValueMaterials::MIN_ALPHA);
        EXPECT_EQ(r->material()->renderQueue, 3000);
        EXPECT_TRUE(r->material()->IsKeywordEnabled("_ALPHABLEND_ON"));
    }
    // The fade drives alpha alone; green is still what Cube was given.
    EXPECT_FLOAT_EQ(front->material()->color().g, 0.6f) << "the material's own colour";

    camera->GetComponent<Rigidbody>()->MovePosition({0, 0, -10});
    Frames(2);
    EXPECT_FALSE(tf->transparent);
    // The flag clears as soon as the trigger leaves, but the material turns opaque only when alpha
    // is back at 1. Switching earlier would make the wall jump to solid.
    EXPECT_EQ(front->material()->renderQueue, 3000) << "still climbing";
    // Together with the two frames above, 32 frames have to be enough for the climb back to 1.
    Frames(30);
    for (MeshRenderer* r : {front, back}) {
        EXPECT_EQ(r->material()->color().a, 1.0f);
        EXPECT_EQ(r->material()->renderQueue, -1);
        EXPECT_FALSE(r->material()->IsKeywordEnabled("_ALPHABLEND_ON"));
    }
}

TEST_F(SeeThroughTest, TheHighlightPulsesToItsShareOfTheColourAndWaits) {
    // Goes through the same frames as the pulsing box below, so the last check covers the whole
    // run.
    MeshRenderer* still = Cube("still", {0, 0, 0}, Color::white());
    {
        AwakeBatch batch(*player);  // fields set before it wakes, as a scene sets them
        auto* h = still->gameObject()->AddComponent<Highlight3DObject>();
        h->color = Color(1, 1, 0, 1);
        h->speed = 0;
    }
    MeshRenderer* pulsing = Cube("pulsing", {2, 0, 0}, Color::white());
    Highlight3DObject* h = nullptr;
    {
        AwakeBatch batch(*player);
        h = pulsing->gameObject()->AddComponent<Highlight3DObject>();
        h->color = Color(1, 1, 0, 1);
        h->speed = 2;  // half a second up, half down
    }
    Frames(1);
    // The highlight's colour at alpha 0, which is how both boxes look while they wait.
    const Color transparent(1, 1, 0, 0);
    EXPECT_EQ(pulsing->material()->color(), transparent);
    EXPECT_EQ(pulsing->material()->renderQueue, 3299);
    // Overwrites the queue by hand to show that the highlight sets it again on the next frame and
    // not just at the start.
    pulsing->material()->renderQueue = 2000;
    Frames(1);
    EXPECT_EQ(pulsing->material()->renderQueue, 3299) << "set again each frame";

    // The pause lasts five seconds, or 320 frames. Two have passed, and these 314 stop four short
    // of its end.
    Frames(64 * 5 - 6);  // the first pause
    EXPECT_EQ(pulsing->material()->color(), transparent);
    float peak = 0;
    int firstRise = -1, peakFrame = -1;
    // The 76 frames cover the last 4 of the pause, the 64 of the pulse and 8 to spare. firstRise
    // stays -1 until alpha leaves 0, and the strict comparison puts peakFrame at the first frame
    // of the highest value.
    for (int i = 0; i < 76; ++i) {
        Frames(1);
        const float a = pulsing->material()->color().a;
        if (a > 0 && firstRise < 0) firstRise = i;
        if (a > peak) peak = a, peakFrame = i;
    }
    EXPECT_NEAR(peak, h->maxAlpha, 1e-3f);
    // Counts both end frames, hence the + 1. Half a second is 32 frames, with one frame of slack
    // for where the rise begins.
    EXPECT_NEAR(peakFrame - firstRise + 1, 32, 1) << "up in half a second";
    EXPECT_EQ(pulsing->material()->color().a, 0.0f) << "down again, waiting";
    // The pulse ended near frame 384 and the next is due near 704. These frames lead to 648, still
    // inside the pause.
    Frames(64 * 4);
    EXPECT_EQ(pulsing->material()->color().a, 0.0f) << "the pause between pulses";
    // Leads to frame 720, about 16 frames into the second rise.
    Frames(64 + 8);
    EXPECT_GT(pulsing->material()->color().a, 0.0f) << "the next pulse";

    EXPECT_EQ(still->material()->color(), transparent) << "speed 0 never rises";
}

}  // namespace
}  // namespace vandoria
