#include "backend/endpoints/API_Intelligence.h"

#include <utility>

#include "engine/net/WebRequest.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"
#include "backend/JsonHelper.h"

using Method = engine::WebRequest::Method;

namespace vandoria {

ENGINE_COPYABLE(API_Intelligence);

namespace {
// The ISO code as one path segment.
std::string IsoSegment(const std::string& isoCode) { return engine::WebRequest::EscapeURL(isoCode); }
}  // namespace

engine::WebRequestPtr API_Intelligence::GET_Intelligences() const {
    return NewRequest(Method::Get, Endpoints::INTELLIGENCE, true);
}

engine::Routine API_Intelligence::WFR_GET_Intelligences(engine::WebRequestPtr request,
                                                        std::function<void(int)> callback) {
    return WaitForReply(
        std::move(request), ResultMapping::Maintenance, "<api><intelligence>",
        [this](const std::string& reply) { return DoParse_Intelligences(reply); }, std::move(callback));
}

engine::WebRequestPtr API_Intelligence::GET_Child_Intelligences(int childId, const std::string& isoCode) const {
    return NewRequest(Method::Get, Endpoints::ChildIntelligences(IsoSegment(isoCode), childId), true);
}

engine::Routine API_Intelligence::WFR_GET_Child_Intelligences(engine::WebRequestPtr request,
                                                              std::function<void(int)> callback) {
    return WaitForReply(
        std::move(request), ResultMapping::Session, "<api><intelligence>",
        [this](const std::string& reply) { return DoParse_Intelligences(reply); }, std::move(callback));
}

engine::WebRequestPtr API_Intelligence::GET_Child_All_Intelligences(int childId, const std::string& isoCode) const {
    return NewRequest(Method::Get, Endpoints::ChildAllIntelligences(IsoSegment(isoCode), childId), true);
}

engine::Routine API_Intelligence::WFR_GET_Child_All_Intelligences(engine::WebRequestPtr request,
                                                                  std::function<void(int)> callback) {
    return WaitForReply(
        std::move(request), ResultMapping::Session, "<api><intelligence>",
        [this](const std::string& reply) { return DoParse_All_Intelligences(reply); }, std::move(callback));
}

bool API_Intelligence::DoParse_Intelligences(const std::string& reply) {
    std::vector<Intelligence> list;
    if (!JsonHelper::TryFromJson(JsonHelper::WrapList(reply), list)) return false;
    intelligencesInfoBase = std::move(list);
    return true;
}

bool API_Intelligence::DoParse_All_Intelligences(const std::string& reply) {
    IntelligenceDataChild progress;
    if (!TryParseJson(reply, progress)) return false;
    intelligencesDataObtained = std::move(progress);
    return true;
}

}  // namespace vandoria
