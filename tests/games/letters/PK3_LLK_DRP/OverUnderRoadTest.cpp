// The over-and-under game from its portal to the finish screen, every toy dragged by a
// finger, its attempts sent to the back end over loopback.
#include <cmath>
#include <set>

#include "activity/bar/ActivityBar.h"
#include "games/letters/PK3_LLK_DRP/OverUnderFixture.h"
#include "support/LoopbackServer.h"

namespace overundertest {
namespace {

TEST_F(OverUnderTest, EightDraggedToysFinishTheGameAndSendOneAttempt) {
    SendAttemptsToServer();
    Open();
    ASSERT_TRUE(game->soundVfs.useAB && game->prefabVfs.useAB) << "the content comes from the activity's bundle";
    ASSERT_TRUE(game->room);
    EXPECT_EQ(host->bar->toWin, 8);
    EXPECT_FALSE(game->room->transform()->Find("room_structure/Area Light")->gameObject()->activeSelf());
    // Every toy's parts are rimmed by an outline drawn with the game's own outline material.
    for (const std::string& name : PK3_LLK_DRP::allObjectNames) {
        DragToArea* toy = game->Toy(name);
        ASSERT_TRUE(toy) << name;
        int parts = 0, outlines = 0;
        for (auto* r : toy->GetComponentsInChildren<MeshRenderer>(true)) {
            const bool outline = r->gameObject()->name == "outline";
            parts += !outline;
            outlines += outline && r->sharedMaterial() == game->actualMaterial;
        }
        EXPECT_GT(parts, 0) << name;
        EXPECT_EQ(outlines, parts) << name;
    }
    std::vector<std::string> concepts;
    for (int round = 1; round <= 8; ++round) {
        UntilRound(round);
        const PK3_LLK_DRP::Option& o = Current();
        // Toys per place: the chair one, the shelf two (the reference and the one to move),
        // the table two, the bed three, all of them of the place's candidates.
        EXPECT_EQ(static_cast<int>(Shown().size()), o.place->n) << o.place->view;
        // The toys to move stand side by side on the origin platform's bottom face.
        const BoxCollider* origin = game->GetObject(o.originPlatform)->GetComponent<BoxCollider>();
        for (DragToArea* toy : Shown()) {
            if (toy->gameObject()->name == game->currentObjectReference) continue;
            const Vector3 at = origin->transform()->InverseTransformPoint(toy->Footing());
            EXPECT_NEAR(at.y, Vector3(origin->center).y - Vector3(origin->size).y * 0.5f, 0.01f)
                << toy->gameObject()->name;
            EXPECT_LE(std::abs(at.x - Vector3(origin->center).x), Vector3(origin->size).x * 0.5f);
        }
        if (round == 1) EXPECT_TRUE(game->handHint->showed) << "the drag hint after the intro";
        concepts.push_back(PK3_LLK_DRP::idCard);
        EXPECT_EQ(PK3_LLK_DRP::idCard, o.desc == "over" ? "AB" : "E");
        DropRight();
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 30)) << "no finish screen; " << Active();
    EXPECT_EQ(Active(), "NewActivityCompleted");
    Seconds(1.0f);
    std::vector<testsupport::RecordedRequest> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(r);
    ASSERT_EQ(puts.size(), 1u);
    const auto body = nlohmann::json::parse(puts[0].body);
    EXPECT_EQ(body["learningActivitySlug"], "PK3_LLK_DRP");
    const auto& attempts = body["conceptAttempts"];
    ASSERT_EQ(attempts.size(), 8u);
    for (size_t i = 0; i < attempts.size(); ++i) {
        EXPECT_EQ(attempts[i]["achievementCardSlug"], "UAC_UOSP" + concepts[i]);
        EXPECT_EQ(attempts[i]["conceptSlug"], concepts[i]);
        EXPECT_TRUE(attempts[i]["success"].get<bool>());
    }
}

}  // namespace
}  // namespace overundertest
