#include "core/text/LanguageCode.h"

#include <cctype>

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

std::string LanguageLowerName(LANGUAGE lang) {
    std::string name(LanguageName(lang));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace vandoria
