/*
 * Checks the SceneUtils helpers on small hierarchies built for each test: searches by name,
 * bounds, axis alignment, and the routines that move, scale, turn or light an object over time.
 * The routines run as coroutines on one host behaviour, which the fixture creates and takes
 * through a frame before the test body. Tests then step the player and look either at single
 * moments or at a list of samples, one per frame. Durations are chosen against the frame length,
 * so an index into such a list stands for a known time.
 */
#include "util/scene/SceneUtils.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

// A power of two, so that frame times add up without rounding: 32 frames are exactly 0.5 s. The
// exact comparisons and frame counts below depend on this.
constexpr float DT = 1.0f / 64.0f;

// Adds nothing to Behaviour; the tests need a live component to start coroutines on.
struct Host : Behaviour {};

class SceneUtilsTest : public testsupport::EngineTest {
protected:
    SceneUtilsTest() {
        host = GameObject::Create("host")->AddComponent<Host>();
        Frames(1);
    }
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
    Host* host = nullptr;
};

// Compares component by component, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(SceneUtilsTest, SearchesArePreOrderAndStartWithTheRoot) {
    Transform* root = Make("T");
    Transform* a = Make("A", root);
    Transform* deep = Make("T", a);
    Make("T", root);
    Transform* b = Make("B", root);
    Transform* leaf = Make("leaf", b);
    // Three objects are named T. The starting object is tested before its children, so the root
    // itself is the answer here, while a search from A finds the one beneath it.
    EXPECT_EQ(SceneUtils::GetObject(root, "T"), root);
    EXPECT_EQ(SceneUtils::GetObject(a, "T"), deep);
    EXPECT_EQ(SceneUtils::Find2(root, "leaf"), leaf);
    EXPECT_EQ(SceneUtils::GetObject(root, "missing"), nullptr);
    EXPECT_EQ(SceneUtils::GetObject(root, "t"), nullptr);  // exact, case-sensitive
    EXPECT_EQ(SceneUtils::GetObject(nullptr, "T"), nullptr);
}

