#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace {
// Quiet by default (captures still see every line); VANDORIA_TEST_LOG prints.
bool DefaultLogging() { return std::getenv("VANDORIA_TEST_LOG") != nullptr; }

// Each test starts as in a new process: every registered static state back to its defaults,
// and logging as configured, whatever the last test switched.
class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::StaticReset::RunAll();
        engine::Debug::SetLogEnabled(DefaultLogging());
    }
};
}  // namespace

int main(int argc, char** argv) {
    // Software GL (here and in the game runs started from here) draws on two threads unless
    // told otherwise: by default it wakes one per core in every window test of a parallel run,
    // which costs more than the drawing; the frames are the same.
    setenv("LP_NUM_THREADS", "2", 0);
    ::testing::InitGoogleTest(&argc, argv);
    engine::Debug::SetLogEnabled(DefaultLogging());
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
