// The kitchen from its portal to the finish screen, the view turned either by finger strokes
// across the wall (a desktop) or by turning the device (simulated gyroscope readings: its
// attitude and rotation rate each frame), the portions dragged by a finger through the input
// simulator, a wrong portion and a short release on the first request, the bowl faced just
// past and just within its angle. Then the game's voice and banner on the first request.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include "companion/avatar/AvatarProfile.h"
#include "core/bundles/BundleAssets.h"
#include "core/text/LanguageCode.h"
#include "core/text/TextTable.h"
#include "games/logic/PK4_MLN_DFK/PK4_MLN_DFK.h"
#include "games/logic/PK4_MLN_DFK/PK4_MLN_DFKScene.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/hints/UIHandMove.h"
#include "util/math/MathUtils.h"
#include "util/orientation/CameraGyroscope.h"
#include "util/orientation/NoGyro.h"
#include "widgets/drag/Drag2Target.h"

namespace kitchentest {
namespace {

using namespace engine;
using namespace vandoria;

// How the child turns the view.
enum class Steer { Finger, Device };
void PrintTo(Steer s, std::ostream* os) { *os << (s == Steer::Device ? "device" : "finger"); }

class KitchenGame : public activitysupport::ActivityRoadTest {
protected:
    KitchenGame() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(PK4_MLN_DFK::CODE, PK4_MLN_DFKScene::Build);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
        AvatarProfile::wearAccessory = [this](GameObject* avatar, const std::string& id) {
            worn.emplace_back(avatar ? avatar->name : "", id);
        };
    }

    float Yaw() const { return game->gyro->localEulerAngles().y; }
    static float YawOf(const Vector3& p) { return std::atan2(p.x, p.z) * Mathf::Rad2Deg; }
    // Turns the view by finger strokes across the empty wall, 0.25 degrees a pixel.
    void TurnBy(float degrees) {
        float px = degrees * 4.0f;
        while (std::fabs(px) > 0.01f) {
            const float stroke = std::clamp(px, -700.0f, 700.0f);
            const Vector2 from(stroke > 0 ? 200.0f : 1080.0f, 520.0f);
            Drag(from, from + Vector2(stroke, 0.0f), 10);
            px -= stroke;
        }
    }
    // The device's attitude that shows the scene at `yaw` (the gyroscope driver's mapping
    // undone), with no turn this frame.
    static Quaternion AttitudeFor(float yaw) {
        return Quaternion::Inverse(Quaternion::Euler(90.0f, 180.0f, 0.0f)) * Quaternion::Euler(0.0f, yaw, 0.0f) *
               Quaternion::Inverse(Quaternion::Euler(0.0f, 0.0f, 180.0f));
    }
    void Hold(float yaw) {
        deviceYaw = yaw;
        InputSimulator::SetGyroAttitude(AttitudeFor(yaw));
        InputSimulator::SetGyroRotationRate(Vector3::zero());
    }
    // Turns the device about the upright at a child's pace (3 degrees a frame), its attitude
    // and its rate read each frame, then holds it still.
    void TurnDevice(float yaw) {
        float left = MathUtils::FixAngle(yaw - deviceYaw);
        while (std::fabs(left) > 1e-4f) {
            const float by = std::clamp(left, -3.0f, 3.0f);
            deviceYaw += by;
            left -= by;
            InputSimulator::SetGyroAttitude(AttitudeFor(deviceYaw));
            InputSimulator::SetGyroRotationRate(Vector3(0.0f, -by, 0.0f));  // the driver's sign
            Step();
        }
        Hold(yaw);
        Frames(2);
    }
    void Face(float yaw) {
        if (steer == Steer::Device)
            TurnDevice(yaw);
        else
            TurnBy(MathUtils::FixAngle(yaw - Yaw()));
    }
    Vector2 Screen(const Vector3& p) const {
        const Vector3 s = Camera::main()->WorldToScreenPoint(p);
        return Vector2(s.x, s.y);
    }
    static Vector3 Centre(GameObject* o) {
        auto* c = o->GetComponent<Collider>();
        return c ? c->bounds().center : o->transform()->position();
    }
    // A portion of `type` still on its plate.
    GameObject* OnPlate(const std::string& type, bool same = true) const {
        for (auto& o : game->currentIngredients) {
            if (!o) continue;
            auto* ing = o->GetComponent<Ingredient>();
            if ((ing->option.type == type) == same && !o->GetComponent<Drag2Target>()->inTarget)
                return o.get();
        }
        return nullptr;
    }
    // The finger from the portion toward `to` (the table by default), held there a moment.
    void Carry(GameObject* o, float share = 1.0f) {
        Face(YawOf(o->transform()->position()));
        const Vector2 from = Screen(Centre(o));
        const Vector2 to = Screen(game->tableTarget->position());
        {
            RaycastHit hit;
            Camera* cam = Camera::main();
            if (Physics::Raycast(cam->ScreenPointToRay(Vector3(from.x, from.y, cam->nearClipPlane)), hit, 1000.0f))
                EXPECT_EQ(hit.gameObject(), o) << "hit " << hit.gameObject()->name << " at " << hit.distance;
            else
                ADD_FAILURE() << "nothing under the finger at " << from.x << "," << from.y;
        }
        InputSimulator::PressFinger(0, from);
        Step();
        for (int i = 1; i <= 12; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (share * static_cast<float>(i) / 12.0f));
            Step();
        }
        Frames(3);
        InputSimulator::ReleaseFinger(0);
        Step();
        EXPECT_NEAR(MathUtils::FixAngle(game->gyro->localEulerAngles().x), 0.0f, 0.01f)
            << "the view pitched while " << o->name << " was carried; grabbed " << o->GetComponent<Drag2Target>()->inTarget
            << " ev " << game->evaluating << " shadow " << game->shadowId;
    }
    Button* NextButton() const { return game->canvasGroupButtonNext->GetComponent<Button>(); }
    size_t Attempts() const { return host->attempts.size(); }

