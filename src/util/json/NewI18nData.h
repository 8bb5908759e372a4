#pragma once
#include <map>
#include <string>

#include "util/json/NotSoSimpleJSON.h"

namespace vandoria {

// Two text dictionaries of a text table, as the developer printout names them.
struct NewI18nData {
    std::map<std::string, std::string> textUI;
    std::map<std::string, std::string> textCompanion;
};
NOTSOSIMPLEJSON_FIELDS(NewI18nData, textUI, textCompanion)

}  // namespace vandoria
