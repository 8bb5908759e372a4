/*
 * Splits a word into letter tiles and checks their size, spacing, colour and clean-up, then the
 * Arabic path, which writes the word into one text. The fixture builds by hand what a scene would
 * supply: a canvas 1000 units wide, a container, a hidden template letter and the Arabic text.
 * Each test picks the language if needed, calls SetWorld and reads the container's children.
 */
#include "activity/base/WorldByLetter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

class WorldByLetterTest : public testsupport::EngineTest {
protected:
    WorldByLetterTest() {
        DataManager::lang = LANGUAGE::ES;
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->SetSizeDelta(Vector2(1000, 600));
        RectTransform* container = RectTransform::Create("Word", canvas);
        word = container->gameObject()->AddComponent<WorldByLetter>();
        word->wordContainer = container;
        word->letter = RectTransform::Create("Letter", container)->gameObject()->AddComponent<Text>();
        word->letter->fontSize = 33;
        // The template is hidden, while the tiles made from it must be active; the first test
        // checks for that.
        word->letter->gameObject()->SetActive(false);
        word->uiArabText = RectTransform::Create("arab", container)->gameObject()->AddComponent<Text>();
    }
    // The template and the Arabic text are children of the same container, so they are left out by
    // name. A tile given either name would be missed.
    std::vector<Text*> Tiles() const {
        std::vector<Text*> out;
        for (Transform* t : word->wordContainer->children()) {
            if (t->gameObject()->name != "Letter" && t->gameObject()->name != "arab") {
                out.push_back(t->gameObject()->GetComponent<Text>());
            }
        }
        return out;
    }
    WorldByLetter* word = nullptr;
};

TEST_F(WorldByLetterTest, TilesAreSpacedFromTheCanvasWidthAndThePaintedLetterIsYellow) {
    word->SetWorld("casa", "a");
    EXPECT_EQ(word->numLetters, 4);
    // The other sizes follow from the 110: the spacing of 66 is 0.6 of it, toRestCaseI of 22 is
    // 0.2 and the height of 143 is 1.3. The width is 66 × (4 letters + 1.6) = 369.6.
    EXPECT_FLOAT_EQ(word->letterSize, 110.0f);
    EXPECT_FLOAT_EQ(word->space, 66.0f);
    EXPECT_FLOAT_EQ(word->toRestCaseI, 22.0f);
    EXPECT_NEAR(word->wordContainer->sizeDelta().x, 66.0f * 5.6f, 1e-3f);
    EXPECT_NEAR(word->wordContainer->sizeDelta().y, 143.0f, 1e-3f);

    const std::vector<Text*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    const std::string letters[] = {"c", "a", "s", "a"};
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto* rt = static_cast<RectTransform*>(tiles[i]->transform());
        EXPECT_EQ(tiles[i]->text, letters[i]);
        EXPECT_EQ(tiles[i]->fontSize, 33) << "from the template";
        EXPECT_TRUE(tiles[i]->gameObject()->activeSelf());
        // Compares two truths, so it fails for an "a" that is not yellow and also for another
        // letter that is. In "casa", tiles 1 and 3 must be yellow.
        EXPECT_EQ(tiles[i]->color == Color::yellow(), letters[i] == "a") << i;
        // Tiles are centred in their slots: the first at 0.5 × 66 = 33, the fourth at 3.5 × 66 =
        // 231.
        EXPECT_NEAR(rt->anchoredPosition().x, (0.5f + i) * word->space, 1e-3f);
        EXPECT_NEAR(rt->anchoredPosition().y, 0.0f, 1e-3f);
        EXPECT_NEAR(rt->sizeDelta().x, 110.0f, 1e-3f);
    }

    word->SetWorld("sol", "");
    // The frame lets the destruction of the four old tiles take effect; the count of 3 is read
    // only after it.
    Frames(1);
    const std::vector<Text*> next = Tiles();
    ASSERT_EQ(next.size(), 3u) << "the old tiles are gone";
    for (Text* t : next) EXPECT_FALSE(t->color == Color::yellow());
    EXPECT_TRUE(word->letter) << "the template stays";
}

// Arabic letters join and change shape with their neighbours, so the word stays in one text, at
// the letter size of 110. The count is 3 letters, although the word takes 6 bytes in UTF-8.
TEST_F(WorldByLetterTest, ArabicWritesOneTextAndMakesNoTiles) {
    DataManager::lang = LANGUAGE::AR;
    word->SetWorld("باب", "ب");
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(word->uiArabText->text, "باب");
    EXPECT_EQ(word->uiArabText->fontSize, 110);
    EXPECT_EQ(word->numLetters, 3);
}

TEST_F(WorldByLetterTest, PositionAndSound) {
    auto* source = word->gameObject()->AddComponent<AudioSource>();
    // 8000 samples at 8000 Hz last one second, so the clip is still running when isPlaying is read
    // right after the call.
    source->clip = AudioClip::Create("word", 8000, 1, 8000);
    word->source = source;
    word->SetPosition(Vector2(12, -30));
    EXPECT_NEAR(word->wordContainer->anchoredPosition().x, 12.0f, 1e-4f);
    EXPECT_NEAR(word->wordContainer->anchoredPosition().y, -30.0f, 1e-4f);
    word->PlayWorldSound();
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace vandoria