    PK4_MLN_DFK* game = nullptr;
    Steer steer = Steer::Finger;
    float deviceYaw = 0.0f;
    std::vector<std::pair<std::string, std::string>> worn;
};

class KitchenRoad : public KitchenGame, public ::testing::WithParamInterface<Steer> {
protected:
    KitchenRoad() {
        steer = GetParam();
        // A phone with a gyroscope and a compass, held upright facing yaw 0.
        if (steer == Steer::Device) {
            Platform::SetSupportsGyroscope(true);
            Platform::SetSupportsCompass(true);
            Hold(0.0f);
        }
    }
};

TEST_P(KitchenRoad, TwoRecipesFromThePortalToTheFinishWithTheirAttemptsSentOnce) {
    SendAttemptsToServer();
    game = OpenGame<PK4_MLN_DFK>(PK4_MLN_DFK::CODE);
    ASSERT_TRUE(game);
    if (steer == Steer::Device) {
        // The gyroscope's driver turns the view; picked up, the device moves, so it is alive.
        ASSERT_TRUE(StepUntil([&] {
            auto* g = game->gyro ? game->gyro->gameObject()->GetComponent<CameraGyroscope>() : nullptr;
            return g && !g->oneTime;
        }, 64 * 2));
        EXPECT_FALSE(game->gyro->gameObject()->GetComponent<NoGyro>());
        Face(20.0f);
        Face(0.0f);
        Seconds(0.5f);
        ASSERT_TRUE(game->gyro->gameObject()->GetComponent<CameraGyroscope>()) << "taken for a dead gyroscope";
        EXPECT_NEAR(MathUtils::FixAngle(Yaw()), 0.0f, 0.05f);
    }
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0], (std::pair<std::string, std::string>{"Companion", "cc_accessory_body_hat_chef"}));
    EXPECT_EQ(host->bar->toWin, 12);

    std::vector<std::string> expected;  // "concept right|wrong"
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        ASSERT_TRUE(StepUntil([&] { return game->level == level && !game->targets.empty(); }, 64 * 20));
        // Sixteen portions, each ingredient by its count.
        std::map<std::string, int> laid, asked;
        for (auto& o : game->currentIngredients) {
            ASSERT_TRUE(o);
            ++laid[o->GetComponent<Ingredient>()->option.type];
        }
        for (const auto& opt : game->levels[static_cast<size_t>(level)].options) asked[opt.type] = opt.count;
        EXPECT_EQ(laid, asked);

        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE("round " + std::to_string(round + 1));
            ASSERT_TRUE(StepUntil([&] { return !game->evaluating && game->shadowId == 0; }, 64 * 20));
            const std::string type = game->rightIngredient;
            const int n = game->numIng;
            ASSERT_EQ(static_cast<int>(game->targets.size()), n);
            if (level == 0 && round == 0) {
                // A release half way: back on its plate, nothing recorded.
                GameObject* any = OnPlate(type);
                const Vector3 was = any->transform()->position();
                Carry(any, 0.4f);
                Frames(2);
                EXPECT_EQ(Attempts(), 0u);
                EXPECT_LT(Vector3::Distance(any->transform()->position(), was), 1e-3f);
                // A wrong one: a failed attempt of the one asked, shaken back to its plate.
                GameObject* wrong = OnPlate(type, false);
                const Vector3 plate = wrong->GetComponent<Ingredient>()->plate->position();
                Carry(wrong);
                ASSERT_TRUE(StepUntil([&] { return game->evaluating; }, 8)) << "the wrong portion never reached";
                // Grabs are refused while a drop is judged.
                GameObject* other = OnPlate(type);
                EXPECT_FALSE(other->GetComponent<Drag2Target>()->onTargetGrab());
                ASSERT_TRUE(StepUntil([&] { return !game->evaluating; }, 64 * 4));
                ASSERT_EQ(Attempts(), 1u);
                EXPECT_FALSE(host->attempts[0].success);
                EXPECT_EQ(host->attempts[0].conceptSlug, type);
                EXPECT_EQ(host->attempts[0].achievementCardSlug, "UAC_RCAM");
                EXPECT_LT(Vector3::Distance(wrong->transform()->position(), plate), 1e-3f);
                EXPECT_EQ(game->shadowId, 0);
                expected.push_back(type + " wrong");
            }
            for (int i = 0; i < n; ++i) {
                GameObject* portion = OnPlate(type);
                ASSERT_TRUE(portion) << "no " << type << " left on the plates";
                Carry(portion);
                ASSERT_TRUE(StepUntil([&] { return game->shadowId == i + 1; }, 64 * 4))
                    << "portion " << i + 1 << " at yaw " << YawOf(portion->transform()->position()) << " view "
                    << Yaw() << " screen " << Screen(Centre(portion)).x << "," << Screen(Centre(portion)).y << " pos "
                    << portion->transform()->position().x << "," << portion->transform()->position().y << ","
                    << portion->transform()->position().z << " " << portion->name << " dragging "
                    << portion->GetComponent<Drag2Target>()->dragging << " ev " << game->evaluating << " e "
                    << game->gyro->localEulerAngles().x;
                // On its mark, for good.
                ASSERT_TRUE(StepUntil([&] { return !game->evaluating || i + 1 == n; }, 64 * 3));
                EXPECT_LT(Vector3::Distance(portion->transform()->position(),
                                            game->targets[static_cast<size_t>(i)]->transform()->position()),
                          1e-3f);
                expected.push_back(type + " right");
            }
            if (level == 0 && round == 0) {
                // Turned away during the count; then 30.1 degrees from the bowl it still waits.
                Face(0.0f);
                Seconds(0.4f * static_cast<float>(n) + 2.5f);
                Face(180.0f - 30.1f);
                Seconds(1.0f);
                EXPECT_EQ(game->igc, 0) << "flew before the bowl was faced";
                EXPECT_EQ(game->objectsTable.back()->transform()->parent(), game->ingredientTarget.get());
                Face(180.0f - 29.9f);
                ASSERT_TRUE(StepUntil([&] { return game->igc > 0; }, 16)) << "the bowl faced, nothing flew";
            } else {
                Face(180.0f);
                ASSERT_TRUE(StepUntil([&] { return game->igc > 0; }, 64 * 6)) << "the bowl faced, nothing flew";
            }
            ASSERT_TRUE(StepUntil([&] { return game->igc == 0; }, 64 * 6));
            for (auto& p : game->objectsTable)
                EXPECT_LT(Vector3::Distance(Centre(p.get()), game->bowlDomain->transform()->position()), 0.5f)
                    << p->name << " " << Centre(p.get()).x << "," << Centre(p.get()).y << "," << Centre(p.get()).z;
            EXPECT_EQ(host->bar->winned, level * 6 + round + 1);
        }
        // The level's end: the view turned to the bowl, then the Next button.
        ASSERT_TRUE(StepUntil([&] { return game->canvasGroupButtonNext->alpha > 0.5f; }, 64 * 10));
        EXPECT_NEAR(std::fabs(MathUtils::FixAngle(Yaw())), 180.0f, 0.5f);
        EXPECT_EQ(game->level, level + 1);
        EXPECT_EQ(FinishScreen(), nullptr) << "the finish screen waits for the Next button";
        // The banner gone back to nothing, the level's check mark grown in its circle.
        EXPECT_EQ(game->bannerMsg->localScale.x, 0.0f);
        EXPECT_EQ(game->canvasGroupCheckmarkCircle->transform()->localScale.x, 1.0f);
        Tap(NextButton());
        if (level == 0)
            EXPECT_TRUE(StepUntil(
                [&] { return game->canvasGroupCheckmarkCircle->transform()->localScale.x == 0.0f; }, 64))
                << "the check mark circle stayed";
    }
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 10)) << "no finish screen; " << Active();
    Seconds(1.0f);
    std::vector<nlohmann::json> puts;
    for (const auto& r : server.requests())
        if (r.method == "PUT" && r.path == "/attempt") puts.push_back(nlohmann::json::parse(r.body));
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0]["learningActivitySlug"], "PK4_MLN_DFK");
    ASSERT_EQ(puts[0]["conceptAttempts"].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& a = puts[0]["conceptAttempts"][i];
        EXPECT_EQ(a["conceptSlug"].get<std::string>() + (a["success"].get<bool>() ? " right" : " wrong"), expected[i])
            << i;
    }
}

