// Care at the vet from its portal, played by dragging names with a finger: five rounds that
// ask each body part once, the drop labels fixed in the pet's order with the third and fifth
// swapped, the name row reshuffled each round, the finish view after the closing line, in the
// child's language and with nothing sent to the back end. Then the drop rules and the
// companion's look cycle.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "companion/eyes/EyeLook.h"
#include "companion/voice/Speak.h"
#include "core/bundles/BundleAssets.h"
#include "core/data/DataManager.h"
#include "games/pet/VIS_NAT_Pet_Take_Care_1/Challenge_VIS_NAT_Pet_Take_Care_1.h"
#include "games/pet/VIS_NAT_Pet_Take_Care_1/VIS_NAT_Pet_Take_Care_1Scene.h"
#include "games/pet/common/PetRealistic.h"

#include "games/pet/common/PetSetChecks.h"
#include "support/LoopbackServer.h"
#include "support/activity/ActivityRoadFixture.h"

namespace petvettest {
namespace {

using namespace engine;
using namespace vandoria;
using Vet = Challenge_VIS_NAT_Pet_Take_Care_1;
using Points = PetRealisticDragPoints;

class PetVetTest : public activitysupport::ActivityRoadTest {
protected:
    PetVetTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(Vet::CODE, VIS_NAT_Pet_Take_Care_1Scene::Build);
        Random::InitState(7);
        VFS::bundleSource = BundleAsset;
    }
    void Open() {
        game = OpenGame<Vet>(Vet::CODE);
        ASSERT_TRUE(game);
    }
    void UntilRound() {
        ASSERT_TRUE(StepUntil([&] { return game->Playing(); }, 64 * 30)) << "no round after phase " << game->phase;
        Seconds(0.5f);  // the names take a finger 1.5 s after they appear
    }
    static Transform* Named(Transform* under, const std::string& name) {
        for (Transform* c : under->children())
            if (c->gameObject()->activeSelf() && c->gameObject()->name == name) return c;
        return nullptr;
    }
    Transform* DragLabel(const std::string& name) const { return Named(game->glgDragOptions->transform(), name); }
    Transform* DropLabel(const std::string& name) const { return Named(game->glgDropOptions->transform(), name); }
    static Vector2 At(Transform* t) { return dynamic_cast<RectTransform*>(t)->GetScreenRect().center(); }
    static std::vector<std::string> Names(Transform* under) {
        std::vector<std::string> names;
        for (Transform* c : under->children())
            if (c->gameObject()->activeSelf()) names.push_back(c->gameObject()->name);
        return names;
    }
    std::string Asked() const { return Points::Name(game->currentPoint.point); }
    int Won() const { return host->bar->winned; }
    // Drags a name label from its place to a point, passing over `via` first when given.
    void DragName(const std::string& name, Vector2 to, Transform* via = nullptr) {
        Transform* label = DragLabel(name);
        ASSERT_TRUE(label) << name;
        const Vector2 from = At(label);
        if (!via) {
            Drag(from, to, 12);
            return;
        }
        InputSimulator::PressFinger(0, from);
        Step();
        Vector2 here = from;
        for (Vector2 target : {At(via), to}) {
            for (int i = 1; i <= 8; ++i) {
                InputSimulator::MoveFinger(0, here + (target - here) * (static_cast<float>(i) / 8));
                Step();
            }
            here = target;
        }
        InputSimulator::ReleaseFinger(0);
        Step();
    }

