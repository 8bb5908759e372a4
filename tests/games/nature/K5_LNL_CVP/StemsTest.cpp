// Growing stems: a stem's tube mesh along its curve, the arc-length look-ups, and a plant's
// tree of stems and leaves grown from one number.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "games/nature/K5_LNL_CVP/Plant.h"
#include "games/nature/K5_LNL_CVP/Tall.h"
#include "support/EngineFixture.h"

namespace planttest {
namespace {

using namespace engine;
using vandoria::Plant;
using vandoria::Tall;

// A hidden stem template: mesh holder, renderer with the stem material, the stem.
Tall* StemTemplate() {
    GameObject* go = GameObject::Create("tall");
    go->AddComponent<MeshFilter>();
    // All copies start from this one material, yet each stem needs its own "_Pos" and "_Siz"; the
    // plant test checks that grown stems do not share it.
    go->AddComponent<MeshRenderer>()->sharedMaterials = {std::make_shared<Material>("stem", "Plant/Stem")};
    auto* tall = go->AddComponent<Tall>();
    go->SetActive(false);
    return tall;
}

// How far along its length a stem is drawn. The spec's tall must exist, so call it only after the
// plant has had its first frame.
float Pos(const Plant::TallSpec& s) { return s.tall->StemMaterial()->GetFloat("_Pos"); }

class StemsTest : public testsupport::EngineTest {};

TEST_F(StemsTest, ATubeHasTwentyRingsPerSegmentOfTenVerticesOnTheCurveWithUnitOutwardNormals) {
    for (int n : {2, 3, 5}) {
        SCOPED_TRACE(n);
        Tall* tall = GameObject::Create("stem")->AddComponent<Tall>();
        // The points bend in x and z, so the tangent turns along the curve and the normals have to
        // turn with it.
        for (int i = 0; i < n; ++i) tall->controlPoints.emplace_back(0.3f * std::sin(i * 1.3f), 1.0f * i, 0.2f * i * i);
        tall->Init();
        // Neighbouring segments share a ring, hence the single extra one: 2, 3 and 5 points give
        // 21, 41 and 81 rings.
        const int N = 20 * (n - 1) + 1;
        ASSERT_EQ(tall->vertices.size(), static_cast<size_t>(N));
        EXPECT_EQ(tall->vertices.back(), tall->controlPoints.back());
        EXPECT_EQ(tall->vertices.front(), tall->controlPoints.front());
        ASSERT_EQ(tall->mvertices.size(), static_cast<size_t>(N * 10));
        for (int k = 0; k < N; ++k) {
            // The direction is taken from the neighbours on both sides; at the two ends the index
            // is clamped, which leaves a one-sided difference.
            const Vector3 t =
                Vector3(tall->vertices[std::min(k + 1, N - 1)] - tall->vertices[std::max(k - 1, 0)]).normalized();
            for (int j = 0; j < 10; ++j) {
                const size_t at = static_cast<size_t>(k * 10 + j);
                // All ten vertices of a ring sit on the same point of the curve; only their
                // normals and uv tell them apart, so the mesh itself has no thickness.
                EXPECT_EQ(tall->mvertices[at], tall->vertices[k]) << "on the curve";
                EXPECT_NEAR(tall->mnormals[at].magnitude(), 1.0f, 1e-4f);
                EXPECT_NEAR(Vector3::Dot(tall->mnormals[at], t), 0.0f, 1e-3f) << "across the curve";
                // u goes round the ring from 0 to 0.9 and v is the arc length up to the ring, not
                // a fraction of the whole.
                EXPECT_FLOAT_EQ(tall->uv[at].x, j / 10.0f);
                EXPECT_FLOAT_EQ(tall->uv[at].y, tall->W[k]);
            }
        }
        // The ring's normals go all the way round: opposite vertices point opposite ways.
        EXPECT_NEAR(Vector3::Dot(tall->mnormals[0], tall->mnormals[5]), -1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(tall->totalLength, tall->W.back());
        const MeshPtr mesh = tall->GetComponent<MeshFilter>()->sharedMesh;
        ASSERT_TRUE(mesh);
        ASSERT_EQ(mesh->triangles.size(), static_cast<size_t>((N - 1) * 10 * 6)) << "two triangles per quad";
        // Vertices 0 and 1 are on the first ring, 10 and 11 straight above them on the second; the
        // order of the corners fixes which side faces out.
        EXPECT_EQ(std::vector<int>(mesh->triangles.begin(), mesh->triangles.begin() + 6),
                  (std::vector<int>{0, 1, 11, 0, 11, 10}));
        // The tenth quad starts at index 9 * 6 = 54 and joins vertex 9 back to 0, and 19 back to
        // 10.
        EXPECT_EQ(std::vector<int>(mesh->triangles.begin() + 54, mesh->triangles.begin() + 60),
                  (std::vector<int>{9, 0, 10, 9, 10, 19}))
            << "the last quad closes the ring";
        EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
        EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
        // With no control points left, a second build could not give N rings again, so an
        // unchanged count shows that Init did nothing.
        tall->controlPoints.clear();
        tall->Init();  // once only
        EXPECT_EQ(tall->vertices.size(), static_cast<size_t>(N));
    }
}

TEST_F(StemsTest, ArcLengthLookUpsStopAtTheEnds) {
    Plant::TallSpec desc;
    desc.controlPoints = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 3, 0}};
    const float L = desc.ComputeLength(10);
    // Two units straight up and a diagonal of about 1.414 make 3.414; the curve bends into the
    // diagonal and is measured in short chords, so the length is only bounded.
    EXPECT_GT(L, 2.0f + std::sqrt(2.0f) - 0.05f);
    EXPECT_LT(L, 2.0f + std::sqrt(2.0f) + 0.1f);
    Vector3 P, T;
    desc.Eval(0.5f, 10, P, T);
    EXPECT_NEAR(P.y, 0.5f, 1e-3f);
    EXPECT_NEAR(P.x, 0.0f, 1e-3f);
    EXPECT_NEAR(T.normalized().y, 1.0f, 1e-3f);
    // A distance of exactly L already counts as past the end. The tangent is then the last control
    // point minus the one before, (1,3,0) - (0,2,0) = (1,1,0), not normalized.
    for (float past : {L, L + 0.001f, L + 5.0f}) {
        desc.Eval(past, 10, P, T);
        EXPECT_EQ(P, Vector3(1, 3, 0)) << "the last control point past the end";
        EXPECT_EQ(T, Vector3(1, 1, 0));
    }

