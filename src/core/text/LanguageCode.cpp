/*
 * Maps language values to their code text; a value outside the enumerators also gives "_null", and
 * the lower-case form is derived from the same names.
 */
#include "core/text/LanguageCode.h"

#include "engine/core/Ascii.h"

namespace vandoria {

std::string_view LanguageName(LANGUAGE lang) {
    switch (lang) {
        case LANGUAGE::ES: return "ES";
        case LANGUAGE::EN: return "EN";
        case LANGUAGE::AR: return "AR";
        case LANGUAGE::PT: return "PT";
        case LANGUAGE::_null: break;
    }
    return "_null";
}

std::string LanguageLowerName(LANGUAGE lang) { return engine::Ascii::ToLower(LanguageName(lang)); }

}  // namespace vandoria
