/*
 * Runs a maze in which a ball is steered by tilting the device. Start loads the clips and
 * templates and calls Reset, which generates a maze and places its pieces; StartGame lets the ball
 * go. Update turns the device's acceleration into gravity and watches for a ball that has left the
 * maze. Touching a hole leads through FallHole to LooseSeq, which puts the ball back in the same
 * maze; touching the goal starts WinSeq, which goes on to the next maze or the finish view. The
 * `paused` flag holds off Update and the contact callbacks while a sequence plays.
 */
#include "games/visual/K6_GME_LBR/K6_GME_LBR.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/view/ViewManager.h"
#include "games/visual/K6_GME_LBR/MazeObstacle.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/math/MathUtils.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K6_GME_LBR);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;
using Cell = MazeGenerator::Cell;

// The ball is steered by tilt, with no touches to keep the screen awake.
void K6_GME_LBR::Awake() { engine::Screen::SetSleepTimeoutNever(true); }

void K6_GME_LBR::Start() {
    ActivityManager* host = ActivityManager::instance;
    ActivityManager::isGame = true;
    bg_colors.clear();
    if (ViewManager::instance) bg_colors = ViewManager::instance->GetBackgroundColors();
    // Guarantees at least one colour for Reset to choose from when no view manager supplies any.
    if (bg_colors.empty()) bg_colors = {engine::Color(0.6f, 0.9f, 0.85f, 1.0f)};
    MathUtils::Shuffle(bg_colors);
    if (host) {
        ActivityManager::activityIntelligence = "KIN";
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, false);
        host->PrepareCongratsCompanion();
    }
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/Sounds/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/K6_GME_LBR/Sounds/" + lang + "/", "AssetBundle/K6_GME_LBR/");
    }
    // Update picks index 0 or 1, so both entries have to be here.
    randomIntruction = {vfs.Get<engine::AudioClip>("companion_maze_tilt_device"),
                        vfs.Get<engine::AudioClip>("companion_maze_ball_goal")};
    failClip = vfs.Get<engine::AudioClip>("companion_maze_try_again");
    introClip = vfs.Get<engine::AudioClip>("companion_maze_intro");
    auto prefab = [&](const char* name) { return vfs.Get<engine::ObjectTemplate>(std::string("Prefabs/") + name); };
    startTemplate = prefab("start");
    endTemplate = prefab("end");
    floorTemplate = prefab("floor");
    holeTemplate = prefab("hole");
    sphereTemplate = prefab("sphere");
    // Indexed by level: the first two share a template. For a level beyond the list Reset uses no
    // obstacle template.
    obstaclesPerLevel = {prefab("obstacle"), prefab("obstacle"), prefab("obstacle3"), prefab("obstacle2")};
    if (host) host->PlayTimer();
    // Builds the first maze with the ball frozen and the game paused; both last until StartGame.
    Reset(true);
}

// Turns the device's axes into the maze's: the quarter turn about x maps (x, y, z) to (x, -z, y).
// A device lying flat reads (0, 0, -1), becomes (0, 1, 0) and gives gravity (0, -9.8, 0). Tilted
// to (0.5, 0, -0.87) it gives about (4.9, -8.5, 0), and the ball rolls along x. The absolute value
// keeps the pull towards the floor even when the device is turned over, and a reading of zero
// gives plain downward gravity.
Vector3 K6_GME_LBR::GravityOf(const Vector3& a) {
    const Vector3 v = engine::Quaternion::AngleAxis(90.0f, Vector3::right()) * a;
    const float y = std::abs(v.y) < 1e-7f ? -9.8f : -9.8f * std::abs(v.y);
    return Vector3(9.8f * v.x, y, 9.8f * v.z);
}

