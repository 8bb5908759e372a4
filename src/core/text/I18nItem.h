#pragma once
#include <string>

namespace vandoria {

// One key of a text table and its text.
struct I18nItem {
    std::string key;
    std::string vle;
};

}  // namespace vandoria
