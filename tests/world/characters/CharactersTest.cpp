// The toy and animal characters as a person meets them: taps through the input simulator on
// models made by the "world_character" builder (the town's lion, jaguar, turtle, dolphin,
// organ and wheelchair), and the state watchers of the table on small animators.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "world/characters/CharacterSources.h"
#include "world/characters/CharacterTemplates.h"
#include "world/characters/Organ.h"
#include "world/characters/StateCharacters.h"
#include "world/characters/TriggerCharacters.h"
#include "world/characters/Wheelchair.h"

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector3;
using namespace vandoria;

namespace {

constexpr float kDt = 1.0f / 64.0f;

class CharactersTest : public testsupport::EngineTest {
protected:
    CharactersTest() {
        player->clock().fixedDeltaTime = kDt;
        // The scene's eye: a camera 6 units back looking at the origin.
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetPosition(Vector3(0, 1.5f, -6));
        eye->AddComponent<engine::Camera>();
        CharacterTemplates::Register();
    }
    GameObject* Make(const std::string& name) {
        GameObject* g = CharacterTemplates::Instantiate("World/Characters/" + name);
        EXPECT_NE(g, nullptr) << name;
        Frames(1, kDt);
        return g;
    }
    // A finger down and up on a world point.
    void TapAt(const Vector3& world, int heldFrames = 1) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        InputSimulator::PressFinger(0, {s.x, s.y});
        Frames(heldFrames, kDt);
        InputSimulator::ReleaseFinger(0);
        Frames(1, kDt);
    }
    void Tap(GameObject* g) { TapAt(g->GetComponent<engine::BoxCollider>()->bounds().center); }
    void Run(float seconds) { Frames(static_cast<int>(seconds / kDt), kDt); }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds = 0.5f) {
        auto c = engine::AudioClip::Create(name, static_cast<int>(8000 * seconds), 1, 8000);
        return c;
    }
};

// The lion draws "roar" or "sit"; only "roar" sounds. Without the bundle manager it has no
// clip, and a tap plays nothing.
TEST_F(CharactersTest, TheLionRoarsOrSitsAndOnlyTheRoarSounds) {
    engine::Random::InitState(7);
    GameObject* g = Make("lion");
    auto* lion = g->GetComponent<Lion>();
    ASSERT_NE(lion, nullptr);
    EXPECT_TRUE(lion->clips.size() == 1 && !lion->clips[0]) << "no bundle manager: no clip";
    Tap(g);
    EXPECT_FALSE(lion->sounds[0]->isPlaying());
    lion->sounds[0]->clip = Clip("lion_roar_1");
    std::set<std::string> drawn;
    for (int i = 0; i < 12; ++i) {
        lion->sounds[0]->Stop();
        Tap(g);
        drawn.insert(lion->lastTrigger);
        EXPECT_EQ(lion->sounds[0]->isPlaying(), lion->lastTrigger == "roar") << lion->lastTrigger;
        Run(2.5f);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"roar", "sit"}));
}

TEST_F(CharactersTest, TheTurtlesIdsAlternateAndTheJaguarNeverRepeatsAndSoundsOnReachingAState) {
    engine::Random::InitState(3);
    GameObject* tg = Make("turtle");
    auto* turtle = tg->GetComponent<Turtle>();
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) {
        Tap(tg);
        ids.push_back(turtle->anim->GetInteger("id"));
    }
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_NE(ids[i], ids[i - 1]);
    tg->SetActive(false);

    GameObject* jg = Make("jaguar");
    auto* jaguar = jg->GetComponent<Jaguar>();
    for (int k = 0; k < 3; ++k) jaguar->clips[k] = Clip("jaguar_" + std::to_string(k));
    int last = -1;
    for (int i = 0; i < 8; ++i) {
        jaguar->sounds[1]->Stop();
        Tap(jg);  // in any state
        const int id = jaguar->anim->GetInteger("id");
        EXPECT_NE(id, last);
        last = id;
        Frames(2, kDt);
        EXPECT_EQ(jaguar->stateInfo.fullPathHash, jaguar->states[id]);
        EXPECT_EQ(jaguar->sounds[1]->clip, jaguar->clips[id]);
        EXPECT_TRUE(jaguar->sounds[1]->isPlaying());
        for (int k = 0; k < 3; ++k) EXPECT_EQ(jaguar->flags[k], k != id);
        Run(0.4f);
    }
}

