/*
 * Checks that an installation's identifier is made on first use, read back unchanged on the next
 * load, and replaced when the stored text cannot be used. Each test works in temporary folders of
 * its own, so no identity carries over from one test to another.
 */
#include "app/DeviceIdentity.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

TEST(DeviceIdentity, EachInstallationHasItsOwnAndARestartKeepsIt) {
    testsupport::TempDir a, b;
    const auto first = DeviceIdentity::LoadOrCreate(std::filesystem::path(a.path()) / "config");
    const auto other = DeviceIdentity::LoadOrCreate(std::filesystem::path(b.path()) / "config");
    ASSERT_TRUE(first && other);
    EXPECT_TRUE(DeviceIdentity::IsUuid(*first)) << *first;
    EXPECT_NE(*first, *other) << "two fresh configuration folders, two devices";
    EXPECT_EQ(DeviceIdentity::LoadOrCreate(std::filesystem::path(a.path()) / "config"), first) << "a restart";
}

TEST(DeviceIdentity, AnUnreadableFileIsKeptAsideAndReplaced) {
    testsupport::TempDir dir;
    const std::filesystem::path file = std::filesystem::path(dir.path()) / DeviceIdentity::FILE_NAME;
    for (const char* text : {"", "not an id", "00000000-0000-0000-0000-000000000000"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadOrCreate reads it.
        std::ofstream(file) << text;
        const auto id = DeviceIdentity::LoadOrCreate(dir.path());
        ASSERT_TRUE(id) << text;
        EXPECT_TRUE(DeviceIdentity::IsUuid(*id)) << text;
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged")) << text;
        // Removed so that the next round's check can only pass on a copy set aside in that round.
        std::filesystem::remove(file.string() + ".damaged");
    }
}

}  // namespace
}  // namespace vandoria
