/*
 * Loads sprites by path from a resource folder and checks the slicing borders that a JSON file in
 * that folder gives them. The fixture writes a small picture into a temporary folder and makes it
 * the resource root, and each test adds the metadata it needs before it asks for a sprite. Load,
 * Apply and Border all look in the current root, so pointing the root elsewhere changes what they
 * find.
 */
#include "util/images/BuiltInSprite.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class BuiltInSpriteTest : public testsupport::EngineTest {
protected:
    // The folder member is built before this body runs, so its path can be used here. The picture
    // is 4 by 2 pixels, which sets how wide a border can be. The check is not a fatal one because
    // those cannot be used in a constructor.
    BuiltInSpriteTest() {
        engine::Resources::SetRoot(folder.path());
        std::filesystem::create_directories(folder.path() + "/UI");
        engine::Texture2D t(4, 2);
        t.SetPixels(std::vector<engine::Color>(8, engine::Color::red()));
        EXPECT_TRUE(engine::WriteFileAtomic(folder.path() + "/UI/panel.png", t.EncodeToPNG(), nullptr));
    }
    // Call this before the first lookup in the folder, as the metadata is read once. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void Borders(const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomic(folder.path() + "/UI/SpriteBorders.json", text, nullptr));
    }
    testsupport::TempDir folder;
};

TEST_F(BuiltInSpriteTest, LoadsPicturesAndRecordsEveryRequest) {
    auto sprite = BuiltInSprite::Load("UI/panel");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->texture->width(), 4);
    EXPECT_EQ(sprite->texture->name, "panel");
    EXPECT_FALSE(BuiltInSprite::Load("UI/none"));
    EXPECT_FALSE(BuiltInSprite::Load("../UI/panel"));
    const auto& r = BuiltInSprite::Requests();
    // Misses count as well, and the path leading out of the root is recorded as not found. The
    // count of three needs the record to be empty when the test starts.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].path == "UI/panel" && r[0].found);
    EXPECT_TRUE(r[1].path == "UI/none" && !r[1].found);
    EXPECT_FALSE(r[2].found);
}

TEST_F(BuiltInSpriteTest, ApplySlicesOnlyWhatTheMetadataBorders) {
    // The first and third numbers are the sides: 1 + 2 fits into the width of 4, so the border is
    // kept and the image becomes sliced.
    Borders(R"({"borders": {"UI/panel": [1, 0, 2, 1]}})");
    engine::GameObject* go = engine::GameObject::Create("Image");
    auto* image = go->AddComponent<engine::Image>();
    ASSERT_TRUE(BuiltInSprite::Apply(image, "UI/panel"));
    EXPECT_EQ(image->type, engine::Image::Type::Sliced);
    ASSERT_TRUE(BuiltInSprite::Border("UI/panel"));
    EXPECT_EQ(*BuiltInSprite::Border("UI/panel"), engine::Vector4(1, 0, 2, 1));
    EXPECT_EQ(image->sprite->border, engine::Vector4(1, 0, 2, 1)) << "the picture goes without its corners";

    auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Image>();
    plain->sprite = engine::Sprite::Create("kept", 8, 8);
    EXPECT_FALSE(BuiltInSprite::Apply(plain, "UI/none"));
    EXPECT_EQ(plain->sprite->name, "kept") << "a missing picture leaves the image as it was";
    EXPECT_EQ(plain->type, engine::Image::Type::Simple);
}

TEST_F(BuiltInSpriteTest, ABorderWiderThanItsPictureIsLeftOffIt) {
    Borders(R"({"borders": {"UI/panel": [3, 0, 2, 1]}})");
    auto sprite = BuiltInSprite::Load("UI/panel");
    ASSERT_TRUE(sprite);
    // The picture itself still loads; only its border is dropped, leaving zeros.
    EXPECT_EQ(sprite->border, engine::Vector4()) << "a 4-pixel picture cannot keep 3 + 2 pixels of sides";
}

TEST_F(BuiltInSpriteTest, DamagedMetadataNamesNoBorder) {
    // In turn: broken text, a root that is no object, borders that are no object, too few numbers,
    // a negative one, a text among them and one that is too large.
    const char* cases[] = {
        "{not json",
        R"([1, 2, 3])",
        R"({"borders": [1, 2]})",
        R"({"borders": {"UI/panel": [1, 2, 3]}})",
        R"({"borders": {"UI/panel": [1, -2, 3, 4]}})",
        R"({"borders": {"UI/panel": [1, "2", 3, 4]}})",
        R"({"borders": {"UI/panel": [1, 2, 3, 99999]}})",
    };
    int n = 0;
    for (const char* text : cases) {
        // Each case in a folder of its own: the metadata is read once per folder.
        const std::string root = folder.path() + "/case" + std::to_string(n++);
        std::filesystem::create_directories(root + "/UI");
        ASSERT_TRUE(engine::WriteFileAtomic(root + "/UI/SpriteBorders.json", text, nullptr));
        engine::Resources::SetRoot(root);
        // These folders hold no picture, so the answer comes from the metadata alone.
        EXPECT_FALSE(BuiltInSprite::Border("UI/panel")) << text;
    }
}

}  // namespace
}  // namespace vandoria