TEST_F(CharactersTest, TheDolphinSchedulesAnIdleSoundOnItsFirstIdleFrameAndJumpsOnlyFromIdle) {
    engine::Random::InitState(5);
    GameObject* g = Make("dolphin");
    auto* dolphin = g->GetComponent<Dolphin>();
    for (auto& c : dolphin->clips) c = Clip("dolphin");
    Frames(1, kDt);
    EXPECT_FALSE(dolphin->dolphinInIdle);
    EXPECT_TRUE(dolphin->sounds[1]->isPlaying()) << "waits 1 or 2 s, then sounds";
    Tap(g);
    // The jump (front or side, by the "type" drawn) is reached and its parameters reset.
    EXPECT_TRUE(dolphin->stateInfo.fullPathHash == Dolphin::dolphin_jump_front ||
                dolphin->stateInfo.fullPathHash == Dolphin::dolphin_jump_side);
    EXPECT_TRUE(dolphin->dolphinInIdle);
    EXPECT_EQ(dolphin->anim->GetInteger("type"), 0);
    EXPECT_FALSE(dolphin->anim->GetBool("jump"));
    Tap(g);  // mid-jump: nothing
    EXPECT_FALSE(dolphin->anim->GetBool("jump"));
    EXPECT_EQ(dolphin->anim->GetInteger("type"), 0);
}

// An organ key pressed while its note sounds moves without restarting the note; a held key
// settles 0.02 below its rest height and comes back up when let go.
TEST_F(CharactersTest, OrganKeysSinkOnTheirSpringAndDoNotRestartASoundingNote) {
    int notes = 0;
    CharacterSources::addMusicNotes = [&](GameObject*, const std::vector<engine::AudioSource*>& a, const Vector3& pos,
                                          const Vector3&) {
        ++notes;
        EXPECT_EQ(a.size(), 1u);
        EXPECT_EQ(pos, Organ::NOTES_POSITION);
    };
    GameObject* g = Make("organ");
    Frames(1, kDt);
    EXPECT_EQ(notes, 8);
    auto* organ = g->GetComponent<Organ>();
    ASSERT_EQ(organ->clips.size(), 8u);
    auto keyAt = [&](const char* path) { return g->transform()->Find(path)->GetComponent<Organ_Key>(); };
    Organ_Key* top4 = keyAt("keys_white_top/key_white_top_04");
    Organ_Key* bottom1 = keyAt("keys_white_bottom/keys_white_bottom_01");
    ASSERT_TRUE(top4 && bottom1);
    EXPECT_EQ(top4->sounds[0]->clip, organ->clips[4]) << "the shared clip 4";
    EXPECT_EQ(bottom1->sounds[0]->clip, organ->clips[4]);
    EXPECT_EQ(keyAt("keys_white_top/key_white_top_01")->sounds[0]->clip, organ->clips[1]);
    EXPECT_EQ(keyAt("keys_white_bottom/keys_white_bottom_04")->sounds[0]->clip, organ->clips[7]);

    Organ_Key* key = keyAt("keys_white_top/key_white_top_02");
    const float rest = key->sp.y;
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(key->transform()->position());
    TapAt(key->transform()->position());
    ASSERT_TRUE(key->sounds[0]->isPlaying());
    Frames(4, kDt);
    const float into = key->sounds[0]->time();
    // Pressed again while the note sounds, and held.
    InputSimulator::PressFinger(0, {s.x, s.y});
    Frames(4, kDt);
    EXPECT_TRUE(key->pressed);
    EXPECT_GT(key->sounds[0]->time(), into) << "not restarted";
    Frames(60, kDt);
    EXPECT_NEAR(key->transform()->localPosition.y, rest - key->key_h, 1e-3f);
    InputSimulator::ReleaseFinger(0);
    Frames(64, kDt);
    EXPECT_FALSE(key->pressed);
    EXPECT_NEAR(key->transform()->localPosition.y, rest, 1e-3f);
}

TEST_F(CharactersTest, AWheelchairTurnsItsWheelsAndDrivingBackwardsSetsWorried) {
    GameObject* g = Make("wheelchair");
    auto* chair = g->GetComponent<Wheelchair>();
    ASSERT_EQ(chair->wheels.size(), 2u);
    engine::Animator* a = chair->a.get();
    ASSERT_NE(a, nullptr);
    chair->mov_vel = 0.05f;
    chair->move = true;
    Frames(2, kDt);
    EXPECT_TRUE(a->GetBool("moving"));
    EXPECT_FALSE(a->GetBool("worried"));
    // The turn of a wheel in a frame: distance × 180 ÷ radius degrees.
    const engine::Quaternion before = chair->wheels[0].o->transform()->localRotation;
    Frames(1, kDt);
    EXPECT_NEAR(engine::Quaternion::Angle(before, chair->wheels[0].o->transform()->localRotation),
                0.05f * 180.0f / 0.3f, 0.05f);
    chair->move = false;
    g->transform()->SetPosition(g->transform()->position() - g->transform()->forward() * 0.1f);
    Frames(1, kDt);
    EXPECT_LT(chair->mov, 0.0f);
    EXPECT_TRUE(a->GetBool("worried"));
    EXPECT_TRUE(a->GetBool("moving")) << "left as it was";
    Frames(1, kDt);
    EXPECT_FALSE(a->GetBool("moving"));
    EXPECT_FALSE(a->GetBool("worried"));
}

