/*
 * Turns a hint value into its text by using the value as an index into a fixed table. The lookup
 * is static and reads no tile state, so the result depends on the argument alone.
 */
#include "world/tiles/TileHint.h"

#include <array>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TileHint);

std::string TileHint::NameOf(HINT_NAME n) {
    // Position decides which value gets which text: 0 gives "none", 19 gives "hint_question_mark"
    // and 29 the last entry. The entries are not grouped by theme, as the naturalist ones at 4,
    // 18, 25 and 28 show, so sorting them or inserting one in the middle would shift the text of
    // the values after it. Adding at the end keeps the existing pairs. The size must grow with the
    // list; a size larger than the list would leave null pointers, from which a std::string cannot
    // be built.
    static constexpr std::array<const char*, 30> kNames = {"none",
                                                           "hint_bubble_tile_coin",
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
                                                           "hint_linguistic_nuvix_cubes"};
    const int i = static_cast<int>(n);
    // An enum can hold a number without a named value, so both ends are checked before indexing:
    // 30 or -1 gives "none". Taking the limit from the table's size keeps this check right when
    // entries are added.
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "none";
}

}  // namespace vandoria