// The game's voice and its banner: what the game's voice source starts, in order, and when.
class KitchenVoice : public KitchenGame {
protected:
    KitchenVoice() {
        Random::InitState(SEED);
        // A child who plays in Spanish.
        dm->debugLanguage = LANGUAGE::ES;
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(LANGUAGE::ES)));
        DataManager::lang = LANGUAGE::ES;
        DataManager::LoadI18NText(TextTable::FileNameFor(LANGUAGE::ES));
    }
    static constexpr unsigned SEED = 4;  // the first request of the salad: one oil
    // Plays on frame by frame until `done`, noting each clip the voice starts.
    bool Listen(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
            Note();
        }
        return done();
    }
    void Note() {
        AudioSource* voice = game ? game->audioSource.get() : nullptr;
        if (!voice || !voice->isPlaying() || !voice->clip) return;
        if (voice->clip.get() != last || voice->time() < lastTime) heard.push_back(voice->clip->name);
        last = voice->clip.get();
        lastTime = voice->time();
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static float Scale(const Ref<RectTransform>& r) { return r ? r->localScale.x : -1.0f; }

    std::vector<std::string> heard;
    const AudioClip* last = nullptr;
    float lastTime = 0.0f;
};

TEST_F(KitchenVoice, OneSaidByItsOwnWordTheBubbleRepeatsTheRequestTheBannerAndItsDummyGrowInTurn) {
    game = OpenGame<PK4_MLN_DFK>(PK4_MLN_DFK::CODE);
    ASSERT_TRUE(game);
    ASSERT_EQ(DataManager::GetSavedLang(), LANGUAGE::ES);
    ASSERT_EQ(game->levels[0].options[0].type, PK4_MLN_DFK::I_OIL) << "the seed no longer asks for oil first";
    ASSERT_EQ(game->levels[0].options[0].count, 1);
    EXPECT_EQ(Scale(game->bannerMsg), 0.0f) << "the banner shows before the first request";

    // The request: the banner grows at once, its dummy 0.3 s later.
    ASSERT_TRUE(Listen([&] { return !game->targets.empty(); }, 64 * 20));
    const float asked = Time::time();
    float bannerAt = -1.0f, dummyAt = -1.0f;
    Listen([&] {
        if (bannerAt < 0.0f && Scale(game->bannerMsg) > 0.0f) bannerAt = Time::time();
        if (dummyAt < 0.0f && Scale(game->bannerMsgDummy) > 0.0f) dummyAt = Time::time();
        return dummyAt >= 0.0f;
    }, 64);
    EXPECT_NEAR(bannerAt - asked, 0.0f, 2.5f / 64.0f);
    EXPECT_NEAR(dummyAt - bannerAt, 0.3f, 2.5f / 64.0f);
    Listen([] { return false; }, 64 * 3);
    EXPECT_EQ(Scale(game->bannerMsg), 1.0f);
    EXPECT_EQ(Scale(game->bannerMsgDummy), 1.0f);
    const std::vector<std::string> intro = {PK4_MLN_DFK::INTRO, PK4_MLN_DFK::PLACE, "oneES", "oil"};
    EXPECT_EQ(Heard(), intro);
    // The drag hint starts a second after the request.
    ASSERT_TRUE(game->handHint);
    EXPECT_TRUE(game->handHint->showed);
    EXPECT_TRUE(game->handHint->handToMove->gameObject()->activeInHierarchy()) << "no hand shown";

    // A tap on the bubble says the request again.
    Tap(game->bannerMsg->GetScreenRect().center());
    Listen([] { return false; }, 64 * 3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"oneES", "oil"}));

    // The one portion on the table: counted as "1", the banner's check mark grown.
    Carry(OnPlate(PK4_MLN_DFK::I_OIL));
    ASSERT_TRUE(Listen([&] { return game->shadowId == 1; }, 64 * 4));
    Listen([] { return false; }, 64 * 2);
    EXPECT_EQ(Scale(game->canvasGroupCheckmark->GetComponent<RectTransform>()), 1.0f);
    const std::vector<std::string> counted = Heard();
    EXPECT_NE(std::find(counted.begin(), counted.end(), "1"), counted.end()) << "the count was not said";
    EXPECT_EQ(std::find(counted.begin(), counted.end(), "oneES"), counted.end()) << "the count said the word";
}

INSTANTIATE_TEST_SUITE_P(Steering, KitchenRoad, ::testing::Values(Steer::Finger, Steer::Device),
                         [](const ::testing::TestParamInfo<Steer>& i) {
                             return i.param == Steer::Device ? "ByTurningTheDevice" : "ByFingerStrokes";
                         });

}  // namespace
}  // namespace kitchentest
