/*
 * Gives each test its own data folder and a player that can be replaced or stepped frame by frame.
 */
#include "support/EngineFixture.h"

#include <atomic>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base =
        fs::temp_directory_path() / ("vandoria-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(base);
    fs::create_directories(base);
    path_ = base.string();
}

TempDir::~TempDir() {
    // The error_code overload does not throw on a failed removal, which would end the program from
    // a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

EngineTest::EngineTest() { Restart(); }

EngineTest::~EngineTest() { player.reset(); }

void EngineTest::Restart() {
    // The old player is destroyed before the new one is built, so the two never exist together.
    player.reset();
    player = std::make_unique<engine::Player>();
    engine::Application::SetPersistentDataPath(data.path());
}

void EngineTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) player->Tick(dt);
}

}  // namespace testsupport