void K6_GME_LBR::Update() {
    if (paused) return;
    nextRandomInst -= engine::Time::deltaTime();
    if (nextRandomInst < 0.0f) {
        // After the first hint, one of the two instructions is repeated every 23 to 24 seconds of
        // unpaused play.
        nextRandomInst = engine::Random::Range(23.0f, 24.0f);
        const auto& clip = randomIntruction[static_cast<size_t>(engine::Random::Range(0, 2))];
        if (clip) Say(clip, clip->name, 1.5f, false);
        if (ViewManager::IsDesktop() && uiHintVR) uiHintVR->Show();
    }
    engine::Physics::SetGravity(GravityOf(engine::Input::acceleration()));
    if (sphere) {
        const Vector3 p = sphere->transform()->localPosition;
        // The maze spans half of S to each side of its centre, so S is well outside it. Vertically
        // the limit is two cells, a cell being S / R wide. Past either limit the ball can't come
        // back, and the try is lost.
        if (std::abs(p.y) > 2.0f * S / R || std::abs(p.x) > S || std::abs(p.z) > S) {
            engine::Debug::Log("you loose!");
            StartCoroutine(LooseSeq());
        }
    }
}

// Plays the clip and shows its text. The text is a key, looked up among the companion's or the
// activity's texts. A negative `extra` makes the banner's duration 0; otherwise it is the clip's
// length plus `extra`, for example 2 s + 1.5 s = 3.5 s. Without a clip the banner is still shown.
void K6_GME_LBR::Say(const engine::AudioClipPtr& clip, const std::string& text, float extra, bool companionText) {
    if (audioSource) {
        audioSource->clip = clip;
        if (clip) audioSource->Play();
    }
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(companionText ? DataManager::GetTextCompanion(text)
                                               : DataManager::GetTextActivities(text));
        banner->ShowMessage(extra < 0.0f ? 0.0f : Length(clip) + extra);
    }
}

// Undoes the freeze left by Reset(true): the ball gets its physics back and Update starts working.
void K6_GME_LBR::StartGame() {
    if (buttonPlay) buttonPlay->gameObject()->SetActive(false);
    if (engine::Rigidbody* body = Body()) body->isKinematic = false;
    paused = false;
    if (introClip) Say(introClip, introClip->name, -1.0f, false);
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->SetInfo(MAZES, false);
    // Holds the first repeated instruction back until the intro has been spoken.
    nextRandomInst = Length(introClip) + 2.1f;
}

Vector3 K6_GME_LBR::CellPosition(Cell c, float h) const {
    const float s = generator.S;
    const int r = generator.R;
    return Vector3(s * ((c.x + 0.5f) / r * 2.0f - 1.0f) * 0.5f, s * h / r, s * ((c.y + 0.5f) / r * 2.0f - 1.0f) * 0.5f);
}

// Parents the object to the maze and sizes it so that scale 1 is one cell. Pieces placed here go
// into `oo`, the list Reset destroys; a piece left out of it would stay behind in the next maze.
void K6_GME_LBR::PlaceObject(GameObject* o, Cell cell, float h, float scale) {
    if (!o) return;
    engine::Transform* t = o->transform();
    t->SetParent(transform(), false);
    t->localRotation = engine::Quaternion::identity();
    const float k = generator.S * scale / generator.R;
    t->localScale = Vector3(k, k, k);
    t->localPosition = CellPosition(cell, h);
    oo.emplace_back(o);
}

engine::Rigidbody* K6_GME_LBR::Body() const { return sphere ? sphere->GetComponent<engine::Rigidbody>() : nullptr; }

