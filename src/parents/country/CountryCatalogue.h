#pragma once
// The countries of the platform's locale data (ICU): one entry per region with a two-letter
// code, the first of each English name kept, named by a lookup and sorted by the collation of
// a language.
#include <functional>
#include <string>
#include <vector>

#include "parents/country/CountryInfo.h"

namespace vandoria {

class CountryCatalogue {
public:
    // The regions of ICU's available locales in its order, as (English name, upper-case code),
    // each English name once; numeric areas ("419") and locales without a region are skipped.
    static std::vector<CountryInfo> Regions();
    // Entries renamed by `nameOf(code)` and stably sorted by `lang`'s collation (an ICU locale
    // name such as "es"; the root order when it has none).
    static std::vector<CountryInfo> Build(const std::vector<CountryInfo>& regions,
                                          const std::function<std::string(const std::string& code)>& nameOf,
                                          const std::string& lang);
};

}  // namespace vandoria
