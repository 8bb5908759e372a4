#include <cstdlib>

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs here, while every thread waits, not at exit: there the GL driver
    // stops its own threads, and the checker can crash on a thread that is going away.
    __lsan_do_leak_check();
#endif
    return result;
}