    Ref<Vet> game;
};

TEST_F(PetVetTest, FiveRoundsAskEachPartOnceAndEndInTheFinishViewInTheChildsLanguage) {
    DataManager::lang = LANGUAGE::EN;
    SendAttemptsToServer();
    Open();
    UntilRound();
    ASSERT_TRUE(game->obj3dPet);
    EXPECT_EQ(host->bar->toWin, 5);
    // Its content came with its bundle set, in the child's language.
    ASSERT_TRUE(game->vfs.fromBundles() && game->soundsVfs.fromBundles());
    for (const char* name : {"world_3d_vet", "dog_collie"}) EXPECT_TRUE(game->vfs.primary.Get<ObjectTemplate>(name)) << name;
    for (const char* clip : {"companion_pet_vet_steps_intro", "intro_Ears", "Fur_correct"})
        EXPECT_TRUE(game->soundsVfs.primary.Get<AudioClip>(clip)) << clip;
    pettest::ExpectOnlyTheChildsClipSet("vis_nat_pet_take_care_1");
    ASSERT_TRUE(game->aEnv->clip) << "no music";
    EXPECT_EQ(game->aEnv->clip, game->soundsVfs.primary.Get<AudioClip>("Insert-Quarter")) << "the music is not the set's";
    EXPECT_TRUE(game->world) << "no vet room";
    // The close-up camera draws into a render texture its framed picture shows.
    ASSERT_TRUE(game->zoomPetCam->targetTexture);
    EXPECT_EQ(game->zoomPetRaw->gameObject()->GetComponent<RawImage>()->texture, game->zoomPetCam->targetTexture->picture());
    // The drop labels: the pet's points with the third and fifth swapped.
    const std::vector<std::string> drops = {"Ears", "Eyes", "Fur", "Paws", "Mouth"};
    EXPECT_EQ(Names(game->glgDropOptions->transform()), drops);
    EXPECT_TRUE(game->obj3dPetParts->linesCreated);

    std::set<std::string> asked;
    std::set<std::vector<std::string>> rows;
    for (int round = 0; round < 5; ++round) {
        if (round > 0) UntilRound();
        EXPECT_EQ(Won(), round);
        EXPECT_EQ(Names(game->glgDropOptions->transform()), drops) << "the drop labels moved";
        std::vector<std::string> row = Names(game->glgDragOptions->transform());
        EXPECT_EQ(row.size(), 5u);
        rows.insert(row);
        const std::string part = Asked();
        EXPECT_TRUE(asked.insert(part).second) << part << " asked twice";
        Transform* drop = DropLabel(part);
        DragName(part, At(drop));
        EXPECT_EQ(Won(), round + 1) << "the right drop of " << part << " did not count";
        EXPECT_FALSE(DragLabel(part)) << "the placed name stays in the row";
        EXPECT_FALSE(drop->GetChild(2)->gameObject()->activeSelf());
        // The close-up rises and the companion tells the care of the part.
        ASSERT_TRUE(StepUntil([&] { return game->zoomPetRaw->gameObject()->activeSelf(); }, 64 * 4));
        ASSERT_TRUE(StepUntil([&] { return game->zoomPetCam->enabled(); }, 64 * 2)) << "no close-up";
        EXPECT_FALSE(game->Playing()) << "labels draggable during the close-up";
        EXPECT_EQ(game->speaker->audioToSpeak->clip->name, part + "_correct");
    }
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_GT(rows.size(), 1u) << "the name row was never reshuffled";
    // The last close-up slides away; the finish view 1 s + the closing line + 0.5 s later.
    ASSERT_TRUE(StepUntil([&] { return game->phase == 5; }, 64 * 20));
    const float closed = Time::time();
    AudioSource* voice = game->speaker->audioToSpeak.get();
    ASSERT_TRUE(StepUntil([&] { return voice->clip && voice->clip->name == "companion_pet_vet_completed"; }, 64 * 5))
        << "no closing line";
    const float line = voice->clip->length;
    ASSERT_TRUE(StepUntil([] { return ActivityManager::activityFinished; }, 64 * 20)) << "never finished";
    EXPECT_NEAR(Time::time() - closed, 1.0f + line + 0.5f, 0.1f);
    EXPECT_EQ(DataManager::lang, LANGUAGE::EN) << "the language was switched";
    ASSERT_TRUE(StepUntil([] { return FinishScreen() != nullptr; }, 64 * 20)) << "no finish screen; " << Active();
    Seconds(1.0f);
    for (const auto& r : server.requests()) EXPECT_NE(r.path, "/attempt") << r.method;
}

// On screens wider than the game's canvas's 1280 x 800, at a desktop's 96 dpi (the main
// canvas's units are then the screen's pixels), the labels are laid out in the game canvas's
// units: each one whole on the screen, and a name dragged onto its label counts.
TEST_F(PetVetTest, OnAFullHdAndAWideScreenEveryLabelIsOnTheScreenAndTakesItsName) {
    Screen::SetDpi(96.0f);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Screen::SetResolution(w, h);
        Open();
        UntilRound();
        for (Transform* grid : {game->glgDropOptions->transform(), game->glgDragOptions->transform()})
            for (Transform* label : grid->children()) {
                if (!label->gameObject()->activeSelf()) continue;
                const Rect r = dynamic_cast<RectTransform*>(label)->GetScreenRect();
                EXPECT_TRUE(r.xMin() >= 0.0f && r.xMax() <= w && r.yMin() >= 0.0f && r.yMax() <= h)
                    << label->gameObject()->name << " at " << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
            }
        const std::string part = Asked();
        const int won = Won();
        DragName(part, At(DropLabel(part)));
        EXPECT_EQ(Won(), won + 1) << "the right drop of " << part << " did not count";
        SceneManager::LoadScene("MainApp");
        Frames(4);
    }
}

