// The round draws of the DJ game over many seeds, on the game's own lists.
#include <set>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

#include "games/music/K5_LML_DJG/K5_LML_DJG.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Draws rounds from a bare component, so many seeds can be tried without loading a scene.
class DjRoundsTest : public testsupport::EngineTest {
protected:
    // The game's lists prepared for `mode`, without its scene.
    K5_LML_DJG* Game(MusicalStudyCaseType mode) {
        GameObject* go = GameObject::Create("DJ");
        // The object stays inactive throughout; the lists are filled by the explicit call below,
        // after the mode is set, because their contents depend on it.
        go->SetActive(false);
        auto* game = go->AddComponent<K5_LML_DJG>();
        game->musicalStudyCaseType = mode;
        game->PrepareOptionsToPlay();
        return game;
    }
};

// Two modes, 150 seeds, six asked entries and three layouts make 5400 draws.
TEST_F(DjRoundsTest, EveryLayoutGetsDistinctEntriesWithTheAskedOneAndWrongOnesFromThePool) {
    for (MusicalStudyCaseType mode : {MusicalStudyCaseType::GENRE, MusicalStudyCaseType::TONE}) {
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            // Seeded before the lists are prepared, so a failure can be repeated from the seed in
            // its message.
            Random::InitState(seed);
            K5_LML_DJG* game = Game(mode);
            ASSERT_EQ(game->options.size(), 6u);
            const bool tone = mode == MusicalStudyCaseType::TONE;
            ASSERT_EQ(game->fakeOptions.size(), tone ? 10u : 6u);
            std::set<std::string> pool;
            for (const auto& f : game->fakeOptions) pool.insert(f.genreNameId);
            for (const auto& o : game->options) {
                // Checked in genre mode only; the tone lists are not held to this rule.
                if (!tone) EXPECT_EQ(pool.count(o.genreNameId), 0u) << "a fake genre asked";
                // Set by hand, as the draw is made around the current option and puts it first.
                game->currentOption = o;
                for (int n : {2, 3, 5}) {
                    const auto round = game->DrawRoundEntries(n);
                    ASSERT_EQ(round.size(), static_cast<size_t>(n));
                    EXPECT_EQ(round[0].genreNameId, o.genreNameId);
                    std::set<std::string> ids;
                    bool otherTone = false;
                    for (size_t i = 0; i < round.size(); ++i) {
                        ids.insert(round[i].genreNameId);
                        // Index 0 is the asked entry; only the ones after it must come from the
                        // pool.
                        if (i > 0) EXPECT_EQ(pool.count(round[i].genreNameId), 1u);
                        otherTone |= round[i].musicalTone != o.musicalTone;
                    }
                    EXPECT_EQ(ids.size(), round.size()) << "seed " << seed;
                    // With two discs this forces the single companion to be of the other tone.
                    if (tone) EXPECT_TRUE(otherTone) << "seed " << seed << ": no disc of the other tone";
                }
            }
            DestroyImmediate(game->gameObject());
        }
    }
}

TEST_F(DjRoundsTest, RightDiscsAndCardsByModeAndTone) {
    K5_LML_DJG* genre = Game(MusicalStudyCaseType::GENRE);
    genre->currentOption = genre->options[0];
    const MusicGenreOption other = genre->fakeOptions[0];
    EXPECT_TRUE(genre->IsRight(genre->currentOption));
    EXPECT_FALSE(genre->IsRight(other));
    EXPECT_EQ(genre->CardOf(genre->currentOption), genre->currentOption.achievementID);

    K5_LML_DJG* tone = Game(MusicalStudyCaseType::TONE);
    MusicGenreOption low, high;
    // The last entry of each tone is kept; any would do, since only the tone matters below.
    for (const auto& e : tone->toneOptions) (e.musicalTone == MusicalTone::Low ? low : high) = e;
    tone->currentOption = low;
    EXPECT_TRUE(tone->IsRight(low));
    EXPECT_FALSE(tone->IsRight(high));
    EXPECT_EQ(tone->CardOf(low), "UAC_RSGRA");
    // The card follows the tone of the entry passed in, even though a low one is being asked.
    EXPECT_EQ(tone->CardOf(high), "UAC_RSAGU");
    EXPECT_EQ(low.GetToneName(), "music_tone_low");
    EXPECT_EQ(high.GetToneName(), "music_tone_high");
}

}  // namespace
