/*
 * Posts a child's pets to the loopback server and checks who is told about the reply. The fixture
 * adds two callbacks to the context that record the ids they receive, one for children and one for
 * students. School mode picks between them.
 */
#include "backend/endpoints/API_Pet.h"

#include <gtest/gtest.h>

#include "backend/endpoints/EndpointTest.h"

namespace vandoria::testing {
namespace {

using testsupport::CannedResponse;

class API_PetTest : public EndpointTest {
protected:
    API_PetTest() {
        api = holder->AddComponent<API_Pet>();
        // The base constructor has already set a context, so this one extends a copy of it and
        // sets it again; a fresh one would lose the account and school mode.
        BackendContext context = Backend();
        context.childPetsReplied = [this](const ZukaChild& c) { replacedChildren.push_back(c.childId); };
        context.studentPetsReplied = [this](const Student& s) { replacedStudents.push_back(s.childId); };
        SetBackendContext(std::move(context));
    }
    API_Pet* api = nullptr;
    std::vector<int> replacedChildren, replacedStudents;
};

TEST_F(API_PetTest, TheReplyReplacesTheCurrentChildOrStudent) {
    server.On("POST", "/child/pets", CannedResponse(200, R"({"childId":12,"pets":[{"petId":3},{"petId":4}]})"));
    ZukaPet pet;
    pet.petId = 3;
    int code;
    Run(api->WFR_POST_Pets(api->POST_Pets(12, {pet}), [&](int c) { code = c; }), code);
    ASSERT_EQ(code, 1);
    EXPECT_EQ(replacedChildren, (std::vector<int>{12}));
    EXPECT_EQ(API_Pet::petListParse.size(), 2u);
    auto body = nlohmann::json::parse(server.lastRequest()->body);
    EXPECT_EQ(body["childId"], 12);
    EXPECT_EQ(body["pets"].size(), 1u);

    // The canned reply is unchanged, so the switch alone sends child 12 to the student callback
    // and leaves the children's record at one entry.
    schoolMode = true;
    Run(api->WFR_POST_Pets(api->POST_Pets(12, {}), [&](int c) { code = c; }), code);
    EXPECT_EQ(replacedStudents, (std::vector<int>{12}));
    EXPECT_EQ(replacedChildren.size(), 1u);

    server.On("POST", "/child/pets", CannedResponse(401, ""));
    Run(api->WFR_POST_Pets(api->POST_Pets(12, {}), [&](int c) { code = c; }), code);
    EXPECT_EQ(code, 41);
    EXPECT_EQ(replacedStudents.size(), 1u);  // a failure changes nothing
}

}  // namespace
}  // namespace vandoria::testing
