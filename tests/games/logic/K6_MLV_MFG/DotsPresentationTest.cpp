// The three presentations chosen when the game is created, and where the joystick shows in
// each; the play order of a scene's figures; the spheres' numbers in Arabic.
#include "games/logic/K6_MLV_MFG/DotsFixture.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/render/TextMesh.h"

#include "core/text/LanguageCode.h"
#include "util/orientation/OrientationMan.h"

namespace dotstest {
namespace {

using DotsPresentation = DotsTest;

// Opens the game under different platform and AR settings and checks which cameras, canvas and
// joystick are active, then tests the play order on bare figures and the digits on a real one.
// Open passes the platform to the scene builder, which sets it before building, so settings such
// as AR support and language are made before Open. The fixture puts the platform back when a test
// ends.
TEST_F(DotsPresentation, DesktopKeepsTheStillCameraAndHidesTheJoystickUntilTheFifthFigure) {
    ASSERT_TRUE(Open(RuntimePlatform::LinuxPlayer));
    EXPECT_TRUE(game->arFakeCamera->activeSelf());
    EXPECT_FALSE(game->arFakeCamera->GetComponent<OrientationMan>()->enabled());
    EXPECT_FALSE(game->arFakeCanvas->activeSelf());
    EXPECT_FALSE(game->arGroup->activeSelf());
    EXPECT_FALSE(game->arJoy->activeSelf());
    EXPECT_FALSE(game->isMobile);
    // The camera looks at the figure, a little above its middle.
    const Vector3 look = Vector3(game->current()->transform()->position() + Vector3(0, 0.12f, 0) -
                                 game->cameraNoAr->transform()->position())
                             .normalized();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them;
    // 0.9999 allows about 0.8 of a degree.
    EXPECT_GT(Vector3::Dot(look, game->cameraNoAr->transform()->forward()), 0.9999f);
}

TEST_F(DotsPresentation, PhoneWithoutArTurnsTheCameraByTheDeviceAndShowsTheJoystickFromTheFirstFigure) {
    dm->arIsSupported = false;
    ASSERT_TRUE(Open(RuntimePlatform::Android));
    EXPECT_TRUE(game->isMobile);
    EXPECT_TRUE(game->arFakeCamera->activeSelf());
    EXPECT_TRUE(game->arFakeCamera->GetComponent<OrientationMan>()->enabled());
    EXPECT_TRUE(game->arFakeCanvas->activeSelf());
    EXPECT_FALSE(game->arGroup->activeSelf());
    EXPECT_FALSE(game->pcCamera->activeSelf());
    EXPECT_TRUE(game->arJoy->activeSelf());
    // The fixture turns spheres into finger positions through the main camera, so it must be the
    // one that shows the figure.
    EXPECT_EQ(Camera::main(), game->cameraNoAr.get());
}

TEST_F(DotsPresentation, PhoneWithArPutsTheFigureAMetreBeforeTheDeviceCameraWithNoJoystick) {
    dm->arIsSupported = true;
    ASSERT_TRUE(Open(RuntimePlatform::Android));
    EXPECT_TRUE(game->arSupported);
    EXPECT_TRUE(game->arGroup->activeSelf());
    EXPECT_FALSE(game->arFakeCamera->activeSelf());
    EXPECT_FALSE(game->arFakeCanvas->activeSelf());
    EXPECT_FALSE(game->arJoy->activeSelf());
    Camera* device = Camera::main();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->gameObject()->transform()->parent(), game->arGroup->transform());
    const Vector3 d = game->current()->transform()->position() - device->transform()->position();
    // Only the depth along the world's z axis is checked, not the sideways or vertical offset.
    EXPECT_NEAR(d.z, 1.0f, 1e-4f);
    // A join still works with the device camera.
    Stroke({1, 2});
    // One link joined is one attempt, and the finger's points were worked out through the device
    // camera.
    EXPECT_EQ(host->attempts.size(), 1u);
}

// Figures made only for the order: difficulty and a name each.
std::vector<Ref<MFG_Shape>> Figures(int normal, int hard) {
    std::vector<Ref<MFG_Shape>> list;
    for (int i = 0; i < normal + hard; ++i) {
        GameObject* go = GameObject::Create("figure");
        auto* s = go->AddComponent<MFG_Shape>();
        // Easy and normal alternate, so a sort by difficulty would show up as a changed order. The
        // index in the name runs on through the hard ones: Figures(2, 2) gives n0 easy, n1 normal,
        // h2 and h3 hard.
        s->difficulty = i < normal ? (i % 2 ? MFG_Shape::DIF::NORMAL : MFG_Shape::DIF::EASY) : MFG_Shape::DIF::HARD;
        s->idShape = (i < normal ? "n" : "h") + std::to_string(i);
        list.emplace_back(s);
    }
    return list;
}

std::string Names(const std::vector<Ref<MFG_Shape>>& list) {
    std::string out;
    for (const auto& s : list) out += s->idShape + " ";
    return out;
}

TEST_F(DotsPresentation, EasyAndNormalFirstInListOrderThenThreeHardOnesBySeed) {
    const auto nine = Figures(9, 3);
    const auto order = K6_MLV_MFG::PlayOrder(nine);
    // All nine easy and normal figures plus three hard ones make 12.
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(Names({order.begin(), order.begin() + 9}), "n0 n1 n2 n3 n4 n5 n6 n7 n8 ") << "a hard one reached";

    std::set<std::string> picks;
    const auto six = Figures(6, 5);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        const auto o = K6_MLV_MFG::PlayOrder(six);
        ASSERT_EQ(o.size(), 9u);
        EXPECT_EQ(Names({o.begin(), o.begin() + 6}), "n0 n1 n2 n3 n4 n5 ");
        std::set<std::string> hard;
        for (size_t i = 6; i < 9; ++i) hard.insert(o[i]->idShape);
        // A set drops duplicates, so a size of 3 proves that no hard figure was picked twice.
        EXPECT_EQ(hard.size(), 3u);
        // The names are joined in play order, so the same three figures in another order count as
        // a different pick.
        picks.insert(Names({o.begin() + 6, o.end()}));
        // Seeding again rewinds the generator, so the second call must repeat the first: the order
        // depends on nothing but the list and the seed.
        Random::InitState(seed);
        EXPECT_EQ(Names(K6_MLV_MFG::PlayOrder(six)), Names(o)) << "not the same for one seed";
    }
    EXPECT_GT(picks.size(), 3u) << "the hard figures do not vary with the seed";
    EXPECT_EQ(K6_MLV_MFG::PlayOrder(Figures(2, 2)).size(), 4u) << "fewer hard figures: all of them";
}

