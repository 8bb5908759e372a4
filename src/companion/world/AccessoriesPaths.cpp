/*
 * Holds the table that ties each accessory id to the resource path of its template. Build flattens
 * a list grouped by folder into (id, path) pairs, accessoriesPath builds that table once and
 * shares it, and Path searches it by id. AvatarAccessories instead picks by index and saves the
 * path itself, so a changed folder or file name also affects looks already saved on a device.
 */
#include "companion/world/AccessoriesPaths.h"

namespace vandoria {

namespace {

std::vector<std::pair<std::string, std::string>> Build() {
    // A vector of pairs rather than a map, because the written order becomes the index order of
    // the table. An entry inserted in the middle shifts the index of those after it; saved looks
    // don't notice, as they hold paths.
    const std::vector<std::pair<const char*, std::vector<const char*>>> folders = {
        {"Suits/Intrapersonal", {"cc_accessory_arm_right_cane", "cc_accessory_body_hair_old"}},
        {"Suits/Kinesthetic",
         {"cc_accessory_arm_left_suit_kinesthetic", "cc_accessory_arm_right_suit_kinesthetic",
          "cc_accessory_body_suit_kinesthetic", "cc_accessory_container_football",
          "cc_accessory_leg_left_suit_kinesthetic", "cc_accessory_leg_right_suit_kinesthetic"}},
        {"Suits/Linguistic", {"cc_accessory_body_book", "cc_accessory_body_eyeglass_linguistic"}},
        {"Suits/Logical",
         {"cc_accessory_arm_left_suit_logical", "cc_accessory_arm_right_suit_logical", "cc_accessory_body_calculator",
          "cc_accessory_body_eyeglass_logical", "cc_accessory_body_suit_logical", "cc_accessory_leg_left_suit_logical",
          "cc_accessory_leg_right_suit_logical"}},
        {"Suits/Musical", {"cc_accessory_body_guitar", "cc_accessory_body_hat"}},
        {"Suits/Naturalistic",
         {"cc_accessory_arm_left_suit_naturalistic", "cc_accessory_arm_right_suit_naturalistic",
          "cc_accessory_body_suit_naturalistic", "cc_accessory_leg_left_suit_naturalistic",
          "cc_accessory_leg_right_suit_naturalistic", "cc_accessory_body_magnifying_glass"}},
        {"Suits/Visual",
         {"cc_accessory_body_beret", "cc_accessory_body_paint_brush", "cc_accessory_body_paint_holder"}},
        {"Suits/Skate Suit",
         {"cc_accessory_arm_left_skate_armor", "cc_accessory_arm_right_skate_armor", "cc_accessory_body_skate_helmet",
          "cc_accessory_leg_left_skate_armor", "cc_accessory_leg_right_skate_armor"}},
        {"Suits/Sleepy", {"cc_accessory_body_hat_sleep"}},
        {"Suits/Beach", {"cc_accessory_body_sunglass"}},
        {"Suits/Snow",
         {"cc_accessory_arm_left_suit_snow", "cc_accessory_arm_right_suit_snow", "cc_accessory_body_hat_snow",
          "cc_accessory_body_suit_snow", "cc_accessory_leg_left_suit_snow", "cc_accessory_leg_right_suit_snow"}},
        {"Boots/Mud_Feet_1", {"cc_leg_left_context_dirt", "cc_leg_right_context_dirt"}},
        {"Boots/Boots_Black_1", {"cc_accessory_leg_left_boot_dirt", "cc_accessory_leg_right_boot_dirt"}},
        {"Hats/Chef_Hat_01", {"cc_accessory_body_hat_chef"}},
        {"Misc", {"cc_accessory_hair_bow", "cc_accessory_body_lifesaver", "cc_accessory_arm_right_umbrella"}},
        {"Head/Misc", {"music_companion_headphones"}},
        {"Hair", {"music_companion_hair_afro", "music_companion_hair_afro_headphones"}},
    };
    std::vector<std::pair<std::string, std::string>> table;
    for (const auto& [folder, ids] : folders)
        for (const char* id : ids) {
            // Folder "Misc" and id "cc_accessory_hair_bow" give
            // "Items/Prefabs/Misc/cc_accessory_hair_bow".
            std::string path = std::string("Items/Prefabs/") + folder + "/" + id;
            // The one template whose file carries a copy's suffix.
            if (std::string(id) == "cc_accessory_arm_right_suit_logical") path += " 1";
            // The id goes in without the suffix, so callers ask for the plain id and get the
            // suffixed path.
            table.emplace_back(id, path);
        }
    return table;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& AccessoriesPaths::accessoriesPath() {
    // Built on the first call and kept until the program ends, so references into the table stay
    // valid between calls. C++ runs this initialisation once even when several threads arrive
    // together.
    static const auto table = Build();
    return table;
}

std::optional<std::string> AccessoriesPaths::Path(const std::string& id) {
    // A linear search with an exact, case-sensitive match; the caller gets its own copy of the
    // path.
    for (const auto& [key, path] : accessoriesPath())
        if (key == id) return path;
    return std::nullopt;
}

}  // namespace vandoria