// The state watchers of the table on a two-state animator each: a tap in idle starts the
// action, the action's sound plays once on reaching it; a tap in the action does nothing.
struct Watcher {
    const char* cls;
    const char* layer;
    const char* idle;
    const char* action;
    const char* param;  // the bool a tap sets ("" for the trigger "go")
    int source, clip;   // what sounds on reaching the action (-1: none)
};

const Watcher kWatchers[] = {
    {"Chicken", "Chicken State", "chicken_idle", "chicken_jump", "jump", 1, 3},
    {"Crab", "Crab State", "crab_idle", "crab_hands_up", "hands up", 1, 0},
    {"Giraffe", "Giraffe State", "giraffe_idle", "giraffe_drinking", "drinking", 1, 1},
    {"Tiger", "Tiger State", "tiger_idle", "tiger_attack", "attack", 1, 1},
    {"Wolf", "Wolf State", "wolf_idle", "wolf_howl", "howl", 1, 0},
    {"Island", "Island State", "island_idle", "island_palm", "", 1, 1},
};

std::string TwoStates(const Watcher& w) {
    const std::string param = *w.param ? w.param : "go";
    const std::string type = *w.param ? "Bool" : "Trigger";
    return R"({"name": "t", "parameters": [{"name": ")" + param + R"(", "type": ")" + type +
           R"("}], "layers": [{"name": ")" + w.layer + R"(", "defaultState": ")" + w.idle +
           R"(", "states": [{"name": ")" + w.idle + R"(", "length": 1, "loop": true, "transitions": [{"to": ")" +
           w.action + R"(", "conditions": [{"parameter": ")" + param + R"(", "mode": "If"}]}]}, {"name": ")" +
           w.action + R"(", "length": 1, "transitions": [{"to": ")" + w.idle +
           R"(", "hasExitTime": true, "exitTime": 1}]}]}]})";
}

TEST_F(CharactersTest, StateWatchersActOnATapInIdleAndSoundOnceOnReachingTheAction) {
    for (const Watcher& w : kWatchers) {
        SCOPED_TRACE(w.cls);
        engine::Random::InitState(1);
        auto t = std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate{w.cls,
                                   {{"prefab", "world_character"},
                                    {"character", w.cls},
                                    {"collider", {{"size", {1, 1, 1}}, {"center", {0, 0.5, 0}}}},
                                    {"shapes", nlohmann::json::array()}}});
        GameObject* g = engine::ObjectTemplates::Instantiate(*t);
        auto* c = dynamic_cast<StateCharacter*>(g->GetComponent<NuvixCharacter>());
        ASSERT_NE(c, nullptr);
        std::string error;
        c->anim = g->AddComponent<engine::Animator>();
        c->anim->SetController(engine::AnimatorController::FromJson(TwoStates(w), &error));
        ASSERT_TRUE(error.empty()) << error;
        // Clips of 1.5 s: an idle sound after an action waits its whole second.
        for (int i = 0; i < 6; ++i) c->clips.push_back(Clip(std::string(w.cls) + std::to_string(i), 1.5f));
        Frames(2, kDt);
        for (auto& s : c->sounds) s->Stop();
        const int action = StateCharacter::Hash((std::string(w.layer) + "." + w.action).c_str());
        Tap(g);
        Frames(2, kDt);
        EXPECT_EQ(c->stateInfo.fullPathHash, action);
        EXPECT_EQ(c->sounds[w.source]->clip, c->clips[w.clip]);
        EXPECT_TRUE(c->sounds[w.source]->isPlaying());
        if (*w.param) {
            EXPECT_FALSE(c->anim->GetBool(w.param)) << "reset on reaching the action";
        }
        // A tap in the action does nothing; the sound does not start again.
        c->sounds[w.source]->Stop();
        Tap(g);
        Frames(2, kDt);
        if (*w.param) {
            EXPECT_FALSE(c->anim->GetBool(w.param));
        }
        EXPECT_FALSE(c->sounds[w.source]->isPlaying());
        engine::Destroy(g);
        Frames(1, kDt);
    }
}

}  // namespace