TEST_F(DotsPresentation, InArabicTheSpheresShowArabicIndicDigits) {
    DataManager::lang = LANGUAGE::AR;
    PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(LANGUAGE::AR)));
    ASSERT_TRUE(Open(RuntimePlatform::LinuxPlayer));
    ASSERT_GE(game->mfgList.size(), 3u);
    // U+0661 and on: the digit d as the two bytes D9 (A0 + d).
    for (size_t i = 0; i < game->mfgList.size() && i < 9; ++i) {
        MFG_NumberSphere* s = game->mfgList[i].get();
        ASSERT_TRUE(s->textMesh);
        // Holds for one digit only, which is why the loop stops at nine spheres. Sphere 3 gives D9
        // A3, which is U+0663.
        const std::string digit = {static_cast<char>(0xD9), static_cast<char>(0xA0 + s->num)};
        // The list is in number order from 1; the fixture relies on this when it finds sphere
        // `num` at index num - 1.
        EXPECT_EQ(s->num, static_cast<int>(i) + 1);
        EXPECT_EQ(s->textMesh->text, digit) << "sphere " << s->num;
    }
    // Two digits take four bytes, the 1 before the 0 as in Western digits. A figure with fewer
    // than ten spheres skips this.
    if (game->mfgList.size() >= 10) EXPECT_EQ(game->mfgList[9]->textMesh->text, "\xD9\xA1\xD9\xA0");  // 10
}

}  // namespace
}  // namespace dotstest
