#pragma once
// One entry of the country list: the name shown and the two-letter region code (empty for
// the placeholder).
#include <string>
#include <utility>

namespace vandoria {

struct CountryInfo {
    std::string nameCountry;
    std::string codeCountry;

    CountryInfo() = default;
    CountryInfo(std::string name, std::string code) : nameCountry(std::move(name)), codeCountry(std::move(code)) {}
};

}  // namespace vandoria