TEST_F(SceneUtilsTest, FindMaterialLooksAtActiveRenderersOwnCopies) {
    Transform* root = Make("root");
    Transform* hidden = Make("hidden", root);
    Transform* shown = Make("shown", root);
    auto shared = std::make_shared<Material>("Glass");
    hidden->gameObject()->AddComponent<MeshRenderer>()->sharedMaterials = {std::make_shared<Material>("Gold")};
    hidden->gameObject()->SetActive(false);
    // The wanted material sits in the second slot, so looking at the first one alone would miss
    // it.
    shown->gameObject()->AddComponent<MeshRenderer>()->sharedMaterials = {std::make_shared<Material>("Wood"), shared};

    MaterialPtr glass = SceneUtils::FindMaterial(root, "Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_NE(glass, shared);  // the renderer's own copy
    EXPECT_EQ(glass->name, "Glass (Instance)");
    // The copy's name now ends in " (Instance)", yet the plain name must still find it, and the
    // same copy has to come back instead of a new one per call.
    EXPECT_EQ(SceneUtils::FindMaterial(root, "Glass"), glass);
    // Gold exists only on the inactive child, so it is not found.
    EXPECT_EQ(SceneUtils::FindMaterial(root, "Gold"), nullptr);
    EXPECT_EQ(SceneUtils::FindMaterial(root, "glass"), nullptr);
}

TEST_F(SceneUtilsTest, ComputeBoundsWithAndWithoutMeshes) {
    Transform* empty = Make("empty");
    empty->SetPosition({3, 4, 5});
    // With no mesh to measure, the result is a box of zero size at the object's position, not at
    // the origin.
    Bounds b = SceneUtils::ComputeBounds(empty);
    ExpectNear(b.center, {3, 4, 5});
    ExpectNear(b.size(), Vector3::zero());

    Transform* cube = Make("cube");
    cube->gameObject()->AddComponent<MeshFilter>()->sharedMesh = Mesh::Box();
    b = SceneUtils::ComputeBounds(cube);
    ExpectNear(b.min(), {-0.5f, -0.5f, -0.5f});
    ExpectNear(b.max(), {0.5f, 0.5f, 0.5f});

    // A scaled, turned child and a skinned mesh join in; an inactive child and a filter
    // without a mesh do not.
    Transform* child = Make("child", cube);
    // The box is 2 long in its own x, and the quarter turn about y lays that length along z.
    // Around x = 4 the child therefore covers 3.5 to 4.5 in x and -1 to 1 in z.
    child->localPosition = {4, 0, 0};
    child->localScale = {2, 1, 1};
    child->localRotation = Quaternion::Euler(0, 90, 0);
    child->gameObject()->AddComponent<MeshFilter>()->sharedMesh = Mesh::Box();
    Transform* skin = Make("skin", cube);
    skin->localPosition = {0, -3, 0};
    skin->gameObject()->AddComponent<SkinnedMeshRenderer>()->sharedMesh = Mesh::Box();
    Transform* off = Make("off", cube);
    // Placed far away on purpose: if the inactive child were counted, the top would be 50.5
    // instead of 0.5.
    off->localPosition = {0, 50, 0};
    off->gameObject()->AddComponent<MeshFilter>()->sharedMesh = Mesh::Box();
    off->gameObject()->SetActive(false);
    Make("noMesh", cube)->gameObject()->AddComponent<MeshFilter>();
    b = SceneUtils::ComputeBounds(cube);
    // The lowest y comes from the skinned mesh, -3 - 0.5 = -3.5; the z range and the largest x
    // come from the turned child, and the rest from the cube itself.
    ExpectNear(b.min(), {-0.5f, -3.5f, -1.0f});
    ExpectNear(b.max(), {4.5f, 0.5f, 1.0f});
}

TEST_F(SceneUtilsTest, AlignAxisTurnsTheAxisOntoTheTarget) {
    Transform* t = Make("t");
    // Starting from a turned object shows that the axis is taken in the object's own space and the
    // correction is added to the rotation it already has. The twist about the axis is left
    // unchecked.
    t->SetRotation(Quaternion::Euler(10, 20, 30));
    const Vector3 target = Vector3(1, 2, -1).normalized();
    SceneUtils::AlignAxis(t, Vector3::up(), target);
    ExpectNear(t->TransformDirection(Vector3::up()), target);
}

TEST_F(SceneUtilsTest, ExecDelayedRunsOnceAfterTheDelay) {
    int calls = 0;
    SceneUtils::ExecDelayed(
        host, [&calls] { ++calls; }, 0.5f);
    // 31 frames of 1/64 s come to about 0.484 s, still short of the delay; the 32nd reaches 0.5 s
    // and makes the call.
    Frames(31);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(64);
    EXPECT_EQ(calls, 1);
}

// Records a value after every frame until the routine ends.
template <class F>
std::vector<Vector3> Track(engine::Player& player, Coroutine c, F read) {
    // The first sample is read before any frame runs, so element n is the value after n frames.
    // The last one is read after the frame that ended the routine and holds its final value.
    std::vector<Vector3> out{read()};
    // The limit of 1000 frames, about 15.6 s, keeps a routine that never ends from hanging the
    // test.
    for (int n = 0; c.IsRunning() && n < 1000; ++n) {
        player.Tick(DT);
        out.push_back(read());
    }
    return out;
}

TEST_F(SceneUtilsTest, ScaleUpDownPeaksHalfWayAndReturns) {
    Transform* t = Make("t");
    // Uneven scales show that the factor multiplies the original scale on each axis: at the peak
    // 1.5 turns (2, 1, 4) into (3, 1.5, 6).
    t->localScale = {2, 1, 4};
    Coroutine c = host->StartCoroutine(SceneUtils::ScaleUpDownObject(t, 1.5f, 1.0f));
    std::vector<Vector3> seen = Track(*player, c, [t] { return t->localScale; });
    EXPECT_EQ(seen.front(), Vector3(2, 1, 4));
    EXPECT_EQ(seen.size(), 65u);  // t = 0 at the start, 1/64 ... 63/64 at ends of frames, then the final value
    EXPECT_EQ(seen[32], Vector3(3, 1.5f, 6));  // t = 0.5
    float peak = 0;
    // Looks through all samples, since a check at the middle alone would not notice a larger scale
    // elsewhere.
    for (const auto& v : seen) peak = std::max(peak, v.x);
    EXPECT_FLOAT_EQ(peak, 3.0f);
    EXPECT_EQ(seen.back(), Vector3(2, 1, 4));
}

TEST_F(SceneUtilsTest, MovesEndExactlyOnTheirTargets) {
    Transform* quad = Make("quad");
    Transform* line = Make("line");
    Transform* local = Make("local", Make("parent"));
    Transform* turn = Make("turn");
    // Moves the parent away from the origin so that local and world positions differ: local (1, 1,
    // 1) is (101, 1, 1) in the world.
    local->parent()->SetPosition({100, 0, 0});
    int ended = 0;
    Coroutine a = host->StartCoroutine(SceneUtils::MoveObjectQuadratic(quad, {0, 4, 0}, {4, 0, 0}, 0.5f));
    // 0.3 s is 19.2 frames, so the last step goes past the end. The routine has to finish on the
    // target itself for the exact comparison below to hold.
    Coroutine b = host->StartCoroutine(SceneUtils::MoveObject(line, Vector3(0, 0, 7), 0.3f, [&ended] { ++ended; }));
    Coroutine c = host->StartCoroutine(SceneUtils::MoveObjectLocal(local, {1, 1, 1}, 0.3f));
    Coroutine d = host->StartCoroutine(SceneUtils::RotateObject(turn, Quaternion::Euler(0, 0, 90), 0.3f));
    // Ticking the player advances all four routines, so the three shorter ones run alongside the
    // tracked one.
    std::vector<Vector3> path = Track(*player, a, [quad] { return quad->position(); });
    ExpectNear(path[16], {1, 2, 0});  // u = 0.5: 0.25 P0 + 0.5 control + 0.25 target
    EXPECT_EQ(quad->position(), Vector3(4, 0, 0));
    Frames(32);
    EXPECT_FALSE(b.IsRunning() || c.IsRunning() || d.IsRunning());
    EXPECT_EQ(line->position(), Vector3(0, 0, 7));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(local->localPosition, Vector3(1, 1, 1));
    // Compared by angle, because a quaternion and its negative describe the same rotation.
    EXPECT_LT(Quaternion::Angle(turn->rotation(), Quaternion::Euler(0, 0, 90)), 1e-3f);
}

TEST_F(SceneUtilsTest, MoveObjectFollowsMovingEnds) {
    Transform* ob = Make("ob");
    Transform* from = Make("from");
    Transform* to = Make("to");
    from->SetPosition({-1, 0, 0});
    to->SetPosition({1, 0, 0});
    bool done = false;
    Coroutine c = host->StartCoroutine(SceneUtils::MoveObject(ob, from, to, 0.5f, [&done] { done = true; }));
    // The object is put on the starting point by StartCoroutine itself, before a frame has run.
    EXPECT_EQ(ob->position(), Vector3(-1, 0, 0));
    Frames(8);
    // The goal moves a quarter of the way through, after 8 of 32 frames. Ending at its new place
    // requires reading the goal again while the move is under way.
    to->SetPosition({1, 10, 0});
    Frames(40);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(done);
    EXPECT_EQ(ob->position(), Vector3(1, 10, 0));
}

TEST_F(SceneUtilsTest, MoveObjectLogWaitsOutTheFirstHalf) {
    Transform* ob = Make("ob");
    Transform* goal = Make("goal");
    goal->SetPosition({8, 0, 0});
    int ended = 0;
    Coroutine c = host->StartCoroutine(SceneUtils::MoveObjectLog(ob, goal, 1.0f, [&ended] { ++ended; }));
    std::vector<Vector3> seen = Track(*player, c, [ob] { return ob->position(); });
    // Sample k is taken k/64 s in, so this covers 0 to 30/64 s, just short of the half. The size
    // test leaves out the last sample, which is already on the goal.
    for (size_t k = 0; k + 1 < seen.size() && k < 31; ++k) EXPECT_EQ(seen[k], Vector3::zero()) << k;
    EXPECT_GT(seen[40].x, 0.0f);
    EXPECT_LT(seen[40].x, 8.0f);
    EXPECT_EQ(seen.back(), Vector3(8, 0, 0));
    EXPECT_EQ(ended, 1);
}

TEST_F(SceneUtilsTest, EmissiveHighlightRampsHoldsAndEndsBlack) {
    Transform* ob = Make("ob");
    auto* r = ob->gameObject()->AddComponent<MeshRenderer>();
    r->sharedMaterials = {std::make_shared<Material>("a")};
    auto* r2 = Make("child", ob)->gameObject()->AddComponent<MeshRenderer>();
    r2->sharedMaterials = {std::make_shared<Material>("b")};
    const Color c(0.5f, 1.0f, 0.25f, 1.0f);
    // The effect lasts 3 s: 0.5 s up, 2 s at full colour and 0.5 s down. The checks fall at 0.25,
    // 1.25, 2.75 and 3.125 s.
    Coroutine co = host->StartCoroutine(SceneUtils::EmissiveHighlight(ob, c, 2.0f, 0.5f));
    player->RunFor(0.25f);
    // Half of the ramp gives half of the green value 1.0. One frame changes it by about 0.03,
    // which the tolerance covers.
    EXPECT_NEAR(r->material()->GetColor("_EmissionColor").g, 0.5f, 0.05f);
    player->RunFor(1.0f);
    EXPECT_EQ(r->material()->GetColor("_EmissionColor"), c);
    EXPECT_EQ(r2->material()->GetColor("_EmissionColor"), c);
    player->RunFor(1.5f);  // 2.75 s: ramping down
    EXPECT_TRUE(co.IsRunning());
    EXPECT_LT(r->material()->GetColor("_EmissionColor").g, 1.0f);
    player->RunFor(0.375f);
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(r->material()->GetColor("_EmissionColor"), Color(0, 0, 0, 0));
    EXPECT_EQ(r2->material()->GetColor("_EmissionColor"), Color(0, 0, 0, 0));
}

TEST_F(SceneUtilsTest, EmissiveToStartsFromBlackAndEndsOnTheColour) {
    Transform* ob = Make("ob");
    auto* r = ob->gameObject()->AddComponent<MeshRenderer>();
    r->sharedMaterials = {std::make_shared<Material>("a")};
    // White makes the reset to black visible; it must happen on starting, before the first frame.
    r->material()->SetColor("_EmissionColor", Color::white());
    Coroutine co = host->StartCoroutine(SceneUtils::EmissiveTo(ob, Color::red(), 0.5f));
    EXPECT_EQ(r->material()->GetColor("_EmissionColor"), Color(0, 0, 0, 0));
    player->RunFor(1.0f);
    EXPECT_FALSE(co.IsRunning());
    EXPECT_EQ(r->material()->GetColor("_EmissionColor"), Color::red());
}

TEST_F(SceneUtilsTest, DestroyedObjectsEndTheEffectsQuietly) {
    Transform* ob = Make("ob");
    Transform* goal = Make("goal");
    int ended = 0;
    Coroutine a = host->StartCoroutine(SceneUtils::MoveObjectLog(ob, goal, 1.0f, [&ended] { ++ended; }));
    Coroutine b = host->StartCoroutine(SceneUtils::ScaleUpDownObject(ob, 2.0f, 1.0f));
    Coroutine c = host->StartCoroutine(SceneUtils::EmissiveHighlight(ob, Color::red(), 1.0f, 0.5f));
    // Here the destroyed object is only the starting point of the move, while the moved object and
    // the goal live on. The routine has to end all the same.
    Coroutine d = host->StartCoroutine(SceneUtils::MoveObject(Make("other"), ob, goal, 1.0f, [&ended] { ++ended; }));
    Frames(2);
    Destroy(ob->gameObject());
    // Only four frames have passed in all, far less than the 1 s moves, so the routines ended
    // because of the destroyed object. Their end callbacks must not run in that case.
    Frames(2);
    EXPECT_FALSE(a.IsRunning() || b.IsRunning() || c.IsRunning() || d.IsRunning());
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace vandoria
