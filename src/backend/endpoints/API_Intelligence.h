#pragma once
// The base list of intelligences and a child's progress per language.
#include <functional>
#include <string>
#include <vector>

#include "backend/API.h"
#include "backend/records/Intelligence.h"
#include "backend/records/IntelligenceDataChild.h"

namespace vandoria {

class API_Intelligence : public API {
public:
    // Replaced by the next reply read; a failed download leaves them as they were.
    std::vector<Intelligence> intelligencesInfoBase;
    IntelligenceDataChild intelligencesDataObtained;

    // GET "/intelligence"; maintenance mapping.
    engine::WebRequestPtr GET_Intelligences() const;
    engine::Routine WFR_GET_Intelligences(engine::WebRequestPtr request, std::function<void(int)> callback);
    // GET "/intelligence/<ISO code>/child/<childId>"; session mapping.
    engine::WebRequestPtr GET_Child_Intelligences(int childId, const std::string& isoCode) const;
    engine::Routine WFR_GET_Child_Intelligences(engine::WebRequestPtr request, std::function<void(int)> callback);
    // GET "/intelligence/<ISO code>/child/<childId>/la"; session mapping.
    engine::WebRequestPtr GET_Child_All_Intelligences(int childId, const std::string& isoCode) const;
    engine::Routine WFR_GET_Child_All_Intelligences(engine::WebRequestPtr request, std::function<void(int)> callback);

    // A list reply of Intelligence into intelligencesInfoBase.
    bool DoParse_Intelligences(const std::string& reply);
    // One object into intelligencesDataObtained.
    bool DoParse_All_Intelligences(const std::string& reply);
};

}  // namespace vandoria
