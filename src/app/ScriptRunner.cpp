#include "app/ScriptRunner.h"

#include <cstdio>
#include <filesystem>

#include "engine/input/InputSimulator.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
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

// Where the object takes a tap: its centre on the screen, when the interface's topmost hit
// there is the object or a part of it (a 3D object: when no interface lies over it).
std::optional<engine::Vector2> ReachableAt(engine::GameObject* target) {
    auto rect = ScreenTarget::RectOf(target);
    if (!rect) return std::nullopt;
    const engine::Vector2 at = rect->center();
    const engine::Rect screen(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    if (!screen.Contains(at)) return std::nullopt;
    const auto hits = engine::EventSystem::current().RaycastAll(at);
    const bool ui = dynamic_cast<engine::RectTransform*>(target->transform()) != nullptr;
    if (!ui) return hits.empty() ? std::optional(at) : std::nullopt;
    if (hits.empty() || !hits.front().gameObject) return std::nullopt;
    for (engine::Transform* t = hits.front().gameObject->transform(); t; t = t->parent())
        if (t->gameObject() == target) return at;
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
    released_ = false;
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
        default: return true;
    }
}

void ScriptRunner::Before(float dt) {
    const RoadStep* s = Current();
    if (!s || finished()) return;
    // With the game time it starts at, so what a run recorded (its sound) can be lined up.
    if (!announced_) {
        char at[32];
        std::snprintf(at, sizeof at, " at %.2f s", engine::Time::time());
        report_.push_back("step: " + RoadScript::Describe(*s) + at);
    }
    announced_ = true;
    using K = RoadStep::Kind;
    switch (s->kind) {
        case K::TapAt:
        case K::TapObject:
            if (frame_ == 0) {
                if (s->kind == K::TapAt) {
                    point_ = Pixels(s->from);
                } else if (auto at = Reachable(s->text)) {
                    point_ = *at;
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
                const engine::Vector2 at = Pixels(s->from + (s->to - s->from) * t);
                if (t < 1.0f) {
                    engine::InputSimulator::MoveFinger(FINGER, at);
                } else {
                    engine::InputSimulator::ReleaseFinger(FINGER, at);
                    released_ = true;
                }
            }
            break;
        }
        case K::Type:
            if (frame_ == 0) engine::InputSimulator::TypeText(s->text);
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
            // Frames slower than the tail (a loaded window) must not skip the finger's lift.
            if (released_ && elapsed_ >= s->seconds + 0.05f) Next();
            break;
        case K::Type:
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
