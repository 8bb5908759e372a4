// Frame hooks run by phase, then by order inside the phase.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlayerHooksTest : public testsupport::EngineTest {
protected:
    // Adds a hook that logs name and returns its id. The closure keeps its own copy of name, as it
    // runs long after this call.
    int Hook(FramePhase phase, const std::string& name, int order = HookOrder::Default) {
        return player->AddHook(
            phase, [this, name] { log.push_back(name); }, order);
    }
    std::vector<std::string> log;
};

TEST_F(PlayerHooksTest, AHookRunsByOrderThenByWhenItWasAdded) {
    Hook(FramePhase::LateUpdate, "late");
    Hook(FramePhase::Input, "world", HookOrder::World);
    Hook(FramePhase::Input, "ui-a");
    Hook(FramePhase::Input, "layout", HookOrder::Layout);
    // Ties with "ui-a" on order, so the time of adding decides.
    Hook(FramePhase::Input, "ui-b");
    Hook(FramePhase::Input, "devices", HookOrder::First);
    Hook(FramePhase::Web, "web");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"devices", "layout", "ui-a", "ui-b", "world", "late", "web"}));
}

TEST_F(PlayerHooksTest, ChangesDuringARunTakeEffectAtOnceForRemovalsAndNextFrameForAdditions) {
    int removable = 0;
    int removableId = 0;
    // Captures removableId by reference, because its value is known only after the next AddHook;
    // it is read when the frame runs.
    player->AddHook(FramePhase::Update, [&] {
        log.push_back("first");
        player->RemoveHook(removableId);
        // Runs in each frame, so the second frame adds another "added", which waits for the third.
        Hook(FramePhase::Update, "added", HookOrder::First);
    });
    removableId = player->AddHook(FramePhase::Update, [&] { ++removable; });
    Frames(1);
    EXPECT_EQ(removable, 0) << "removed before its turn";
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"added", "first"}));
}

}  // namespace
