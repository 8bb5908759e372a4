#pragma once
// The World scene of a small world with the game's companion, and ride tiles made by the
// real "world_tile" builder from the world's own templates, set down on its baked ground.
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include "companion/hints/HintSystemManager.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"
#include "util/scene/ScreenTarget.h"
#include "world/loading/HandlerResources.h"
#include "world/support/WorldSceneFixture.h"

namespace worldtest {

class RideTest : public WorldSceneTest {
protected:
    // The mathematical world: flat ground at height 0, no rides of its own; the companion
    // stands near (-2, 0, -1.4) with the tutorial done.
    bool EnterWorld(const std::string& id = "PK_MAT_World", const std::string& key = "MAT") {
        vandoria::DataManager::ONBOARDING_COMPLETED_APP = 1;
        vandoria::WorldManager::instance->SetNeedRefreshWorld();
        if (!Enter(id, key)) return false;
        if (!StepUntil([] {
                return vandoria::CompanionWorldCore::instance && vandoria::CompanionWorldCore::instance->worldLoaded;
            }))
            return false;
        core = vandoria::CompanionWorldCore::instance;
        agent = core->m_companionWorldAgent.get();
        input = core->m_companionWorldInput.get();
        return StepUntil([this] { return agent->AgentEnabled() && agent->GetAgent()->isOnNavMesh(); });
    }
    // A tile from the world's templates, standing at `at`.
    engine::GameObject* Spawn(const std::string& name, const engine::Vector3& at,
                              const engine::Vector3& euler = engine::Vector3()) {
        for (const char* kind : {"effector", "musical", "visual", "naturalist", "logical", "interpersonal"})
            if (auto* list = vandoria::HandlerResources::instance->TemplatesOf(kind))
                for (const auto& t : *list)
                    if (t && t->name == name) {
                        engine::GameObject* go = engine::ObjectTemplates::Instantiate(*t);
                        go->transform()->SetPosition(at);
                        go->transform()->SetLocalEulerAngles(euler);
                        return go;
                    }
        ADD_FAILURE() << "no template " << name;
        return nullptr;
    }
    engine::Vector3 Here() const { return core->transform()->position(); }
    // Walks the companion to a point, as a tap on the ground there would.
    void WalkTo(const engine::Vector3& p) { agent->MoveAgent(p); }
    static bool HintsShown() { return vandoria::HintSystemManager::instance->show; }
    // A finger down in one frame and up in the next, where the scene's camera shows `world`.
    void TapAt(const engine::Vector3& world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        TapScreen({s.x, s.y});
    }
    // The same at the middle of a shown screen object (a button of the bar over the world).
    void TapOn(const std::string& name) {
        engine::GameObject* target = vandoria::ScreenTarget::Find(name);
        ASSERT_NE(target, nullptr) << name << " is not shown";
        const auto rect = vandoria::ScreenTarget::RectOf(target);
        ASSERT_TRUE(rect.has_value()) << name << " has no place on the screen";
        TapScreen(rect->center());
    }
    void TapScreen(const engine::Vector2& at) {
        engine::InputSimulator::PressFinger(0, at);
        Frames(1);
        engine::InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    // Steps until `done` holds, at most `seconds` of play.
    bool Within(float seconds, const std::function<bool()>& done) {
        return StepUntil(done, static_cast<int>(seconds * 64.0f) + 1);
    }

    vandoria::CompanionWorldCore* core = nullptr;
    vandoria::CompanionWorldAgent* agent = nullptr;
    vandoria::CompanionWorldInput* input = nullptr;
};

}  // namespace worldtest
