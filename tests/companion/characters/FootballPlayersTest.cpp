/*
 * Checks a ball game in which players join, turn towards the ball, walk about and receive passes.
 * The fixture builds one ball and one game component, and each test adds its own players, then
 * runs frames until the expected state appears. Two things are watched: the turning behaviour,
 * which goes off during a walk and on again at arrival, and currentBallOwner, which changes
 * shortly before the ball stops. Passing starts once the owner has someone else to pass to.
 */
#include "companion/characters/FootballPlayers.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

#include "companion/movement/CharacterMovementSimple.h"
#include "support/EngineFixture.h"
#include "util/behaviours/RotateTowards.h"

using engine::GameObject;
using engine::Vector3;
using vandoria::CharacterMovementSimple;
using vandoria::FootballPlayers;
using vandoria::RotateTowards;

namespace {

constexpr float kDt = 1.0f / 50.0f;

class FootballPlayersTest : public testsupport::EngineTest {
protected:
    FootballPlayersTest() {
        ball = GameObject::Create("ball");
        // The ball rests 0.2 above the ground; the passing test later checks that it keeps this
        // height while it rolls.
        ball->transform()->SetPosition({0, 0.2f, 0});
        GameObject* field = GameObject::Create("field");
        game = field->AddComponent<FootballPlayers>();
        game->ball = ball;
        game->audioSrc = field->AddComponent<engine::AudioSource>();
    }
    // A player at `at` facing +z, walking by its own steering, with a turning behaviour.
    GameObject* Player(const std::string& name, const Vector3& at) {
        // The batch covers the whole construction, so the body and speed are set on the movement
        // component before it ends.
        engine::AwakeBatch batch(*player);
        GameObject* p = GameObject::Create(name);
        p->transform()->SetPosition(at);
        auto* rb = p->AddComponent<engine::Rigidbody>();
        rb->useGravity = false;
        rb->isKinematic = true;
        // Starts switched off, so that a test can see AddPlayer switch it on.
        p->AddComponent<RotateTowards>()->SetEnabled(false);
        auto* m = p->AddComponent<CharacterMovementSimple>();
        m->rb = rb;
        m->speed = 3.0f;
        return p;
    }
    static std::vector<engine::Ref<RotateTowards>> Turns(GameObject* p) { return {p->GetComponent<RotateTowards>()}; }

    GameObject* ball = nullptr;
    FootballPlayers* game = nullptr;
};

TEST_F(FootballPlayersTest, APlayerJoinsOnceAndIsAimedAtTheBallAfterEachWalkUntilItLeaves) {
    GameObject* ana = Player("ana", {2, 0, 0});
    game->AddPlayer(ana, Turns(ana));
    // Adding the same player again must leave the list at one entry.
    game->AddPlayer(ana, Turns(ana));
    EXPECT_EQ(game->players.size(), 1u);
    auto* turn = ana->GetComponent<RotateTowards>();
    EXPECT_TRUE(turn->enabled());
    EXPECT_EQ(turn->target.get(), ball->transform());

    auto* walk = ana->GetComponent<CharacterMovementSimple>();
    player->Tick(kDt);
    walk->WalkTo({4, 0, 2});
    EXPECT_FALSE(turn->enabled()) << "off while walking";
    ASSERT_TRUE(player->RunUntil([&] { return !walk->isMoving(); }, 5.0f, kDt));
    EXPECT_TRUE(turn->enabled()) << "aimed at the ball again on arrival";

    game->RemovePlayer(ana);
    EXPECT_TRUE(game->players.empty());
    // The turning behaviour was on when the player left. The walk switches it off, and since the
    // game no longer handles the arrival, it stays off.
    walk->WalkTo({2, 0, 0});
    ASSERT_TRUE(player->RunUntil([&] { return !walk->isMoving(); }, 5.0f, kDt));
    EXPECT_FALSE(turn->enabled()) << "a removed player's arrival re-aims nothing";
}

TEST_F(FootballPlayersTest, TheBallGoesToAnotherPlayersFeetAndNeverToItsOwner) {
    GameObject* a = Player("a", {0, 0, 0});
    GameObject* b = Player("b", {4, 0, 0});
    GameObject* c = Player("c", {0, 0, 4});
    for (GameObject* p : {a, b, c}) game->AddPlayer(p, {});  // they keep facing +z
    game->currentBallOwner = a;
    // Seeded with the first owner so that owners.back() is valid from the first frame.
    std::vector<GameObject*> owners = {a};
    // At each hand-over (half a second before the ball stops) the ball is almost at the new
    // owner's feet: half a unit along its facing.
    float worst = 0.0f;
    ASSERT_TRUE(player->RunUntil(
        [&] {
            GameObject* now = game->currentBallOwner.get();
            if (now != owners.back()) {
                const Vector3 feet = now->transform()->position() + now->transform()->forward() * 0.5f;
                // The fixed half unit along z stands for the former owner's facing. It holds
                // because the players joined with no turning behaviours and keep facing +z.
                const Vector3 from = owners.back()->transform()->position() + Vector3(0, 0, 0.5f);
                const Vector3 at = ball->transform()->position();
                // The miss is measured on the ground plane as a share of the pass length. From a
                // to b the pass is 4 long, so the limit of 0.1 allows the ball to be 0.4 away.
                worst = std::max(worst, engine::Vector2(at.x - feet.x, at.z - feet.z).magnitude() /
                                            engine::Vector2(feet.x - from.x, feet.z - from.z).magnitude());
                owners.push_back(now);
            }
            // Twelve entries mean eleven hand-overs, all within the 60 s limit.
            return owners.size() >= 12;
        },
        60.0f, kDt));
    for (size_t i = 1; i < owners.size(); ++i) EXPECT_NE(owners[i], owners[i - 1]) << i;
    EXPECT_LT(worst, 0.1f);
    EXPECT_NEAR(ball->transform()->position().y, 0.2f, 1e-4f) << "it rolls at its own height";
}

TEST_F(FootballPlayersTest, TheOwnerAloneWaitsForSomeoneToPassTo) {
    GameObject* a = Player("a", {0, 0, 0});
    game->AddPlayer(a, Turns(a));
    game->currentBallOwner = a;
    // Three seconds without a second player must not move the ownership. Once b has joined, it is
    // the one possible receiver.
    player->RunFor(3.0f, kDt);
    EXPECT_EQ(game->currentBallOwner.get(), a);
    GameObject* b = Player("b", {3, 0, 0});
    game->AddPlayer(b, Turns(b));
    ASSERT_TRUE(player->RunUntil([&] { return game->currentBallOwner.get() == b; }, 3.0f, kDt));
}

}  // namespace
