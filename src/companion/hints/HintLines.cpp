/*
 * Looks up what the companion says about a hint target, and how high its arrow floats, by the
 * target's name. The lines come from one table merged out of two sources: written-out lists for
 * targets with their own keys, and a list of names whose single key follows a pattern. Both
 * lookups need an exact match and answer an unknown name with a default, so a misspelled name
 * raises no error.
 */
#include "companion/hints/HintLines.h"

#include <map>

namespace vandoria {

namespace {

using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

// The written-out part of the table. Its keys cannot be derived from the target's name: "coin" has
// three lines, and the circle transporter's key lacks the "hint" part that the others carry. Keys
// are said in turn, so their order within a list matters.
const Table& Lines() {
    static const Table table = {
        {"portal_played",
         {"companion_hint_portal_uncovered_go_learn", "companion_hint_portal_uncovered_go_learn_awards"}},
        {"portal_not_played_activity",
         {"companion_hint_portal_not_covered_where", "companion_hint_portal_not_covered_look"}},
        {"portal_not_played_game", {"companion_hint_portal_game"}},
        {"tile_book_story", {"companion_hint_story_books", "companion_hint_story_read"}},
        {"coin", {"companion_hint_coin_take", "companion_hint_coin_take_change", "companion_hint_coin_obtain_explore"}},
        {"land_effector_jumper",
         {"companion_hint_jumper_lets_jump", "companion_hint_jumper_can_arrive_many_places",
          "companion_hint_jumper_want_jump_jump"}},
        {"land_effector_customizer", {"companion_hint_randomizer_believe", "companion_hint_randomizer_fun"}},
        {"land_effector_transporter_portal",
         {"companion_hint_teleporter_tele_world", "companion_hint_teleporter_place_portal"}},
        {"land_effector_transporter_helix", {"companion_hint_spiral_yey", "companion_hint_spiral_accompany_me"}},
        {"land_effector_transporter_circle", {"companion_transporter_circle_move"}},
    };
    return table;
}

// Attractions whose one line is "companion_" + their name.
constexpr const char* kAttractions[] = {
    "hint_music_disc_player",
    "hint_music_speaker_dance",
    "hint_music_piano_floor",
    "hint_tile_letters_linguistic",
    "hint_linguistic_pergamine",
    "hint_linguistic_nuvix_cubes",
    "hint_kinesthetic_athletics_rings",
    "hint_kinesthetic_slide_helix",
    "hint_kinesthetic_pool_handles",
    "hint_naturalist_eggs",
    "hint_naturalist_telescope",
    "hint_naturalist_canoa",
    "hint_naturalist_leave_lagoon",
    "hint_tetrislogical_tetris_shape",
    "hint_logical_calculator",
    "hint_intra_tornado",
    "hint_intra_bullet_cannon",
    "hint_intra_roller_coaster",
    "hint_inter_park_swing",
    "hint_inter_hot_air_balloon",
    "hint_inter_school",
    "hint_visual_atril",
    "hint_visual_biped",
    "hint_visual_jumper_splash",
};

// Merges both sources on the first call and keeps the result for the rest of the program.
const Table& All() {
    static const Table table = [] {
        Table t = Lines();
        // The name "hint_visual_atril" gets the single key "companion_hint_visual_atril".
        // Assignment replaces an existing entry, so a name placed in both sources would lose its
        // written-out lines.
        for (const char* name : kAttractions) t[name] = {std::string("companion_") + name};
        return t;
    }();
    return table;
}

}  // namespace

const std::vector<std::string>& HintLines::Keys(const std::string& id) {
    // Static because the method returns a reference, which would dangle if it pointed to a local
    // empty list.
    static const std::vector<std::string> none;
    const Table& table = All();
    auto it = table.find(id);
    // The table is not changed once built, so the returned reference stays valid for callers that
    // keep it.
    return it == table.end() ? none : it->second;
}

// This table is separate from the lines: a new target needs an entry here only when the default
// height does not fit, and an entry here gives it nothing to say.
float HintLines::ArrowHeight(const std::string& id) {
    static const std::map<std::string, float, std::less<>> heights = {
        {"land_effector_customizer", 2.5f},
        {"land_effector_transporter_circle", 1.0f},
        {"land_effector_transporter_portal", 1.5f},
        {"land_effector_jumper", 1.5f},
        {"coin", 1.5f},
        {"hint_linguistic_pergamine", 2.5f},
        {"hint_intra_tornado", 2.5f},
        {"hint_inter_school", 3.8f},
        {"hint_visual_atril", 2.5f},
        {"hint_visual_biped", 2.5f},
        {"hint_visual_jumper_splash", 1.0f},
    };
    auto it = heights.find(id);
    // "hint_naturalist_eggs" has a line but no height of its own, so its arrow floats at 2.
    return it == heights.end() ? 2.0f : it->second;
}

}  // namespace vandoria
