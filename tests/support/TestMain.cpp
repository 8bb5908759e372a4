#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <link.h>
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
#if defined(__SANITIZE_ADDRESS__)
// Whether Mesa's GL libraries were loaded into this process (an offscreen or window test).
bool GlDriverLoaded() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view mesa : {"_dri.so", "libgallium", "libEGL_mesa", "libGLX_mesa"})
                if (name.find(mesa) != std::string_view::npos) {
                    *static_cast<bool*>(data) = true;
                    return 1;
                }
            return 0;
        },
        &found);
    return found;
}
#endif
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
    if (GlDriverLoaded()) {
        // On some machines the leak checker's thread tracer crashes in a process that has
        // drawn with Mesa, at exit and here alike, so these processes end without it, as the
        // game runs the tests start do.
        std::fputs("leak check skipped: the GL driver is loaded\n", stderr);
        std::fflush(nullptr);
        std::_Exit(result);
    }
    // The leak check runs here, while every thread waits, not at exit, where libraries stop
    // their own threads under the checker.
    __lsan_do_leak_check();
#endif
    return result;
}
