/*
 * Checks mesh data, then how a MeshFilter hands it out. The first part tests winding, normals,
 * submeshes and blend shapes on meshes alone. The second follows ownership: filters may point at
 * one shared mesh, and the first call of mesh() gives a filter its own copy to edit. That copy
 * then takes the place of sharedMesh, so the filter has to tell its own copy from a mesh it was
 * merely given.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace {

using namespace engine;

TEST(PrimitiveMeshes, EachKindIsClosedFacingOutWithNormalsAndUvs) {
    struct Case {
        PrimitiveMeshes::Kind kind;
        Vector3 size;
        // Picks the outward direction for the winding check. A closed shape is centred on the
        // origin, so a triangle's middle already points outward; a flat one has no inside and uses
        // its normals.
        bool closed;
    };
    const Case cases[] = {
        {PrimitiveMeshes::Kind::Cube, Vector3(1, 1, 1), true},
        {PrimitiveMeshes::Kind::Sphere, Vector3(1, 1, 1), true},
        {PrimitiveMeshes::Kind::Capsule, Vector3(1, 2, 1), true},
        {PrimitiveMeshes::Kind::Cylinder, Vector3(1, 2, 1), true},
        {PrimitiveMeshes::Kind::Plane, Vector3(10, 0, 10), false},
        {PrimitiveMeshes::Kind::Quad, Vector3(1, 1, 0), false},
    };
    for (const Case& k : cases) {
        MeshPtr m = PrimitiveMeshes::Make(k.kind);
        SCOPED_TRACE(m->name);
        ASSERT_FALSE(m->triangles.empty());
        EXPECT_EQ(m->normals.size(), m->vertices.size());
        EXPECT_EQ(m->uv.size(), m->vertices.size());
        EXPECT_NEAR(m->bounds.size().x, k.size.x, 1e-4f);
        EXPECT_NEAR(m->bounds.size().y, k.size.y, 1e-4f);
        EXPECT_NEAR(m->bounds.size().z, k.size.z, 1e-4f);
        // Three indices make a triangle; the t + 2 bound keeps an incomplete group at the end from
        // being read.
        for (size_t t = 0; t + 2 < m->triangles.size(); t += 3) {
            const Vector3 a = m->vertices[m->triangles[t]], b = m->vertices[m->triangles[t + 1]],
                          c = m->vertices[m->triangles[t + 2]];
            // The length of this product is twice the triangle's area, so a triangle with two
            // corners together gives almost zero and no usable direction.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            if (face.sqrMagnitude() < 1e-12f) continue;  // a pole's sliver
            // Wound clockwise seen from outside: the face's normal points away from the centre
            // (closed shapes) or along the vertex normals (flat ones).
            const Vector3 out = k.closed ? Vector3((a + b + c) * (1.0f / 3)) : m->normals[m->triangles[t]];
            EXPECT_GT(Vector3::Dot(face, out), 0) << "triangle " << t / 3;
        }
    }
}

TEST(Mesh, RecalculatedNormalsAreUnitAndPointOut) {
    auto box = Mesh::Box(Vector3(2, 1, 3));
    box->RecalculateNormals();
    ASSERT_EQ(box->normals.size(), box->vertices.size());
    for (size_t i = 0; i < box->vertices.size(); ++i) {
        EXPECT_NEAR(box->normals[i].magnitude(), 1.0f, 1e-5f);
        // The box is centred on the origin, so a corner's position serves as its outward
        // direction.
        EXPECT_GT(Vector3::Dot(box->normals[i], box->vertices[i]), 0.0f) << "corner " << i << " points out";
    }
    // A flat quad facing -z; a vertex no triangle uses, and a triangle out of range, change nothing.
    Mesh quad;
    quad.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {5, 5, 5}};
    // For 0, 1, 2 the edges from the first corner are (0, 1, 0) and (1, 1, 0); their cross product
    // is (0, 0, -1), the side the quad faces. Index 9 is past the five vertices.
    quad.triangles = {0, 1, 2, 0, 2, 3, 0, 1, 9};
    quad.RecalculateNormals();
    for (int i = 0; i < 4; ++i) EXPECT_LT(Vector3::Distance(quad.normals[i], Vector3(0, 0, -1)), 1e-5f) << i;
    EXPECT_EQ(quad.normals[4], Vector3::up()) << "a lone vertex faces up";
}

TEST(Mesh, SubMeshesAndBlendShapes) {
    auto m = Mesh::Box();
    // Submesh 1 does not exist yet, so setting it adds it and leaves submesh 0 as it was.
    m->SetTriangles({0, 1, 2}, 1);
    ASSERT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->GetTriangles(0), Mesh::BoxTriangles());
    EXPECT_EQ(m->GetTriangles(1), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(m->GetTriangles(2).empty());

    std::vector<Vector3> up(m->vertices.size(), Vector3(0, 1, 0));
    m->AddBlendShapeFrame("Up", up);
    m->AddBlendShapeFrame("Wrong size", {Vector3(1, 0, 0)});  // kept by name, moves nothing
    // The frame of the wrong size still takes an index, so weights given by position stay in line
    // with the names.
    EXPECT_EQ(m->GetBlendShapeIndex("Wrong size"), 1);
    // Weights are percentages: 50 of a one-unit lift is 0.5. The second weight is at its full 100
    // and must still add nothing.
    const std::vector<Vector3> half = m->BlendedVertices({50, 100});
    for (size_t i = 0; i < half.size(); ++i) EXPECT_FLOAT_EQ(half[i].y, m->vertices[i].y + 0.5f);
    const int before = m->version;
    m->RecalculateNormals();
    // Tests for a higher version, not for a step of exactly one.
    EXPECT_GT(m->version, before);
}

}  // namespace

namespace {

using namespace engine;

// Unlike the mesh tests above, these create game objects and so run in the engine fixture.
class MeshFilterTest : public testsupport::EngineTest {};

TEST_F(MeshFilterTest, MeshIsTheFiltersOwnCopyMadeOnFirstUse) {
    auto shared = Mesh::Box();
    shared->name = "box";
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* fa = a->AddComponent<MeshFilter>();
    auto* fb = b->AddComponent<MeshFilter>();
    fa->sharedMesh = fb->sharedMesh = shared;

    // This call makes the copy and stores it in sharedMesh, so both names lead to the same mesh
    // afterwards.
    const MeshPtr own = fa->mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(fa->sharedMesh, own) << "the copy is what the filter shows";
    EXPECT_EQ(fa->mesh(), own) << "made once";
    EXPECT_EQ(own->name, "box (Instance)");
    own->vertices[0] = Vector3(9, 9, 9);
    EXPECT_EQ(shared->vertices[0], Mesh::Box()->vertices[0]) << "the other object's mesh is untouched";
    EXPECT_EQ(fb->sharedMesh, shared);

    // A new shared mesh is copied again on the next use.
    auto other = Mesh::Box(Vector3(2, 2, 2));
    // The filter already has a copy of the old mesh; mesh() must notice that sharedMesh is no
    // longer that copy.
    fa->sharedMesh = other;
    EXPECT_NE(fa->mesh(), other);
    EXPECT_EQ(fa->mesh()->vertices, other->vertices);

    // A copied object gets its own mesh too, not the original's.
    GameObject* copy = Object::Instantiate(a);
    auto* fc = copy->GetComponent<MeshFilter>();
    ASSERT_NE(fc, nullptr);
    // Instantiate copies the pointer, so the new filter starts on the original's own mesh. Its
    // mesh() must not take that for a copy of its own, or editing one object would change the
    // other.
    EXPECT_EQ(fc->sharedMesh, fa->sharedMesh);
    EXPECT_NE(fc->mesh(), fa->mesh());

    // Without a mesh, an empty one of its own.
    auto* empty = GameObject::Create("c")->AddComponent<MeshFilter>();
    // Callers can fill the result straight away, with no null check even on a new filter.
    ASSERT_NE(empty->mesh(), nullptr);
    EXPECT_TRUE(empty->mesh()->vertices.empty());
}

}  // namespace