    Tall* tall = GameObject::Create("stem")->AddComponent<Tall>();
    tall->controlPoints = desc.controlPoints;
    tall->Init();
    EXPECT_EQ(tall->Eval(tall->totalLength + 1.0f), Vector3(1, 3, 0));
    // The built stem clamps below its start as well as beyond its end.
    EXPECT_EQ(tall->Eval(-1.0f), Vector3(0, 0, 0));
    EXPECT_NEAR(tall->Eval(1.0f).y, 1.0f, 1e-3f);
    // W[k] is the arc length at sample k, so looking it up must lead back to that sample. Of the
    // 61 samples, 3 lies in the first segment, 20 on the second control point and 41 in the last
    // segment.
    for (int k : {3, 20, 41}) EXPECT_NEAR(Vector3::Distance(tall->Eval(tall->W[k]), tall->vertices[k]), 0.0f, 1e-4f);
}

class PlantTest : public testsupport::EngineTest {
protected:
    // A stem up 4, a child stem at 1 on it with a leaf, and a bud at the tip.
    Plant* Grow() {
        GameObject* go = GameObject::Create("plant");
        auto* plant = go->AddComponent<Plant>();
        plant->tallPrefab = StemTemplate();
        plant->mainTallSpec.controlPoints = {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}};
        plant->mainTallSpec.size = 0.06f;
        plant->mainTallSpec.leave = GameObject::Create("bud");
        Plant::TallSpec child;
        child.time = 1;
        child.size = 0.03f;
        child.controlPoints = {{0, 0, 0}, {-0.4f, 0, 0}, {-0.8f, 0.1f, 0}};
        child.leave = GameObject::Create("leave");
        // push_back copies the spec, so the stem the plant creates is recorded in the copy; tests
        // must read it from childrem and not from a local.
        plant->mainTallSpec.childrem.push_back(child);
        // The first frame builds the stems from the specs, so everything above has to be filled in
        // before it.
        Frames(1);
        return plant;
    }
};

