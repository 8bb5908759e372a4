// The levels of the beach as the real scene makes them: containers, pieces, their spread
// on the sand, the row's width and the bounding sphere.
#include <cmath>
#include <set>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"

#include "games/nature/K5_LNK_RCL/BeachFixture.h"

namespace beachtest {
namespace {

// Drives the open beach game straight through its own methods and fields, with no touches, and
// compares the outcome with figures worked out by hand. The piece checks measure distance on x and
// z only, so a piece's height never counts as space between two pieces. The level tests set a
// level and then read the containers and pieces it built, while the separation test moves those
// pieces by hand before asking for another spread. Later tests measure the row's scale, a bounding
// sphere on objects of their own, and a coroutine whose clips are null.
float FlatDistance(const Vector3& a, const Vector3& b) { return Vector2(a.x - b.x, a.z - b.z).magnitude(); }

TEST_F(BeachTest, EachLevelLaysItsContainersAndOnePieceOfEachFirst) {
    Open();
    struct Level {
        std::vector<int> containers;
        int pieces;
    } levels[] = {{{0, 3}, 3}, {{2, 0, 3}, 3}, {{4, 2, 0, 3}, 4}, {{1, 4, 2, 0, 3}, 4}};
    // Where the pieces land depends on the random state, so each of five fixed seeds replays all
    // four levels, and a failure comes back with the same seed.
    for (int seed = 1; seed <= 5; ++seed) {
        Random::InitState(seed);
        for (int id = 0; id < 4; ++id) {
            game->SetLevel(id);
            Step();
            const Level& l = levels[id];
            std::vector<int> types;
            for (const auto& c : game->cons) types.push_back(c->type);
            EXPECT_EQ(types, l.containers) << "level " << id + 1;
            // Stops the test here on a wrong count, since the loop below indexes residues up to
            // l.pieces.
            ASSERT_EQ(static_cast<int>(game->residues.size()), l.pieces);
            EXPECT_EQ(game->remainingResidues, l.pieces);
            std::set<std::string> names;
            for (int d = 0; d < l.pieces; ++d) {
                const int type = game->residues[d]->type;
                // The first pieces follow the row's order, one for each container. Only the first
                // level has more pieces than containers, 3 against 2, so its third piece may be of
                // either type, 0 or 3.
                if (d < static_cast<int>(l.containers.size()))
                    EXPECT_EQ(type, l.containers[d]) << "piece " << d << " of level " << id + 1;
                else
                    EXPECT_TRUE(type == l.containers[0] || type == l.containers[1]) << "a type of the row";
                names.insert(game->residues[d]->gameObject()->name);
                // No piece may lie closer than 1 unit to orig_pos on the ground; the 1e-3 only
                // absorbs rounding.
                EXPECT_GE(FlatDistance(game->residues[d]->transform()->position(), game->orig_pos), 1.0f - 1e-3f);
            }
            EXPECT_EQ(static_cast<int>(names.size()), l.pieces) << "no residue twice in a level";
            if (id == 3) {
                EXPECT_EQ(game->cons[4]->type, 3) << "level 4 leaves its plastic container without a piece";
            }
        }
    }
}

TEST_F(BeachTest, SeparationKeepsPiecesApartAndOffTheCamera) {
    Open();
    game->SetLevel(2);  // four pieces
    Step();
    // Looks the piece up by index on each call, so the lines below always reach its current
    // transform.
    auto at = [&](int i) { return game->residues[i]->transform(); };
    const Vector3 c = game->orig_pos;
    at(0)->SetPosition(Vector3(c.x + 0.3f, 0, c.z));  // near the camera
    at(1)->SetPosition(Vector3(5.0f, 0, 5.0f));       // two close ones
    at(2)->SetPosition(Vector3(5.5f, 0, 5.0f));
    at(3)->SetPosition(Vector3(-5.0f, 0, -5.0f));  // alone
    // Piece 0 is 0.3 from the camera and must be pushed out to 1.0; pieces 1 and 2 are 0.5 apart
    // and must end 1.1 apart. Piece 3 has no neighbour and must not drift.
    game->SeparateResidues();
    EXPECT_NEAR(FlatDistance(at(0)->position(), c), 1.0f, 1e-4f);
    EXPECT_NEAR(FlatDistance(at(1)->position(), at(2)->position()), 1.1f, 1e-4f);
    EXPECT_NEAR(at(3)->position().x, -5.0f, 1e-5f);
    EXPECT_NEAR(at(1)->position().y, 0.0f, 1e-3f) << "dropped onto the sand";
    // Two pieces on the same spot (and one on the camera) part along a fixed direction.
    at(1)->SetPosition(Vector3(5.0f, 0, 5.0f));
    at(2)->SetPosition(Vector3(5.0f, 0, 5.0f));
    at(0)->SetPosition(Vector3(c.x, 0, c.z));
    // With no distance between two points there is no direction to push along, and normalising a
    // zero vector by dividing would give NaN, which the next loop looks for.
    game->SeparateResidues();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::isnan(at(i)->position().x)) << i;
    EXPECT_NEAR(FlatDistance(at(1)->position(), at(2)->position()), 1.1f, 1e-4f);
    EXPECT_NEAR(FlatDistance(at(0)->position(), c), 1.0f, 1e-4f);
    // A crowd keeps some overlap after ten passes; off the sand a piece stays at 100.
    for (int i = 0; i < 4; ++i) at(i)->SetPosition(Vector3(3.0f + 0.01f * i, 0, 3.0f));
    // With the limit at zero the pushing loop has no pass to run, so pieces laid 0.01 apart must
    // still overlap afterwards.
    game->max_separation_iterations = 0;
    game->SeparateResidues();
    EXPECT_LT(FlatDistance(at(0)->position(), at(1)->position()), 1.0f) << "no pass may run";
    at(3)->SetPosition(Vector3(100.0f, 0, 100.0f));
    game->UpdateResiduesY();
    EXPECT_FLOAT_EQ(at(3)->position().y, 100.0f);
    // The height passed in, 100, is not kept: the piece ends at the sand's height under x 2, z 2.
    game->MoveRes(3, Vector3(2, 100, 2));
    EXPECT_NEAR(at(3)->position().y, 0.0f, 1e-3f);
}

TEST_F(BeachTest, TheRowShrinksOnlyWhenItWouldPassTheScreensWidth) {
    Open();
    // The row takes 0.1 for each container, so 0.5 on the last level and 0.2 on the first. Its
    // limit is 0.4 times width over height: at 480x800 that is 0.24, which gives 0.24 / 0.5 = 0.48
    // for five containers and leaves two at full size.
    struct Case {
        int w, h, level;
        float scale;
    } cases[] = {
        {1280, 800, 3, 1.0f},               // 0.5 under 0.4 x 1.6
        {800, 800, 3, 0.4f / 0.5f},         // 0.5 over 0.4
        {480, 800, 0, 1.0f},                // 0.2 under 0.24
        {480, 800, 3, 0.4f * 0.6f / 0.5f},  // a phone held upright
    };
    for (const Case& c : cases) {
        // The resolution comes first because the scale is read right after SetLevel, with no frame
        // in between.
        Screen::SetResolution(c.w, c.h);
        game->SetLevel(c.level);
        EXPECT_NEAR(game->row->transform()->localScale.x, c.scale, 1e-4f) << c.w << "x" << c.h;
    }
}

TEST_F(BeachTest, BoundingSphereOfTwoBoxes) {
    Open();
    GameObject* root = GameObject::Create("two boxes");
    for (float x : {-1.0f, 1.0f}) {
        GameObject* box = GameObject::Create("box", root);
        box->transform()->localPosition = Vector3(x, 0, 0);
        box->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Cube();
        box->AddComponent<MeshRenderer>();
    }
    root->transform()->SetPosition(Vector3(10, 0, 0));
    root->transform()->localScale = Vector3::one() * 2.0f;
    // The sphere is in the root's own space: neither its position at x 10 nor its scale of 2 shows
    // in the result.
    const K5_LNK_RCL::Sphere s = K5_LNK_RCL::ComputeBS(root);
    EXPECT_NEAR(s.center.magnitude(), 0.0f, 1e-4f);
    // Each unit cube has a sphere of radius sqrt(3) / 2, and the centres are 2 apart, so the
    // sphere around both has radius (2 + sqrt(3)) / 2, about 1.87. A sphere fitted to the corners
    // would be smaller, about 1.66.
    EXPECT_NEAR(s.radius, (2.0f + std::sqrt(3.0f)) / 2.0f, 1e-4f);
    EXPECT_EQ(K5_LNK_RCL::ComputeBS(GameObject::Create("empty")).radius, 0.0f);
}

}  // namespace
}  // namespace beachtest

namespace beachtest {
namespace {

TEST_F(BeachTest, AMissingInstructionIsSilentAndTheGameGoesOn) {
    Open();
    Debug::SetLogEnabled(true);
    game->instructionsCompanion = {nullptr, nullptr, nullptr};
    // Empties the log so that only a line written from here on can satisfy the check for NULL.
    log.Clear();
    bool ended = false;
    // The game and the flag go in as parameters, which the coroutine's frame keeps. Captures would
    // live in the temporary lambda, which is gone before the coroutine resumes.
    game->StartCoroutine([](Ref<K5_LNK_RCL> g, bool* done) -> Routine {
        co_await g->PlayCleanedBeach();
        *done = true;
    }(game, &ended));
    Frames(2);
    EXPECT_TRUE(ended) << "a missing clip lasts no time";
    EXPECT_TRUE(log.Contains("NULL"));
}

}  // namespace
}  // namespace beachtest