// Replaces the whole maze. levelId must be a valid index of `levels`, which NewLevel checks before
// calling. With `starting` false, play begins at once.
void K6_GME_LBR::Reset(bool starting) {
    // Allows one failed attempt to be recorded for the new maze.
    newWaze = true;
    obstacle = levelId < static_cast<int>(obstaclesPerLevel.size()) ? obstaclesPerLevel[levelId] : nullptr;
    if (cam && !bg_colors.empty()) {
        cam->backgroundColor = bg_colors[static_cast<size_t>(bg_color_id) % bg_colors.size()];
        // The counter wraps at 7 and is then wrapped again to the list's length: with five
        // colours, counter 6 uses colour 1.
        bg_color_id = (bg_color_id + 1) % 7;
    }
    numHoles = levels[levelId].nh;
    R = levels[levelId].R;
    paused = false;
    for (auto& o : oo)
        if (o) engine::Destroy(o.get());
    oo.clear();
    sphere = nullptr;
    goal = nullptr;

    // Set before any piece is placed, because PlaceObject and CellPosition read the size and the
    // cell count from the generator and not from this object.
    generator.S = S;
    generator.R = R;
    generator.numHoles = numHoles;
    generator.whiteHoleProbability = whiteHoleProbability;
    generator.GenMaze();

    auto make = [](const engine::ObjectTemplatePtr& t) -> GameObject* {
        return t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
    };
    // The contact callbacks hold this reference and test it first, so a contact after the game is
    // gone does nothing.
    engine::Ref<K6_GME_LBR> self(this);
    for (int x = 0; x < R; ++x)
        for (int y = 0; y < R; ++y) {
            const Cell c{x, y};
            const int v = generator.Sample(c);
            // Zero and above are walls. Of the negative values, HOLE gets a hole and the others
            // plain floor.
            if (v >= 0) {
                PlaceObject(make(obstacle), c, 0.0f, 1.0f);
            } else if (v == MazeGenerator::HOLE) {
                GameObject* hole = make(holeTemplate);
                PlaceObject(hole, c, 0.0f, 1.0f);
                // The callback keeps its own copy of the cell, so FallHole knows which hole to
                // pull the ball into. Contacts while paused are ignored.
                if (auto* ob = hole ? hole->GetComponentInChildren<MazeObstacle>() : nullptr)
                    ob->onCollide = [self, c] {
                        if (self && !self->paused) self->StartCoroutine(self->FallHole(c));
                    };
            } else {
                PlaceObject(make(floorTemplate), c, 0.0f, 1.0f);
            }
        }
    PlaceObject(make(startTemplate), generator.Dsp(generator.a_pos, 1), 0.0f, 1.0f);
    if (GameObject* g = make(endTemplate)) {
        PlaceObject(g, generator.Dsp(generator.b_pos, 1), 0.0f, 1.0f);
        goal = g;
        if (auto* ob = g->GetComponentInChildren<MazeObstacle>())
            ob->onCollide = [self] {
                if (self && !self->paused) self->StartCoroutine(self->WinSeq());
            };
        // The burst is moved to the goal now and kept off until WinSeq plays it.
        if (particles) {
            particles->transform()->SetPosition(g->transform()->position());
            particles->gameObject()->SetActive(false);
        }
    }
    if (GameObject* ball = make(sphereTemplate)) {
        // The ball starts one cell above the floor at 0.7 of a cell's width. PutBall repeats both
        // numbers and has to stay in step with them.
        PlaceObject(ball, generator.a_pos, 1.0f, 0.7f);
        sphere = ball;
    }
    if (tapper) tapper->localPosition = Vector3(0.0f, S * 1.5f / R + 1.0f, 0.0f);
    if (starting) {
        paused = true;
        if (engine::Rigidbody* body = Body()) body->isKinematic = true;
    }
}