// A drop is judged by the last drop label the name passed over, not by where it lands.
TEST_F(PetVetTest, DropsAreJudgedByTheLastLabelPassed) {
    Open();
    UntilRound();
    const std::string part = Asked();
    std::string other;
    for (const char* n : {"Ears", "Eyes", "Mouth", "Paws", "Fur"})
        if (n != part && other.empty()) other = n;
    const Vector2 home = At(DragLabel(other));
    struct Case {
        const char* what;
        std::string name;
        Transform* via;
        Vector2 to;
        bool counts;
    };
    const Vector2 empty(640, 300);  // between the drop columns, over no label
    const Case cases[] = {
        {"another part on its own label", other, nullptr, At(DropLabel(other)), false},
        {"the asked part on another label", part, nullptr, At(DropLabel(other)), false},
        {"another part over the asked label, released elsewhere", other, DropLabel(part), empty, false},
        {"the asked part over its label, released elsewhere", part, DropLabel(part), empty, true},
    };
    for (const Case& c : cases) {
        const int before = Won();
        DragName(c.name, c.to, c.via);
        Seconds(0.1f);
        EXPECT_EQ(Won(), before + (c.counts ? 1 : 0)) << c.what;
        if (!c.counts) {
            ASSERT_TRUE(DragLabel(c.name)) << c.what;
            const Vector2 back = At(DragLabel(c.name));
            if (c.name == other) EXPECT_LT(Vector2::Distance(back, home), 2.0f) << c.what << ": not sent home";
            EXPECT_TRUE(game->Playing()) << c.what;
            Seconds(1.1f);  // past the drag's guard
        }
    }
}

// The companion looks at the child for five seconds, then at the pet, again and again.
TEST_F(PetVetTest, TheCompanionsEyesTurnBetweenTheChildAndThePet) {
    Open();
    ASSERT_TRUE(StepUntil([&] { return game->obj3dPet && game->alternateLook > 0.0f; }, 64 * 10));
    ASSERT_FALSE(game->companionEyes.empty());
    const float start = game->alternateLook;
    EyeLook* eye = game->companionEyes[0].get();
    Seconds(2.0f - start);
    EXPECT_EQ(eye->target.get(), Camera::main()->transform()) << "at 2 s";
    Seconds(5.0f);
    EXPECT_EQ(eye->target.get(), game->obj3dPet->transform()) << "at 7 s";
    Seconds(4.0f);
    EXPECT_LT(game->alternateLook, 2.0f) << "the cycle did not wrap at 10 s";
    EXPECT_EQ(eye->target.get(), Camera::main()->transform()) << "after the wrap";
}

}  // namespace
}  // namespace petvettest
