#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Debug.h"

namespace {
// Quiet by default (captures still see every line); VANDORIA_TEST_LOG prints. Each test
// starts with that setting, whatever the last one switched.
bool DefaultLogging() { return std::getenv("VANDORIA_TEST_LOG") != nullptr; }

class RestoreLogging : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Debug::SetLogEnabled(DefaultLogging()); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Debug::SetLogEnabled(DefaultLogging());
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreLogging);
    return RUN_ALL_TESTS();
}
