// The built-in content the world tutorial and the world hints read: every line key has a text
// in the four companion tables and a voice clip per language, and every picture name loads.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"

#include "support/EngineFixture.h"

namespace {

// The codes are used as written for the clip folders and in lower case for the tables: "ES" reads
// I18N/nuvix_es but clips from a folder named ES.
const std::vector<std::string> kLanguages{"ES", "EN", "AR", "PT"};

// Each entry is both the key in the text table and the file name of the clip. A new key therefore
// needs a text and a clip in all four languages before the test passes.
const std::vector<std::string> kOnboardingKeys{
    "companion_onboarding_hello",           "companion_onboarding_pick_coins",
    "companion_onboarding_coin_buy",        "companion_onboarding_we_have_coins",
    "companion_onboarding_portal_activity", "companion_onboarding_first_completed",
    "companion_onboarding_passport",        "companion_onboarding_passport_use_1",
    "companion_onboarding_passport_use_2",  "companion_onboarding_explore",
    "companion_onboarding_portal_game",
};

// The strings are looked up exactly as written. companion_transporter_circle_move lacks the "hint"
// part the others have, so changing it here alone would break both its text and its clip lookup.
const std::vector<std::string> kHintKeys{
    "companion_hint_portal_uncovered_go_learn",
    "companion_hint_portal_uncovered_go_learn_awards",
    "companion_hint_portal_not_covered_where",
    "companion_hint_portal_not_covered_look",
    "companion_hint_portal_game",
    "companion_hint_story_books",
    "companion_hint_story_read",
    "companion_hint_coin_take",
    "companion_hint_coin_take_change",
    "companion_hint_coin_obtain_explore",
    "companion_hint_jumper_lets_jump",
    "companion_hint_jumper_can_arrive_many_places",
    "companion_hint_jumper_want_jump_jump",
    "companion_hint_randomizer_believe",
    "companion_hint_randomizer_fun",
    "companion_hint_teleporter_tele_world",
    "companion_hint_teleporter_place_portal",
    "companion_hint_spiral_yey",
    "companion_hint_spiral_accompany_me",
    "companion_transporter_circle_move",
    "companion_hint_music_disc_player",
    "companion_hint_music_speaker_dance",
    "companion_hint_music_piano_floor",
    "companion_hint_tile_letters_linguistic",
    "companion_hint_linguistic_pergamine",
    "companion_hint_linguistic_nuvix_cubes",
    "companion_hint_kinesthetic_athletics_rings",
    "companion_hint_kinesthetic_slide_helix",
    "companion_hint_kinesthetic_pool_handles",
    "companion_hint_naturalist_eggs",
    "companion_hint_naturalist_telescope",
    "companion_hint_naturalist_canoa",
    "companion_hint_naturalist_leave_lagoon",
    "companion_hint_tetrislogical_tetris_shape",
    "companion_hint_logical_calculator",
    "companion_hint_intra_tornado",
    "companion_hint_intra_bullet_cannon",
    "companion_hint_intra_roller_coaster",
    "companion_hint_inter_park_swing",
    "companion_hint_inter_hot_air_balloon",
    "companion_hint_inter_school",
    "companion_hint_visual_atril",
    "companion_hint_visual_biped",
    "companion_hint_visual_jumper_splash",
};

// Resource folder and the picture names the hint system looks up in it.
struct PictureSet {
    // Must end with a slash, because the picture name is appended directly.
    std::string folder;
    std::vector<std::string> names;
};

// The names carry no file extension; folder plus name is the complete resource path passed to the
// loader.
const std::vector<PictureSet> kPictures{
    {"Companion/Hints/Images/",
     {"hint_bubble_tile_coin",
      "hint_bubble_tile_portal_activity",
      "hint_bubble_tile_portal_minigame",
      "hint_naturalist_eggs",
      "hint_inter_hot_air_balloon",
      "hint_inter_park_swing",
      "hint_inter_school",
      "hint_intra_bullet_cannon",
      "hint_intra_roller_coaster",
      "hint_intra_tornado",
      "hint_kinesthetic_athletics_rings",
      "hint_kinesthetic_slide_helix",
      "hint_linguistic_pergamine",
      "hint_logical_calculator",
      "hint_music_disc_player",
      "hint_music_piano_floor",
      "hint_music_speaker_dance",
      "hint_naturalist_canoa",
      "hint_question_mark",
      "hint_tetrislogical_tetris_shape",
      "hint_visual_atril",
      "hint_visual_biped",
      "hint_visual_jumper_splash",
      "hint_tile_visual_paint_drops",
      "hint_naturalist_leave_lagoon",
      "hint_kinesthetic_pool_handles",
      "hint_tile_letters_linguistic",
      "hint_naturalist_telescope",
      "hint_linguistic_nuvix_cubes"}},
    {"Companion/Hints/Effectors/",
     {"land_effector_customizer", "land_effector_jumper", "land_effector_transporter_circle",
      "land_effector_transporter_helix", "land_effector_transporter_portal", "logical_effector_floater",
      "logical_tower_zipline"}},
    {"Companion/Hints/Portals/", {"tile_book_story"}},
    {"Companion/Hints/", {"checkmark"}},
};

// The cast to unsigned char matters because std::tolower is undefined for negative values, which a
// plain char can hold. The argument is a copy, so the caller's string keeps its case for the clip
// path.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class WorldGuidanceContentTest : public testsupport::EngineTest {};

TEST_F(WorldGuidanceContentTest, EveryLineHasItsTextAndItsSpokenClipInEachLanguage) {
    struct Lines {
        std::string folder;
        // Points at one of the lists above, which live as long as the program, so no keys are
        // copied.
        const std::vector<std::string>* keys;
    };
    const Lines lines[] = {{"Companion/Sounds/Onboarding/", &kOnboardingKeys}, {"Companion/Sounds/Hints/", &kHintKeys}};
    for (const std::string& lang : kLanguages) {
        auto table = engine::Resources::LoadText("I18N/nuvix_" + Lower(lang));
        // Fatal, since the next line reads through the table. It ends the whole test, so later
        // languages stay unchecked until this one loads.
        ASSERT_TRUE(table) << lang;
        // The texts sit in the first element of the "textCompanion" array. A missing field or
        // malformed JSON throws here, and the test framework reports that as a failure.
        const nlohmann::json companion = nlohmann::json::parse(table->text).at("textCompanion").at(0);
        for (const Lines& set : lines) {
            for (const std::string& key : *set.keys) {
                // With two lists and four languages in one test, the trace is what tells which
                // line failed, such as "EN companion_hint_coin_take".
                SCOPED_TRACE(lang + " " + key);
                // Checked first because at() on the next line would throw on a missing key and
                // hide which check failed.
                ASSERT_TRUE(companion.contains(key));
                EXPECT_FALSE(companion.at(key).get<std::string>().empty());
                // For example, "Companion/Sounds/Hints/" + "EN" + "/" +
                // "companion_hint_coin_take".
                engine::AudioClipPtr clip = engine::LoadAudioClip(set.folder + lang + "/" + key);
                ASSERT_TRUE(clip);
                // The clip is named by the last part of its path alone, without folder or
                // language.
                EXPECT_EQ(clip->name, key);
                // Every clip has to be stored as 8000 Hz mono; a recording at another rate or in
                // stereo fails even if it plays.
                EXPECT_EQ(clip->frequency, 8000);
                EXPECT_EQ(clip->channels, 1);
                // Catches a clip that loads but holds next to no sound.
                EXPECT_GT(clip->length, 0.3f);
            }
        }
    }
}

TEST_F(WorldGuidanceContentTest, EveryHintPictureLoads) {
    for (const PictureSet& set : kPictures) {
        for (const std::string& name : set.names) {
            SCOPED_TRACE(set.folder + name);
            // The text loader serves here as a plain file reader: bytes() hands over the raw
            // content, which is decoded below. Finding the file is thus not enough; it must also
            // be a readable image.
            auto file = engine::Resources::LoadText(set.folder + name);
            ASSERT_TRUE(file);
            // A new texture for each picture, so the size checked below cannot be left over from
            // the one before.
            engine::Texture2D picture;
            ASSERT_TRUE(picture.LoadImage(file->bytes()));
            // All pictures share one size, 64 by 64, so a new one has to be exported at that size.
            EXPECT_EQ(picture.width(), 64);
            EXPECT_EQ(picture.height(), 64);
        }
    }
}

}  // namespace
