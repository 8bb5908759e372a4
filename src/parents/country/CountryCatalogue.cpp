/*
 * Turns ICU's locale list into a country list in two steps. Regions collects English names with
 * their codes, and Build takes such a list, renames each entry through a callback and sorts it for
 * one language. Neither keeps state, so a caller can hold on to the regions and call Build again
 * whenever the language changes.
 */
#include "parents/country/CountryCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <unordered_set>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vandoria {

namespace {

// The casts matter: isalpha is undefined for a negative char. Length is tested first, so both
// indexes are valid.
bool TwoLetters(const char* region) {
    return region && std::strlen(region) == 2 && std::isalpha(static_cast<unsigned char>(region[0])) &&
           std::isalpha(static_cast<unsigned char>(region[1]));
}

}  // namespace

std::vector<CountryInfo> CountryCatalogue::Regions() {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    std::vector<CountryInfo> regions;
    std::unordered_set<std::string> englishNames;
    for (int32_t i = 0; i < count; ++i) {
        const char* region = locales[i].getCountry();
        if (!TwoLetters(region)) continue;
        icu::UnicodeString display;
        locales[i].getDisplayCountry(icu::Locale::getEnglish(), display);
        std::string english;
        display.toUTF8String(english);
        // Many locales share a region: en_US and es_US both give "United States", and only the
        // first one met adds an entry.
        if (!englishNames.insert(english).second) continue;
        regions.emplace_back(english, region);
    }
    return regions;
}

std::vector<CountryInfo> CountryCatalogue::Build(const std::vector<CountryInfo>& regions,
                                                 const std::function<std::string(const std::string& code)>& nameOf,
                                                 const std::string& lang) {
    std::vector<CountryInfo> list;
    list.reserve(regions.size());
    for (const auto& r : regions) list.emplace_back(nameOf(r.codeCountry), r.codeCountry);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(lang.c_str()), status));
    // Without a collator the order falls back to plain byte order, where accented initials sort
    // after "z".
    if (U_FAILURE(status) || !collator) {
        std::stable_sort(list.begin(), list.end(),
                         [](const CountryInfo& a, const CountryInfo& b) { return a.nameCountry < b.nameCountry; });
        return list;
    }
    // Sort keys once per entry; comparing keys equals comparing the strings.
    std::vector<std::pair<std::string, size_t>> keys;
    keys.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const icu::UnicodeString text = icu::UnicodeString::fromUTF8(list[i].nameCountry);
        // The first call, with no buffer, only measures the key; the second one writes it.
        const int32_t size = collator->getSortKey(text, nullptr, 0);
        std::string key(static_cast<size_t>(std::max(size, 0)), '\0');
        if (size > 0) collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), size);
        keys.emplace_back(std::move(key), i);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CountryInfo> sorted;
    sorted.reserve(list.size());
    // Each index occurs once in keys, so no entry is moved from twice.
    for (const auto& k : keys) sorted.push_back(std::move(list[k.second]));
    return sorted;
}

}  // namespace vandoria
