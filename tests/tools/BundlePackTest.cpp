// Runs the bundle-pack tool built beside this test and reads back what it wrote.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Hash128.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// <build>/tests/test_tools -> <build>/tools/bundle-pack
fs::path ToolPath() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "bundle-pack"; }

// The status stays -1 when no pipe could be opened or the tool didn't exit by itself, for instance
// when a signal ended it; out holds standard output only.
struct ToolRun {
    int status = -1;
    std::string out;
};

// The command goes through the shell with nothing quoted, so paths in args must hold no spaces.
// Standard error is dropped, which keeps out clean enough to parse as JSON. A tool that can't be
// found shows as the shell's status 127, not as -1.
ToolRun RunTool(const std::string& args) {
    ToolRun run;
    std::string command = ToolPath().string() + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[512];
    // Reads to the end before pclose, so the tool can't be stopped halfway by a full or closed
    // pipe; appending by length keeps zero bytes.
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a tool run reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Packs a small folder, checks the printed entry against the file's real bytes, then loads the
// bundle to see that names and contents survived. Runs with options and failing runs follow on the
// same folder, so their order matters.
TEST(BundlePackTest, PacksAFolderAndPrintsItsVersionEntry) {
    if (!fs::exists(ToolPath())) GTEST_SKIP() << "build the bundle-pack target first";
    testsupport::TempDir dir;
    const fs::path in = fs::path(dir.path()) / "Letters";
    engine::Texture2D picture(2, 1);
    // Marks one pixel, which is read back from the bundle below to show that the picture came
    // through.
    picture.SetPixel(1, 0, engine::Color::red());
    Write(in / "A.png", picture.EncodeToPNG());
    Write(in / "words" / "list.txt", "a b c");
    Write(in / "Card.prefab.json", R"({"prefab":"card"})");
    Write(in / "README.md", "skipped");
    const std::string out = dir.path() + "/out/letters.bundle";

    ToolRun run = RunTool(in.string() + " " + out);
    ASSERT_EQ(run.status, 0);
    // With exceptions off, bad output gives a discarded value instead of a throw; the next check
    // then fails and prints what the tool said.
    auto entry = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(entry.is_object()) << run.out;
    // The hash and the checksum are worked out again from the whole file, so the entry must
    // describe exactly what was written.
    std::ifstream file(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(entry.value("name", ""), "letters");
    EXPECT_EQ(entry.value("hash", ""), engine::Hash128::Compute(bytes).ToString());
    EXPECT_EQ(entry.value("crc", 0u), engine::Crc32(bytes));

    auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name, "letters");
    // Names are in lower case, keep their subfolder and come in alphabetical order. README.md must
    // not be among them.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"assets/bundles/letters/a.png", "assets/bundles/letters/card.prefab.json",
                                        "assets/bundles/letters/words/list.txt"}));
    // Assets are asked for by short name, without folder or extension, and "Card" finds
    // card.prefab.json in spite of its capital.
    EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("a")->GetPixel(1, 0), engine::Color::red());
    EXPECT_EQ(bundle->LoadAsset<engine::ObjectTemplate>("Card")->builder(), "card");

    // --name replaces the printed name, and --prefix takes the place of assets/bundles/<name> in
    // front of the asset names.
    ToolRun named = RunTool(in.string() + " " + dir.path() + "/x.bundle --name stories/common/es --prefix Content");
    ASSERT_EQ(named.status, 0);
    EXPECT_EQ(nlohmann::json::parse(named.out, nullptr, false).value("name", ""), "stories/common/es");
    EXPECT_TRUE(engine::AssetBundle::LoadFromFile(dir.path() + "/x.bundle")->Contains("content/words/list.txt"));

    EXPECT_EQ(RunTool("").status, 2);
    EXPECT_NE(RunTool(dir.path() + "/missing " + dir.path() + "/y.bundle").status, 0);
    // The broken picture stays in the folder and makes a run on it fail, so this step must follow
    // the runs that have to succeed.
    Write(in / "Broken.png", "not a png");
    EXPECT_NE(RunTool(in.string() + " " + dir.path() + "/z.bundle").status, 0);
    EXPECT_FALSE(fs::exists(dir.path() + "/z.bundle")) << "nothing written on failure";
}

// Links are followed while they stay inside the root: a shared clip linked from elsewhere in
// the resources tree packs at the link's place; links out of it, broken links and loops fail.
TEST(BundlePackTest, FollowsLinksInsideTheRootOnly) {
    if (!fs::exists(ToolPath())) GTEST_SKIP() << "build the bundle-pack target first";
    testsupport::TempDir dir;
    const fs::path res = fs::path(dir.path()) / "resources";
    Write(res / "Shared" / "Music.txt", "tune");
    Write(res / "Game" / "ES" / "hello.txt", "hola");
    Write(res / "Game" / "EN" / "hello.txt", "hi");
    Write(dir.path() + "/secret.txt", "outside");
    const fs::path set = res / "Source" / "game";
    fs::create_directories(set / "music");
    // A link's text counts from the folder that holds the link: three steps up from music pass
    // game and Source and end at resources. The folder link below sits one level higher and needs
    // only two.
    fs::create_symlink("../../../Shared/Music.txt", set / "music" / "Music.txt");
    fs::create_symlink("../../Game/ES", set / "es");
    // Every run writes the same out.bundle, so a check that no file was written needs the earlier
    // one removed first.
    auto pack = [&](const fs::path& in, const std::string& extra) {
        return RunTool(in.string() + " " + dir.path() + "/out.bundle --name game " + extra);
    };

    ToolRun run = pack(set, "--root " + res.string());
    ASSERT_EQ(run.status, 0);
    auto bundle = engine::AssetBundle::LoadFromFile(dir.path() + "/out.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"assets/bundles/game/es/hello.txt",
                                                                    "assets/bundles/game/music/music.txt"}));
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Music")->text, "tune");
    // A folder that is itself a link packs as before.
    fs::create_symlink("../Game/EN", res / "Source" / "en");
    EXPECT_EQ(pack(res / "Source" / "en", "").status, 0);

    // make puts the bad link in place; an empty root means the tool is run without --root.
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string root;
    };
    const fs::path bad = set / "bad";
    const Case cases[] = {
        {"a file link out of the root", [&] { fs::create_symlink("../../../../secret.txt", bad); }, res.string()},
        {"a folder link out of the root", [&] { fs::create_symlink(dir.path(), bad); }, res.string()},
        {"a broken link", [&] { fs::create_symlink("nothing.txt", bad); }, res.string()},
        {"a loop", [&] { fs::create_symlink("..", bad); }, res.string()},
        {"a link out of the folder with no root", [] {}, ""},
    };
    for (const Case& c : cases) {
        // Removes the link itself, never what it points to, so each case starts from the good set.
        // On the first pass there is nothing to remove, which is no error.
        fs::remove(bad);
        fs::remove(dir.path() + "/out.bundle");
        // The last case makes nothing: the set's own music and es links already lead out of the
        // folder, and without --root that alone must fail.
        c.make();
        EXPECT_NE(pack(set, c.root.empty() ? "" : "--root " + c.root).status, 0) << c.what;
        EXPECT_FALSE(fs::exists(dir.path() + "/out.bundle")) << c.what;
    }
    // The folder itself must lie inside the root.
    EXPECT_NE(pack(set, "--root " + (res / "Game").string()).status, 0);
}

}  // namespace
