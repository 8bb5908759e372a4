/*
 * Sends a child's pet list and turns the reply into an account change. The waiting routine hands
 * the reply text to DoParse_PetList, where school mode picks the record type; the record is read
 * into a static of API_School or API_Child and passed from there to the context.
 */
#include "backend/endpoints/API_Pet.h"

#include <utility>

#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"
#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_School.h"
#include "backend/records/PetsContainer.h"

namespace vandoria {

ENGINE_COPYABLE(API_Pet);

engine::WebRequestPtr API_Pet::POST_Pets(int childId, const std::vector<ZukaPet>& pets) const {
    return NewRequest(engine::WebRequest::Method::Post, Endpoints::CHILD_PETS, true, PetsContainer{childId, pets});
}

engine::Routine API_Pet::WFR_POST_Pets(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><pet>", &API_Pet::DoParse_PetList,
                        std::move(callback));
}

bool API_Pet::DoParse_PetList(const std::string& reply) {
    if (Backend().SchoolMode()) {
        // An unreadable reply leaves here, before the account or petListParse is touched.
        if (!API_School::DoParse_Student(reply)) return false;
        Backend().StudentPetsReplied(API_School::studentParse);
        petListParse = API_School::studentParse.pets;
    } else {
        if (!API_Child::DoParse_Child(reply)) return false;
        Backend().ChildPetsReplied(API_Child::childParse);
        petListParse = API_Child::childParse.pets;
    }
    return true;
}

}  // namespace vandoria
