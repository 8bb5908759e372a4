/*
 * Supplies the upper-case game's data and leaves the play to LetterFillingGame. The constructor
 * sets the codes, counts, instruction keys and Latin groups; Awake adds the Arabic groups and the
 * folder list, which depends on the round's language, then runs the shared creation step.
 */
#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLU.h"

#include "engine/scene/ObjectCopy.h"

#include "activity/rounds/RoundLocator.h"
#include "core/text/ArabChars.h"

namespace vandoria {

ENGINE_COPYABLE(PK4_LLK_DFLU);

PK4_LLK_DFLU::PK4_LLK_DFLU() {
    activityCode = CODE;
    cardPrefix = CARD;
    lettersByGroup = OPTIONS_BY_LVL;
    // Order matters: the shared game reads its instructions by index, 0 for the introduction, 1
    // for help-me, 2 for dragging and 3 for the full space.
    instructionKeys = {"companion_intro_help_me_create_fun_letters", "companion_help_me_fill_letter",
                       "companion_drag_materials_fill", "companion_space_full"};
    // Ñ has its own place here; LetterName turns it into "NN" for asset lookups.
    optionsES = {{{"A", "B", "C", "D", "E", "F", "G"},
                  {"H", "I", "J", "K", "L", "M", "N"},
                  {"Ñ", "O", "P", "Q", "R", "S", "T"},
                  {"U", "V", "W", "X", "Y", "Z"}}};
    optionsEN = {{{"A", "B", "C", "D", "E", "F", "G"},
                  {"H", "I", "J", "K", "L", "M", "N"},
                  {"O", "P", "Q", "R", "S", "T"},
                  {"U", "V", "W", "X", "Y", "Z"}}};
}

// The ranges are start and count: (8, 7) covers 8 to 14, so the next starts at 15.
void PK4_LLK_DFLU::Awake() {
    // Table position 7 (Ta) belongs to no group.
    optionsAR = {ArabChars::GetUnicodeStringList(0, 7), ArabChars::GetUnicodeStringList(8, 7),
                 ArabChars::GetUnicodeStringList(15, 7), ArabChars::GetUnicodeStringList(22, 11)};
    const std::string lang = RoundLocator::Lang();
    builtInLocations = {"AssetBundle/PK4_LLK_DFLU/",
                        "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                        "AssetBundle/Elements/Prefabs/",
                        "AssetBundle/Letters/Images Filled/Upper/Prefabs/",
                        "AssetBundle/Letters/Sounds/" + lang + "/",
                        "AssetBundle/Sounds/Sound FX/",
                        "AssetBundle/Sounds/Background Sound/",
                        "AssetBundle/Others/",
                        "AssetBundle/Elements/Paint Splash Prefabs/",
                        "AssetBundle/Letters/AR/filled/",
                        "AssetBundle/Letters/AR/outline/",
                        "AssetBundle/Letters/AR/prefabs/",
                        "AssetBundle/Letters/Sounds/AR/"};
    LetterFillingGame::Awake();
}

}  // namespace vandoria
