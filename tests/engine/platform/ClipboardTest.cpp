/*
 * Checks that clipboard text is held in memory until a backend is installed, and that Restart()
 * empties it. With a backend in place, reads and writes go to it while the memory text waits
 * underneath.
 */
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ClipboardTest : public testsupport::EngineTest {};

struct RecordingBackend : Clipboard::Backend {
    std::string text = "from the desktop";
    int sets = 0;
    std::string GetText() override { return text; }
    // The comma joins both effects in one statement, so sets counts calls even when the same text
    // comes twice.
    void SetText(const std::string& t) override { text = t, ++sets; }
};

TEST_F(ClipboardTest, HeadlessTextIsKeptInMemoryForThePlayerOnly) {
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("K_NAT_Extinction_Dinosaurs\n\tkw_1\tdinosaurs\n");
    EXPECT_EQ(Clipboard::GetText(), "K_NAT_Extinction_Dinosaurs\n\tkw_1\tdinosaurs\n");
    Restart();
    EXPECT_EQ(Clipboard::GetText(), "") << "a new player is a fresh engine";
}

TEST_F(ClipboardTest, ABackendTakesOverAndNullGivesTheMemoryBack) {
    Clipboard::SetText("kept");
    auto desktop = std::make_shared<RecordingBackend>();
    Clipboard::SetBackend(desktop);
    EXPECT_EQ(Clipboard::GetText(), "from the desktop");
    Clipboard::SetText("copied");
    EXPECT_EQ(desktop->text, "copied");
    EXPECT_EQ(desktop->sets, 1);
    // "copied" went to the backend alone, so the memory still holds "kept".
    Clipboard::SetBackend(nullptr);
    EXPECT_EQ(Clipboard::GetText(), "kept");
}

}  // namespace
