#include "util/state/StateMachine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/state/State.h"

namespace vandoria {
namespace {

using Log = std::vector<std::string>;

// Records every call as "<name>.<operation>"; hooks let a test re-enter the machine.
class RecordingState : public StateMachine::State {
public:
    RecordingState(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate();
    }
    void PhysicsUpdate() override { Record("PhysicsUpdate"); }
    void Start() override {
        Record("Start");
        if (onStart) onStart();
    }
    void End() override { Record("End"); }
    void Pause() override { Record("Pause"); }
    void Resume() override { Record("Resume"); }

    std::function<void()> onStart;
    std::function<void()> onUpdate;

private:
    void Record(const char* op) { log_.push_back(name_ + "." + op); }
    std::string name_;
    Log& log_;
};

struct Scenario {
    const char* name;
    const char* ops;
    Log expected;
    const char* current;  // name of the current state afterwards, "" for none
    size_t stacked;
};

// Ops: "+X" push X, "=X" change to X, "-" pop, "u" update, "c" clear.
class StateMachineScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(StateMachineScenario, CallsInOrder) {
    const Scenario& sc = GetParam();
    Log log;
    StateMachine m;
    std::map<char, std::shared_ptr<RecordingState>> states;
    for (char n : std::string("ABC")) states[n] = std::make_shared<RecordingState>(std::string(1, n), log);
    for (const char* p = sc.ops; *p; ++p) {
        switch (*p) {
            case '+': m.PushState(states[*++p]); break;
            case '=': m.ChangeState(states[*++p]); break;
            case '-': m.PopState(); break;
            case 'u': m.Update(); break;
            case 'c': m.Clear(); break;
        }
    }
    EXPECT_EQ(log, sc.expected);
    if (*sc.current == 0) {
        EXPECT_EQ(m.state, nullptr);
    } else {
        EXPECT_EQ(m.state, states[*sc.current]);
    }
    EXPECT_EQ(m.stateStack.size(), sc.stacked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StateMachineScenario,
    ::testing::Values(
        Scenario{"PushPushPop", "+A+B-", {"A.Start", "A.Pause", "B.Start", "B.End", "A.Resume"}, "A", 0},
        Scenario{"PushThenChange", "+A=B", {"A.Start", "A.End", "B.Start"}, "B", 0},
        Scenario{"ChangeKeepsStack",
                 "+A+B=C-",
                 {"A.Start", "A.Pause", "B.Start", "B.End", "C.Start", "C.End", "A.Resume"},
                 "A",
                 0},
        Scenario{
            "ClearResumesThenEnds", "+A+Bc", {"A.Start", "A.Pause", "B.Start", "B.End", "A.Resume", "A.End"}, "", 0},
        Scenario{"UpdateOnlyCurrent",
                 "+A+Bu-u",
                 {"A.Start", "A.Pause", "B.Start", "B.Update", "B.End", "A.Resume", "A.Update"},
                 "A",
                 0},
        Scenario{"EmptyMachineIgnoresPopAndUpdate", "-uc", {}, "", 0},
        Scenario{"ChangeOnEmpty", "=A", {"A.Start"}, "A", 0},
        Scenario{"PushKeepsPaused", "+A+B", {"A.Start", "A.Pause", "B.Start"}, "B", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StateMachine, PhysicsUpdateIsNeverForwarded) {
    Log log;
    StateMachine m;
    m.PushState(std::make_shared<RecordingState>("A", log));
    m.Update();
    m.Clear();
    for (const auto& line : log) EXPECT_EQ(line.find("PhysicsUpdate"), std::string::npos) << line;
}

TEST(StateMachine, NullStatesAreIgnored) {
    Log log;
    StateMachine m;
    auto a = std::make_shared<RecordingState>("A", log);
    m.PushState(a);
    m.PushState(nullptr);
    m.ChangeState(nullptr);
    EXPECT_EQ(m.state, a);
    EXPECT_TRUE(m.stateStack.empty());
    EXPECT_EQ(log, (Log{"A.Start"}));
}

// Inside ChangeState the new state is not yet current, so a pop from its Start pops
// the old state (ending it a second time) and resumes the stacked one; the new state
// then becomes current and the resumed one is dropped.
TEST(StateMachine, PopInsideStartOfChangeActsOnOldState) {
    Log log;
    StateMachine m;
    auto a = std::make_shared<RecordingState>("A", log);
    auto b = std::make_shared<RecordingState>("B", log);
    auto c = std::make_shared<RecordingState>("C", log);
    c->onStart = [&] { m.PopState(); };
    m.PushState(a);
    m.PushState(b);
    m.ChangeState(c);
    EXPECT_EQ(log, (Log{"A.Start", "A.Pause", "B.Start", "B.End", "C.Start", "B.End", "A.Resume"}));
    EXPECT_EQ(m.state, c);
    EXPECT_TRUE(m.stateStack.empty());
}

// A state that leaves the machine from inside its own call must outlive that call
// even when the machine held the only reference (the sanitizer build catches a
// use after free here).
TEST(StateMachine, StateThatPopsItselfSurvivesItsOwnCall) {
    Log log;
    StateMachine m;
    std::weak_ptr<RecordingState> watch;
    {
        auto a = std::make_shared<RecordingState>("A", log);
        watch = a;
        a->onStart = [&m, &log, &watch] {
            m.PopState();
            log.push_back(watch.expired() ? "gone" : "alive");
        };
        m.PushState(std::move(a));
    }
    EXPECT_EQ(log, (Log{"A.Start", "A.End", "alive"}));
    EXPECT_EQ(m.state, nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST(StateMachine, StateThatReplacesItselfInUpdateSurvivesItsOwnCall) {
    Log log;
    StateMachine m;
    std::weak_ptr<RecordingState> watch;
    auto b = std::make_shared<RecordingState>("B", log);
    {
        auto a = std::make_shared<RecordingState>("A", log);
        watch = a;
        a->onUpdate = [&m, &log, &watch, b] {
            m.ChangeState(b);
            log.push_back(watch.expired() ? "gone" : "alive");
        };
        m.ChangeState(std::move(a));
    }
    m.Update();
    EXPECT_EQ(log, (Log{"A.Start", "A.Update", "A.End", "B.Start", "alive"}));
    EXPECT_EQ(m.state, b);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace vandoria
