/*
 * Sets up a letter activity purely through data: the constructor fills the base class's fields
 * with codes, instruction keys and the letters of four groups per language.
 */
#include "games/letters/PK4_LLK_DFLL/PK4_LLK_DFLL.h"

#include <string_view>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(PK4_LLK_DFLL);

namespace {
// The letters of a group, one string each (ñ is two bytes).
std::vector<std::string> Letters(std::string_view group) {
    std::vector<std::string> out;
    for (size_t i = 0; i < group.size();) {
        // A set high bit marks a two-byte letter, so "ñopqrst" is 8 bytes but 7 strings. Longer
        // UTF-8 characters would be cut apart.
        const size_t n = (static_cast<unsigned char>(group[i]) & 0x80) ? 2 : 1;
        out.emplace_back(group.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

PK4_LLK_DFLL::PK4_LLK_DFLL() {
    activityCode = CODE;
    cardPrefix = CARD;
    lowerCase = true;
    lettersByGroup = {OPTIONS_BY_LVS, OPTIONS_BY_LVS, OPTIONS_BY_LVS, OPTIONS_BY_LVS};
    instructionKeys = {"companion_intro_help_me_create_fun_letters", "companion_help_me_fill_letter",
                       "companion_drag_materials_fill", "companion_space_full"};
    // Spanish has 27 letters, with ñ opening the third group; English has 26.
    optionsES = {Letters("abcdefg"), Letters("hijklmn"), Letters("ñopqrst"), Letters("uvwxyz")};
    optionsEN = {Letters("abcdefg"), Letters("hijklmn"), Letters("opqrst"), Letters("uvwxyz")};
}

}  // namespace vandoria