TEST_F(PlantTest, NothingShowsAtZeroAndEachPartGrowsInTurn) {
    Plant* plant = Grow();
    Plant::TallSpec& main = plant->mainTallSpec;
    Plant::TallSpec& child = main.childrem[0];
    ASSERT_TRUE(main.tall && child.tall);
    EXPECT_EQ(main.tall->transform()->parent(), plant->transform());
    EXPECT_EQ(child.tall->transform()->parent(), main.tall->transform());
    // The parent is straight, so arc length 1 along it is simply a height of 1.
    EXPECT_NEAR(child.tall->transform()->localPosition.y, 1.0f, 1e-3f) << "placed at its time on the parent";
    EXPECT_FLOAT_EQ(main.tall->StemMaterial()->GetFloat("_Siz"), 0.06f);
    EXPECT_FLOAT_EQ(child.tall->StemMaterial()->GetFloat("_Siz"), 0.03f);
    EXPECT_NE(main.tall->StemMaterial(), child.tall->StemMaterial()) << "each stem its own material";
    EXPECT_EQ(main.leave->transform()->parent(), main.tall->transform());
    EXPECT_NEAR(Vector3::Distance(main.leave->transform()->localPosition, Vector3(0, 4, 0)), 0.0f, 1e-4f);
    // L is 4 for the straight stem and l roughly 0.81 for the child; the real lengths are used so
    // that the table does not depend on the sampling.
    const float L = main.tall->totalLength, l = child.tall->totalLength;

    // growTime 0: nothing drawn, no leaf.
    EXPECT_LE(Pos(main), 0.0f);
    EXPECT_LE(Pos(child), 0.0f);
    EXPECT_EQ(main.leave->transform()->localScale, Vector3::zero());
    EXPECT_EQ(child.leave->transform()->localScale, Vector3::zero());

    // A child's position is growTime less its time of 1, and a leaf opens over the 2 units after
    // its own stem is complete. At growTime 1 + l + 2 the child has grown l + 2: "_Pos" stops at l
    // + 1, but the leaf still counts the full 2 and reaches scale 1.
    struct Case {
        float growTime, mainPos, childPos, budScale, leafScale;
    } cases[] = {
        {0.5f, 0.5f, -0.5f, 0, 0},                                // the child not reached yet
        {1.5f, 1.5f, 0.5f, 0, 0},                                 // past its attachment: it shows
        {1 + l + 1, 2 + l, 1 + std::min(l + 1, l + 1), 0, 0.5f},  // its leaf half grown
        {1 + l + 2, 3 + l, l + 1, 0, 1},                          // its leaf full after leaveGrowSpeed
        {L + 1, L + 1, l + 1, 0.5f, 1},                           // "_Pos" capped at length + maxOverGrow
        {L + 2, L + 1, l + 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.growTime);
        plant->growTime = c.growTime;
        // A new growTime reaches the materials and the leaves only when a frame has run.
        Frames(1);
        EXPECT_NEAR(Pos(main), std::min(c.mainPos, L + 1), 1e-4f);
        EXPECT_NEAR(Pos(child), std::min(c.childPos, l + 1), 1e-4f);
        EXPECT_NEAR(main.leave->transform()->localScale.x, c.budScale, 1e-4f);
        EXPECT_NEAR(child.leave->transform()->localScale.z, c.leafScale, 1e-4f);
    }
}

}  // namespace
}  // namespace planttest
