#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/input/InputSimulator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include "app/VisibleText.h"
#include "util/scene/ScreenTarget.h"

namespace vandoria {

namespace {
constexpr int FINGER = 0;
constexpr int TAP_DOWN_FRAMES = 2;  // a tap's finger stays down this many frames

bool IsPartOf(engine::GameObject* part, engine::GameObject* target) {
    for (engine::Transform* t = part ? part->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == target) return true;
    return false;
}

// A finger at `at` reaches the 3D object: no interface lies over it there, and the first
// collider the main camera's ray meets is the object's. Invisible trigger zones (no renderer)
// in front are passed over; something drawn with a trigger of its own (a citizen) takes the
// tap, as does any solid collider. An object without colliders is reached wherever no
// interface covers it.
bool Reaches3D(engine::GameObject* target, const engine::Vector2& at) {
    if (!engine::EventSystem::current().RaycastAll(at).empty()) return false;
    engine::Camera* camera = engine::Camera::main();
    bool solid = false, trigger = false;
    for (engine::Collider* c : target->GetComponentsInChildren<engine::Collider>()) {
        if (!c->enabled()) continue;
        (c->isTrigger ? trigger : solid) = true;
    }
    if (!camera || (!solid && !trigger)) return true;
    auto hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(engine::Vector3(at.x, at.y, 0.0f)),
                                            engine::Mathf::Infinity, engine::Physics::DefaultRaycastLayers,
                                            engine::QueryTriggerInteraction::Collide);
    std::sort(hits.begin(), hits.end(),
              [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        engine::GameObject* g = hit.collider->gameObject();
        if (IsPartOf(g, target)) return true;
        if (hit.collider->isTrigger && !g->GetComponentInChildren<engine::Renderer>()) continue;
        return false;
    }
    return false;
}

// Where the object takes a tap. An interface element: its centre, when the interface's
// topmost hit there is the element or a part of it. A 3D object: the point of its screen
// rectangle nearest its centre where a finger reaches it, so a tile half hidden by a citizen
// or a house, or cut by the screen's edge, is tapped on its visible part.
std::optional<engine::Vector2> ReachableAt(engine::GameObject* target) {
    auto rect = ScreenTarget::RectOf(target);
    if (!rect) return std::nullopt;
    const engine::Vector2 centre = rect->center();
    const engine::Rect screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    const bool ui = dynamic_cast<engine::RectTransform*>(target->transform()) != nullptr;
    // An element is tapped at its centre; a 3D object at the screen's edge on its visible part.
    if (ui && !screen.Contains(centre)) return std::nullopt;
    if (!ui) {
        // A grid of points over the rectangle's part on the screen, the centre first, so a
        // thin strip left by the screen's edge and the interface over it still gets points.
        const engine::Rect seen =
            engine::Rect::MinMaxRect(std::max(rect->xMin(), 0.0f), std::max(rect->yMin(), 0.0f),
                                     std::min(rect->xMax(), screen.width), std::min(rect->yMax(), screen.height));
        if (seen.width <= 0.0f || seen.height <= 0.0f) return std::nullopt;
        constexpr int STEPS = 9;
        std::vector<engine::Vector2> points{centre};
        for (int i = 0; i < STEPS; ++i)
            for (int j = 0; j < STEPS; ++j)
                points.emplace_back(seen.x + seen.width * (i + 0.5f) / STEPS,
                                    seen.y + seen.height * (j + 0.5f) / STEPS);
        std::stable_sort(points.begin() + 1, points.end(), [&](const engine::Vector2& a, const engine::Vector2& b) {
            return engine::Vector2::Distance(a, centre) < engine::Vector2::Distance(b, centre);
        });
        for (const engine::Vector2& at : points)
            if (screen.Contains(at) && Reaches3D(target, at)) return at;
        return std::nullopt;
    }
    const auto hits = engine::EventSystem::current().RaycastAll(centre);
    if (hits.empty() || !hits.front().gameObject) return std::nullopt;
    if (IsPartOf(hits.front().gameObject.get(), target)) return centre;
    return std::nullopt;
}

// Of the objects the path names, the one a person would take for it: among those that can
// be tapped, the nearest to the middle of the screen.
std::optional<engine::Vector2> Reachable(const std::string& path) {
    const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
    std::optional<engine::Vector2> best;
    for (engine::GameObject* target : ScreenTarget::FindAll(path))
        if (auto at = ReachableAt(target))
            if (!best || engine::Vector2::Distance(*at, middle) < engine::Vector2::Distance(*best, middle)) best = at;
    return best;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<RoadStep> steps, std::string shotsFolder,
                           std::function<bool(const std::string&)> shot)
    : steps_(std::move(steps)),
      shotsFolder_(std::move(shotsFolder)),
      shot_(std::move(shot)),
      log_(std::make_unique<engine::Debug::Capture>()) {
    if (steps_.empty()) status_ = Status::Passed;
}

std::vector<std::string> ScriptRunner::TakeReport() { return std::exchange(report_, {}); }

engine::Vector2 ScriptRunner::Pixels(const engine::Vector2& f) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {f.x * w, (1.0f - f.y) * h};
}

void ScriptRunner::Next() {
    ++index_;
    announced_ = false;
    elapsed_ = 0.0f;
    frame_ = 0;
    lifted_ = false;
    if (index_ >= steps_.size()) status_ = Status::Passed;
}

void ScriptRunner::Fail(const std::string& why) {
    status_ = Status::Failed;
    message_ = RoadScript::Describe(steps_[index_]) + ": " + why;
}

bool ScriptRunner::Expectation(const RoadStep& s) const {
    switch (s.kind) {
        case RoadStep::Kind::ExpectScene: return engine::SceneManager::GetActiveScene().name() == s.text;
        case RoadStep::Kind::ExpectText: return VisibleText::Shown(s.text);
        case RoadStep::Kind::ExpectLog: return log_->Contains(s.text);
        case RoadStep::Kind::ExpectCentre: {
            const engine::Vector2 middle(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
            // On the middle part of its rectangle: the edge of a neighbour's does not count.
            for (engine::GameObject* target : ScreenTarget::FindAll(s.text))
                if (auto rect = ScreenTarget::RectOf(target)) {
                    const engine::Vector2 off = middle - rect->center();
                    if (std::abs(off.x) < rect->width * 0.3f && std::abs(off.y) < rect->height * 0.3f) return true;
                }
            return false;
        }
        default: return true;
    }
}

void ScriptRunner::Before(float realDt) {
    const RoadStep* s = Current();
    if (!s || finished()) return;
    // Steps last on the game's clock, which a long frame moves by at most its cap: on a slow
    // machine a wait still lets the game play as far, a drag holds as long for the game.
    const float dt = std::min(realDt, engine::Time::maximumDeltaTime());
    // With the game time it starts at, so what a run recorded (its sound) can be lined up.
    if (!announced_) {
        char at[32];
        std::snprintf(at, sizeof at, " at %.2f s", engine::Time::time());
        report_.push_back("step: " + RoadScript::Describe(*s) + at);
    }
    announced_ = true;
    using K = RoadStep::Kind;
    if (held_ && frame_ == 0 && (s->kind == K::TapAt || s->kind == K::TapObject || s->kind == K::Drag)) {
        Fail("the held finger is still down: release it first");
        return;
    }
    switch (s->kind) {
        case K::TapAt:
        case K::TapObject:
            if (frame_ == 0) {
                if (s->kind == K::TapAt) {
                    point_ = Pixels(s->from);
                } else if (auto at = Reachable(s->text)) {
                    point_ = *at;
                    char where[64];
                    std::snprintf(where, sizeof where, " at (%.0f, %.0f)", point_.x, point_.y);
                    report_.push_back("tap: " + s->text + where);
                } else {
                    // Not on the screen yet: a person waits for it.
                    if (elapsed_ > timeout_) Fail("no '" + s->text + "' to tap on the screen");
                    elapsed_ += dt;
                    return;
                }
                engine::InputSimulator::PressFinger(FINGER, point_);
            } else if (frame_ == TAP_DOWN_FRAMES) {
                engine::InputSimulator::ReleaseFinger(FINGER, point_);
            }
            break;
        case K::Drag: {
            if (frame_ == 0) {
                point_ = Pixels(s->from);
                engine::InputSimulator::PressFinger(FINGER, point_);
            } else {
                const float t = std::min(1.0f, elapsed_ / s->seconds);
                const engine::Vector2 at = Pixels(RoadScript::PointAlong(*s, t));
                if (t < 1.0f) {
                    engine::InputSimulator::MoveFinger(FINGER, at);
                } else if (!lifted_ && s->hold) {
                    engine::InputSimulator::MoveFinger(FINGER, at);
                    held_ = true;
                    heldAt_ = at;
                    lifted_ = true;
                } else if (!lifted_) {
                    engine::InputSimulator::ReleaseFinger(FINGER, at);
                    lifted_ = true;
                }
            }
            break;
        }
        case K::Type:
            if (frame_ == 0) engine::InputSimulator::TypeText(s->text);
            break;
        case K::Release:
            if (frame_ == 0 && held_) {
                engine::InputSimulator::ReleaseFinger(FINGER, heldAt_);
                held_ = false;
            }
            break;
        case K::Key:
            if (frame_ == 0) engine::InputSimulator::PressKey(s->key);
            if (frame_ == 1) engine::InputSimulator::ReleaseKey(s->key);
            break;
        default: break;
    }
    elapsed_ += dt;
    ++frame_;
}

void ScriptRunner::After() {
    const RoadStep* s = Current();
    if (!s || finished() || frame_ == 0) return;
    using K = RoadStep::Kind;
    switch (s->kind) {
        case K::Wait:
            if (elapsed_ >= s->seconds) Next();
            break;
        case K::Timeout:
            timeout_ = s->seconds;
            Next();
            break;
        case K::TapAt:
        case K::TapObject:
            // Down, up, then a frame for the click to land.
            if (frame_ > TAP_DOWN_FRAMES + 1) Next();
            break;
        case K::Drag:
            // Only once the finger is up, however long the frames are.
            if (lifted_ && elapsed_ >= s->seconds + 0.05f) Next();
            break;
        case K::Type:
            if (frame_ >= 2) Next();
            break;
        case K::Release:
            // Up, then a frame for the release to land.
            if (frame_ >= 2) Next();
            break;
        case K::Key:
            if (frame_ >= 3) Next();
            break;
        case K::Shot: {
            const std::string path = (std::filesystem::path(shotsFolder_) / s->text).string();
            if (shot_ && shot_(path)) {
                report_.push_back("shot: " + path);
                Next();
            } else {
                Fail("could not write " + path);
            }
            break;
        }
        case K::ExpectScene:
        case K::ExpectText:
        case K::ExpectLog:
        case K::ExpectCentre:
            if (Expectation(*s)) {
                Next();
            } else if (elapsed_ > timeout_) {
                std::string why = "not met within " + std::to_string(static_cast<int>(timeout_)) + " s";
                if (s->kind == K::ExpectScene) why += "; the scene is " + engine::SceneManager::GetActiveScene().name();
                Fail(why);
            }
            break;
        case K::Quit: status_ = Status::Passed; break;
    }
}

}  // namespace vandoria
