#pragma once
// The "Story" scene as its builder makes it, run without the bundle manager on a story of
// the test's own: its script, clips and pictures written into a resources folder that lays
// the real one underneath (every other built-in resource stays where it is).
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include "rewards/stories/Story.h"
#include "rewards/stories/scene/StoryScene.h"
#include "support/activity/ActivityRoadFixture.h"

namespace storytest {

using namespace engine;
using namespace vandoria;

class StoryTest : public activitysupport::ActivityRoadTest {
protected:
    static constexpr const char* ID = "K_NAT_Test_Story";

    StoryTest() {
        Screen::SetResolution(1280, 800);
        StoryScene::Register();
        namespace fs = std::filesystem;
        root = fs::path(data.path()) / "resources";
        const fs::path real = Resources::root();
        fs::create_directories(root / "AssetBundle");
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "AssetBundle") fs::create_symlink(e.path(), root / e.path().filename());
        // The test's own story and letter clips go in folders of its own, never through a link.
        for (const auto& e : fs::directory_iterator(real / "AssetBundle")) {
            const fs::path at = root / "AssetBundle" / e.path().filename();
            if (e.path().filename() == "Stories" || e.path().filename() == "Letters")
                fs::create_directories(at);
            else
                fs::create_directory_symlink(e.path(), at);
        }
        Resources::SetRoot(root.string());
        Story::idStory = ID;
    }

    std::string StoryDir() const { return root.string() + "/AssetBundle/Stories/" + ID + "/"; }
    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Script(const std::string& json, const std::string& lang = "ES") {
        Write(StoryDir() + "Script/script_" + lang + ".json", json);
    }
    // A silent clip of `seconds` (8 kHz mono).
    static void Clip(const std::string& path, float seconds) {
        const uint32_t samples = static_cast<uint32_t>(seconds * 8000.0f);
        std::string b = "RIFF";
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        auto u16 = [&](uint16_t v) {
            for (int i = 0; i < 2; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        u32(36 + samples * 2);
        b += "WAVEfmt ";
        u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
        b += "data";
        u32(samples * 2);
        b += std::string(samples * 2, '\0');
        Write(path + ".wav", b);
    }
    void PageClip(const std::string& name, float seconds, const std::string& lang = "ES") {
        Clip(StoryDir() + lang + "/Sounds/" + name, seconds);
    }
    // A picture under the story's keyword pictures.
    void Picture(const std::string& name) {
        std::filesystem::copy_file(Resources::root() + "/Images/Cards/NumberCards/checkmark.png",
                                   StoryDir() + "Images/Keywords/" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void PictureDir() { std::filesystem::create_directories(StoryDir() + "Images/Keywords"); }

    // Opens the scene directly (no Loader, so no bundle manager) and lets it start.
    Story* Open() {
        SceneManager::LoadScene(StoryScene::NAME);
        Step();
        Step();
        return Player();
    }
    static Story* Player() { return FindObjectOfType<Story>(); }
    static UIStory* Ui() { return FindObjectOfType<UIStory>(); }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    // A tap on the centre of an object's rectangle.
    void TapOn(GameObject* go) {
        ASSERT_TRUE(go) << "nothing to tap";
        Tap(go->GetComponent<RectTransform>()->GetScreenRect().center());
    }
    void TapOn(const Ref<GameObject>& go) { TapOn(go.get()); }
    // Until the player shows the page at (chapter, page) and has stopped turning.
    bool UntilPage(int chapter, int page) {
        return StepUntil([&] {
            Story* s = Player();
            return s && !s->turning() && s->chapterIndex == chapter && s->pageIndex == page;
        });
    }

    std::filesystem::path root;
};

}  // namespace storytest
