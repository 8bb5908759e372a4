#include <gtest/gtest.h>

#include "engine/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Quiet by default; captures still see every line.
    engine::Debug::SetLogEnabled(getenv("VANDORIA_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
