#pragma once
#include <string>
#include <string_view>

namespace vandoria {

// Languages of texts and voice; the value's name is the language's ISO code.
enum class LANGUAGE : int { _null = 0, ES = 1, EN = 2, AR = 3, PT = 4 };

// "ES", "EN", "AR", "PT", or "_null".
std::string_view LanguageName(LANGUAGE lang);
// The name in lower case ("es" ...), as used in resource and file names.
std::string LanguageLowerName(LANGUAGE lang);

}  // namespace vandoria
