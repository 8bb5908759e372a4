/*
 * Holds the content of the game as one table and copies a row of it onto a context component. The
 * small helpers turn short names into resource paths and colour numbers into colours, so a row
 * names each asset once. Apply hands over paths and bundle names and loads nothing itself. The
 * scene reads a row's name, level and weather directly, since Apply does not pass them on.
 */
#include "games/letters/PK4_LLI_SCC/SCC_Contexts.h"

namespace vandoria {

namespace {

// Takes red from the top byte, then green, then blue: 0xA9B8C6 gives 169, 184, 198.
engine::Color Hex(uint32_t rgb) { return engine::Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The name serves twice, as the end of the built-in path and as the asset's name in the bundle.
// The parent is the name of a part of the ground, not a path.
ResourceToSceneWithParent Prop(const char* parent, const std::string& name) {
    return {parent, std::string(SCC_Contexts::PROPS_FOLDER) + name, SCC_Contexts::PROPS_BUNDLE, name};
}

// An empty name gives an empty path instead of a folder with nothing in it; the library and the
// kitchen use this for their sky and ambient sound. Otherwise the name becomes a subfolder:
// "waves" as folder name and asset gives "AssetBundle/Context/Ambient/waves/waves".
std::string Built(const char* folder, const std::string& name, const std::string& asset) {
    return name.empty() ? std::string() : std::string(folder) + name + "/" + asset;
}

}  // namespace

// The table is built on the first call and shared by reference afterwards, so callers can keep
// references to its rows.
const std::vector<SCC_Contexts::Place>& SCC_Contexts::Places() {
    using B = ButtonOptions;
    // The values are matched to the fields of Place by position alone. Question, sky, ground and
    // ambient are all strings, and the two suits and the two colours are also pairs of one type,
    // so swapped neighbours still compile. Keep the correct option among the row's buttons, or the
    // round has no right answer to press. No option is correct in two places. The beach lists its
    // sunglasses in both suits, and the library alone turns the transformation off.
    static const std::vector<Place> places = {
        {"rain",
         0,
         B::UMBRELLA_BUTTON_OPTION,
         {B::UMBRELLA_BUTTON_OPTION, B::COAT_BUTTON_OPTION, B::LIFESAVER_BUTTON_OPTION},
         "companion_question_context_rain",
         "rain_cloud",
         "grass",
         "rain",
         Hex(0xA9B8C6),
         Hex(0x5D7186),
         Weather::RAIN,
         {},
         {"cc_accessory_arm_right_umbrella"},
         "sad",
         "with_umbrella",
         true,
         {Prop(PROPS_RIGHT, "prop_puddle")}},
        {"snow",
         0,
         B::COAT_BUTTON_OPTION,
         {B::COAT_BUTTON_OPTION, B::UMBRELLA_BUTTON_OPTION, B::KITCHEN_BUTTON_OPTION},
         "companion_question_context_snow",
         "snow_cloud",
         "snow",
         "wind",
         Hex(0xE4F0F8),
         Hex(0x8DB8DA),
         Weather::SNOW,
         {},
         {"cc_accessory_body_suit_snow", "cc_accessory_body_hat_snow"},
         "shaking",
         "celebrate",
         true,
         {Prop(PROPS_LEFT, "prop_snowman")}},
        {"mud",
         0,
         B::BOOTS_BUTTON_OPTION,
         {B::BOOTS_BUTTON_OPTION, B::COAT_BUTTON_OPTION, B::BOOK_BUTTON_OPTION},
         "companion_question_context_mud",
         "sun",
         "mud",
         "birds",
         Hex(0xD4F1FF),
         Hex(0x63BDEB),
         Weather::NONE,
         {"cc_leg_left_context_dirt", "cc_leg_right_context_dirt"},
         {"cc_accessory_leg_left_boot_dirt", "cc_accessory_leg_right_boot_dirt"},
         "sad",
         "celebrate",
         true,
         {Prop(PROPS_RIGHT, "prop_flowers")}},
        {"library",
         1,
         B::BOOK_BUTTON_OPTION,
         {B::BOOK_BUTTON_OPTION, B::BOOTS_BUTTON_OPTION, B::KITCHEN_BUTTON_OPTION},
         "companion_question_context_library",
         "",
         "library",
         "",
         Hex(0xFFF1D2),
         Hex(0xF2C879),
         Weather::NONE,
         {},
         {"cc_accessory_body_book", "cc_accessory_body_eyeglass_linguistic"},
         "idle",
         "celebrate",
         false,
         {Prop(PROPS_RIGHT, "prop_book_pile")}},
        {"kitchen",
         1,
         B::KITCHEN_BUTTON_OPTION,
         {B::KITCHEN_BUTTON_OPTION, B::UMBRELLA_BUTTON_OPTION, B::LIFESAVER_BUTTON_OPTION},
         "companion_question_context_kitchen",
         "",
         "kitchen",
         "",
         Hex(0xFFE6DA),
         Hex(0xF7A98A),
         Weather::NONE,
         {},
         {"cc_accessory_body_hat_chef"},
         "idle",
         "celebrate",
         true,
         {Prop(PROPS_LEFT, "prop_plate")}},
        {"beach",
         1,
         B::LIFESAVER_BUTTON_OPTION,
         {B::LIFESAVER_BUTTON_OPTION, B::BOOK_BUTTON_OPTION, B::BOOTS_BUTTON_OPTION},
         "companion_question_context_beach",
         "sun",
         "beach",
         "waves",
         Hex(0xC4F2FF),
         Hex(0x36AEE3),
         Weather::NONE,
         {"cc_accessory_body_sunglass"},
         {"cc_accessory_body_lifesaver", "cc_accessory_body_sunglass"},
         "idle",
         "celebrate",
         true,
         {Prop(PROPS_RIGHT, "prop_beach_ball")}},
    };
    return places;
}

// Overwrites the settings below and leaves the context's scene references alone, such as its
// anchors, sound source, glow and particles; the caller sets those.
void SCC_Contexts::Apply(const Place& place, EnvironmentCorrectSuit& c) {
    c.correctButtonOption = place.correct;
    c.buttonOptions = place.buttons;
    c.questionClipPath = place.question;
    c.skySubjectPrefab_assetBundleName = place.sky;
    // The asset is the shared prefix plus the name, inside a folder with that same name. With no
    // sky subject, both the bundle name and this path stay empty.
    c.skySubjectPrefabPath =
        Built(ENVIRONMENT_FOLDER, place.sky, EnvironmentCorrectSuit::ENVIRONMENT_ASSET + place.sky);
    c.groundPrefab_assetBundleName = place.ground;
    c.groundPrefabPath =
        Built(ENVIRONMENT_FOLDER, place.ground, EnvironmentCorrectSuit::ENVIRONMENT_ASSET + place.ground);
    c.backgroundAudioClip_assetBundleName = place.ambient;
    // Ambient clips have no prefix: folder and file carry the same name.
    c.backgroundAudioClipPath = Built(AMBIENT_FOLDER, place.ambient, place.ambient);
    engine::ColorGradient sky;
    // Key 0 takes the bottom colour and key 1 the top, the same direction as the scene's starting
    // sky.
    sky.keys = {{0.0f, place.bottom}, {1.0f, place.top}};
    c.backgroundGradient = sky;
    c.initSuitItems = place.initSuit;
    c.correctSuitItems = place.correctSuit;
    c.companionInitAnimation = place.initAnimation;
    c.companionCorrectSuitAnimation = place.correctAnimation;
    c.animateTransformation = place.transformation;
    c.nameOfItemsInSceneToActivate = place.props;
}

}  // namespace vandoria