void K6_GME_LBR::PutBall() {
    if (!sphere) return;
    engine::Transform* t = sphere->transform();
    const float k = generator.S * 0.7f / generator.R;
    t->localScale = Vector3(k, k, k);
    t->localPosition = CellPosition(generator.a_pos, 1.0f);
    if (engine::Rigidbody* body = Body()) {
        body->isKinematic = false;
        // Without this the ball would set off from the start with the speed and spin it had when
        // it was lost.
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
}

// Pulls the ball over the hole, then down into it. The body is kinematic during both moves so that
// physics doesn't work against them.
engine::Routine K6_GME_LBR::FallHole(Cell cell) {
    ++sequences_;
    engine::Ref<GameObject> ball = sphere;
    if (engine::Rigidbody* body = Body()) body->isKinematic = true;
    if (ball) co_await SceneUtils::MoveObjectLocal(ball->transform(), CellPosition(cell, 1.0f), 0.3f);
    // Started, not awaited: the sound and the shaking run while the ball sinks.
    StartCoroutine(LooseSeq());
    if (ball) co_await SceneUtils::MoveObjectLocal(ball->transform(), CellPosition(cell, 0.0f), 0.3f);
    if (ball)
        if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    co_await Wait::Seconds(0.6f);
    --sequences_;
}

engine::Routine K6_GME_LBR::WinSeq() {
    ++sequences_;
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        host->SetOptionInCard(true, CARD, CONCEPT, false);
        host->AddAttempt(CARD, CONCEPT, true);
    }
    // Stops Update and further contacts before the first wait, so the win can't be counted twice
    // or turn into a loss.
    paused = true;
    if (host && host->bar) host->bar->Increase();
    engine::Ref<GameObject> ball = sphere;
    const Cell g = generator.Dsp(generator.b_pos, 1);
    if (engine::Rigidbody* body = Body()) body->isKinematic = true;
    if (ball) co_await SceneUtils::MoveObjectLocal(ball->transform(), CellPosition(g, 1.0f), 0.3f);
    if (particles) {
        particles->gameObject()->SetActive(true);
        particles->Play();
    }
    if (goal)
        if (auto* r = goal->GetComponentInChildren<engine::MeshRenderer>()) {
            const auto& mats = r->materials();
            // Tints the goal's second material if it has one, otherwise its only one.
            if (!mats.empty()) mats[mats.size() > 1 ? 1 : 0]->SetColor("_Color", winColor);
        }
    if (winAudio && winAudio->clip) winAudio->Play();
    if (ball) co_await SceneUtils::MoveObjectLocal(ball->transform(), CellPosition(g, 0.0f), 0.3f);
    float wait = 0.1f;
    if (host) {
        host->NextCongrat();
        engine::AudioClipPtr clip = host->audioCompanion ? host->audioCompanion->clip : nullptr;
        if (clip) {
            Say(clip, clip->name, 1.5f, true);
            // The next maze waits until the praise has been spoken.
            wait += Length(clip);
        }
    }
    co_await Wait::Seconds(wait);
    stepId += 1;
    // Two mazes per level: the first win takes stepId from 0 to 1 and stays on the level, the
    // second moves to the next level and starts again at 0.
    if (stepId > 1) {
        levelId += 1;
        stepId = 0;
    }
    --sequences_;
    NewLevel();
}

void K6_GME_LBR::NewLevel() {
    if (levelId < LEVELS) {
        Reset(false);
        return;
    }
    // A free game pays its coins once, through the finish view.
    if (ActivityManager* host = ActivityManager::instance) {
        if (host->coins) host->coins->coinsWonByPlay = Coins::GetRandomCoins();
        host->DisplayFinishView();
    }
}

void K6_GME_LBR::YouLoose() { StartCoroutine(LooseSeq()); }

engine::Routine K6_GME_LBR::LooseSeq() {
    ++sequences_;
    ActivityManager* host = ActivityManager::instance;
    // Only the first loss in a maze is recorded as a failed attempt; later ones in the same maze
    // just repeat the sequence.
    if (newWaze) {
        if (host) {
            host->SetOptionInCard(false, CARD, CONCEPT, false);
            host->AddAttempt(CARD, CONCEPT, false);
        }
        newWaze = false;
    }
    paused = true;
    float wait = 0.1f;
    if (failAudio && failAudio->clip) {
        failAudio->Play();
        wait += Length(failAudio->clip);
    }
    StartCoroutine(Shake());
    co_await Wait::Seconds(wait);
    if (failClip) Say(failClip, failClip->name, 1.5f, false);
    co_await Wait::Seconds(Length(failClip) + 0.1f);
    // The ball goes back before the pause ends. The other way round, Update could find it still
    // outside the limits and count another loss.
    PutBall();
    paused = false;
    --sequences_;
}

engine::Routine K6_GME_LBR::Shake() {
    engine::Transform* t = transform();
    // Five short jolts of 0.04 s each, 0.2 s in all. Each one ends at the local origin, so the
    // maze's object is expected to rest there.
    for (int i = 0; i < 5; ++i) {
        co_await SceneUtils::MoveObjectLocal(t, Vector3(0.0f, S * 0.05f, 0.0f), 0.02f);
        co_await SceneUtils::MoveObjectLocal(t, Vector3::zero(), 0.02f);
    }
}

}  // namespace vandoria
